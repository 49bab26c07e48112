// The filter export against the engine stand-in: a corrected design of the
// ready-made measurement converted and sent into a slot of the simulated
// processor, with the engine's refusals, time-outs, cancellation and the
// tear-down of export contexts from other threads.
#include "DesignTestSupport.h"

#include "core/app/AppControlBase.h"
#include "core/log/Logging.h"
#include "fakes/RecordingController.h"
#include "wrappers/device/Device.h"
#include "wrappers/export/BrelFilterExport.h"
#include "wrappers/measurement/Measurement.h"

#include <QDateTime>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

using namespace design_testing;
using brel::FilterExport;

namespace {

// The export's signals and its own log records, in the order they happened.
class ExportTimeline : public tamsel::log::Logger {
public:
  // Drives brel::FilterExport through its three steps, initialise (engine export create),
  // postprocess (convert) and transmit (send into a processor slot), with a connected simulated
  // processor and a corrected design prepared by the ExportTest fixture. ExportTimeline connects
  // directly to the export's signals and also logs records from BrelFilterExport.cpp, merging both
  // into one mutex-guarded list tagged with the producing thread, so tests can check order and
  // that the steps run on a single worker. Failures come from the engine's test hooks: forced
  // results, scripted errors, held or never-opening export gates and call delays. Further cases
  // cover cancellation, time-outs, the slot refresh and teardown from another thread.
  struct Entry {
    // True for a signal, whose text is its name plus arguments; false for a log record.
    bool signal = false;
    std::string text;
    // Log level of a record; signal entries keep 0.
    int level = 0;
    uint64_t thread = 0; // as the engine's call log names threads
  };

  // Connects the nine export signals the tests check; context_ is the receiver, so the connections
  // end with this object.
  explicit ExportTimeline(FilterExport *exporter) {
    using E = FilterExport;
    watch(exporter, &E::initializationCompleted, "initializationCompleted");
    watch(exporter, &E::initializationFailed, "initializationFailed");
    watch(exporter, &E::postprocessStarted, "postprocessStarted");
    watch(exporter, &E::postprocessCompleted, "postprocessCompleted");
    watch(exporter, &E::postprocessFailed, "postprocessFailed");
    watch(exporter, &E::transmissionStarted, "transmissionStarted");
    watch(exporter, &E::transmissionFailed, "transmissionFailed");
    watch(exporter, &E::transmissionCompleted, "transmissionCompleted");
    watch(exporter, &E::operationCancelled, "operationCancelled");
  }
  // detach() runs here so log records stop arriving before entries_ and mutex_ are destroyed.
  ~ExportTimeline() override { detach(); }

  // Keeps only records from BrelFilterExport.cpp and strips trailing spaces and newlines so texts
  // compare exactly, e.g. "Export postprocess started \n" becomes "Export postprocess started".
  void log(const tamsel::log::LogEvent &event) override {
    if (!event.file.ends_with("BrelFilterExport.cpp"))
      return;
    std::string text = event.message;
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n'))
      text.pop_back();
    add({false, text, event.level, brel_test_thread_id()});
  }

  // Returns a copy taken under the lock, so callers can read it while worker threads keep adding.
  std::vector<Entry> entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> result;
    for (const Entry &entry : entries())
      result.push_back(entry.text);
    return result;
  }
  std::vector<std::string> signalNames() const {
    std::vector<std::string> result;
    for (const Entry &entry : entries())
      if (entry.signal)
        result.push_back(entry.text);
    return result;
  }
  // Counts entries whose text matches exactly; a signal with arguments matches only with them, as
  // in "transmissionCompleted(3)".
  int count(const std::string &text) const {
    const auto all = texts();
    return static_cast<int>(std::count(all.begin(), all.end(), text));
  }
  // Waits for the entry while the GUI thread's events run.
  bool waitFor(const std::string &text, int times = 1, int timeoutMs = 30000) const {
    // qWaitFor processes events between polls, so queued signals and GUI-thread jobs still run;
    // the result is false after timeoutMs.
    return QTest::qWaitFor([&] { return count(text) >= times; }, timeoutMs);
  }
  // Waits for the entry with the GUI thread's events held back.
  bool waitWithoutEvents(const std::string &text) const {
    // Polls every millisecond for up to 30 s without processing events, so anything queued to the
    // GUI thread stays queued meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (count(text) == 0) {
      if (std::chrono::steady_clock::now() > deadline)
        return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  void clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
  }

private:
  // Locked because signal entries and log records arrive from worker threads as well as the GUI
  // thread.
  void add(Entry entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(std::move(entry));
  }
  // DirectConnection runs the lambda on the emitting thread, so the recorded thread is the one
  // that emitted the signal.
  template <typename Signal> void watch(FilterExport *exporter, Signal signal, const char *name) {
    QObject::connect(
        exporter, signal, &context_,
        [this, name](auto... arguments) {
          std::string text = name;
          ((text += "(" + std::to_string(static_cast<int>(arguments)) + ")"), ...);
          add({true, text, 0, brel_test_thread_id()});
        },
        Qt::DirectConnection);
  }

  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  // Receiver for all watch connections; destroying it with the timeline breaks them.
  QObject context_;
};

// A connected simulated processor and a corrected standard design of the
// measurement made on it; the export starts without a context.
class ExportTest : public DesignTest {
protected:
  void SetUp() override {
    DesignTest::SetUp();
    setAppControlBase(new RecordingController);
    // Only the export's own refresh may fill the slot list during a test.
    brel_test_set_echo_delay(600000);
    brel::Device *device = brel::Device::instance();
    device->zazadiv(QStringLiteral("127.0.0.1"), 5000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return device->isZazadived(); }, 20000));
    // The first read of a connection drops any design; this one comes after.
    QTest::qWait(50);
    create();
    // Walks the engine design to state 10 so a corrected design is ready for export.
    tamsel::test::walkDesign(10);
    brel_test_clear_calls();
  }
  // Opens the export gate and releases any held step first, so destroy never waits on a step a
  // test left held.
  void TearDown() override {
    ASSERT_EQ(brel_test_design_controls(R"({"exportGate": "none"})"), BREL_SUCCESS);
    brel_test_release_step();
    exporter->destroy();
    brel::Device::instance()->disconnect();
    DesignTest::TearDown();
  }

  // Engine calls whose names start with brel_export_.
  static std::vector<EngineCall> exportCalls() { return engineCalls("brel_export_"); }

  // A context whose creation has finished.
  void initialised() {
    // Waits for one more completion than already seen, since earlier steps of the same test may
    // have logged some.
    const int before = timeline.count("initializationCompleted");
    exporter->initialise();
    ASSERT_TRUE(timeline.waitFor("initializationCompleted", before + 1));
  }
  // Builds on initialised so a context holding the converted design is ready for transmit.
  void postprocessed() {
    initialised();
    const int before = timeline.count("postprocessCompleted");
    exporter->postprocess(QStringLiteral("Name"), QStringLiteral("Desc"));
    ASSERT_TRUE(timeline.waitFor("postprocessCompleted", before + 1));
  }

  FilterExport *exporter = FilterExport::instance();
  // Declared after exporter because members are initialised in declaration order and the timeline
  // connects to it.
  ExportTimeline timeline{exporter};
};

} // namespace

TEST_F(ExportTest, ADesignBecomesTheFilterInTheChosenSlotOnTheExportsOwnThread) {
  // Non-ASCII name and description check that the texts reach the engine and the slot as UTF-8.
  const QString name = QStringLiteral("Name – Wohnzimmer ä");
  const QString description = QStringLiteral("Desc 日本");
  brel::FilterSlotInfo slotAtCompletion;
  QObject receiver;
  // DirectConnection reads the slot at the moment of emission, showing the slot list was refreshed
  // before completion was reported.
  QObject::connect(
      exporter, &FilterExport::transmissionCompleted, &receiver,
      [&](int slot) { slotAtCompletion = brel::Device::instance()->slotInfo(slot); },
      Qt::DirectConnection);

  exporter->initialise();
  ASSERT_TRUE(timeline.waitFor("initializationCompleted"));
  EXPECT_TRUE(exporter->isInitialised());
  EXPECT_FALSE(exporter->isPostprocessed());
  exporter->postprocess(name, description);
  ASSERT_TRUE(timeline.waitFor("postprocessCompleted"));
  EXPECT_TRUE(exporter->isPostprocessed());
  EXPECT_FALSE(exporter->isTransmitted());
  exporter->transmit(3);
  ASSERT_TRUE(timeline.waitFor("transmissionCompleted(3)"));
  EXPECT_TRUE(exporter->isInitialised());
  EXPECT_TRUE(exporter->isPostprocessed());
  EXPECT_TRUE(exporter->isTransmitted());

  // Each step logs its engine call, then its start log and signal, the flush, the finish log and
  // the completion signal.
  EXPECT_EQ(timeline.texts(),
            (std::vector<std::string>{
                "brel_export_create", "brel_export_flush", "initializationCompleted",
                "brel_export_convert", "Export postprocess started", "postprocessStarted",
                "brel_export_flush", "Export postprocess finished", "postprocessCompleted",
                "brel_export_send", "Filter transmission started", "transmissionStarted",
                "brel_export_flush", "Filter transmission finished", "transmissionCompleted(3)"}));
  const auto entries = timeline.entries();
  // The first entry's thread is the worker; every other entry, log or signal, must share it, and
  // it must not be the GUI thread.
  const uint64_t worker = entries.front().thread;
  EXPECT_NE(worker, guiThread);
  for (const auto &entry : entries)
    EXPECT_EQ(entry.thread, worker) << entry.text;

  // The engine got the texts as NUL-terminated UTF-8.
  const auto converts = engineCalls("brel_export_convert");
  ASSERT_EQ(converts.size(), 1U);
  EXPECT_EQ(converts[0].arguments["name"], name.toUtf8().toStdString());
  EXPECT_EQ(converts[0].arguments["description"], description.toUtf8().toStdString());
  EXPECT_EQ(converts[0].thread, worker);
  const auto creates = engineCalls("brel_export_create");
  ASSERT_EQ(creates.size(), 1U);
  EXPECT_EQ(creates[0].arguments["technology"], 0);

  // The slot list was read again on the worker after the transfer, before it was reported.
  const auto calls = engineCalls("");
  size_t lastFlush = 0;
  for (size_t i = 0; i < calls.size(); ++i)
    if (calls[i].function == "brel_export_flush")
      lastFlush = i;
  bool refreshed = false;
  for (size_t i = lastFlush; i < calls.size(); ++i)
    refreshed = refreshed || (calls[i].function == "brel_dev_slotinfo" &&
                              calls[i].thread == worker && calls[i].arguments["slot"] == 3);
  EXPECT_TRUE(refreshed);
  EXPECT_EQ(slotAtCompletion.name, name);
  EXPECT_EQ(slotAtCompletion.description, description);
  const brel::FilterSlotInfo slot = brel::Device::instance()->slotInfo(3);
  EXPECT_EQ(slot.name, name);
  EXPECT_EQ(slot.description, description);

  // State, progress and destroy reach the engine without a log line.
  exporter->progress();
  exporter->destroy();
  const auto destroys = engineCalls("brel_export_destroy");
  ASSERT_EQ(destroys.size(), 1U);
  // Destroy frees the same handle convert used, and does so on the worker thread.
  EXPECT_EQ(destroys[0].handle, converts[0].handle);
  EXPECT_EQ(destroys[0].thread, worker);
  // None of these calls left a log record of its own.
  for (const std::string &text : timeline.texts())
    for (const char *bare : {"brel_export_state", "brel_export_progress", "brel_export_destroy"})
      EXPECT_EQ(text.find(bare), std::string::npos) << text;
  EXPECT_FALSE(exporter->isInitialised());
}

TEST_F(ExportTest, WithoutAnEngineExportNothingReachesTheEngine) {
  exporter->postprocess(QStringLiteral("n"), QStringLiteral("d"));
  exporter->transmit(1);
  exporter->cancel(true);
  exporter->destroy();
  EXPECT_FALSE(exporter->isInitialised());
  EXPECT_FALSE(exporter->isPostprocessed());
  EXPECT_FALSE(exporter->isTransmitted());
  EXPECT_EQ(exporter->progress(), 0.0F);
  EXPECT_TRUE(exportCalls().empty());
  EXPECT_TRUE(timeline.entries().empty());

  // A context whose create job has not run yet has handle 0: still nothing
  // initialised, while a step queued meanwhile runs after the creation.
  brel_test_set_delay("brel_export_create", 300);
  exporter->initialise();
  exporter->postprocess(QStringLiteral("n"), QStringLiteral("d"));
  EXPECT_FALSE(exporter->isInitialised());
  EXPECT_EQ(exporter->progress(), 0.0F);
  ASSERT_TRUE(timeline.waitFor("postprocessCompleted"));
  // Removes the delay so later creates run at once.
  brel_test_set_delay("brel_export_create", 0);
  const auto signalNames = timeline.signalNames();
  ASSERT_FALSE(signalNames.empty());
  // initializationCompleted comes first, so the queued postprocess waited for the creation.
  EXPECT_EQ(signalNames.front(), "initializationCompleted");
  EXPECT_TRUE(exporter->isPostprocessed());
}

TEST_F(ExportTest, TheEngineTechnologyIsOneOnlyForAMultiSpeakerDesign) {
  struct Case {
    const char *label;
    Technology::Type design;
    int technologyValue;
    int engineTechnology;
  };
  const Case cases[] = {{"standard", Technology::Kestro, Technology::Kestro, 0},
                        {"multi-speaker", Technology::Veltra, Technology::Veltra, 1},
                        {"another value", Technology::Kestro, 5, 0}};
  int completed = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    create(c.design);
    design->setTechnology(static_cast<Technology::Type>(c.technologyValue));
    brel_test_clear_calls();
    exporter->initialise();
    // The timeline is not cleared between cases, so each case waits for one more completion.
    ASSERT_TRUE(timeline.waitFor("initializationCompleted", ++completed));
    const auto creates = engineCalls("brel_export_create");
    ASSERT_EQ(creates.size(), 1U);
    EXPECT_EQ(creates[0].arguments["technology"], c.engineTechnology);
    // The size argument equals the byte size of the design blob.
    EXPECT_EQ(creates[0].arguments["size"], design->serialisedData()->size);
  }
}

TEST_F(ExportTest, AFailedCreationIsDiscardedOnTheGuiThreadAndSparesALaterContext) {
  struct Case {
    const char *label;
    const char *function;
    int code;
    bool handle; // whether the engine export existed
  };
  // A refused create leaves no engine handle; a failed flush after create leaves one.
  const Case cases[] = {{"create refused", "brel_export_create", BREL_BAD_STATE_ERROR, false},
                        {"creation ended in error", "brel_export_flush", BREL_GENERAL_ERROR, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    timeline.clear();
    brel_test_clear_calls();
    brel_test_force_result(c.function, c.code, 1);
    exporter->initialise();
    const std::string failed = "initializationFailed(" + std::to_string(c.code) + ")";
    // Waits without events so the discard queued to the GUI thread cannot run yet.
    ASSERT_TRUE(timeline.waitWithoutEvents(failed));
    // The 20 ms pause gives the worker time in which a destroy on its side would show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The worker that reported it does not discard its own context.
    EXPECT_TRUE(engineCalls("brel_export_destroy").empty());
    // Running GUI events performs the discard: exactly one destroy, with a null handle when the
    // create was refused.
    QCoreApplication::processEvents();
    const auto destroys = engineCalls("brel_export_destroy");
    ASSERT_EQ(destroys.size(), 1U);
    EXPECT_EQ(destroys[0].handle != nullptr, c.handle);
    EXPECT_FALSE(exporter->isInitialised());
    // After the discard no context exists, so postprocess reaches no conversion.
    exporter->postprocess(QStringLiteral("n"), QStringLiteral("d"));
    EXPECT_TRUE(engineCalls("brel_export_convert").empty());
    EXPECT_EQ(timeline.signalNames(), std::vector<std::string>{failed});
  }

  // A context made before the failure is handled on the GUI thread stays.
  timeline.clear();
  brel_test_force_result("brel_export_create", BREL_BAD_STATE_ERROR, 1);
  exporter->initialise();
  // Code 3 is BREL_BAD_STATE_ERROR, as in the refused-create case above.
  ASSERT_TRUE(timeline.waitWithoutEvents("initializationFailed(3)"));
  // A second initialise before the queued discard runs; the discard belongs to the failed context
  // and must leave this one.
  exporter->initialise();
  ASSERT_TRUE(timeline.waitFor("initializationCompleted"));
  QCoreApplication::processEvents();
  EXPECT_TRUE(exporter->isInitialised());
}

TEST_F(ExportTest, AMissingOrStaleDesignNeverReachesTheEngine) {
  struct Case {
    const char *label;
    std::function<void()> prepare;
  };
  const Case cases[] = {
      {"no design", [&] { design->destroy(); }},
      {"stale design", [&] {
         ASSERT_TRUE(design->serialisedData()->valid);
         // As from a measurement job: the relay to measurementChanged, which
         // destroys the design, waits for the event loop.
         std::thread([] { emit brel::Measurement::instance()->measurementCompletedOk(1); }).join();
         // A suspended design hands out the blob read before.
         ASSERT_EQ(brel_test_design_suspend(brel::FilterDesignTestAccess::handle()), BREL_SUCCESS);
       }}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    create();
    tamsel::test::walkDesign(10);
    c.prepare();
    timeline.clear();
    brel_test_clear_calls();
    exporter->initialise();
    // Both cases fail with code 6; the only export call is a destroy of a null handle.
    ASSERT_TRUE(timeline.waitFor("initializationFailed(6)"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(exporter->isInitialised());
    const auto calls = exportCalls();
    ASSERT_EQ(functionNames(calls), std::vector<std::string>{"brel_export_destroy"});
    EXPECT_EQ(calls[0].handle, nullptr);
    const auto entries = timeline.entries();
    // Two entries: the first is the warning record, the other the failure signal.
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].level, tamsel::log::WARNING);
  }

  // A design that cannot be read fails the caller and keeps the export there is.
  create();
  tamsel::test::walkDesign(10);
  initialised();
  brel_test_clear_calls();
  brel_test_force_result("brel_design_details", BREL_GENERAL_ERROR, 1);
  // initialise reads the design on the caller's thread, so the forced details failure throws here,
  // before any export call, and the earlier context stays.
  EXPECT_THROW(exporter->initialise(), BrelResult::Code);
  EXPECT_TRUE(exportCalls().empty());
  EXPECT_TRUE(exporter->isInitialised());
}

TEST_F(ExportTest, EveryEngineRefusalIsReportedOnceByItsStep) {
  struct Case {
    const char *label;
    bool transmission;
    std::function<void()> fault;
    std::vector<std::string> signalNames;
  };
  // A refusal at the call gives only the failure signal with its code (3 for BREL_BAD_STATE_ERROR,
  // 11 for BREL_DEVICE_MISSING); a scripted error after the step started gives the start signal
  // first, then a failure with code 1.
  const Case cases[] = {
      {"convert refused",
       false,
       [] { brel_test_force_result("brel_export_convert", BREL_BAD_STATE_ERROR, 1); },
       {"postprocessFailed(3)"}},
      {"conversion ended in error",
       false,
       [] { ASSERT_EQ(brel_test_design_controls(R"({"script": {"convert": 1}})"), 0); },
       {"postprocessStarted", "postprocessFailed(1)"}},
      {"send refused",
       true,
       [] { brel_test_force_result("brel_export_send", BREL_DEVICE_MISSING, 1); },
       {"transmissionFailed(11)"}},
      {"transmission ended in error",
       true,
       [] { ASSERT_EQ(brel_test_design_controls(R"({"script": {"send": 1}})"), 0); },
       {"transmissionStarted", "transmissionFailed(1)"}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    // transmit needs a context that has converted; postprocess needs only a created one.
    if (c.transmission)
      postprocessed();
    else
      initialised();
    c.fault();
    timeline.clear();
    brel_test_clear_calls();
    if (c.transmission)
      exporter->transmit(2);
    else
      exporter->postprocess(QStringLiteral("n"), QStringLiteral("d"));
    ASSERT_TRUE(timeline.waitFor(c.signalNames.back()));
    exporter->destroy(); // the job has ended once its worker is joined
    EXPECT_EQ(timeline.signalNames(), c.signalNames);
    const auto names = functionNames(exportCalls());
    // A failed step ends its job without a cancel.
    EXPECT_EQ(std::count(names.begin(), names.end(), "brel_export_cancel"), 0);
    // A refusal at the call itself makes no further export call before the destroy.
    if (c.signalNames.size() == 1) {
      const std::vector<std::string> refused = {
          c.transmission ? "brel_export_send" : "brel_export_convert", "brel_export_destroy"};
      EXPECT_EQ(names, refused);
    }
    // No failed step refreshes the slot list.
    EXPECT_TRUE(engineCalls("brel_dev_slotinfo").empty());
  }
}

TEST_F(ExportTest, AStepThatNeverStartsTimesOutAndIsCancelledOnce) {
  initialised();
  // The "never" gate keeps the step from starting; the export gives up, reports
  // postprocessFailed(4) and cancels the engine step.
  ASSERT_EQ(brel_test_design_controls(R"({"exportGate": "never"})"), BREL_SUCCESS);
  timeline.clear();
  brel_test_clear_calls();
  exporter->postprocess(QStringLiteral("n"), QStringLiteral("d"));
  ASSERT_TRUE(timeline.waitFor("postprocessFailed(4)"));
  exporter->destroy();
  EXPECT_EQ(timeline.signalNames(), std::vector<std::string>{"postprocessFailed(4)"});
  const auto texts = timeline.texts();
  // The cancel follows the failure signal and is the last entry.
  EXPECT_EQ(std::vector<std::string>(texts.end() - 2, texts.end()),
            (std::vector<std::string>{"postprocessFailed(4)", "brel_export_cancel"}));
  auto names = functionNames(exportCalls());
  // The number of state polls depends on timing, so they are dropped before comparing.
  names.erase(std::remove(names.begin(), names.end(), "brel_export_state"), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"brel_export_convert", "brel_export_cancel",
                                             "brel_export_destroy"}));
}

TEST_F(ExportTest, ACancelledStepEndsAsCancelledWithoutAFailure) {
  // Without flush, during a conversion, from the GUI thread.
  initialised();
  // The "hold" gate keeps the conversion running until released or cancelled.
  ASSERT_EQ(brel_test_design_controls(R"({"exportGate": "hold"})"), BREL_SUCCESS);
  exporter->postprocess(QStringLiteral("n"), QStringLiteral("d"));
  ASSERT_TRUE(timeline.waitFor("postprocessStarted"));
  brel_test_clear_calls();
  exporter->cancel(false);
  ASSERT_TRUE(timeline.waitFor("operationCancelled"));
  EXPECT_EQ(timeline.count("postprocessFailed"), 0);
  EXPECT_EQ(timeline.count("postprocessCompleted"), 0);
  const auto cancels = engineCalls("brel_export_cancel");
  ASSERT_EQ(cancels.size(), 1U);
  // cancel runs on the calling thread, here the GUI thread; the worker then reports
  // operationCancelled and no failure.
  EXPECT_EQ(cancels[0].thread, guiThread);
  EXPECT_TRUE(exporter->isInitialised());
  EXPECT_FALSE(exporter->isPostprocessed());

  // With flush, during a transmission: back at the converted state on return.
  ASSERT_EQ(brel_test_design_controls(R"({"exportGate": "none"})"), BREL_SUCCESS);
  exporter->postprocess(QStringLiteral("n"), QStringLiteral("d"));
  ASSERT_TRUE(timeline.waitFor("postprocessCompleted"));
  const QString before = brel::Device::instance()->slotInfo(1).name;
  ASSERT_EQ(brel_test_design_controls(R"({"exportGate": "hold"})"), BREL_SUCCESS);
  exporter->transmit(1);
  ASSERT_TRUE(timeline.waitFor("transmissionStarted"));
  exporter->cancel(true);
  EXPECT_TRUE(exporter->isPostprocessed());
  EXPECT_FALSE(exporter->isTransmitted());
  // The second operationCancelled of this test, the first being the conversion's.
  ASSERT_TRUE(timeline.waitFor("operationCancelled", 2));
  exporter->destroy();
  EXPECT_EQ(timeline.count("transmissionFailed"), 0);
  EXPECT_EQ(timeline.count("transmissionCompleted(1)"), 0);
  // The cancelled send changed nothing: slot 1 keeps its old name.
  EXPECT_EQ(brel::Device::instance()->slotInfo(1).name, before);
}

TEST_F(ExportTest, AFailedSlotRefreshStillReportsTheTransmission) {
  postprocessed();
  // Makes brel_dev_slotinfo fail with BREL_NETWORK_ERROR until the reset below.
  brel_test_force_result("brel_dev_slotinfo", BREL_NETWORK_ERROR, -1);
  exporter->transmit(2);
  ASSERT_TRUE(timeline.waitFor("transmissionCompleted(2)"));
  brel_test_force_result("brel_dev_slotinfo", 0, 0);
  const auto entries = timeline.entries();
  ASSERT_GE(entries.size(), 3U);
  // The refresh warning falls between the finish log and the final entry, and the transmission
  // still completes.
  EXPECT_EQ(entries[entries.size() - 3].text, "Filter transmission finished");
  EXPECT_EQ(entries[entries.size() - 2].text, "Failed to force update slot info.");
  EXPECT_EQ(entries[entries.size() - 2].level, tamsel::log::WARNING);
  EXPECT_FALSE(engineCalls("brel_dev_slotinfo").empty());
  EXPECT_EQ(timeline.count("transmissionFailed"), 0);
}

TEST_F(ExportTest, ANewExportWaitsForTheOldConversionToEnd) {
  initialised();
  ASSERT_EQ(brel_test_design_controls(R"({"exportGate": "hold"})"), BREL_SUCCESS);
  exporter->postprocess(QStringLiteral("n"), QStringLiteral("d"));
  ASSERT_TRUE(timeline.waitFor("postprocessStarted"));
  const void *old = engineCalls("brel_export_convert").at(0).handle;
  std::atomic<bool> released{false};
  // Releases the held conversion from another thread after 200 ms.
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    released = true;
    brel_test_release_step();
  });
  // initialise blocks until the old conversion ends; released being true on return shows it
  // waited.
  exporter->initialise();
  EXPECT_TRUE(released);
  release.join();
  EXPECT_EQ(timeline.count("postprocessCompleted"), 1);
  const auto destroys = engineCalls("brel_export_destroy");
  ASSERT_EQ(destroys.size(), 1U);
  // The old context is destroyed; its handle is the one convert used.
  EXPECT_EQ(destroys[0].handle, old);
  // The new context reports a second initializationCompleted and starts without a conversion.
  ASSERT_TRUE(timeline.waitFor("initializationCompleted", 2));
  EXPECT_TRUE(exporter->isInitialised());
  EXPECT_FALSE(exporter->isPostprocessed());
}

TEST_F(ExportTest, TeardownOnAnotherThreadNeverMeetsAContextBeingDiscarded) {
  // The device's disconnect cancels and destroys on its own thread while the
  // GUI thread keeps polling the progress.
  for (int round = 0; round < 20; ++round) {
    initialised();
    std::atomic<bool> done{false};
    std::thread teardown([&] {
      exporter->cancel(true);
      exporter->destroy();
      done = true;
    });
    while (!done) {
      exporter->progress();
      exporter->isInitialised();
      exporter->isTransmitted();
    }
    teardown.join();
    EXPECT_FALSE(exporter->isInitialised());
  }
  // Each export call across all rounds must have succeeded, so none met a handle being freed.
  for (const EngineCall &call : exportCalls())
    EXPECT_EQ(call.result, BREL_SUCCESS) << call.function;
}

TEST_F(ExportTest, EachStepRestartsTheProgressTimerAndProgressFeedsTheProgressLog) {
  // Sets the progress timer 120 s in the past, so the next progress call is due to log.
  const auto overdue = [] {
    logging::detail::resetProgressTimerAt(QDateTime::currentDateTimeUtc().addSecs(-120));
  };
  const auto progressLines = [&] { return capture.containing("Operation progress: ").size(); };
  overdue();
  exporter->initialise();
  ASSERT_TRUE(timeline.waitFor("initializationCompleted"));
  // initialise restarted the timer, so this progress logs nothing.
  exporter->progress();
  EXPECT_EQ(progressLines(), 0U);
  overdue();
  exporter->progress();
  // With the timer overdue again and no step in between, progress logs one line.
  EXPECT_EQ(progressLines(), 1U);

  overdue();
  exporter->postprocess(QStringLiteral("n"), QStringLiteral("d"));
  ASSERT_TRUE(timeline.waitFor("postprocessCompleted"));
  // The postprocess step restarted the timer set overdue before it, so this call logs nothing; the
  // same holds for transmit below.
  exporter->progress();
  overdue();
  exporter->transmit(1);
  ASSERT_TRUE(timeline.waitFor("transmissionCompleted(1)"));
  exporter->progress();
  EXPECT_EQ(progressLines(), 1U);
}
