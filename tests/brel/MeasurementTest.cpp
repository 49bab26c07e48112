// The measurement engine: handles, states, records and blobs.
#include "BrelTestSupport.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <set>
#include <thread>

using namespace brel_testing;

namespace {

// A comparable copy of what a details record shows of the measured positions.
struct Shown {
  // Position numbers, in the order the details record lists them.
  std::vector<int> positions;
  // One SNR vector per position, with snr_count values each.
  std::vector<std::vector<float>> snr;
  // The precise flag of each position, kept as the int the record gives.
  std::vector<int> precise;
  // The samples of every element of the impulse-response table, in the order of its flat elements
  // array.
  std::vector<std::vector<float>> responses;
  // The peak_index of each element, in the same order as responses.
  std::vector<int> peaks;
  // Calibration frequencies followed by the gains, so that one vector compares both.
  std::vector<float> calibration;
  // Defaulted equality compares whole snapshots, for example a resumed measurement against the one
  // its blob came from.
  bool operator==(const Shown &) const = default;
};

// Copies every array out of one details record. Those arrays stay valid only until this thread's
// next details call, so the copies can be kept and compared after later calls.
Shown shown(brel_measurement *m) {
  brel_measurement_details d{};
  EXPECT_EQ(brel_measure_details(m, &d), BREL_SUCCESS);
  Shown s;
  for (int i = 0; i < d.position_count; ++i) {
    s.positions.push_back(d.positions[i].position);
    s.snr.emplace_back(d.positions[i].snr, d.positions[i].snr + d.positions[i].snr_count);
    s.precise.push_back(d.positions[i].precise);
  }
  // Every details record read in this file carries an impulse-response table, even when no
  // position has been measured.
  const brel_system &t = *d.impulse_responses;
  for (int i = 0; i < t.num_rows * t.num_columns; ++i) {
    const brel_element &e = t.elements[i];
    s.responses.emplace_back(e.samples, e.samples + e.sample_count);
    s.peaks.push_back(e.peak_index);
  }
  s.calibration.assign(d.calibration_frequencies,
                       d.calibration_frequencies + d.calibration_point_count);
  s.calibration.insert(s.calibration.end(), d.calibration_gains,
                       d.calibration_gains + d.calibration_point_count);
  return s;
}

} // namespace

TEST_F(MeasurementEngine, MeasuresAndProcessesAPosition) {
  brel_measurement *m = create();
  EXPECT_EQ(brel_measure_state(m), BREL_MEASURE_READY);
  // Returns the recording's length, or -1 while the record has no recording at all.
  const auto recorded = [&] {
    brel_measurement_details d{};
    EXPECT_EQ(brel_measure_details(m, &d), BREL_SUCCESS);
    return d.recording != nullptr ? d.recording->sample_count : -1;
  };

  // Left alone, the recording grows as time passes.
  ASSERT_EQ(brel_test_measure_controls(R"({"timeScale": 1})"), BREL_SUCCESS);
  // With timeScale 1 the recording grows without any help. The length is read twice to see it
  // grow, and cancelling then makes the flush return BREL_CANCELLED.
  ASSERT_EQ(brel_measure_spectrum(m, 0), BREL_SUCCESS) << lastError();
  int32_t first = 0;
  EXPECT_TRUE(eventually([&] { return (first = recorded()) > 0; }));
  EXPECT_TRUE(eventually([&] { return recorded() > first; })) << "the recording grows by itself";
  EXPECT_EQ(brel_measure_state(m), BREL_MEASURE_RECORDING);
  EXPECT_EQ(brel_measure_cancel(m), BREL_SUCCESS);
  EXPECT_EQ(brel_measure_flush(m), BREL_CANCELLED);

  // Grown step by step: every step shows, the samples never move, and each speaker plays in turn.
  ASSERT_EQ(brel_test_measure_controls(R"({"manualGrowth": true})"), BREL_SUCCESS);
  ASSERT_EQ(brel_measure_spectrum(m, 0), BREL_SUCCESS) << lastError();
  // Each step adds exactly 25000 samples; for example, after two steps the count must be 50000 and
  // after three 75000.
  constexpr int32_t step = 25000; // about half of one speaker's part at 48 kHz
  const float *samples = nullptr;
  std::set<int> speakers;
  int32_t count = 0;
  // The loop ends when the state leaves RECORDING, with 100 steps as a bound so that a recording
  // that never ends fails the test instead of hanging it.
  for (int steps = 0; brel_measure_state(m) == BREL_MEASURE_RECORDING && steps < 100; ++steps) {
    brel_test_grow_recording(step);
    ASSERT_TRUE(eventually(
        [&] { return recorded() > count || brel_measure_state(m) != BREL_MEASURE_RECORDING; }));
    brel_measurement_details d{};
    ASSERT_EQ(brel_measure_details(m, &d), BREL_SUCCESS);
    ASSERT_NE(d.recording, nullptr);
    EXPECT_EQ(d.recording->sample_rate, 48000.0f);
    // The first samples pointer is kept, and every later step must return the same pointer, so the
    // buffer does not move as it grows.
    if (samples == nullptr)
      samples = d.recording->samples;
    EXPECT_EQ(d.recording->samples, samples) << "the recording never moves while it grows";
    // Each step with one speaker active records that speaker, and speakers 0 to 5 must all have
    // appeared by the end.
    if (d.active_speaker_count == 1)
      speakers.insert(d.active_speakers[0]);
    // The last step can be cut short where the recording ends, so the exact step size is only
    // checked while progress is below 1.
    if (brel_measure_progress(m) < 1.0f) {
      EXPECT_EQ(d.recording->sample_count, count + step) << "grows by exactly the step";
    }
    count = d.recording->sample_count;
  }
  EXPECT_EQ(speakers, (std::set<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(brel_measure_progress(m), 1.0f);
  ASSERT_EQ(brel_measure_flush(m), BREL_SUCCESS);

  // Processing runs as a job of its own, ended by its own flush, and brings the state back to
  // READY.
  ASSERT_EQ(brel_measure_process(m), BREL_SUCCESS);
  ASSERT_EQ(brel_measure_flush(m), BREL_SUCCESS);
  EXPECT_EQ(brel_measure_state(m), BREL_MEASURE_READY);

  brel_measurement_details d{};
  ASSERT_EQ(brel_measure_details(m, &d), BREL_SUCCESS);
  // One position measured on six channels gives a table of one row and six columns, each element
  // at position 0 and 48000 Hz.
  ASSERT_NE(d.impulse_responses, nullptr);
  EXPECT_EQ(d.impulse_responses->num_rows, 1);
  ASSERT_EQ(d.impulse_responses->num_columns, 6);
  for (int ch = 0; ch < 6; ++ch) {
    const brel_element &e = d.impulse_responses->elements[ch];
    EXPECT_EQ(e.position, 0);
    EXPECT_EQ(e.sample_rate, 48000);
    ASSERT_GT(e.sample_count, e.peak_index);
    // The direct sound stands far above the response's tail (a low-passed subwoofer's least).
    EXPECT_GT(std::fabs(e.samples[e.peak_index]), 10 * std::fabs(e.samples[e.sample_count - 1]));
  }
  // The position holds six SNRs, each at least BREL_PRECISE_SNR_DB, and is flagged precise.
  ASSERT_EQ(d.position_count, 1);
  EXPECT_EQ(d.positions[0].position, 0);
  ASSERT_EQ(d.positions[0].snr_count, 6);
  for (int ch = 0; ch < 6; ++ch)
    EXPECT_GE(d.positions[0].snr[ch], BREL_PRECISE_SNR_DB);
  EXPECT_NE(d.positions[0].precise, 0);
  // A serialised size above zero shows the details already carry a blob.
  EXPECT_GT(d.serialised_size, 0u);
  brel_measure_destroy(m);
}

TEST_F(MeasurementEngine, FinalizedBlobResumesToIdenticalDetailsAlsoInPlace) {
  std::vector<float> frequencies{20, 1000, 20000}, gains{1, 2, 3};
  // Three calibration points given at creation; they become part of the "before" snapshot, so the
  // resumed measurements must keep them.
  const brel_calibration calibration{3, 48000, frequencies.data(), gains.data()};
  brel_measurement *m = create(&calibration);
  ASSERT_EQ(measure(m, 0), BREL_SUCCESS);
  ASSERT_EQ(measure(m, 2), BREL_SUCCESS);
  const Shown before = shown(m);
  EXPECT_EQ(before.positions, (std::vector<int>{0, 2}));

  const void *data = nullptr;
  uint64_t size = 0;
  // Finalize takes the measurement by address and hands back a blob. Afterwards a new spectrum run
  // is refused with BREL_BAD_STATE_ERROR.
  ASSERT_EQ(brel_measure_finalize(&m, &data, &size), BREL_SUCCESS);
  EXPECT_EQ(brel_measure_state(m), BREL_MEASURE_FINALIZED);
  EXPECT_EQ(brel_measure_spectrum(m, 1), BREL_BAD_STATE_ERROR);
  // A copy of the blob, used after the measurement that owns the live blob has been destroyed.
  const std::vector<uint8_t> copy(static_cast<const uint8_t *>(data),
                                  static_cast<const uint8_t *>(data) + size);

  // In place, from the live blob that points into this measurement.
  brel_measurement *same = m;
  ASSERT_EQ(brel_measure_resume(&same, TAMSEL_KESTRO_ROOM_CORRECTION, data, size), BREL_SUCCESS)
      << lastError();
  EXPECT_EQ(same, m);
  EXPECT_EQ(brel_measure_flush(m), BREL_SUCCESS);
  EXPECT_EQ(brel_measure_state(m), BREL_MEASURE_READY);
  EXPECT_EQ(shown(m), before);
  EXPECT_EQ(std::memcmp(data, copy.data(), copy.size()), 0) << "earlier blobs stay alive";
  brel_measure_destroy(m);

  // Resuming from the copy into a null pointer makes a new measurement, which binds to the open
  // processor connection and can therefore measure position 1.
  brel_measurement *resumed = nullptr;
  ASSERT_EQ(brel_measure_resume(&resumed, TAMSEL_KESTRO_ROOM_CORRECTION, copy.data(), copy.size()),
            BREL_SUCCESS);
  ASSERT_NE(resumed, nullptr);
  EXPECT_EQ(brel_measure_flush(resumed), BREL_SUCCESS);
  EXPECT_EQ(shown(resumed), before);
  EXPECT_EQ(measure(resumed, 1), BREL_SUCCESS) << "bound to the open processor connection";
  brel_measure_destroy(resumed);

  brel_measurement *none = nullptr;
  // A null data pointer, a zero size and a blob cut in half are each refused, and the output
  // pointer stays null.
  EXPECT_EQ(brel_measure_resume(&none, 0, nullptr, 10), BREL_INVALID_ARGUMENT);
  EXPECT_EQ(brel_measure_resume(&none, 0, copy.data(), 0), BREL_INVALID_ARGUMENT);
  EXPECT_EQ(brel_measure_resume(&none, 0, copy.data(), copy.size() / 2), BREL_INVALID_ARGUMENT);
  EXPECT_EQ(none, nullptr);
}

// Creation needs a device, refuses the processor passed again as the mic, and refuses 1 as its
// second argument even with good options. None of these failures sets m. Destroy takes null, and a
// device handle passed as a measurement is refused.
TEST_F(MeasurementEngine, CreateChecksItsArguments) {
  brel_measurement *m = nullptr;
  const brel_measure_options noDevice{nullptr, nullptr, nullptr, {0, 0}};
  EXPECT_EQ(brel_measure_create(&m, 0, &noDevice), BREL_INVALID_ARGUMENT);
  const brel_measure_options processorAsMic{device, device, nullptr, {0, 0}};
  EXPECT_EQ(brel_measure_create(&m, 0, &processorAsMic), BREL_INVALID_ARGUMENT);
  const brel_measure_options good{device, nullptr, nullptr, {0, 0}};
  EXPECT_EQ(brel_measure_create(&m, 1, &good), BREL_INVALID_ARGUMENT);
  EXPECT_EQ(m, nullptr);
  brel_measure_destroy(nullptr);
  EXPECT_EQ(brel_measure_flush(reinterpret_cast<brel_measurement *>(device)), BREL_INVALID_ARGUMENT)
      << "a device handle is no measurement";
}

// Cancelling during recording makes the flush return BREL_CANCELLED and leaves the state READY
// with no position kept. Process then has nothing recorded to work on.
TEST_F(MeasurementEngine, CancelEndsTheRunningOperation) {
  ASSERT_EQ(brel_test_measure_controls(R"({"timeScale": 1})"), BREL_SUCCESS);
  brel_measurement *m = create();
  ASSERT_EQ(brel_measure_spectrum(m, 0), BREL_SUCCESS);
  ASSERT_TRUE(waitForState(m, BREL_MEASURE_RECORDING));
  ASSERT_EQ(brel_measure_cancel(m), BREL_SUCCESS);
  EXPECT_EQ(brel_measure_flush(m), BREL_CANCELLED);
  EXPECT_EQ(brel_measure_state(m), BREL_MEASURE_READY);
  EXPECT_EQ(brel_measure_process(m), BREL_BAD_STATE_ERROR) << "nothing was recorded to the end";
  EXPECT_TRUE(shown(m).positions.empty());

  // A running monitor refuses a spectrum start.
  ASSERT_EQ(brel_measure_monitor(m), BREL_SUCCESS);
  EXPECT_EQ(brel_measure_state(m), BREL_MEASURE_MONITORING);
  EXPECT_EQ(brel_measure_spectrum(m, 0), BREL_BAD_STATE_ERROR);
  ASSERT_EQ(brel_measure_cancel(m), BREL_SUCCESS);
  // After a cancel the monitor may end either way, so both results are accepted. A later flush
  // with nothing running repeats that result, and a cancel with nothing running still succeeds.
  const int flushed = brel_measure_flush(m);
  EXPECT_TRUE(flushed == BREL_SUCCESS || flushed == BREL_CANCELLED) << flushed;
  EXPECT_EQ(brel_measure_state(m), BREL_MEASURE_READY);
  EXPECT_EQ(brel_measure_flush(m), flushed) << "a flush with nothing running gives the last result";
  EXPECT_EQ(brel_measure_cancel(m), BREL_SUCCESS);
  brel_measure_destroy(m);
}

// Even at timeScale 0.001 the state reads RECORDING right after the start, and the flush takes at
// least 50 ms.
TEST_F(MeasurementEngine, RunningStatesLastTheMinimumAtAnyTimeScale) {
  ASSERT_EQ(brel_test_measure_controls(R"({"timeScale": 0.001})"), BREL_SUCCESS);
  brel_measurement *m = create();
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(brel_measure_spectrum(m, 0), BREL_SUCCESS);
  EXPECT_EQ(brel_measure_state(m), BREL_MEASURE_RECORDING);
  ASSERT_EQ(brel_measure_flush(m), BREL_SUCCESS);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));

  // A monitor start shows 4 before 5, even while a stimulus plays.
  ASSERT_EQ(brel_dev_play_stimuli(device, 1), BREL_SUCCESS);
  ASSERT_EQ(brel_measure_monitor(m), BREL_SUCCESS);
  EXPECT_EQ(brel_measure_state(m), BREL_MEASURE_MONITORING);
  EXPECT_TRUE(waitForState(m, BREL_MEASURE_MONITORING_STIMULUS));
  // Cancelling the stimulus brings the state back to MONITORING by the time the cancel returns.
  ASSERT_EQ(brel_dev_cancel_stimuli(device), BREL_SUCCESS);
  EXPECT_EQ(brel_measure_state(m), BREL_MEASURE_MONITORING);
  brel_measure_cancel(m);
  brel_measure_flush(m);
  brel_measure_destroy(m);
}

TEST_F(MeasurementEngine, MonitorLevelsFollowTheGains) {
  brel_measurement *m = create();
  ASSERT_EQ(brel_measure_monitor(m), BREL_SUCCESS);
  const auto level = [&] {
    brel_measurement_details d{};
    EXPECT_EQ(brel_measure_details(m, &d), BREL_SUCCESS);
    // In every reading the peak level is at least the RMS level.
    EXPECT_GE(d.peak_level, d.rms_level);
    return d.rms_level;
  };
  const float quiet = level();
  EXPECT_NEAR(quiet, -90 + 20, 1.0) << "the room's noise at the default mic gain";
  ASSERT_EQ(brel_dev_play_stimuli(device, 0), BREL_SUCCESS);
  const float playing = level(); // master -40, stimulus 0, mic 20
  EXPECT_NEAR(playing, -20, 1.0);
  // Raising the master 10 dB, from -40 to -30, lifts the level 10 dB, from -20 to -10.
  ASSERT_EQ(brel_dev_set_speaker_gain(device, -30), BREL_SUCCESS);
  EXPECT_NEAR(level(), -10, 1.0);
  // Lowering the mic gain 10 dB, from 20 to 10, brings the level back to -20, so each gain adds
  // directly to the reading in dB.
  ASSERT_EQ(brel_dev_set_mic_gain(device, 10), BREL_SUCCESS);
  EXPECT_NEAR(level(), -20, 1.0);
  brel_dev_cancel_stimuli(device);
  brel_measure_cancel(m);
  brel_measure_flush(m);
  brel_measure_destroy(m);
}

TEST_F(MeasurementEngine, SpectrumNeedsItsConnections) {
  brel_measurement *m = create();
  // A negative position is refused.
  EXPECT_EQ(brel_measure_spectrum(m, -1), BREL_INVALID_ARGUMENT);
  ASSERT_EQ(measure(m, 0), BREL_SUCCESS);
  const void *data = nullptr;
  uint64_t size = 0;
  ASSERT_EQ(brel_measure_finalize(&m, &data, &size), BREL_SUCCESS);
  const std::vector<uint8_t> blob(static_cast<const uint8_t *>(data),
                                  static_cast<const uint8_t *>(data) + size);
  brel_measure_destroy(m);

  // With the connection dropped, a resumed measurement has no processor, so spectrum and monitor
  // return BREL_DEVICE_MISSING. Once connect opens a new one, the resumed measurement binds to it.
  ASSERT_EQ(brel_test_drop_connection(device), BREL_SUCCESS);
  brel_measurement *resumed = nullptr;
  ASSERT_EQ(brel_measure_resume(&resumed, 0, blob.data(), blob.size()), BREL_SUCCESS);
  EXPECT_EQ(brel_measure_spectrum(resumed, 1), BREL_DEVICE_MISSING);
  EXPECT_EQ(brel_measure_monitor(resumed), BREL_DEVICE_MISSING);
  EXPECT_EQ(lastError(), "brel_measure_monitor: the measurement's processor is not connected");
  brel_device *again = connect();
  EXPECT_EQ(brel_measure_spectrum(resumed, 1), BREL_SUCCESS) << "binds once one is open";
  EXPECT_EQ(brel_measure_flush(resumed), BREL_SUCCESS);
  brel_measure_destroy(resumed);

  // A created measurement keeps to the connection it was made with.
  const brel_measure_options options{again, nullptr, nullptr, {0, 0}};
  ASSERT_EQ(brel_measure_create(&m, 0, &options), BREL_SUCCESS);
  // After its own connection is closed, the new connection does not serve this measurement; it
  // still gets BREL_DEVICE_MISSING.
  ASSERT_EQ(brel_dev_disconnect(again), BREL_SUCCESS);
  connect();
  EXPECT_EQ(brel_measure_spectrum(m, 0), BREL_DEVICE_MISSING);
  brel_measure_destroy(m);
}

TEST_F(MeasurementEngine, RecalibrationDerivesResponsesAgainAndKeepsHandedOutArrays) {
  brel_measurement *m = create();
  ASSERT_EQ(measure(m, 0), BREL_SUCCESS);
  ASSERT_EQ(measure(m, 1), BREL_SUCCESS);
  brel_measurement_details before{};
  ASSERT_EQ(brel_measure_details(m, &before), BREL_SUCCESS);
  // A copy of the element struct; its samples pointer still points into the arrays of this details
  // call.
  const brel_element first = before.impulse_responses->elements[0];
  const float peakBefore = first.samples[first.peak_index];
  EXPECT_EQ(before.calibration_point_count, 0);

  std::vector<float> frequencies{100, 1000, 10000}, gains{0, 6, 0};
  const brel_calibration calibration{3, 0, frequencies.data(), gains.data()};
  // The recalibrationDrops control makes the recalibration drop position 1, leaving only position
  // 0.
  ASSERT_EQ(brel_test_measure_controls(R"({"recalibrationDrops": [1]})"), BREL_SUCCESS);
  ASSERT_EQ(brel_measure_recalibrate(m, &calibration), BREL_SUCCESS);
  frequencies.assign(3, 0); // the engine took a copy
  ASSERT_EQ(brel_measure_flush(m), BREL_SUCCESS);

  // Arrays from before stay as they were until this thread's next details call.
  EXPECT_EQ(first.samples[first.peak_index], peakBefore);
  // The old record still shows two rows although position 1 is gone, because this thread has not
  // called details again.
  EXPECT_EQ(before.impulse_responses->num_rows, 2);

  const Shown after = shown(m);
  EXPECT_EQ(after.positions, (std::vector<int>{0}));
  EXPECT_EQ(after.calibration, (std::vector<float>{100, 1000, 10000, 0, 6, 0}));
  EXPECT_NEAR(after.responses[0][static_cast<size_t>(after.peaks[0])] / peakBefore, 0.5, 0.01)
      << "6 dB at 1 kHz halves the response";

  // An empty calibration removes the calibration and brings the peak back to its uncalibrated
  // value within 1e-6.
  const brel_calibration none{0, 0, nullptr, nullptr};
  ASSERT_EQ(brel_measure_recalibrate(m, &none), BREL_SUCCESS);
  const Shown uncalibrated = shown(m);
  EXPECT_TRUE(uncalibrated.calibration.empty());
  EXPECT_NEAR(uncalibrated.responses[0][static_cast<size_t>(uncalibrated.peaks[0])], peakBefore,
              1e-6);
  EXPECT_EQ(brel_measure_remove(m, 7), BREL_SUCCESS) << "never measured";
  // Removing the only remaining position leaves none.
  EXPECT_EQ(brel_measure_remove(m, 0), BREL_SUCCESS);
  EXPECT_TRUE(shown(m).positions.empty());
  brel_measure_destroy(m);
}

TEST_F(MeasurementEngine, BlobsAreHandedOutAgainWhileUnchangedAndLiveUntilDestroy) {
  brel_measurement *m = create();
  ASSERT_EQ(measure(m, 0), BREL_SUCCESS);
  brel_measurement_details a{}, b{};
  ASSERT_EQ(brel_measure_details(m, &a), BREL_SUCCESS);
  ASSERT_EQ(brel_measure_details(m, &b), BREL_SUCCESS);
  // Two details calls with no change in between return the same blob pointer.
  EXPECT_EQ(a.serialised_data, b.serialised_data) << "polling does not grow memory";
  const std::vector<uint8_t> first(static_cast<const uint8_t *>(a.serialised_data),
                                   static_cast<const uint8_t *>(a.serialised_data) +
                                       a.serialised_size);
  // After a second position is measured the blob has a different size, while the earlier blob
  // still holds the bytes it had.
  ASSERT_EQ(measure(m, 1), BREL_SUCCESS);
  ASSERT_EQ(brel_measure_details(m, &b), BREL_SUCCESS);
  EXPECT_NE(b.serialised_size, first.size());
  EXPECT_EQ(std::memcmp(a.serialised_data, first.data(), first.size()), 0);

  // padBlobsTo makes the finalized blob exactly 1000000 bytes, and resume still reads both
  // positions from it.
  ASSERT_EQ(brel_test_measure_controls(R"({"padBlobsTo": 1000000})"), BREL_SUCCESS);
  const void *data = nullptr;
  uint64_t size = 0;
  ASSERT_EQ(brel_measure_finalize(&m, &data, &size), BREL_SUCCESS);
  EXPECT_EQ(size, 1000000u);
  brel_measurement *padded = nullptr;
  ASSERT_EQ(brel_measure_resume(&padded, 0, data, size), BREL_SUCCESS);
  EXPECT_EQ(shown(padded).positions, (std::vector<int>{0, 1}));
  brel_measure_destroy(padded);
  brel_measure_destroy(m);
}

TEST_F(MeasurementEngine, UpdateDataKnowsCurrentForeignAndNewerBlobs) {
  const void *blob = nullptr;
  uint64_t size = 0;
  // brel_test_measurement_blob builds a current-version blob from a JSON list of positions and
  // precise flags.
  ASSERT_EQ(brel_test_measurement_blob(R"({"positions": [0, 3], "precise": [true, false]})", &blob,
                                       &size),
            BREL_SUCCESS);
  const std::vector<uint8_t> current(static_cast<const uint8_t *>(blob),
                                     static_cast<const uint8_t *>(blob) + size);
  // The output is preset to a non-null value, so the test shows that update_data sets it to null
  // for a blob that is already current.
  const void *converted = reinterpret_cast<const void *>(1);
  uint64_t convertedSize = 1;
  EXPECT_EQ(brel_measure_update_data(device, 0, current.data(), current.size(), &converted,
                                     &convertedSize),
            BREL_SUCCESS);
  EXPECT_EQ(converted, nullptr);
  // A current blob needs no device, so a null device gives the same result.
  EXPECT_EQ(brel_measure_update_data(nullptr, 0, current.data(), current.size(), &converted,
                                     &convertedSize),
            BREL_SUCCESS)
      << "without a connected device too";

  // Bytes that are not a blob at all are refused.
  const std::string foreign = "not a measurement at all";
  EXPECT_EQ(brel_measure_update_data(device, 0, foreign.data(), foreign.size(), &converted,
                                     &convertedSize),
            BREL_INVALID_ARGUMENT);

  // With blobVersion 2 the built blob is newer, and both update_data and resume refuse it with
  // BREL_VERSION_ERROR.
  ASSERT_EQ(brel_test_measure_controls(R"({"blobVersion": 2})"), BREL_SUCCESS);
  ASSERT_EQ(brel_test_measurement_blob(R"({"positions": [0]})", &blob, &size), BREL_SUCCESS);
  EXPECT_EQ(brel_measure_update_data(device, 0, blob, size, &converted, &convertedSize),
            BREL_VERSION_ERROR);
  brel_measurement *m = nullptr;
  EXPECT_EQ(brel_measure_resume(&m, 0, blob, size), BREL_VERSION_ERROR);

  // With updateConverts, update_data hands back a converted blob, and it resumes with the
  // positions and precise flags it was built from.
  ASSERT_EQ(brel_test_measure_controls(R"({"blobVersion": 1, "updateConverts": true})"),
            BREL_SUCCESS);
  ASSERT_EQ(brel_measure_update_data(device, 0, current.data(), current.size(), &converted,
                                     &convertedSize),
            BREL_SUCCESS);
  ASSERT_NE(converted, nullptr);
  ASSERT_EQ(brel_measure_resume(&m, 0, converted, convertedSize), BREL_SUCCESS);
  const Shown fromBlob = shown(m);
  EXPECT_EQ(fromBlob.positions, (std::vector<int>{0, 3}));
  EXPECT_EQ(fromBlob.precise, (std::vector<int>{1, 0}));
  brel_measure_destroy(m);
}

TEST_F(MeasurementEngine, GatesHoldTheStartOrTheStep) {
  brel_measurement *m = create();
  // The "never" gate keeps the spectrum from starting, so after 100 ms the state is still READY
  // and a cancel ends it as BREL_CANCELLED.
  ASSERT_EQ(brel_test_measure_controls(R"({"gate": "never"})"), BREL_SUCCESS);
  ASSERT_EQ(brel_measure_spectrum(m, 0), BREL_SUCCESS);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(brel_measure_state(m), BREL_MEASURE_READY) << "the start never comes";
  brel_measure_cancel(m);
  EXPECT_EQ(brel_measure_flush(m), BREL_CANCELLED);

  // With the "state8" gate the state reads PROCESSING as soon as the spectrum call returns.
  ASSERT_EQ(brel_test_measure_controls(R"({"gate": "state8"})"), BREL_SUCCESS);
  ASSERT_EQ(brel_measure_spectrum(m, 0), BREL_SUCCESS);
  EXPECT_EQ(brel_measure_state(m), BREL_MEASURE_PROCESSING);
  EXPECT_EQ(brel_measure_flush(m), BREL_SUCCESS);

  // With the "hold" gate each grow adds exactly the given number of samples and then waits.
  ASSERT_EQ(brel_test_measure_controls(R"({"gate": "hold", "manualGrowth": true})"), BREL_SUCCESS);
  ASSERT_EQ(brel_measure_spectrum(m, 0), BREL_SUCCESS);
  const auto count = [&] {
    brel_measurement_details d{};
    EXPECT_EQ(brel_measure_details(m, &d), BREL_SUCCESS);
    return d.recording != nullptr ? d.recording->sample_count : -1;
  };
  brel_test_grow_recording(1000);
  EXPECT_TRUE(eventually([&] { return count() >= 1000; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(count(), 1000) << "grows by exactly n, then holds";
  EXPECT_EQ(brel_measure_state(m), BREL_MEASURE_RECORDING);
  // A grow of 1 << 30 samples runs the recording to its end, yet the state stays RECORDING until
  // brel_test_release_step lets the step finish.
  brel_test_grow_recording(1 << 30);
  EXPECT_TRUE(eventually([&] { return brel_measure_progress(m) == 1.0f; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(80));
  EXPECT_EQ(brel_measure_state(m), BREL_MEASURE_RECORDING) << "held at the end of the step";
  brel_test_release_step(); // kept for the step if it has not got there yet
  EXPECT_EQ(brel_measure_flush(m), BREL_SUCCESS);
  // A process started under the hold gate also stops at its end and stays PROCESSING until the
  // next release.
  EXPECT_EQ(brel_measure_process(m), BREL_SUCCESS);
  EXPECT_EQ(brel_measure_state(m), BREL_MEASURE_PROCESSING);
  brel_test_release_step();
  EXPECT_EQ(brel_measure_flush(m), BREL_SUCCESS) << "processing holds at its end too";
  brel_measure_destroy(m);
}

TEST_F(MeasurementEngine, ScriptedResultsAndDetailsVariants) {
  brel_measurement *m = create();
  // The script makes the spectrum job end with BREL_LOW_VOLUME_ERROR, and lostSamples sets the
  // details count to 3. A failed spectrum leaves nothing to process.
  ASSERT_EQ(brel_test_measure_controls(R"({"script": {"spectrum": 104}, "lostSamples": 3})"),
            BREL_SUCCESS);
  ASSERT_EQ(brel_measure_spectrum(m, 0), BREL_SUCCESS);
  EXPECT_EQ(brel_measure_flush(m), BREL_LOW_VOLUME_ERROR);
  brel_measurement_details d{};
  ASSERT_EQ(brel_measure_details(m, &d), BREL_SUCCESS);
  EXPECT_EQ(d.lost_samples, 3);
  EXPECT_EQ(brel_measure_process(m), BREL_BAD_STATE_ERROR);

  // A scripted process result makes the processing flush return BREL_GENERAL_ERROR, and no
  // position is kept.
  ASSERT_EQ(brel_test_measure_controls(R"({"script": {"process": 1}})"), BREL_SUCCESS);
  ASSERT_EQ(brel_measure_spectrum(m, 0), BREL_SUCCESS);
  ASSERT_EQ(brel_measure_flush(m), BREL_SUCCESS);
  ASSERT_EQ(brel_measure_process(m), BREL_SUCCESS);
  EXPECT_EQ(brel_measure_flush(m), BREL_GENERAL_ERROR);
  EXPECT_TRUE(shown(m).positions.empty());

  // nextImprecise makes the next measured position come out not precise.
  ASSERT_EQ(brel_test_measure_controls(R"({"nextImprecise": true})"), BREL_SUCCESS);
  ASSERT_EQ(measure(m, 2), BREL_SUCCESS);
  EXPECT_EQ(shown(m).precise, (std::vector<int>{0}));

  // Each details variant gives its own position count and decides whether positions is null; every
  // variant still gives a one-row table.
  const struct {
    const char *variant;
    int count;
    bool nullPositions;
  } variants[] = {{"noPositions", 0, true}, {"noRecord", 0, true}, {"twoRecords", 2, false}};
  for (const auto &v : variants) {
    const std::string control = std::string(R"({"details": ")") + v.variant + "\"}";
    ASSERT_EQ(brel_test_measure_controls(control.c_str()), BREL_SUCCESS);
    ASSERT_EQ(brel_measure_details(m, &d), BREL_SUCCESS);
    EXPECT_EQ(d.position_count, v.count) << v.variant;
    EXPECT_EQ(d.positions == nullptr, v.nullPositions) << v.variant;
    EXPECT_EQ(d.impulse_responses->num_rows, 1) << v.variant;
  }
  // d is left from the last variant, twoRecords, whose two entries differ in their precise flag.
  EXPECT_EQ(d.positions[0].precise, 0) << "the first of two records decides";
  EXPECT_NE(d.positions[1].precise, 0);
  // An unknown details variant is refused.
  EXPECT_EQ(brel_test_measure_controls(R"({"details": "odd"})"), BREL_INVALID_ARGUMENT);
  brel_measure_destroy(m);
}

TEST_F(MeasurementEngine, ReadersOnOtherThreadsWhileAJobRuns) {
  ASSERT_EQ(brel_test_measure_controls(R"({"timeScale": 0.2})"), BREL_SUCCESS);
  brel_measurement *m = create();
  ASSERT_EQ(measure(m, 0), BREL_SUCCESS);
  std::atomic<bool> done{false};
  std::atomic<int> reads{0};
  // Reads details until the job ends, touching each array the record gives (every 97th recording
  // sample, each element's peak) and checking 16384 samples per element and 6 SNRs per position.
  // pauseMs sets the gap between reads.
  const auto reader = [&](int pauseMs) {
    while (!done.load()) {
      brel_measurement_details d{};
      if (brel_measure_details(m, &d) != BREL_SUCCESS)
        continue;
      // Everything the record points to is readable and consistent until our next call.
      float sum = 0;
      if (d.recording != nullptr)
        for (int i = 0; i < d.recording->sample_count; i += 97)
          sum += d.recording->samples[i];
      const brel_system &t = *d.impulse_responses;
      for (int i = 0; i < t.num_rows * t.num_columns; ++i) {
        EXPECT_EQ(t.elements[i].sample_count, 16384);
        sum += t.elements[i].samples[t.elements[i].peak_index];
      }
      for (int i = 0; i < d.position_count; ++i)
        EXPECT_EQ(d.positions[i].snr_count, 6);
      EXPECT_TRUE(std::isfinite(sum));
      brel_measure_state(m);
      brel_measure_progress(m);
      ++reads;
      std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
  };
  // Measures position 1 on another thread while one reader polls every 50 ms and this thread reads
  // with no pause; more than 10 reads must happen.
  std::thread job([&] {
    EXPECT_EQ(measure(m, 1), BREL_SUCCESS);
    done = true;
  });
  std::thread poller(reader, 50);
  reader(0);
  job.join();
  poller.join();
  EXPECT_GT(reads.load(), 10);
  EXPECT_EQ(shown(m).positions, (std::vector<int>{0, 1}));
  brel_measure_destroy(m);
}

// Two threads flushing the same running job both wait for its end and both get BREL_SUCCESS.
TEST_F(MeasurementEngine, TwoFlushesWaitForTheSameEnd) {
  ASSERT_EQ(brel_test_measure_controls(R"({"timeScale": 0.05})"), BREL_SUCCESS);
  brel_measurement *m = create();
  ASSERT_EQ(brel_measure_spectrum(m, 4), BREL_SUCCESS);
  int other = -1;
  std::thread second([&] { other = brel_measure_flush(m); });
  EXPECT_EQ(brel_measure_flush(m), BREL_SUCCESS);
  second.join();
  EXPECT_EQ(other, BREL_SUCCESS);
  brel_measure_destroy(m);
}

// Terminate ends both a held spectrum and a running monitor and closes every open handle. After a
// new start the old measurement handle is unknown.
TEST_F(MeasurementEngine, TerminateEndsRunningJobsAndFreesEverything) {
  ASSERT_EQ(brel_test_measure_controls(R"({"timeScale": 1, "gate": "hold"})"), BREL_SUCCESS);
  brel_measurement *m = create();
  brel_measurement *monitoring = create();
  ASSERT_EQ(brel_measure_spectrum(m, 0), BREL_SUCCESS);
  ASSERT_EQ(brel_measure_monitor(monitoring), BREL_SUCCESS);
  // Three handles: the two measurements and one more handle already open before them.
  EXPECT_EQ(brel_test_open_handles(), 3);
  ASSERT_EQ(brel_terminate(), BREL_SUCCESS);
  EXPECT_EQ(brel_test_open_handles(), 0);
  // The state query on a handle ended by terminate returns 0.
  EXPECT_EQ(brel_measure_state(m), 0);
  ASSERT_EQ(brel_initialize(1), BREL_SUCCESS);
  EXPECT_EQ(brel_measure_flush(m), BREL_INVALID_ARGUMENT);
}
