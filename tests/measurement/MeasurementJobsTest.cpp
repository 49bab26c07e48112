// Measuring positions and monitoring the input level in background jobs over
// the engine stand-in: start checks, timeouts, outcomes, position records,
// the polled peaks and levels, stimuli, and the dumps of the recordings.
#include "MeasurementTestSupport.h"
#include "SessionAccess.h"
#include "TestEndpoint.h"
#include "util/FileUtils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

using namespace measurement_testing;
using brel::Measurement;
using brel::MeasurementTestAccess;

namespace {

using namespace std::chrono_literals;

// The measurement's signals in the order the GUI thread receives them.
class Heard : public QObject {
public:
  // Each connection uses this object as its context, and signals sent from a job thread are
  // queued; they are heard only while the GUI thread processes events, as waitFor and finishJobs
  // make it do.
  explicit Heard(Measurement *m) {
    connect(m, &Measurement::measurementStarted, this, [this] { add("started"); });
    connect(m, &Measurement::measurementCompletedOk, this,
            [this](int position) { add("ok " + std::to_string(position)); });
    // qOverload picks one of the two error signals; the code is written as its number, e.g.
    // "measure_spectrum 2".
    connect(m, qOverload<QString, BrelResult::Code>(&Measurement::measurementCompletedWithErrors),
            this, [this](const QString &context, BrelResult::Code code) {
              add(context.toStdString() + " " + std::to_string(code));
            });
    connect(m, qOverload<MeasurementError::Error>(&Measurement::measurementCompletedWithErrors),
            this, [this](MeasurementError::Error error) { add("error " + std::to_string(error)); });
    connect(m, &Measurement::measurementCancelled, this, [this] { add("cancelled"); });
    connect(m, &Measurement::monitoringStarted, this, [this] { add("monitoringStarted"); });
    connect(m, &Measurement::monitoringStopped, this, [this] { add("monitoringStopped"); });
  }

  // Lets the GUI thread run until the signal has arrived so often; false after 30 s.
  bool waitFor(const std::string &event, long times = 1) {
    // Counts exact matches, so "ok 0" and "ok 1" are separate events.
    return QTest::qWaitFor([&] { return std::count(events.begin(), events.end(), event) >= times; },
                           30000);
  }

  std::vector<std::string> events;

private:
  void add(std::string event) { events.push_back(std::move(event)); }
};

std::string error(MeasurementError::Error e) {
  // Gives the same text that Heard records for the enum overload, so tests can compare whole event
  // lists.
  return "error " + std::to_string(e);
}

// The largest magnitude among count samples.
float loudest(const float *samples, int32_t count) {
  // Compares by absolute value and returns the magnitude, so -0.4 beats 0.3. count must be at
  // least one, since an empty range has no element to read.
  return std::abs(*std::max_element(samples, samples + count,
                                    [](float a, float b) { return std::abs(a) < std::abs(b); }));
}

QString dumpFolder() {
  return logsDir().path() + QStringLiteral("/WavDumps");
}

QStringList dumps() {
  // Sorted by name; only files are listed.
  return QDir(dumpFolder()).entryList(QDir::Files, QDir::Name);
}

class JobsTest : public MeasurementTest {
protected:
  void SetUp() override {
    MeasurementTest::SetUp();
    // No dump is carried over from an earlier test.
    QDir(dumpFolder()).removeRecursively();
    // The simulated processor as built in, with the gains it starts with.
    ASSERT_EQ(brel_test_load_description(nullptr), BREL_SUCCESS);
    // No SNR estimate is carried over either.
    measurement->setSavedData({});
    tamsel::test::session();
    connectAndCreate();
    // Unconfirmed, so a high gain has to be confirmed within a test before it measures.
    SessionTestAccess::setMeasurementConfirmed(SessionInfo(), false);
    // The setup's own calls are not part of any test.
    brel_test_clear_calls();
  }
  void TearDown() override {
    // Cancels whatever is still running and waits for it before the base teardown.
    measurement->cancel(true);
    finishJobs();
    MeasurementTest::TearDown();
    // The next test starts without a job, as the program does.
    MeasurementTestAccess::impl().job_ = {};
  }

  // Waits for the last job to end and takes in every signal it sent.
  void finishJobs() {
    // job_ holds the future of the last job started; an invalid one means that none was started.
    std::future<void> &job = MeasurementTestAccess::impl().job_;
    if (job.valid()) {
      // A job still running after 30 s fails the test here instead of hanging it.
      ASSERT_EQ(job.wait_for(30s), std::future_status::ready);
    }
    // Posted events first, then the rest, so the job's queued signals reach every Heard.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }

  // Measures a position to its end and answers what was heard.
  std::vector<std::string> measureToEnd(int position) {
    // Made before measure, so it also hears the start signal; its events are copied out before it
    // goes.
    Heard heard(measurement);
    measurement->measure(position);
    finishJobs();
    return heard.events;
  }

  static void controls(const char *json) {
    ASSERT_EQ(brel_test_measure_controls(json), BREL_SUCCESS) << engineError();
  }

  static int32_t recordedCount() {
    brel_measurement_details details{};
    EXPECT_EQ(brel_measure_details(MeasurementTestAccess::handle(), &details), BREL_SUCCESS);
    // Answers -1 when the engine holds no recording.
    return details.recording != nullptr ? details.recording->sample_count : -1;
  }

  std::vector<std::vector<float>> snr() const { return measurement->getSavedData().snrEstimates; }
};

TEST_F(JobsTest, AMeasuredPositionIsReportedDumpedAndGivesItsSnrEstimates) {
  const std::vector<std::string> heard = measureToEnd(0);

  EXPECT_EQ(heard, (std::vector<std::string>{"started", "ok 0"}));
  EXPECT_TRUE(capture.loggedBy("spectrumJob", "Started spectrum measurement"));
  EXPECT_TRUE(capture.loggedBy("spectrumJob", "Finished spectrum measurement"));
  // "ptr" in the logged call stands for a non-null handle, as spectrumCallText writes it.
  EXPECT_TRUE(capture.loggedBy("Measurement::Impl::spectrum", "brel_measure_spectrum(ptr, 0)"));
  // A clean recording logs no lost samples.
  EXPECT_FALSE(capture.contains("lost samples"));

  // The start on the GUI thread, the recording's steps on the job's own, then
  // the readers of the result on the GUI thread again.
  std::vector<std::string> onGuiThread;
  std::vector<std::string> onJob;
  // Each measure call is sorted by the thread that made it.
  for (const EngineCall &call : measureCalls())
    (call.thread == guiThread ? onGuiThread : onJob).push_back(call.function);
  // The job's recording steps: read, flush, read, process, flush, read.
  EXPECT_EQ(onJob, (std::vector<std::string>{"brel_measure_details", "brel_measure_flush",
                                             "brel_measure_details", "brel_measure_process",
                                             "brel_measure_flush", "brel_measure_details"}));
  ASSERT_FALSE(onGuiThread.empty());
  EXPECT_EQ(onGuiThread.front(), "brel_measure_spectrum");
  // The start is also the first measure call overall, before anything on the job.
  EXPECT_EQ(measureCalls().front().function, "brel_measure_spectrum");
  // After the start, the GUI thread only reads details.
  EXPECT_TRUE(std::all_of(onGuiThread.begin() + 1, onGuiThread.end(),
                          [](const std::string &f) { return f == "brel_measure_details"; }));

  const int speakers = brel::Device::instance()->numSpeakers();
  ASSERT_EQ(snr().size(), 1U);
  // One list for the measured position, with one estimate per speaker.
  ASSERT_EQ(snr()[0].size(), size_t(speakers));
  for (int channel = 0; channel < speakers; ++channel)
    EXPECT_GT(measurement->snrEstimate(channel, 0), 20.0F) << channel;
  EXPECT_TRUE(measurement->getIsPrecise(0));
  // A good recording leaves exactly one dump, under a fixed name.
  EXPECT_EQ(dumps(), QStringList{QStringLiteral("last_recording.wav")});
}

TEST_F(JobsTest, EachGoodRecordingReplacesTheLastOneAndItsFileHoldsTheRecording) {
  // Two good recordings still leave one file.
  ASSERT_EQ(measureToEnd(0).back(), "ok 0");
  ASSERT_EQ(measureToEnd(1).back(), "ok 1");
  EXPECT_EQ(dumps(), QStringList{QStringLiteral("last_recording.wav")});

  brel_measurement_details details{};
  ASSERT_EQ(brel_measure_details(MeasurementTestAccess::handle(), &details), BREL_SUCCESS);
  ASSERT_NE(details.recording, nullptr);
  const brel_recording &recording = *details.recording;
  QFile file(dumpFolder() + QStringLiteral("/last_recording.wav"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const auto n = static_cast<qsizetype>(recording.sample_count);
  ASSERT_GT(n, 0);
  // A 58-byte header and four bytes per sample: 1000 samples make 4058 bytes.
  ASSERT_EQ(bytes.size(), 58 + 4 * n);
  QByteArray samples(reinterpret_cast<const char *>(recording.samples), 4 * n);
  EXPECT_EQ(bytes.mid(58), samples); // little-endian floats, as this machine holds them
  EXPECT_EQ(bytes.left(4), "RIFF");
  // The data chunk's tag sits at 50 and its 4-byte size follows, so the samples begin at 58.
  EXPECT_EQ(bytes.mid(50, 4), "data");
}

TEST_F(JobsTest, APositionIsMeasuredThroughATapwellEndpoint) {
  // The endpoint's inputs hear a loud tone; the simulated room alone stays far below it.
  tamsel::test::TestEndpoint endpoint;
  // The endpoint plays a tone into its inputs at half of full scale.
  ASSERT_TRUE(endpoint.start({QStringLiteral("--input-tone"), QStringLiteral("0.5")}))
      << endpoint.error().toStdString();
  brel::Device *device = brel::Device::instance();
  device->setRecordingDevice(QStringLiteral("127.0.0.1"), endpoint.port());
  ASSERT_NE(device->recordingDeviceHandle(), nullptr);
  // A gain of 1, so the tone is recorded at its own level.
  device->setMicGain(1.0F);
  brel_test_clear_calls();
  // Created after the recording device is set, so the create call carries that device's handle.
  measurement->createMeasurement();
  // value() answers 0 when the call named no recording device, which would fail the comparison.
  EXPECT_EQ(engineCalls("brel_measure_create").back().arguments.value("recordingDevice", 0ULL),
            reinterpret_cast<uintptr_t>(device->recordingDeviceHandle()));

  EXPECT_EQ(measureToEnd(0), (std::vector<std::string>{"started", "ok 0"}));

  brel_measurement_details details{};
  ASSERT_EQ(brel_measure_details(MeasurementTestAccess::handle(), &details), BREL_SUCCESS);
  ASSERT_NE(details.recording, nullptr);
  // Above half the tone's amplitude, so the samples came from the endpoint rather than the
  // simulated room.
  EXPECT_GT(loudest(details.recording->samples, details.recording->sample_count), 0.25F);
  EXPECT_EQ(dumps(), QStringList{QStringLiteral("last_recording.wav")});
  // The recording device lives on the device singleton and would otherwise stay for later tests.
  device->clearRecordingDevice();
}

TEST_F(JobsTest, StartChecksRefuseBeforeTheEngineIsAsked) {
  struct Case {
    const char *name;
    std::function<void()> arrange;
    int position;
    std::string heard;
  };
  // A negative position is reported with a context and a code, the other refusals with a
  // MeasurementError. The last case destroys the measurement.
  const std::vector<Case> cases = {
      {"negative position", [] {}, -1, "measure_spectrum 2"},
      {"sound not allowed", [] { SessionInfo().setAllowedToPlaySound(false); }, 0,
       error(MeasurementError::UnsafeGain)},
      {"high gain not confirmed",
       [] {
         // Changes the simulated device so that it reports a high gain.
         ASSERT_EQ(brel_test_device_change(R"({"master": -10})"), BREL_SUCCESS);
         ASSERT_TRUE(brel::Device::instance()->isHighGain());
       },
       0, error(MeasurementError::UnsafeGain)},
      {"no measurement",
       [this] {
         measurement->destroy();
         measurement->setSerialisedData(nullptr);
       },
       0, error(MeasurementError::FailedInitialise)}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Each case adds its condition on top of what earlier cases left, except that sound is allowed
    // again after each one.
    c.arrange();
    brel_test_clear_calls();
    Heard heard(measurement);
    measurement->measure(c.position);
    EXPECT_EQ(heard.events, std::vector<std::string>{c.heard});
    // Refused before any measure call reaches the engine and before a job is made.
    EXPECT_TRUE(measureCalls().empty());
    EXPECT_FALSE(MeasurementTestAccess::impl().job_.valid());
    SessionInfo().setAllowedToPlaySound(true);
  }
  // No refusal adds an estimate.
  EXPECT_TRUE(snr().empty());

  // Confirmed by the user, high gain measures.
  measurement->createMeasurement();
  // The last case destroyed the measurement, so it is created again; the high gain from the third
  // case is still set, and the confirmation lets it measure.
  SessionTestAccess::setMeasurementConfirmed(SessionInfo(), true);
  EXPECT_EQ(measureToEnd(2), (std::vector<std::string>{"started", "ok 2"}));
}

TEST_F(JobsTest, AFailedStartReportsTheEnginesCodeAndStartsNoJob) {
  // The forced code comes back in the error's text as its number.
  brel_test_force_result("brel_measure_spectrum", BrelResult::LowVolumeError, 1);
  Heard heard(measurement);
  measurement->measure(3);
  EXPECT_EQ(heard.events, std::vector<std::string>{"measure_spectrum 104"});
  // The log line starts with the padded call text, followed by the code's name.
  EXPECT_TRUE(capture.contains(libcall::padLabel("brel_measure_spectrum(ptr, 3)") +
                               " -> BREL_LOW_VOLUME_ERROR:"));
  EXPECT_FALSE(MeasurementTestAccess::impl().job_.valid());

  // Monitoring fails at its start the same way, without a job.
  brel_test_force_result("brel_measure_monitor", BrelResult::BadStateError, 1);
  measurement->monitor();
  EXPECT_EQ(heard.events.back(), "measure_monitor 3");
  EXPECT_FALSE(MeasurementTestAccess::impl().job_.valid());
}

TEST_F(JobsTest, TheSpectrumCallTextNamesTheHandleAndThePosition) {
  EXPECT_EQ(brel::spectrumCallText(MeasurementTestAccess::handle(), 3),
            "brel_measure_spectrum(ptr, 3)");
  // A null handle is written as nullptr, and a negative position as given.
  EXPECT_EQ(brel::spectrumCallText(nullptr, -12), "brel_measure_spectrum(nullptr, -12)");
}

TEST_F(JobsTest, AMeasureWhileAPositionIsMeasuredIsBlocked) {
  // Holds the recording, so the first measurement is still running when the second one comes.
  controls(R"({"gate": "hold"})");
  Heard heard(measurement);
  measurement->measure(0);
  ASSERT_TRUE(heard.waitFor("started"));
  // The second measure returns at once with its refusal and makes no spectrum call.
  measurement->measure(1);
  EXPECT_EQ(heard.events.back(), error(MeasurementError::BlockedByPreviousJob));
  EXPECT_EQ(brel_test_call_total("brel_measure_spectrum"), 1);

  // Two released steps let the held recording finish.
  brel_test_release_step();
  brel_test_release_step();
  finishJobs();
  EXPECT_EQ(heard.events.back(), "ok 0");
  // Only the first position got estimates.
  EXPECT_EQ(snr().size(), 1U);
}

TEST_F(JobsTest, AMeasurementAfterFinalizeIsResumedFirst) {
  // The calls of finalize itself come before the log is cleared.
  measurement->finalize();
  ASSERT_TRUE(measurement->isFinalized());
  brel_test_clear_calls();
  EXPECT_EQ(measureToEnd(0), (std::vector<std::string>{"started", "ok 0"}));
  const std::vector<std::string> names = functionNames(measureCalls());
  ASSERT_GE(names.size(), 3U);
  // The resume and a flush come before the spectrum start.
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
            (std::vector<std::string>{"brel_measure_resume", "brel_measure_flush",
                                      "brel_measure_spectrum"}));
}

TEST_F(JobsTest, AnEngineThatDoesNotStartTimesOut) {
  struct Case {
    const char *name;
    bool spectrum;
    const char *failing; // cancel or flush of the timeout, or none
    std::vector<std::string> heard;
  };
  // Every case without a failing stop call reports FailedToStart.
  const std::string failed = error(MeasurementError::FailedToStart);
  const std::vector<Case> cases = {
      {"spectrum", true, nullptr, {failed}},
      {"spectrum, cancel fails", true, "brel_measure_cancel", {"spectrum_timeout_cancel 1"}},
      {"spectrum, flush fails", true, "brel_measure_flush", {"spectrum_timeout_flush 1"}},
      {"monitoring", false, nullptr, {failed}},
      {"monitoring, cancel fails", false, "brel_measure_cancel", {"monitor_timeout_cancel 1"}},
      {"monitoring, flush fails", false, "brel_measure_flush", {"monitor_timeout_flush 1"}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The gate never opens, so the engine never starts and the job waits out its timeout.
    controls(R"({"gate": "never"})");
    if (c.failing != nullptr)
      brel_test_force_result(c.failing, BrelResult::GeneralError, 1);
    brel_test_clear_calls();
    Heard heard(measurement);
    const auto start = std::chrono::steady_clock::now();
    c.spectrum ? measurement->measure(0) : measurement->monitor();
    finishJobs();
    // The timeout takes at least a second.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_EQ(heard.events, c.heard);
    std::vector<std::string> calls = functionNames(measureCalls());
    // The first call is the start itself, spectrum or monitor.
    calls.erase(calls.begin());
    // A failing cancel ends the stopping there; otherwise both cancel and flush run, even when the
    // flush fails.
    const std::vector<std::string> stops =
        c.failing != nullptr && std::string_view(c.failing) == "brel_measure_cancel"
            ? std::vector<std::string>{"brel_measure_cancel"}
            : std::vector<std::string>{"brel_measure_cancel", "brel_measure_flush"};
    EXPECT_EQ(calls, stops);
    // The cancel is logged under the job that made it.
    EXPECT_TRUE(
        capture.loggedBy(c.spectrum ? "spectrumJob" : "monitoringJob", "brel_measure_cancel"));
    // A count of 0 clears the forced results, so none carries over.
    brel_test_force_result("brel_measure_cancel", 0, 0);
    brel_test_force_result("brel_measure_flush", 0, 0);
    // A new measurement for the next case, after the one that timed out.
    measurement->createMeasurement();
  }
}

TEST_F(JobsTest, AnEngineInAnotherStateFailsToStart) {
  // Under this gate a measurement fails to start and is flushed, while monitoring makes no further
  // call.
  controls(R"({"gate": "state8"})");
  Heard heard(measurement);
  measurement->measure(0);
  finishJobs();
  EXPECT_EQ(heard.events, std::vector<std::string>{error(MeasurementError::FailedToStart)});
  EXPECT_EQ(functionNames(measureCalls()),
            (std::vector<std::string>{"brel_measure_spectrum", "brel_measure_flush"}));

  // Monitoring leaves the engine as it is.
  measurement->createMeasurement();
  controls(R"({"gate": "state8"})");
  brel_test_clear_calls();
  measurement->monitor();
  finishJobs();
  EXPECT_EQ(heard.events.back(), error(MeasurementError::FailedToStart));
  EXPECT_EQ(functionNames(measureCalls()), std::vector<std::string>{"brel_measure_monitor"});
}

TEST_F(JobsTest, FailedAndCancelledRecordingsKeepTheEstimates) {
  brel::Measurement::SavedData saved;
  // Estimates for positions 0 and 1, which every case must leave as they were.
  saved.snrEstimates = {{30.0F}, {31.0F}};
  const QString last = QStringLiteral("last_recording.wav");
  struct Case {
    const char *name;
    const char *controls;
    const char *forced; // a process call that fails
    std::vector<std::string> heard;
    std::string dump; // "none", "last" or "failure"
  };
  // For each case: how the recording ends, what it reports and which dump it leaves.
  const std::vector<Case> cases = {
      {"cancelled by the engine",
       R"({"script": {"flush": 5}})",
       nullptr,
       {"started", "cancelled"},
       "none"},
      {"recording failed",
       R"({"script": {"spectrum": 107}})",
       nullptr,
       {"started", "post_spectrum 107"},
       "failure"},
      {"process refused", "{}", "brel_measure_process", {"started", "spectrum_process 3"}, "last"},
      {"processing failed",
       R"({"script": {"process": 1}})",
       nullptr,
       {"started", "spectrum_process 1"},
       "last"},
      {"processing cancelled",
       R"({"script": {"process": 5}})",
       nullptr,
       {"started", "cancelled"},
       "last"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Cleaned for each case, so each case's dump stands alone.
    QDir(dumpFolder()).removeRecursively();
    // Restored for each case; no case may change them.
    measurement->setSavedData(saved);
    controls(c.controls);
    // The forced code reaches the error text, as in "spectrum_process 3".
    if (c.forced != nullptr)
      brel_test_force_result(c.forced, BrelResult::BadStateError, 1);
    // The time before and after the job; a file name's second matches one of them when the job
    // crosses at most one second boundary.
    const QDateTime before = QDateTime::currentDateTime();
    EXPECT_EQ(measureToEnd(1), c.heard);
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_EQ(snr(), saved.snrEstimates);
    const QStringList files = dumps();
    if (c.dump == "failure") {
      // Named after the second of the failure.
      const QString format = QStringLiteral("'recdump_'yy-MM-dd_HH_mm_ss'.wav'");
      ASSERT_EQ(files.size(), 1);
      EXPECT_TRUE(files[0] == before.toString(format) || files[0] == after.toString(format))
          << files[0].toStdString();
    } else if (c.dump == "none") {
      EXPECT_TRUE(files.isEmpty());
    } else {
      EXPECT_EQ(files, QStringList{last});
    }
  }
}

TEST_F(JobsTest, TheRecordingsPositionRecordUpdatesItsEstimates) {
  struct Case {
    const char *name;
    const char *controls;
    int position;
    std::vector<size_t> sizes; // of each position's list afterwards
    const char *warning;
  };
  brel::Measurement::SavedData saved;
  saved.snrEstimates = {{30.0F, 31.0F}, {32.0F}};
  // The number of estimates a freshly measured position gets.
  const size_t speakers = size_t(brel::Device::instance()->numSpeakers());
  // A position past the lists grows them with empty lists up to it and fills only its own; a known
  // position is replaced; with no position records every list goes; with no record of the position
  // nothing changes and a warning is logged; two records still fill the position once.
  const std::vector<Case> cases = {
      {"a new position past the lists", "{}", 5, {2, 1, 0, 0, 0, speakers}, nullptr},
      {"a known position", "{}", 0, {speakers, 1}, nullptr},
      {"no position records", R"({"details": "noPositions"})", 1, {}, nullptr},
      {"no record of the position",
       R"({"details": "noRecord"})",
       4,
       {2, 1},
       "Position 4 not found in SNR estimates"},
      {"two records of the position", R"({"details": "twoRecords"})", 1, {2, speakers}, nullptr}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    measurement->setSavedData(saved);
    controls(c.controls);
    EXPECT_EQ(measureToEnd(c.position).back(), "ok " + std::to_string(c.position));
    std::vector<size_t> sizes;
    for (const auto &channels : snr())
      sizes.push_back(channels.size());
    EXPECT_EQ(sizes, c.sizes);
    // Every other saved position keeps its estimates.
    for (size_t p = 0; p < snr().size() && p < saved.snrEstimates.size(); ++p)
      if (int(p) != c.position) {
        EXPECT_EQ(snr()[p], saved.snrEstimates[p]) << p;
      }
    if (c.warning != nullptr) {
      EXPECT_TRUE(capture.loggedBy("spectrumJob", c.warning));
    }
    // The details go back to normal for the next case.
    controls(R"({"details": "normal"})");
  }
}

TEST_F(JobsTest, LostSamplesAreLoggedAsAWarning) {
  controls(R"({"lostSamples": 3})");
  EXPECT_EQ(measureToEnd(0).back(), "ok 0");
  EXPECT_TRUE(capture.loggedBy("spectrumJob", "3 instances of lost samples detected"));
}

TEST_F(JobsTest, PeaksAreCutFromTheNewSamplesInBlocksOfTheInterval) {
  struct Case {
    int blocks;
    int32_t grown;
    std::vector<int> lengths;
  };
  // 48000 Hz and 50 ms: blocks of 1920 to 2880 samples.
  const std::vector<Case> cases = {{1, 2400, {2400}},
                                   {2, 9000, {2880, 2880}},
                                   {3, 5000, {2500, 2500}},
                                   {3, 7001, {2334, 2334, 2333}},
                                   {2, 1000, {}}};
  // Traced through the cases, a block aims at 2400 samples: 9000 in 2 blocks would be 4500 each,
  // cut to 2880 each with 3240 left; 5000 in 3 would be about 1667, below 1920, so 2 blocks of
  // 2500; 7001 in 3 gives 2334, 2334 and 2333; 1000 fills no block.
  ASSERT_EQ(brel::Device::instance()->sampleRate(), 48000);
  // Samples are added only by brel_test_grow_recording, so each case knows exactly how many are
  // new.
  controls(R"({"manualGrowth": true})");
  Heard heard(measurement);
  measurement->measure(0);
  ASSERT_TRUE(heard.waitFor("started"));
  // recorded counts the samples added, and consumed those the polls have read.
  int32_t recorded = 0;
  int32_t consumed = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.blocks << " blocks after " << c.grown);
    brel_test_grow_recording(c.grown);
    recorded += c.grown;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // Waits until the engine's recording shows every added sample.
    while (recordedCount() < recorded && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(2ms);
    ASSERT_EQ(recordedCount(), recorded);

    const brel::MeasurementStatus status = measurement->getMeasurementStatus(c.blocks, 50);

    brel_measurement_details details{};
    ASSERT_EQ(brel_measure_details(MeasurementTestAccess::handle(), &details), BREL_SUCCESS);
    std::vector<float> expected;
    for (int length : c.lengths) {
      // The expected peaks are taken from the engine's own samples, block by block from where the
      // last poll stopped.
      expected.push_back(loudest(details.recording->samples + consumed, length));
      consumed += length;
    }
    EXPECT_EQ(status.peakLevels, expected);
    // readPosition_ moves on by exactly the samples cut into blocks.
    EXPECT_EQ(MeasurementTestAccess::impl().readPosition_, consumed);
    EXPECT_EQ(status.activeSpeakers, std::vector<int32_t>{0});
    EXPECT_GT(status.progress, 0.0F);
    // Manual growth keeps the recording between its start and its end.
    EXPECT_LT(status.progress, 1.0F);

    // What waited is taken whole by the next poll of one block.
    const size_t left = recorded > consumed ? 1 : 0;
    // Beyond the 2880 cap: after 9000 the 3240 left come as one peak, and after 1000 all 1000 do.
    EXPECT_EQ(measurement->getMeasurementStatus(1, 50).peakLevels.size(), left);
    consumed = recorded;
    EXPECT_EQ(MeasurementTestAccess::impl().readPosition_, recorded);
  }
}

TEST_F(JobsTest, OutsideARecordingThePollGivesNoPeaksButTheRest) {
  controls(R"({"lostSamples": 2})");
  ASSERT_EQ(measureToEnd(0).back(), "ok 0");
  // Set back, to show that this poll does not move it.
  MeasurementTestAccess::impl().readPosition_ = 0;
  const brel::MeasurementStatus status = measurement->getMeasurementStatus(1, 50);
  EXPECT_TRUE(status.peakLevels.empty());
  EXPECT_EQ(status.lostSamples, 2);
  // The progress is the engine's own value.
  EXPECT_EQ(status.progress, brel_measure_progress(MeasurementTestAccess::handle()));
  EXPECT_EQ(MeasurementTestAccess::impl().readPosition_, 0);

  // Two failing details reads, one for each of the two calls below.
  brel_test_force_result("brel_measure_details", BrelResult::NotReadyError, 2);
  EXPECT_THROW(
      {
        try {
          measurement->getMeasurementStatus(1, 50);
        } catch (BrelResult::Code code) {
          EXPECT_EQ(code, BrelResult::NotReadyError);
          // Rethrown, so that EXPECT_THROW sees the code after its value has been checked.
          throw;
        }
      },
      BrelResult::Code);
  EXPECT_THROW(measurement->getVolumeLevel(), BrelResult::Code);
}

TEST_F(JobsTest, MonitoringRunsUntilCancelledAndGivesTheLevels) {
  Heard heard(measurement);
  measurement->monitor();
  ASSERT_TRUE(heard.waitFor("monitoringStarted"));
  EXPECT_TRUE(capture.loggedBy("monitoringJob", "Started volume monitoring"));
  // Gives the monitoring time to record some input.
  std::this_thread::sleep_for(100ms);
  const auto [peak, level] = measurement->getVolumeLevel();
  EXPECT_TRUE(capture.loggedBy("Measurement::Impl::getVolumeLevel", "brel_measure_details"));
  EXPECT_LT(peak, 0.0F);
  EXPECT_GT(peak, -200.0F);
  // The level never exceeds the peak.
  EXPECT_LE(level, peak);
  EXPECT_TRUE(std::isfinite(level));

  measurement->cancel(true);
  finishJobs();
  // Cancelling ends monitoring with its stop signal.
  EXPECT_EQ(heard.events, (std::vector<std::string>{"monitoringStarted", "monitoringStopped"}));
  EXPECT_TRUE(capture.loggedBy("monitoringJob", "Stopped volume monitoring"));
}

TEST_F(JobsTest, AFailedFlushAfterMonitoringIsReported) {
  Heard heard(measurement);
  measurement->monitor();
  ASSERT_TRUE(heard.waitFor("monitoringStarted"));
  // The engine ends monitoring by itself; its flush then fails.
  controls(R"({"script": {"flush": 1001}})");
  // With the flush result scripted, the engine is cancelled directly rather than through the
  // measurement.
  brel_measure_cancel(MeasurementTestAccess::handle());
  finishJobs();
  // The failure shows as monitor_end with the scripted code, in place of monitoringStopped.
  EXPECT_EQ(heard.events, (std::vector<std::string>{"monitoringStarted", "monitor_end 1001"}));
}

TEST_F(JobsTest, MonitoringStartedAgainDoesNotWaitForTheEarlierMonitoring) {
  Heard heard(measurement);
  measurement->monitor();
  ASSERT_TRUE(heard.waitFor("monitoringStarted"));

  // Should the GUI thread wait for the earlier job, the engine is stopped
  // after 10 s so the test ends, and the time shows it.
  std::promise<void> returned;
  // The watchdog gets the current handle, so it can stop the engine that the first monitoring runs
  // on.
  std::thread watchdog([&, handle = MeasurementTestAccess::handle(), done = returned.get_future()] {
    if (done.wait_for(10s) != std::future_status::ready)
      brel_measure_cancel(handle);
  });
  const auto start = std::chrono::steady_clock::now();
  measurement->monitor();
  const auto took = std::chrono::steady_clock::now() - start;
  returned.set_value();
  watchdog.join();
  // Well under the watchdog's 10 s.
  EXPECT_LT(took, 5s);
  EXPECT_TRUE(heard.waitFor("monitoringStarted", 2));

  // Both jobs end when monitoring stops, each with its signal.
  measurement->cancel(true);
  finishJobs();
  // Destroyed, and the posted events delivered before counting, so the stop signals of both jobs
  // have arrived.
  measurement->destroy();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(std::count(heard.events.begin(), heard.events.end(), "monitoringStopped"), 2);
}

TEST_F(JobsTest, MonitoringWaitsForARunningMeasurementThenRefuses) {
  controls(R"({"gate": "hold"})");
  Heard heard(measurement);
  measurement->measure(0);
  ASSERT_TRUE(heard.waitFor("started"));
  brel_test_clear_calls();
  const auto start = std::chrono::steady_clock::now();
  measurement->monitor();
  // At least a second passes before the refusal, because monitor waits for the running measurement
  // first.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 1s);
  EXPECT_EQ(heard.events.back(), error(MeasurementError::BlockedByPreviousJob));
  // The engine is never asked to monitor.
  EXPECT_EQ(brel_test_call_total("brel_measure_monitor"), 0);
  brel_test_release_step();
  brel_test_release_step();
  finishJobs();
  EXPECT_EQ(heard.events.back(), "ok 0");
}

TEST_F(JobsTest, TheHandleGoesOnlyAfterARunningJobHasEnded) {
  struct Case {
    const char *name;
    bool monitoring;
    std::function<void()> replace;
  };
  const std::vector<Case> cases = {
      {"measuring, destroy", false, [this] { measurement->destroy(); }},
      {"measuring, finalize", false, [this] { measurement->finalize(); }},
      {"measuring, create", false, [this] { measurement->createMeasurement(); }},
      {"monitoring, destroy", true, [this] { measurement->destroy(); }},
      {"monitoring, finalize", true, [this] { measurement->finalize(); }},
      {"monitoring, create", true, [this] { measurement->createMeasurement(); }}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Earlier cases may leave the measurement destroyed or finalized, so each case starts from a
    // created one.
    if (!measurement->isCreated() || measurement->isFinalized()) {
      measurement->destroy();
      measurement->createMeasurement();
    }
    // The handle the job runs on, so it can be followed after the replacement.
    brel_measurement *handle = MeasurementTestAccess::handle();
    // Monitoring runs freely, while a measurement is held so that it is still running at the
    // replacement.
    controls(c.monitoring ? R"({"gate": "none"})" : R"({"gate": "hold"})");
    Heard heard(measurement);
    c.monitoring ? measurement->monitor() : measurement->measure(0);
    ASSERT_TRUE(heard.waitFor(c.monitoring ? "monitoringStarted" : "started"));
    // The job is still polling the engine (on a busy machine its next poll may take a while).
    brel_test_clear_calls();
    // A state poll in the cleared log shows that the job is running.
    ASSERT_TRUE(QTest::qWaitFor([] { return !engineCalls("brel_measure_state").empty(); }, 30000));

    c.replace();

    // Already ready when the replacement returns, because the replacement waited for the job.
    EXPECT_EQ(MeasurementTestAccess::impl().job_.wait_for(0s), std::future_status::ready);
    // No call names the old handle after the engine let it go.
    const std::vector<EngineCall> calls = engineCalls();
    // Creating a new measurement also lets the old handle go through one of these two calls.
    const auto gone = std::find_if(calls.begin(), calls.end(), [&](const EngineCall &call) {
      return (call.function == "brel_measure_destroy" ||
              call.function == "brel_measure_finalize") &&
             call.handle == handle;
    });
    ASSERT_NE(gone, calls.end());
    for (auto later = gone + 1; later != calls.end(); ++later)
      EXPECT_NE(later->handle, handle) << later->function;
    // No release is left over: a held step that was cancelled needs none, and a
    // kept one would let the next recording run on into processing.
    controls(R"({"gate": "none"})");
  }
}

TEST_F(JobsTest, StimuliPlayOnlyWhenSoundIsSafe) {
  Heard heard(measurement);
  SessionInfo().setAllowedToPlaySound(false);
  brel_test_clear_calls();
  measurement->playStimuli(1);
  EXPECT_EQ(heard.events, std::vector<std::string>{error(MeasurementError::UnsafeGain)});
  // Not a single device call is made when sound is not allowed.
  EXPECT_TRUE(engineCalls("brel_dev_").empty());

  SessionInfo().setAllowedToPlaySound(true);
  measurement->playStimuli(1);
  EXPECT_EQ(heard.events.back(), "started");
  // Playing is reported as started and stopping as cancelled, and the device's playing state
  // follows.
  EXPECT_TRUE(brel::Device::instance()->isPlaying());
  measurement->stopStimuli();
  EXPECT_EQ(heard.events.back(), "cancelled");
  EXPECT_FALSE(brel::Device::instance()->isPlaying());

  // Engine errors are thrown and no signal follows.
  const size_t before = heard.events.size();
  // Each forced failure lasts one call.
  brel_test_force_result("brel_dev_play_stimuli", BrelResult::DeviceMissing, 1);
  EXPECT_THROW(measurement->playStimuli(1), BrelResult::Code);
  brel_test_force_result("brel_dev_cancel_stimuli", BrelResult::DeviceMissing, 1);
  EXPECT_THROW(measurement->stopStimuli(), BrelResult::Code);
  QCoreApplication::processEvents();
  // Thrown errors send no signal.
  EXPECT_EQ(heard.events.size(), before);
}

TEST_F(JobsTest, AnUnwritableDumpFolderChangesNothing) {
  QDir().mkpath(logsDir().path());
  // A file is put where the dump folder would go, so the folder cannot be made.
  QFile blocker(dumpFolder());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_EQ(measureToEnd(0), (std::vector<std::string>{"started", "ok 0"}));
  // The blocking file is left as it was.
  EXPECT_TRUE(QFileInfo(dumpFolder()).isFile());
  // The estimates are stored even without a dump.
  EXPECT_EQ(snr().size(), 1U);
  // Removed so that later tests can make the folder.
  QFile::remove(dumpFolder());
}

} // namespace
