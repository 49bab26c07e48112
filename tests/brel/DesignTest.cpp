// The design engine: the standard ladder, the multi-speaker chain, blobs and their
// lifetimes, cancellation, and what the steps compute.
#include "DesignSupport.h"
#include "TestSupport.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iostream>
#include <set>

using namespace brel_testing;
using namespace std::chrono_literals;

namespace {

// A stable text of everything a details record shows besides where its blob lives.
struct Digest {
  // Raw bytes are appended in memory order, markers included. Two digests agree only when every
  // field and sample byte agrees, and only when both sides lay out the records alike.
  std::string text;
  void add(const void *data, size_t size) { text.append(static_cast<const char *>(data), size); }
  // Writes 'y' and then count elements of T, or just 'n' for a null pointer, so a null array and
  // an empty one differ. A negative count is taken as zero: count -2 gives 'y' and no bytes.
  template <class T> void array(const T *values, int count) {
    text += values == nullptr ? 'n' : 'y';
    if (values != nullptr)
      text.append(reinterpret_cast<const char *>(values),
                  sizeof(T) * static_cast<size_t>(std::max(count, 0)));
  }
  // A null system adds only 'n'. Otherwise it adds 's', eight bytes read from num_rows onward,
  // then each of the num_rows × num_columns elements in order. Element pointers are never hashed,
  // so a design and its resumed copy can match though their memory differs.
  void add(const brel_system *s) {
    text += s == nullptr ? 'n' : 's';
    if (s == nullptr)
      return;
    add(static_cast<const void *>(&s->num_rows), 8);
    for (int i = 0; i < s->num_rows * s->num_columns; ++i) {
      const brel_element &e = s->elements[i];
      // Eight bytes from sample_count and four from peak_index, then the samples, sized by
      // sample_count.
      add(static_cast<const void *>(&e.sample_count), 8);
      add(static_cast<const void *>(&e.peak_index), 4);
      array(e.samples, e.sample_count);
    }
  }
  // The std::hash of the collected text. Its value compares only within one build of the standard
  // library, which holds here because the other-process test reruns this same executable through
  // runSelfAsChild.
  std::string hash() const { return std::to_string(std::hash<std::string>{}(text)); }
};

// Starts with the state, so equal records at different states differ, then branches on technology.
// The serialised_data and serialised_size fields are left out, so a resumed design's digest can
// equal the one it was saved from.
std::string digestOf(brel_filter_design *d, int technology) {
  Digest g;
  const int32_t state = brel_design_state(d);
  g.add(static_cast<const void *>(&state), 4);
  if (technology == BREL_DESIGN_STANDARD) {
    brel_standard_details r{};
    // A failed details call is reported, but the zeroed record is still hashed, so the digest then
    // shows null arrays and systems.
    EXPECT_EQ(brel_design_details(d, &r), BREL_SUCCESS) << lastError();
    // Every per-speaker array is read with speaker_count entries.
    const int n = r.speaker_count;
    g.array(r.delays_ms, n);
    g.array(r.gains_db, n);
    g.array(r.support_low, n);
    g.array(r.support_high, n);
    g.array(r.default_crossovers, n);
    g.array(r.default_shelves, n);
    g.array(r.correction_low, n);
    for (const brel_system *s : {r.measured, r.phase_filters, r.correction, r.correction_filters,
                                 r.bass_management, r.bass_control})
      g.add(s);
  } else {
    brel_multi_speaker_details r{};
    EXPECT_EQ(brel_design_details(d, &r), BREL_SUCCESS) << lastError();
    // Twelve bytes starting at channel_count.
    g.add(static_cast<const void *>(&r.channel_count), 12);
    g.array(r.channel_inputs, r.channel_count);
    g.array(r.support_low, r.channel_count);
    g.array(r.support_high, r.channel_count);
    // default_support_low is sized by input_count and created by created_count; the other arrays
    // are sized by channel_count.
    g.array(r.default_support_low, r.input_count);
    g.array(r.created, r.created_count);
    for (const brel_system *s : {r.measured, r.result, r.filters})
      g.add(s);
  }
  return g.hash();
}

// Smoothed level (dB) of the responses of one channel, averaged over the rows.
std::vector<double> averagedLevels(const brel_system *s, int channel,
                                   std::vector<float> &frequencies) {
  // For each row, brel_dsp_spectrum fills the 400 shared frequencies and that row's levels in dB.
  // Powers are summed across rows. Each point is then replaced by the mean power of every point
  // within a sixth of an octave of it and turned back into dB. The frequencies vector is
  // overwritten by each row and handed back to the caller as the grid of the result.
  constexpr int points = 400;
  std::vector<double> power(points, 0.0);
  frequencies.assign(points, 0.0f);
  std::vector<float> levels(points);
  for (int r = 0; r < s->num_rows; ++r) {
    brel_spectrum spectrum{points, 0, frequencies.data(), levels.data()};
    EXPECT_EQ(brel_dsp_spectrum(&spectrum, &s->elements[r * s->num_columns + channel]),
              BREL_SUCCESS);
    for (int i = 0; i < points; ++i)
      power[size_t(i)] += std::pow(10.0, levels[size_t(i)] / 10);
  }
  std::vector<double> out(points);
  for (int i = 0; i < points; ++i) {
    // A third of an octave either side.
    double sum = 0;
    int n = 0;
    for (int j = 0; j < points; ++j)
      if (std::fabs(std::log2(frequencies[size_t(j)] / frequencies[size_t(i)])) <= 1.0 / 6) {
        sum += power[size_t(j)];
        ++n;
      }
    // Back to dB from the mean power of the window.
    out[size_t(i)] = 10 * std::log10(sum / n);
  }
  return out;
}

// Population standard deviation, in dB, of the levels whose frequency lies in [low, high],
// computed as the mean square less the squared mean. Levels 1 and 3 give mean 2 and sqrt(5 − 4) =
// 1. With no point in the band n is zero and the result is NaN, which fails any comparison.
double spreadInside(const std::vector<double> &levels, const std::vector<float> &frequencies,
                    double low, double high) {
  double sum = 0, squares = 0;
  int n = 0;
  for (size_t i = 0; i < levels.size(); ++i)
    if (frequencies[i] >= low && frequencies[i] <= high) {
      sum += levels[i];
      squares += levels[i] * levels[i];
      ++n;
    }
  const double mean = sum / n;
  return std::sqrt(squares / n - mean * mean);
}

// The state climbs by two per step, with the odd state in between marking the step while it runs:
// preprocess 2→3→4, phase correction →6, delay and gain →8, power correction →10, bass
// initialisation →12, and optimisation through 13 to 18. Details are checked after each step to
// show which results appear when.
TEST_F(DesignEngine, StandardLadderWalksFromTwoToEighteenWithDetailsAtEachState) {
  brel_filter_design *d = create(BREL_DESIGN_STANDARD);
  ASSERT_NE(d, nullptr);
  // A new standard design rests at 2 with its measured system (3 positions × 6 speakers at 48 kHz)
  // and a blob, but no support range until preprocessing.
  EXPECT_EQ(brel_design_state(d), 2);
  brel_standard_details r{};
  ASSERT_EQ(brel_design_details(d, &r), BREL_SUCCESS);
  ASSERT_NE(r.measured, nullptr);
  EXPECT_EQ(r.measured->num_rows, 3);
  EXPECT_EQ(r.measured->num_columns, 6);
  EXPECT_EQ(r.measured->elements[0].sample_rate, 48000);
  EXPECT_NE(r.serialised_data, nullptr);
  EXPECT_GT(r.serialised_size, 0u);
  EXPECT_EQ(r.support_low, nullptr);

  // contains(3) checks that the running state was seen. walk reads the state right after the step
  // call returns, so that is the first state recorded.
  EXPECT_TRUE(walk(d, 4, [&] { return brel_design_preprocess(d, 0); }).contains(3));
  ASSERT_EQ(brel_design_details(d, &r), BREL_SUCCESS);
  ASSERT_NE(r.support_low, nullptr);
  ASSERT_NE(r.default_targets, nullptr);
  ASSERT_NE(r.default_shelves, nullptr);
  ASSERT_NE(r.default_crossovers, nullptr);
  for (int s = 0; s < 6; ++s) {
    EXPECT_GT(r.support_low[s], 10.0f) << s;
    EXPECT_LT(r.support_low[s], r.support_high[s]) << s;
    EXPECT_EQ(r.default_targets[s].count, 32);
    EXPECT_GT(r.default_crossovers[s], 0.0f);
  }
  // The subwoofer (speaker 3) ends far lower than the full-range speakers.
  EXPECT_LT(r.support_high[3], 400.0f);
  EXPECT_GT(r.support_high[0], 10000.0f);

  EXPECT_TRUE(walk(d, 6, [&] { return brel_design_phasecorr(d, nullptr); }).contains(5));
  ASSERT_EQ(brel_design_details(d, &r), BREL_SUCCESS);
  EXPECT_NE(r.phase_filters, nullptr);
  EXPECT_TRUE(walk(d, 8, [&] { return brel_design_delay_gain(d); }).contains(7));
  ASSERT_EQ(brel_design_details(d, &r), BREL_SUCCESS);
  ASSERT_NE(r.delays_ms, nullptr);
  // Delays are relative, with the earliest speaker at zero, and no gain exceeds 0 dB.
  EXPECT_EQ(*std::min_element(r.delays_ms, r.delays_ms + 6), 0.0f);
  EXPECT_LE(*std::max_element(r.gains_db, r.gains_db + 6), 0.0f);

  std::vector<float> zero(6, 0.0f);
  std::vector<brel_speaker_target> targets(6, brel_speaker_target{nullptr, nullptr});
  brel_powercorr_params params{};
  // The same flat setup that the fixture's correct() passes: one zero entry per speaker and null
  // target pairs.
  params.standard = {zero.data(), zero.data(), targets.data(), 0};
  EXPECT_TRUE(walk(d, 10, [&] { return brel_design_powercorr(d, &params); }).contains(9));
  ASSERT_EQ(brel_design_details(d, &r), BREL_SUCCESS);
  ASSERT_NE(r.correction, nullptr);
  EXPECT_EQ(r.correction->num_rows, 3);
  // Bass management appears only after bassInit, and bass control only after optimisation.
  EXPECT_EQ(r.bass_management, nullptr);

  EXPECT_TRUE(walk(d, 12, [&] { return bassInit(d, 7); }).contains(11));
  ASSERT_EQ(brel_design_details(d, &r), BREL_SUCCESS);
  EXPECT_NE(r.bass_management, nullptr);
  EXPECT_EQ(r.bass_control, nullptr);

  // Polled by hand rather than through walk, so the optimisation details can be read while it
  // runs; stepsSeen keeps the largest step_count. This loop has no deadline and waits until the
  // state reads 18.
  ASSERT_EQ(brel_design_bm_optimize(d), BREL_SUCCESS);
  std::set<int> seen;
  int stepsSeen = 0;
  while (brel_design_state(d) != 18) {
    seen.insert(brel_design_state(d));
    brel_bm_optimization_details o{};
    // A details read that does not succeed is skipped rather than failed.
    if (brel_design_bm_optimization_details(d, &o) == BREL_SUCCESS)
      stepsSeen = std::max(stepsSeen, o.step_count);
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(brel_design_flush(d), BREL_SUCCESS);
  EXPECT_TRUE(seen.contains(13));
  // The optimisation reported more than one step while running.
  EXPECT_GT(stepsSeen, 1);
  ASSERT_EQ(brel_design_details(d, &r), BREL_SUCCESS);
  EXPECT_NE(r.bass_control, nullptr);
  brel_design_destroy(d);
}

// For speakers 0, 1 and 3 the band is the correction range clipped to 25 Hz–16 kHz. The spread of
// the smoothed level inside it must fall below 60% of the measured spread: 5 dB before needs under
// 3 dB after.
TEST_F(DesignEngine, PowerCorrectionFlattensTheRoomInsideTheLimits) {
  brel_filter_design *d = create(BREL_DESIGN_STANDARD);
  correct(d);
  brel_standard_details r{};
  ASSERT_EQ(brel_design_details(d, &r), BREL_SUCCESS);
  for (int channel : {0, 1, 3}) {
    // A correction_low of 20 Hz becomes 25 Hz, and a correction_high of 20 kHz becomes 16 kHz.
    const double low = std::max(r.correction_low[channel], 25.0f);
    const double high = std::min(r.correction_high[channel], 16000.0f);
    std::vector<float> f;
    // Both calls fill f with the same grid, so before and after share one frequency axis.
    const auto before = averagedLevels(r.measured, channel, f);
    const auto after = averagedLevels(r.correction, channel, f);
    const double was = spreadInside(before, f, low, high);
    const double is = spreadInside(after, f, low, high);
    EXPECT_LT(is, was * 0.6) << "channel " << channel << ": " << was << " dB -> " << is << " dB";
  }
  brel_design_destroy(d);
}

// Every speaker gets the shelf pair {6, 0} and no flat arrays. The engine's recorded powercorr
// parameters must show those shelves, and the corrected speaker 0 must end over 3 dB louder at 60
// Hz than at 3 kHz.
TEST_F(DesignEngine, ShelfTargetsShapeTheCorrection) {
  brel_filter_design *d = create(BREL_DESIGN_STANDARD);
  walk(d, 4, [&] { return brel_design_preprocess(d, 0); });
  walk(d, 6, [&] { return brel_design_phasecorr(d, nullptr); });
  walk(d, 8, [&] { return brel_design_delay_gain(d); });
  const brel_shelf_pair boost{6, 0};
  std::vector<brel_speaker_target> targets(6, brel_speaker_target{nullptr, &boost});
  brel_powercorr_params params{};
  params.standard = {nullptr, nullptr, targets.data(), 0};
  walk(d, 10, [&] { return brel_design_powercorr(d, &params); });
  EXPECT_NE(std::string(brel_test_design_record("powercorr")).find("\"shelves\":[6.0,0.0]"),
            std::string::npos)
      << brel_test_design_record("powercorr");
  brel_standard_details r{};
  ASSERT_EQ(brel_design_details(d, &r), BREL_SUCCESS);
  std::vector<float> f;
  const auto after = averagedLevels(r.correction, 0, f);
  // Returns the level at the first grid point at or above hz, found by binary search, so f must be
  // ascending and hz no higher than its last point.
  const auto at = [&](double hz) {
    return after[size_t(std::lower_bound(f.begin(), f.end(), float(hz)) - f.begin())];
  };
  EXPECT_GT(at(60) - at(3000), 3.0);
  brel_design_destroy(d);
}

// Multi-speaker states start at 200; preprocess runs through 201 to 400 and align through 401 to
// 600. Each channel then goes: create to 800, calc through 801 to 1000, power correction through
// 1001 back to 1000, and vmx_next straight to 2000 without a walk.
TEST_F(DesignEngine, MultiSpeakerChainCreatesCalculatesCorrectsAndDeletesChannels) {
  brel_filter_design *d = create(BREL_DESIGN_MULTI_SPEAKER);
  ASSERT_EQ(brel_design_state(d), 200);
  brel_multi_speaker_details r{};
  ASSERT_EQ(brel_design_details(d, &r), BREL_SUCCESS);
  EXPECT_NE(r.measured, nullptr);
  EXPECT_NE(r.serialised_data, nullptr);
  EXPECT_EQ(r.recommended_support, nullptr);

  EXPECT_TRUE(walk(d, 400, [&] { return brel_design_preprocess(d, 0); }).contains(201));
  ASSERT_EQ(brel_design_details(d, &r), BREL_SUCCESS);
  EXPECT_EQ(r.channel_count, 6);
  ASSERT_NE(r.channel_inputs, nullptr);
  EXPECT_GT(r.fsiso_max, 0.0f);
  ASSERT_NE(r.default_support_low, nullptr);
  ASSERT_NE(r.recommended_support, nullptr);
  ASSERT_NE(r.recommended_reference, nullptr);
  EXPECT_EQ(r.created_count, 0);
  EXPECT_EQ(r.result, nullptr);

  EXPECT_TRUE(walk(d, 600, [&] { return brel_design_align(d, nullptr); }).contains(401));
  const brel_speaker_filter none{};
  const brel_support main{};
  // Builds channels for inputs 0 and 1. The second pass starts from 2000, so its create passes
  // 2001.
  for (int input : {0, 1}) {
    const int from = brel_design_state(d);
    // The other front speaker supports the bass.
    const brel_speaker_filter supportFilter{};
    const brel_support band{-3, 30, 120, 1, {0, 0, 0}};
    // The support is the other front speaker: input 0 is supported by speaker 1, and input 1 by
    // speaker 0.
    const brel_support_entry entry{1 - input, 0, &supportFilter, &band, 0, {}};
    brel_vmx_params p{};
    p.input = input;
    p.main_speaker = input;
    p.main_filter = &none;
    p.main_support = &main;
    p.fsiso = 100;
    p.support_count = 1;
    p.supports = &entry;
    // from + 1 is 601 on the first pass and 2001 on the second.
    EXPECT_TRUE(walk(d, 800, [&] { return brel_design_vmx_create(d, &p); }).contains(from + 1));
    EXPECT_TRUE(walk(d, 1000, [&] { return brel_design_vmx_calc(d); }).contains(801));
    brel_powercorr_params power{};
    power.channel = {input, 0, nullptr, nullptr, 20000, 0};
    EXPECT_TRUE(walk(d, 1000, [&] { return brel_design_powercorr(d, &power); }).contains(1001));
    // vmx_next is checked straight after it returns, and the state already reads 2000.
    ASSERT_EQ(brel_design_vmx_next(d), BREL_SUCCESS);
    EXPECT_EQ(brel_design_state(d), 2000);
    ASSERT_EQ(brel_design_details(d, &r), BREL_SUCCESS);
    // One created entry per finished channel.
    EXPECT_EQ(r.created_count, input + 1);
  }
  ASSERT_EQ(brel_design_details(d, &r), BREL_SUCCESS);
  ASSERT_NE(r.result, nullptr);
  ASSERT_NE(r.filters, nullptr);
  EXPECT_EQ(r.result->num_columns, 6);
  EXPECT_EQ(r.filters->num_rows, 6);
  // Input 0's filters drive speaker 0 and its support, speaker 1; nothing else.
  EXPECT_GT(r.filters->elements[0 * 6 + 0].sample_count, 1);
  EXPECT_GT(r.filters->elements[1 * 6 + 0].sample_count, 1);
  EXPECT_EQ(r.filters->elements[2 * 6 + 0].sample_count, 1);

  // Deleting input 0 at 2000 runs through 2001 back to 2000. With one channel left vmx_next stays
  // at 2000, and once the last channel is deleted it drops back to 600.
  EXPECT_TRUE(walk(d, 2000, [&] { return brel_design_vmx_delete(d, 0); }).contains(2001));
  ASSERT_EQ(brel_design_vmx_next(d), BREL_SUCCESS);
  EXPECT_EQ(brel_design_state(d), 2000);
  ASSERT_EQ(brel_design_details(d, &r), BREL_SUCCESS);
  ASSERT_EQ(r.created_count, 1);
  EXPECT_EQ(r.created[0].input, 1);
  walk(d, 2000, [&] { return brel_design_vmx_delete(d, 1); });
  ASSERT_EQ(brel_design_vmx_next(d), BREL_SUCCESS);
  EXPECT_EQ(brel_design_state(d), 600);
  brel_design_destroy(d);
}

// A channel is deleted at each stage it can be in: just created (800), calculated (1000) and
// finished (2000). Each time vmx_next returns to 600 with no created entries, so the next create
// starts from a plain aligned design. p asks for main speaker 0, with every other field zero.
TEST_F(DesignEngine, DeletingAHalfBuiltOrFinishedChannelRemovesItsEntry) {
  brel_filter_design *d = aligned();
  brel_vmx_params p{};
  p.main_speaker = 0;
  const auto created = [&](brel_filter_design *design) {
    brel_multi_speaker_details r{};
    EXPECT_EQ(brel_design_details(design, &r), BREL_SUCCESS);
    return r.created_count;
  };
  // At 800.
  walk(d, 800, [&] { return brel_design_vmx_create(d, &p); });
  EXPECT_EQ(created(d), 1);
  walk(d, 800, [&] { return brel_design_vmx_delete(d, 0); });
  ASSERT_EQ(brel_design_vmx_next(d), BREL_SUCCESS);
  EXPECT_EQ(brel_design_state(d), 600);
  EXPECT_EQ(created(d), 0);
  // At 1000.
  walk(d, 800, [&] { return brel_design_vmx_create(d, &p); });
  walk(d, 1000, [&] { return brel_design_vmx_calc(d); });
  walk(d, 1000, [&] { return brel_design_vmx_delete(d, 0); });
  ASSERT_EQ(brel_design_vmx_next(d), BREL_SUCCESS);
  EXPECT_EQ(created(d), 0);
  EXPECT_EQ(brel_design_state(d), 600);
  // Finished, at 2000.
  walk(d, 800, [&] { return brel_design_vmx_create(d, &p); });
  walk(d, 1000, [&] { return brel_design_vmx_calc(d); });
  brel_powercorr_params power{};
  power.channel.input = 0;
  walk(d, 1000, [&] { return brel_design_powercorr(d, &power); });
  ASSERT_EQ(brel_design_vmx_next(d), BREL_SUCCESS);
  walk(d, 2000, [&] { return brel_design_vmx_delete(d, 0); });
  ASSERT_EQ(brel_design_vmx_next(d), BREL_SUCCESS);
  EXPECT_EQ(created(d), 0);
  EXPECT_EQ(brel_design_state(d), 600);
  brel_design_destroy(d);
}

// Steps called out of order must return BREL_BAD_STATE_ERROR and leave the state at 2 and the blob
// byte for byte as before.
TEST_F(DesignEngine, AStepFromTheWrongStateGivesThreeAndChangesNothing) {
  brel_filter_design *d = create(BREL_DESIGN_STANDARD);
  const auto before = blobOf(d);
  EXPECT_EQ(brel_design_delay_gain(d), BREL_BAD_STATE_ERROR);
  EXPECT_EQ(brel_design_align(d, nullptr), BREL_BAD_STATE_ERROR);
  EXPECT_EQ(brel_design_vmx_calc(d), BREL_BAD_STATE_ERROR);
  EXPECT_EQ(brel_design_bm_optimize(d), BREL_BAD_STATE_ERROR);
  EXPECT_EQ(brel_design_state(d), 2);
  EXPECT_EQ(blobOf(d), before);
  // A ladder step again from a later state drops what came after it.
  correct(d);
  // Running preprocess again after power correction brings the design back to 4, and the details
  // must show the phase filters and the correction gone.
  walk(d, 4, [&] { return brel_design_preprocess(d, 0); });
  brel_standard_details r{};
  ASSERT_EQ(brel_design_details(d, &r), BREL_SUCCESS);
  EXPECT_EQ(r.correction, nullptr);
  EXPECT_EQ(r.phase_filters, nullptr);
  brel_design_destroy(d);
}

// The "never" gate keeps preprocessing from leaving 2. A second thread sits in flush while the
// main thread cancels after 30 ms. Both flushes must return BREL_CANCELLED, and the state must
// stay at 2.
TEST_F(DesignEngine, CancelReturnsToTheStartAndEveryFlushSeesIt) {
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "never"})"), BREL_SUCCESS);
  brel_filter_design *d = create(BREL_DESIGN_STANDARD);
  ASSERT_EQ(brel_design_preprocess(d, 0), BREL_SUCCESS);
  EXPECT_EQ(brel_design_state(d), 2); // never leaves its start
  int second = -1;
  // second is written by the thread and read only after join.
  std::thread other([&] { second = brel_design_flush(d); });
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(brel_design_cancel(d), BREL_SUCCESS);
  EXPECT_EQ(brel_design_flush(d), BREL_CANCELLED);
  other.join();
  EXPECT_EQ(second, BREL_CANCELLED);
  EXPECT_EQ(brel_design_state(d), 2);

  // A channel power correction cancelled at 1000 stays at 1000.
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "none"})"), BREL_SUCCESS);
  // With the gate off again, the aligned design walks normally to 1000. The "hold" gate then pins
  // power correction at 1001, so the cancel lands mid-step and the state falls back to 1000.
  brel_filter_design *m = aligned();
  brel_vmx_params p{};
  walk(m, 800, [&] { return brel_design_vmx_create(m, &p); });
  walk(m, 1000, [&] { return brel_design_vmx_calc(m); });
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "hold"})"), BREL_SUCCESS);
  brel_powercorr_params power{};
  ASSERT_EQ(brel_design_powercorr(m, &power), BREL_SUCCESS);
  EXPECT_EQ(brel_design_state(m), 1001);
  EXPECT_EQ(brel_design_cancel(m), BREL_SUCCESS);
  EXPECT_EQ(brel_design_flush(m), BREL_CANCELLED);
  EXPECT_EQ(brel_design_state(m), 1000);
  brel_design_destroy(m);
  // Both designs are destroyed after their cancels, including d, whose step never finished.
  brel_design_destroy(d);
}

// Covers the test controls. "instant" finishes a step before its call returns. A script makes
// phase correction fail at flush. Details fields can be scripted for one call. A suspended design
// refuses details and steps until it is resumed from its blob.
TEST_F(DesignEngine, GatesScriptsAndSuspension) {
  // A step that ends before the first poll.
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "instant"})"), BREL_SUCCESS);
  brel_filter_design *d = create(BREL_DESIGN_STANDARD);
  ASSERT_EQ(brel_design_preprocess(d, 0), BREL_SUCCESS);
  // Already at 4 before any poll, and flush still succeeds.
  EXPECT_EQ(brel_design_state(d), 4);
  EXPECT_EQ(brel_design_flush(d), BREL_SUCCESS);
  // A scripted failure leaves the state where the step started.
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "none", "script": {"phasecorr": 1}})"),
            BREL_SUCCESS);
  ASSERT_EQ(brel_design_phasecorr(d, nullptr), BREL_SUCCESS);
  // The step starts fine; the scripted failure only shows at flush, and the state stays at 4.
  EXPECT_EQ(brel_design_flush(d), BREL_GENERAL_ERROR);
  EXPECT_EQ(brel_design_state(d), 4);
  // Scripted details fields, for the next details call only.
  ASSERT_EQ(
      brel_test_design_controls(
          R"({"details": {"supportLow": [1, 2, 3, 4, 5, 6], "crossovers": [81, 82, 83, 84, 85, 86]}})"),
      BREL_SUCCESS);
  brel_standard_details r{};
  ASSERT_EQ(brel_design_details(d, &r), BREL_SUCCESS);
  EXPECT_EQ(r.support_low[2], 3.0f);
  EXPECT_EQ(r.default_crossovers[0], 81.0f);
  // This second details call no longer shows the scripted values, which applied once.
  ASSERT_EQ(brel_design_details(d, &r), BREL_SUCCESS);
  EXPECT_NE(r.support_low[2], 3.0f);
  // The counter must show exactly the two details calls above.
  EXPECT_EQ(brel_test_call_total("brel_design_details"), 2);
  // Suspended: details give 3 until it is resumed.
  const auto saved = blobOf(d);
  // The blob is taken before suspending because a suspended design refuses details. Resuming from
  // it brings the design back at 4.
  ASSERT_EQ(brel_test_design_suspend(d), BREL_SUCCESS);
  EXPECT_EQ(brel_design_state(d), 10004);
  EXPECT_EQ(brel_design_details(d, &r), BREL_BAD_STATE_ERROR);
  EXPECT_EQ(brel_design_delay_gain(d), BREL_BAD_STATE_ERROR);
  brel_design_destroy(d);
  brel_filter_design *resumed = nullptr;
  ASSERT_EQ(brel_design_resume(&resumed, BREL_DESIGN_STANDARD, saved.data(), saved.size()),
            BREL_SUCCESS);
  EXPECT_EQ(brel_design_state(resumed), 4);
  brel_design_destroy(resumed);
}

// create must reject null data, zero size, bytes that are not a measurement, and technology 7. It
// must give BREL_NOT_READY_ERROR for a measurement without positions. d starts as a non-null dummy
// to show that a failed create writes nullptr.
TEST_F(DesignEngine, CreateAndResumeRefuseWhatTheyCannotUse) {
  brel_design_options options{BREL_DESIGN_STANDARD, 0, 0, {0, 0}};
  brel_filter_design *d = reinterpret_cast<brel_filter_design *>(1);
  EXPECT_EQ(brel_design_create(&d, nullptr, 10, &options), BREL_INVALID_ARGUMENT);
  EXPECT_EQ(d, nullptr);
  EXPECT_EQ(brel_design_create(&d, blob.data(), 0, &options), BREL_INVALID_ARGUMENT);
  const std::string foreign = "not a measurement at all";
  EXPECT_EQ(brel_design_create(&d, foreign.data(), foreign.size(), &options),
            BREL_INVALID_ARGUMENT);
  const auto empty = measurementBlob(R"({"positions": []})");
  EXPECT_EQ(brel_design_create(&d, empty.data(), empty.size(), &options), BREL_NOT_READY_ERROR);
  options.technology = 7;
  EXPECT_EQ(brel_design_create(&d, blob.data(), blob.size(), &options), BREL_INVALID_ARGUMENT);

  // resume must reject a null pointer, zero size, half a blob and foreign bytes, writing nullptr
  // and setting a last error.
  brel_filter_design *good = create(BREL_DESIGN_STANDARD);
  const auto saved = blobOf(good);
  EXPECT_EQ(brel_design_resume(&d, 0, nullptr, saved.size()), BREL_INVALID_ARGUMENT);
  EXPECT_EQ(d, nullptr);
  EXPECT_FALSE(lastError().empty());
  EXPECT_EQ(brel_design_resume(&d, 0, saved.data(), 0), BREL_INVALID_ARGUMENT);
  EXPECT_EQ(d, nullptr);
  EXPECT_EQ(brel_design_resume(&d, 0, saved.data(), saved.size() / 2), BREL_INVALID_ARGUMENT);
  EXPECT_EQ(brel_design_resume(&d, 0, foreign.data(), foreign.size()), BREL_INVALID_ARGUMENT);
  // blobVersion 2 makes the engine write blobs it then reports as newer. The walk changes the
  // design so its details hand out a new blob, and resuming that blob must give
  // BREL_VERSION_ERROR.
  ASSERT_EQ(brel_test_design_controls(R"({"blobVersion": 2})"), BREL_SUCCESS);
  walk(good, 4, [&] { return brel_design_preprocess(good, 0); });
  const auto newer = blobOf(good);
  EXPECT_EQ(brel_design_resume(&d, 0, newer.data(), newer.size()), BREL_VERSION_ERROR);
  EXPECT_EQ(d, nullptr);
  brel_design_destroy(good);
  // Destroying nullptr must be accepted.
  brel_design_destroy(nullptr);
}

// While the design is unchanged, details return the same blob pointer. Once it changes a new blob
// appears, and the old one must keep its bytes until the design is destroyed. A resumed copy must
// match state, digest and blob, step on like the original, and refuse the other technology.
TEST_F(DesignEngine, BlobsStayUnchangedUntilTheDestroyAndResumeToTheSameDesign) {
  brel_filter_design *d = create(BREL_DESIGN_STANDARD);
  brel_standard_details r{};
  ASSERT_EQ(brel_design_details(d, &r), BREL_SUCCESS);
  const void *early = r.serialised_data;
  const std::vector<uint8_t> earlyCopy(static_cast<const uint8_t *>(early),
                                       static_cast<const uint8_t *>(early) + r.serialised_size);
  ASSERT_EQ(brel_design_details(d, &r), BREL_SUCCESS);
  EXPECT_EQ(r.serialised_data, early); // unchanged design, same blob

  correct(d);
  walk(d, 12, [&] { return bassInit(d, 11); });
  ASSERT_EQ(brel_design_details(d, &r), BREL_SUCCESS);
  EXPECT_NE(r.serialised_data, early);
  // Compares the first blob's memory, still valid after the later steps, against the copy taken at
  // the start.
  EXPECT_EQ(std::memcmp(early, earlyCopy.data(), earlyCopy.size()), 0);
  const auto copy = blobOf(d);
  const std::string digest = digestOf(d, BREL_DESIGN_STANDARD);
  brel_design_destroy(d);

  brel_filter_design *resumed = nullptr;
  ASSERT_EQ(brel_design_resume(&resumed, BREL_DESIGN_STANDARD, copy.data(), copy.size()),
            BREL_SUCCESS)
      << lastError();
  // Flushed before reading, as after any step.
  ASSERT_EQ(brel_design_flush(resumed), BREL_SUCCESS);
  EXPECT_EQ(brel_design_state(resumed), 12);
  EXPECT_EQ(digestOf(resumed, BREL_DESIGN_STANDARD), digest);
  EXPECT_EQ(blobOf(resumed), copy);
  // A resumed design goes on like the original.
  walk(resumed, 18, [&] { return brel_design_bm_optimize(resumed); });
  // The same blob under the multi-speaker technology must be refused.
  brel_filter_design *wrongTechnology = nullptr;
  EXPECT_EQ(
      brel_design_resume(&wrongTechnology, BREL_DESIGN_MULTI_SPEAKER, copy.data(), copy.size()),
      BREL_INVALID_ARGUMENT);
  brel_design_destroy(resumed);
}

// Builds a finished channel for input 2 with shelves {3, -2} and 18000 as its fifth field. The
// resumed design must come back at 2000 with the same digest, so channels survive the blob.
TEST_F(DesignEngine, MultiSpeakerDesignResumesWithItsChannels) {
  brel_filter_design *d = aligned();
  brel_vmx_params p{};
  p.input = 2;
  p.main_speaker = 2;
  walk(d, 800, [&] { return brel_design_vmx_create(d, &p); });
  walk(d, 1000, [&] { return brel_design_vmx_calc(d); });
  const brel_shelf_pair shelves{3, -2};
  brel_powercorr_params power{};
  power.channel = {2, 0, nullptr, &shelves, 18000, 0};
  walk(d, 1000, [&] { return brel_design_powercorr(d, &power); });
  ASSERT_EQ(brel_design_vmx_next(d), BREL_SUCCESS);
  const auto copy = blobOf(d);
  const auto digest = digestOf(d, BREL_DESIGN_MULTI_SPEAKER);
  brel_design_destroy(d);
  brel_filter_design *resumed = nullptr;
  ASSERT_EQ(brel_design_resume(&resumed, BREL_DESIGN_MULTI_SPEAKER, copy.data(), copy.size()),
            BREL_SUCCESS)
      << lastError();
  ASSERT_EQ(brel_design_flush(resumed), BREL_SUCCESS);
  EXPECT_EQ(brel_design_state(resumed), 2000);
  EXPECT_EQ(digestOf(resumed, BREL_DESIGN_MULTI_SPEAKER), digest);
  brel_design_destroy(resumed);
}

// Runs the full standard ladder with a given seed and hashes the optimisation steps. The same seed
// must give the same hash, and another seed a different one.
TEST_F(DesignEngine, TheSameSeedGivesTheSameOptimisation) {
  const auto optimise = [&](int64_t seed) {
    brel_filter_design *d = create(BREL_DESIGN_STANDARD);
    correct(d);
    walk(d, 12, [&] { return bassInit(d, seed); });
    walk(d, 18, [&] { return brel_design_bm_optimize(d); });
    brel_bm_optimization_details o{};
    EXPECT_EQ(brel_design_bm_optimization_details(d, &o), BREL_SUCCESS);
    Digest g;
    // Eight bytes from step_count, then for each step sixteen bytes from kind, eight from lowest,
    // the speaker list, and the levels of all four spectra.
    g.add(static_cast<const void *>(&o.step_count), 8);
    for (int i = 0; i < o.step_count; ++i) {
      const brel_bm_step &s = o.steps[i];
      g.add(static_cast<const void *>(&s.kind), 16);
      g.add(static_cast<const void *>(&s.lowest), 8);
      g.array(s.speakers, s.speaker_count);
      for (const brel_spectrum *sp :
           {s.current_lower, s.current_upper, s.initial_lower, s.initial_upper})
        g.array(sp->levels, sp->count);
    }
    // After the run every step is done: current_step equals step_count, and the first step ran all
    // its iterations.
    EXPECT_EQ(o.current_step, o.step_count);
    EXPECT_EQ(o.steps[0].kind, 0);
    EXPECT_EQ(o.steps[0].iteration, o.steps[0].iterations);
    // x <= x + 0 holds for every number except NaN, so this checks that value is a number.
    EXPECT_LE(o.steps[0].value, o.steps[0].value + 0.0f);
    brel_design_destroy(d);
    return g.hash();
  };
  const auto first = optimise(1234);
  EXPECT_EQ(optimise(1234), first);
  EXPECT_NE(optimise(99), first);
}

// The blob of a design written by the test below, resumed in a fresh process.
TEST_F(DesignEngine, DesignBlobResumesInAnotherProcess) {
  // As the child, run by the parent below with TAMSEL_DESIGN_BLOB naming the file, it resumes the
  // blob and prints the digest line. As the parent, it corrects a design, writes its blob under
  // the temporary home, reruns this test in a child process, and expects exit code 0 and the same
  // digest line in the child's output.
  if (tamsel::test::isChildProcess()) {
    const QString path = qEnvironmentVariable("TAMSEL_DESIGN_BLOB");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    brel_filter_design *d = nullptr;
    ASSERT_EQ(
        brel_design_resume(&d, BREL_DESIGN_STANDARD, bytes.constData(), uint64_t(bytes.size())),
        BREL_SUCCESS)
        << lastError();
    ASSERT_EQ(brel_design_flush(d), BREL_SUCCESS);
    std::cout << "design digest " << digestOf(d, BREL_DESIGN_STANDARD) << std::endl;
    brel_design_destroy(d);
    return;
  }
  // Parent side: the digest is taken before destroy, and the child must print it unchanged.
  brel_filter_design *d = create(BREL_DESIGN_STANDARD);
  correct(d);
  const auto copy = blobOf(d);
  const std::string line = "design digest " + digestOf(d, BREL_DESIGN_STANDARD);
  brel_design_destroy(d);
  const QString path = tamsel::test::tempHome() + QStringLiteral("/design.blob");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(reinterpret_cast<const char *>(copy.data()), qint64(copy.size()));
  file.close();
  const auto child =
      tamsel::test::runSelfAsChild(QStringLiteral("DesignEngine.DesignBlobResumesInAnotherProcess"),
                                   {QStringLiteral("TAMSEL_DESIGN_BLOB=") + path});
  EXPECT_EQ(child.exitCode, 0) << child.output.toStdString();
  EXPECT_TRUE(child.output.contains(QString::fromStdString(line))) << line << "\n"
                                                                   << child.output.toStdString();
}

// Without the DesignEngine fixture the engine is not started, so create must give
// BREL_NOT_READY_ERROR and the state of nullptr reads 0.
TEST(DesignFrame, DesignCallsNeedTheEngine) {
  brel_filter_design *d = nullptr;
  brel_design_options options{};
  EXPECT_EQ(brel_design_create(&d, "x", 1, &options), BREL_NOT_READY_ERROR);
  EXPECT_EQ(brel_design_state(nullptr), 0);
}

} // namespace
