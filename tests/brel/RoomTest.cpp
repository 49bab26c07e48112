// The simulated room behind measurements, and the spectra of its responses.
#include "BrelTestSupport.h"
#include "TestSupport.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <iostream>
#include <limits>

using namespace brel_testing;
using nlohmann::json;

namespace {

using Responses = std::vector<std::vector<float>>;

// Records a failed details call as a test failure but still returns the struct, zeroed as it was
// before the call.
brel_measurement_details detailsOf(brel_measurement *m) {
  brel_measurement_details d{};
  EXPECT_EQ(brel_measure_details(m, &d), BREL_SUCCESS);
  return d;
}

// The table keeps num_rows × num_columns responses in one elements array; each is copied into an
// owned vector, so the values outlive the next details call of the measurement.
Responses responsesOf(brel_measurement *m) {
  const brel_measurement_details d = detailsOf(m);
  Responses out;
  const brel_system &t = *d.impulse_responses;
  for (int i = 0; i < t.num_rows * t.num_columns; ++i)
    out.emplace_back(t.elements[i].samples, t.elements[i].samples + t.elements[i].sample_count);
  return out;
}

// Folds every byte of every sample into one value, in order: each byte is xored in and then the
// value is multiplied by a fixed constant. Equal results across processes mean bit-identical
// responses.
uint64_t hashOf(const Responses &responses) {
  uint64_t h = 1469598103934665603ull;
  for (const auto &r : responses)
    for (size_t i = 0; i < r.size() * sizeof(float); ++i) {
      h ^= reinterpret_cast<const uint8_t *>(r.data())[i];
      h *= 1099511628211ull;
    }
  return h;
}

// A spectrum as two arrays of equal length, frequency i paired with level i.
struct Curve {
  std::vector<float> frequencies;
  std::vector<float> levels;
  // The level at the point nearest to f.
  float at(float f) const {
    // Distance is |log(fi / f)|, a ratio rather than a difference. For f = 30 with points at 25
    // and 40, 0.18 beats 0.29, so 25 wins. A tie keeps the earlier index, because the comparison
    // is strict. The curve needs at least one point.
    size_t best = 0;
    for (size_t i = 1; i < frequencies.size(); ++i)
      if (std::fabs(std::log(frequencies[i] / f)) < std::fabs(std::log(frequencies[best] / f)))
        best = i;
    return levels[best];
  }
};

// Fills exactly count points. A nonzero rate sets the top of the axis at rate / 2, and 0 leaves it
// to the element's own rate (48000 gives 24000 Hz). A failure is recorded with the engine's last
// error, and the arrays are returned as they are.
Curve spectrumOf(const brel_element &element, int count = 2048, int rate = 0) {
  Curve c{std::vector<float>(static_cast<size_t>(count)),
          std::vector<float>(static_cast<size_t>(count))};
  brel_spectrum s{count, rate, c.frequencies.data(), c.levels.data()};
  EXPECT_EQ(brel_dsp_spectrum(&s, &element), BREL_SUCCESS) << lastError();
  return c;
}

// One curve per column, taken from the first count of elements, which is the first row, position
// 0, when there are several rows.
std::vector<Curve> spectraOf(brel_measurement *m) {
  const brel_measurement_details d = detailsOf(m);
  std::vector<Curve> out;
  for (int ch = 0; ch < d.impulse_responses->num_columns; ++ch)
    out.push_back(spectrumOf(d.impulse_responses->elements[ch]));
  return out;
}

// The built-in description as editable JSON. Tests change fields and load it back with
// brel_test_load_description.
json defaultDescription() {
  return json::parse(brel_test_default_description());
}

} // namespace

TEST_F(MeasurementEngine, DefaultRoomGivesOneResponsePerSpeakerThatRepeats) {
  brel_measurement *m = create();
  ASSERT_EQ(measure(m, 0), BREL_SUCCESS);
  const brel_measurement_details d = detailsOf(m);
  ASSERT_EQ(d.impulse_responses->num_rows, 1);
  // One row and six columns: a single position, one response per speaker of the built-in layout.
  ASSERT_EQ(d.impulse_responses->num_columns, 6);
  // The direct sound arrives after distance / 343 m/s (position 0 of the built-in room).
  const double distances[] = {2.9, 2.9, 2.6, 3.4, 1.9, 1.9};
  for (int ch = 0; ch < 6; ++ch) {
    const brel_element &e = d.impulse_responses->elements[ch];
    EXPECT_EQ(e.sample_rate, 48000);
    EXPECT_EQ(e.sample_count, 16384);
    EXPECT_EQ(e.position, 0);
    if (ch != 3) { // the subwoofer's low-pass smears its peak
      // For example, 2.9 m gives 2.9 / 343 × 48000 ≈ 405.8 samples, and the peak must lie within 2
      // of that.
      EXPECT_NEAR(e.peak_index, distances[ch] / 343 * 48000, 2) << "channel " << ch;
    }
    // Every channel at position 0 reaches the precise SNR threshold, and the position is marked
    // precise.
    EXPECT_GE(d.positions[0].snr[ch], BREL_PRECISE_SNR_DB);
  }
  EXPECT_NE(d.positions[0].precise, 0);
  // The details stay readable only until the next details call of the measurement.
  std::vector<int64_t> peaks;
  for (int ch = 0; ch < 6; ++ch)
    peaks.push_back(d.impulse_responses->elements[ch].peak_index);
  const Responses first = responsesOf(m);

  brel_measurement *again = create();
  ASSERT_EQ(measure(again, 0), BREL_SUCCESS);
  // A fresh measurement of the same position compares equal value by value, vector by vector.
  EXPECT_EQ(responsesOf(again), first) << "measuring again gives the same bytes";
  ASSERT_EQ(measure(again, 1), BREL_SUCCESS);
  const Responses both = responsesOf(again);
  // After position 1 is measured, the responses past the first six, those of the second position,
  // must differ from position 0's.
  EXPECT_NE(Responses(both.begin() + 6, both.end()), first) << "another position sounds different";

  // The ready-made blob carries the same room: its peaks are those measured.
  const void *blob = nullptr;
  uint64_t size = 0;
  // The blob is built from a description listing position 0 only; resuming it gives a measurement
  // whose details are read like a measured one.
  ASSERT_EQ(brel_test_measurement_blob(R"({"positions": [0]})", &blob, &size), BREL_SUCCESS);
  brel_measurement *ready = nullptr;
  ASSERT_EQ(brel_measure_resume(&ready, 0, blob, size), BREL_SUCCESS);
  const brel_measurement_details r = detailsOf(ready);
  for (int ch = 0; ch < 6; ++ch)
    // The subwoofer's low-pass leaves its peak broad: it may lie a sample further off.
    EXPECT_NEAR(r.impulse_responses->elements[ch].peak_index, peaks[static_cast<size_t>(ch)],
                ch == 3 ? 2 : 1)
        << "channel " << ch;
  brel_measure_destroy(ready);
  brel_measure_destroy(again);
  brel_measure_destroy(m);
}

// In the child process, the test prints the hash of position 0's responses and stops. The parent
// runs this same test in a child and requires the child's output to hold the parent's exact line,
// so the room cannot depend on anything that differs between processes.
TEST_F(MeasurementEngine, RoomResponsesRepeatInAnotherProcess) {
  brel_measurement *m = create();
  ASSERT_EQ(measure(m, 0), BREL_SUCCESS);
  const std::string line = "room responses " + std::to_string(hashOf(responsesOf(m)));
  brel_measure_destroy(m);
  if (tamsel::test::isChildProcess()) {
    std::cout << line << std::endl;
    return;
  }
  const auto child = tamsel::test::runSelfAsChild(
      QStringLiteral("MeasurementEngine.RoomResponsesRepeatInAnotherProcess"));
  EXPECT_EQ(child.exitCode, 0) << child.output.toStdString();
  EXPECT_TRUE(child.output.contains(QString::fromStdString(line))) << line << "\n"
                                                                   << child.output.toStdString();
}

TEST_F(MeasurementEngine, SpectraShowTheRoomAndEachSpeakerType) {
  json d = defaultDescription();
  json speakers = json::array();
  // Speakers of types 1, 4, 5 and 6 in that order, so spectra[1] to spectra[3] below are types 4,
  // 5 and 6.
  for (int type : {1, 4, 5, 6})
    speakers.push_back({{"name", "type " + std::to_string(type)}, {"type", type}});
  d["speakers"] = speakers;
  // One position giving each of the four speakers a distance of 2 m, one room mode at 60 Hz and no
  // reflections, so only the mode and the speaker types shape the spectra.
  d["room"] = {{"seed", 5},
               {"positions", {{2.0, 2.0, 2.0, 2.0}}},
               {"modes", {{{"frequency", 60}, {"decay", 0.5}, {"level", 26}}}},
               {"reflections", json::array()}};
  ASSERT_EQ(brel_test_load_description(d.dump().c_str()), BREL_SUCCESS) << lastError();
  brel_measurement *m = create();
  ASSERT_EQ(measure(m, 0), BREL_SUCCESS) << lastError();
  const auto spectra = spectraOf(m);
  ASSERT_EQ(spectra.size(), 4u);

  // Full range: flat at master -40 + stimulus 0 + mic 20 dB and 1 / 2 m, the mode standing
  // out at 60 Hz.
  const Curve &full = spectra[0];
  // -40 + 0 + 20 = -20 dB, and 2 m adds 20·log10(0.5) ≈ -6.02, so about -26 dB, within 1 dB.
  EXPECT_NEAR(full.at(1000), -20 + 20 * std::log10(0.5), 1.0);
  EXPECT_GT(full.at(60), full.at(1000) + 8);
  // 30 and 120 Hz are an octave either side, so the mode must be a peak and not a rising or
  // falling slope.
  EXPECT_GT(full.at(60), full.at(30) + 3);
  EXPECT_GT(full.at(60), full.at(120) + 3);
  EXPECT_GT(spectra[1].at(50), spectra[1].at(1000) + 30) << "the subwoofer is low-passed";
  EXPECT_GT(spectra[2].at(5000), spectra[2].at(200) + 30) << "the tweeter is high-passed";
  EXPECT_GT(spectra[3].at(1000), spectra[3].at(30) + 20) << "the small speaker is high-passed";

  // Another seed moves the modes' coupling, so the same position sounds different.
  const Responses seed5 = responsesOf(m);
  d["room"]["seed"] = 6;
  ASSERT_EQ(brel_test_load_description(d.dump().c_str()), BREL_SUCCESS);
  brel_measurement *other = create();
  ASSERT_EQ(measure(other, 0), BREL_SUCCESS);
  EXPECT_NE(responsesOf(other), seed5);
  // Position 12 lies past the one-entry list and is still measured successfully.
  EXPECT_EQ(measure(other, 12), BREL_SUCCESS) << "positions past the list have distances too";
  brel_measure_destroy(other);
  brel_measure_destroy(m);
}

// A calibration of +6 dB at both 20 and 20000 Hz, applied with recalibrate and then flush, must
// lower every level by 6 dB within 0.05 and leave every frequency as it was.
TEST_F(MeasurementEngine, FlatCalibrationShiftsEverySpectrumBy6dB) {
  brel_measurement *m = create();
  ASSERT_EQ(measure(m, 0), BREL_SUCCESS);
  const auto before = spectraOf(m);
  std::vector<float> frequencies{20, 20000}, gains{6, 6};
  const brel_calibration flat{2, 0, frequencies.data(), gains.data()};
  ASSERT_EQ(brel_measure_recalibrate(m, &flat), BREL_SUCCESS);
  ASSERT_EQ(brel_measure_flush(m), BREL_SUCCESS);
  const auto after = spectraOf(m);
  ASSERT_EQ(after.size(), before.size());
  for (size_t ch = 0; ch < after.size(); ++ch) {
    EXPECT_EQ(after[ch].frequencies, before[ch].frequencies);
    for (size_t i = 0; i < after[ch].levels.size(); ++i)
      ASSERT_NEAR(after[ch].levels[i], before[ch].levels[i] - 6, 0.05)
          << "channel " << ch << " at " << after[ch].frequencies[i] << " Hz";
  }
  brel_measure_destroy(m);
}

// Each faulty room must be refused with BREL_INVALID_ARGUMENT, and the error text must contain the
// path of the offending entry; in the last case that path is just "room".
TEST(RoomDescription, RefusesFaultyRoomsNamingTheEntry) {
  const struct {
    json room;
    const char *path;
  } cases[] = {
      {{{"positions", {{1, 2, 3, 0, 2, 2}}}}, "room.positions[0]"},
      {{{"positions", {{1, 2}, {1, 200}}}}, "room.positions[1]"},
      {{{"modes", {{{"frequency", 0}}}}}, "room.modes[0]"},
      {{{"modes", {{{"frequency", 40}, {"q", 3}}}}}, "room.modes[0]"},
      {{{"reflections", {{{"delay", 500}}}}}, "room.reflections[0]"},
      {{{"size", 3}}, "room"},
  };
  for (const auto &c : cases) {
    json d = defaultDescription();
    d["room"] = c.room;
    EXPECT_EQ(brel_test_load_description(d.dump().c_str()), BREL_INVALID_ARGUMENT) << c.room;
    EXPECT_NE(lastError().find(c.path), std::string::npos) << lastError();
  }
  // A missing room and a short positions list are both filled in from the seed. A null description
  // text is also accepted.
  json d = defaultDescription();
  d.erase("room");
  EXPECT_EQ(brel_test_load_description(d.dump().c_str()), BREL_SUCCESS)
      << "a description without a room gets one made from the seed";
  d["room"] = {{"positions", {{2.5}}}};
  EXPECT_EQ(brel_test_load_description(d.dump().c_str()), BREL_SUCCESS)
      << "speakers past a short list get distances from the seed";
  EXPECT_EQ(brel_test_load_description(nullptr), BREL_SUCCESS);
}

// A lone sample of 0.5 has a flat magnitude of 20·log10(0.5) ≈ -6.02 dB at every frequency; the
// delay of 100 samples changes only the phase.
TEST(Spectrum, MagnitudeOfAResponseWithoutTheEngine) {
  std::vector<float> impulse(1024, 0.0f);
  impulse[100] = 0.5f;
  const brel_element element{1024, 48000, impulse.data(), 0, 100, 0, 0};

  // Exactly count values into each array, nothing past them.
  const int count = 2048;
  const float guard = -12345.0f;
  // Eight guard values past count in each array catch any write beyond the count.
  std::vector<float> frequencies(count + 8, guard), levels(count + 8, guard);
  brel_spectrum s{count, 0, frequencies.data(), levels.data()};
  ASSERT_EQ(brel_dsp_spectrum(&s, &element), BREL_SUCCESS) << lastError();
  for (int i = count; i < count + 8; ++i) {
    EXPECT_EQ(frequencies[i], guard);
    EXPECT_EQ(levels[i], guard);
  }
  EXPECT_FLOAT_EQ(frequencies[0], 10);
  EXPECT_NEAR(frequencies[count - 1], 24000, 0.5);
  // The axis runs from 10 Hz to about 24000 Hz and rises strictly from point to point.
  for (int i = 0; i < count; ++i) {
    ASSERT_NEAR(levels[i], -6.02, 0.01) << "a delayed half impulse is flat at -6 dB";
    if (i > 0) {
      ASSERT_GT(frequencies[i], frequencies[i - 1]);
    }
  }

  // The record's own rate sets the axis.
  const Curve wide = spectrumOf(element, 16, 96000);
  EXPECT_NEAR(wide.frequencies.back(), 48000, 1);
  EXPECT_NEAR(wide.levels.back(), -6.02, 0.01);
}

// Every bad case returns BREL_INVALID_ARGUMENT and sets an error text. The guard-filled arrays are
// shared by the valid-array cases, so finding only guards afterwards shows that none of them wrote
// even partly. A count of 0 with null arrays is accepted.
TEST(Spectrum, RefusesWhatItCannotUseAndWritesNothing) {
  std::vector<float> samples(64, 1.0f);
  const brel_element good{64, 48000, samples.data(), 0, 0, 0, 0};
  const float guard = -1.0f;
  std::vector<float> frequencies(4, guard), levels(4, guard);
  brel_spectrum zero{0, 0, nullptr, nullptr};
  EXPECT_EQ(brel_dsp_spectrum(&zero, &good), BREL_SUCCESS) << "count 0 writes nothing";

  const brel_element noSamples{64, 48000, nullptr, 0, 0, 0, 0};
  const brel_element empty{0, 48000, samples.data(), 0, 0, 0, 0};
  const brel_element noRate{64, 0, samples.data(), 0, 0, 0, 0};
  brel_spectrum fine{4, 0, frequencies.data(), levels.data()};
  brel_spectrum negative{-1, 0, frequencies.data(), levels.data()};
  brel_spectrum noArrays{4, 0, nullptr, levels.data()};
  brel_spectrum negativeRate{4, -48000, frequencies.data(), levels.data()};
  const struct {
    brel_spectrum *spectrum;
    const brel_element *element;
  } cases[] = {{nullptr, &good},    {&fine, nullptr}, {&negative, &good}, {&noArrays, &good},
               {&fine, &noSamples}, {&fine, &empty},  {&fine, &noRate},   {&negativeRate, &good}};
  for (const auto &c : cases) {
    EXPECT_EQ(brel_dsp_spectrum(c.spectrum, c.element), BREL_INVALID_ARGUMENT);
    EXPECT_FALSE(lastError().empty());
  }
  EXPECT_EQ(frequencies, std::vector<float>(4, guard));
  EXPECT_EQ(levels, std::vector<float>(4, guard));
}
