// The measurement page controller with its real page, over the device and
// measurement wrappers and the engine stand-in's simulated processor (six
// speakers) and room, at a small time scale.
#include "FixtureBytes.h"
#include "LogCapture.h"
#include "SessionAccess.h"
#include "SimulatedProcessorPage.h"
#include "ViewPageFixture.h"
#include "views/MeasurementDesktop.h"

#include "core/app/StringConstants.h"
#include "core/log/Log.h"
#include "core/session/SessionInfoDesktop.h"
#include "plotting/CustomPlotItem.h"
#include "plotting/GraphHandle.h"
#include "wrappers/measurement/Measurement.h"

#include <brel.h>
#include <brel_test.h>

#include <gtest/gtest.h>

#include <QDataStream>
#include <QJSValue>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

using brel::Device;
using brel::DeviceTestAccess;
using page_views::plain;
using page_views::ViewPageTest;
using tamsel::test::PageName;

// The number of speakers the simulated processor reports; the curve, line and colour counts below
// are multiples of it.
constexpr int simulatedSpeakers = 6;

class MeasurementViewTest : public ViewPageTest<MeasurementDesktop> {
protected:
  void SetUp() override {
    ViewPageTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(page_views::startEngineForMeasuringPage());
    // Sets the time scale and input level before the page loads, so every measurement in these
    // cases runs quickly.
    measureControls(R"({"timeScale": 0.001, "inputLevel": -30})");
    loadPage();
    page_views::applyTheme(*harness, QStringLiteral("BrightTheme"));
  }

  // The view and harness are destroyed before the measurement and device are released, so the page
  // lets go of them first; the session flags are reset so that the next case starts unconfirmed
  // and without permission to play sound.
  void TearDown() override {
    view.reset();
    harness.reset();
    page_views::releaseMeasurementAndDevice();
    SessionInfoDesktop::instance()->setRecordingDevice(QString());
    SessionInfoDesktop::instance()->setRecordingDeviceZazadived(false);
    SessionInfo().setAllowedToPlaySound(false);
    SessionTestAccess::setMeasurementConfirmed(SessionInfo(), false);
    page_views::endEngine();
    releaseAppControlBase();
    controller = nullptr;
  }

  // Static, so it can also be called from lambdas; on failure the JSON that was refused is
  // printed.
  static void measureControls(const char *json) {
    ASSERT_EQ(brel_test_measure_controls(json), BREL_SUCCESS) << json;
  }

  // Marks a recording device as selected and present, then switches to the chair arrangement,
  // because the connection itself resets the arrangement to studio.
  void connect() {
    ASSERT_NO_FATAL_FAILURE(page_views::connectForMeasurement());
    SessionInfoDesktop::instance()->setRecordingDevice(QStringLiteral("Microphone"));
    SessionInfoDesktop::instance()->setRecordingDeviceZazadived(true);
    // A connection starts in the studio arrangement; these cases measure around a chair.
    SessionInfo().setArrangement(Arrangement::Chair, 0);
  }
  // Making the page current starts its initialisation; processing events lets the queued page work
  // run before the case checks state.
  void enter() {
    connect();
    view->setCurrentPage(true);
    QCoreApplication::processEvents();
  }

  QObject *internal() const { return page->property("internal").value<QObject *>(); }
  // state reads the page's internal object and pageValue reads the page itself; both pass the
  // value through plain before comparing.
  QVariant state(const char *name) const { return plain(internal()->property(name)); }
  QVariant pageValue(const char *name) const { return plain(page->property(name)); }
  // Passes one argument only when a is valid, so call("isMeasured", 0) still passes 0, since
  // QVariant(0) is valid.
  QVariant call(const char *function, QVariant a = {}) const {
    QVariant result;
    if (a.isValid())
      QMetaObject::invokeMethod(page, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a));
    else
      QMetaObject::invokeMethod(page, function, Q_RETURN_ARG(QVariant, result));
    return plain(result);
  }
  CustomPlotItem *plot() const { return page->findChild<CustomPlotItem *>(); }

  void measure(int position) {
    // Invokes the controller's measure slot directly, as the page's measure signal would.
    QMetaObject::invokeMethod(view.get(), "measure", Q_ARG(int, position));
  }
  int count(MessageId::Id id, const char *operation = "showNotification") const {
    return messageCount(operation, id);
  }
  // Returns the second argument of the latest matching message as a map, or an empty map when
  // there is none.
  QVariantMap parameters(MessageId::Id id, const char *operation = "showNotification") const {
    const auto found = message(operation, id);
    return found ? found->arguments.value(1).toMap() : QVariantMap();
  }
  bool waitForMessage(MessageId::Id id, int atLeast = 1,
                      const char *operation = "showNotification") {
    // Waits up to 20 s until at least atLeast messages with that id were recorded under the
    // operation.
    return QTest::qWaitFor([&] { return count(id, operation) >= atLeast; }, 20000);
  }
  // Measures and waits for the page to hear the end.
  void measureAndWait(int position) {
    // Counting first makes the wait look for one more success than before, not for any earlier
    // success.
    const int before = count(MessageId::Measurement_success);
    measure(position);
    ASSERT_TRUE(waitForMessage(MessageId::Measurement_success, before + 1)) << position;
  }
  // Collects log output so the gain case can look for the logged error text.
  LogCapture capture;

  // The positions measured and precise, without the engine.
  void arrangePositions(const std::vector<bool> &measured, const std::vector<bool> &precise) {
    // Writes the measured and precise flags straight into the session, without running a
    // measurement.
    SessionTestAccess::setPositions(SessionInfo(), measured, precise);
  }
};

TEST_F(MeasurementViewTest, ThePageHasEveryNameTheControllerReachesAndTheInterfaceKeepsItsOrder) {
  using K = PageName::Kind;
  const std::vector<PageName> names = {
      {K::Function, "attachPresenter", 1},
      {K::Function, "detachPresenter", 0},
      {K::Function, "setChannelData", 2},
      {K::Function, "initialise", 2},
      {K::Function, "choosePosition", 1},
      {K::Function, "allowMeasurement", 1},
      {K::Function, "measurementStarted", 0},
      {K::Function, "measurementEnded", 1},
      {K::Function, "measurementProgress", 3},
      {K::Function, "setMeasureStatus", 3},
      {K::Function, "closeProgram", 0},
      {K::Property, "readyToProceed"},
      {K::Property, "done"},
      {K::Signal, "proceed()"},
      {K::Signal, "measure(int)"},
      {K::Signal, "clear(int)"},
      {K::Signal, "cancel()"},
  };
  // Every function, property and signal the controller uses must exist on the page; an empty list
  // means none is missing.
  EXPECT_EQ(tamsel::test::missingPageNames(page, names), QStringList());

  const QMetaObject &meta = MeasurementDesktop::staticMetaObject;
  const QList<QByteArray> expected = {
      "colourMappingChanged()", "measure(int)",        "clear(int)",          "cancel()",
      "generateColours()",      "checkMeasurements()", "calibrationUpdated()"};
  // Lists only the methods MeasurementDesktop declares itself, in declaration order; the first one
  // must be a signal, and there is exactly one property of its own.
  ASSERT_EQ(page_views::ownMethodSignatures(meta), expected);
  EXPECT_EQ(meta.method(meta.methodOffset()).methodType(), QMetaMethod::Signal);
  ASSERT_EQ(meta.propertyCount() - meta.propertyOffset(), 1);
  EXPECT_STREQ(meta.property(meta.propertyOffset()).name(), "colourMapping");
  EXPECT_EQ(view->pageId(), QStringLiteral("Measurement"));
  EXPECT_EQ(view->measurementModeRequirement(), 0);
  EXPECT_TRUE(view->isMeasurementPage());
  EXPECT_EQ(view->version(), 1);
  EXPECT_EQ(pageValue("title").toString(), QStringLiteral("Measure"));
  EXPECT_EQ(pageValue("helpTitle").toString(), QStringLiteral("Measure"));
  EXPECT_FALSE(pageValue("readyToProceed").toBool());
  EXPECT_FALSE(pageValue("done").toBool());
  // The internal object's presenter is the controller, set when the page was loaded.
  EXPECT_EQ(plain(internal()->property("presenter")).value<QObject *>(), view.get());
}

TEST_F(MeasurementViewTest, MeasuringThreePositionsShowsCurvesPerSpeakerAndTheNextPosition) {
  enter();
  EXPECT_EQ(state("channelNames").toList().size(), simulatedSpeakers);
  EXPECT_EQ(state("selectedPosition").toInt(), 0);
  EXPECT_EQ(pageValue("positionCount").toInt(), 9);
  EXPECT_TRUE(state("allowMeasure").toBool());
  EXPECT_EQ(count(MessageId::Measurement_discard), 0);

  // Each call waits for its own success before the next starts, so the three measurements never
  // overlap.
  measureAndWait(0);
  // The engine stand-in marks the next position imprecise.
  measureControls(R"({"nextImprecise": true})");
  // Only position 1 is made imprecise; position 2 is precise again, as the isPrecise checks below
  // confirm.
  measureAndWait(1);
  measureAndWait(2);

  const QVariantMap success = parameters(MessageId::Measurement_success);
  EXPECT_EQ(success.value(paramKey::position).toInt(), 2);
  EXPECT_EQ(success.value(paramKey::component).value<QObject *>(), page);
  EXPECT_TRUE(success.value(paramKey::isPrecise).toBool());
  EXPECT_EQ(success.value(paramKey::discontinuities).toInt(), 0);
  // One autoSave per finished measurement: three measurements, three saves.
  EXPECT_EQ(controller->log.count(QStringLiteral("autoSave")), 3);

  // Six curves of 2048 points per position, on lines p<position>c<speaker>.
  ASSERT_EQ(view->measuredCurves().size(), 3U);
  QStringList lines = plot()->lineNames();
  EXPECT_EQ(lines.size(), 3 * simulatedSpeakers);
  for (int p = 0; p < 3; ++p)
    for (int c = 0; c < simulatedSpeakers; ++c) {
      const QString name = MeasurementDesktop::lineName(p, c);
      ASSERT_TRUE(lines.contains(name)) << qPrintable(name);
      // The plot line holds curvePoints points while the stored curve holds 2048, so the plotted
      // and stored point counts are checked separately.
      EXPECT_EQ(plot()->getGraphLine(name)->data().xValues.size(), MeasurementDesktop::curvePoints);
      EXPECT_EQ(view->measuredCurves()[size_t(p)][size_t(c)].xValues.size(), 2048);
    }
  // For example, lineName(0, 3) is "p0c3", the line of speaker 3 at position 0.
  EXPECT_TRUE(lines.contains(QStringLiteral("p0c3")));

  // The page: flags per position, next position the first unmeasured one,
  // only the selected position's lines shown.
  EXPECT_TRUE(call("isMeasured", 1).toBool());
  EXPECT_FALSE(call("isPrecise", 1).toBool());
  EXPECT_TRUE(call("isPrecise", 2).toBool());
  EXPECT_FALSE(call("isMeasured", 3).toBool());
  // The next position is the first one not yet measured: with 0 to 2 done, it is 3.
  EXPECT_EQ(state("nextPosition").toInt(), 3);
  EXPECT_TRUE(pageValue("readyToProceed").toBool());
  EXPECT_FALSE(pageValue("done").toBool());
  // Choosing position 1 leaves only its six p1c lines visible, and the imprecision note shows
  // because position 1 is imprecise.
  QMetaObject::invokeMethod(page, "positionChosen", Q_ARG(int, 1));
  for (const QString &name : lines)
    EXPECT_EQ(plot()->getGraphLine(name)->visible(), name.startsWith(QStringLiteral("p1c")))
        << qPrintable(name);
  EXPECT_TRUE(
      page->findChild<QObject *>(QStringLiteral("imprecisionNote"))->property("visible").toBool());
  harness->grab(QStringLiteral("measurement"));

  // "Measure next position" goes to position 3.
  QObject *next = page->findChild<QObject *>(QStringLiteral("nextButton"));
  ASSERT_TRUE(next->property("visible").toBool());
  EXPECT_EQ(next->property("text").toString(), QStringLiteral("Measure next position"));
  // Shortening the start animation lets the overlay appear within the wait below.
  page->setProperty("startAnimationMs", 1);
  // The recording grows only when told: the overlay shows a part done.
  measureControls(R"({"manualGrowth": true})");
  // measureNext selects position 3 and starts measuring it.
  QMetaObject::invokeMethod(page, "measureNext");
  QObject *overlay = page->findChild<QObject *>(QStringLiteral("measuringOverlay"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return overlay->property("shown").toBool(); }, 5000));
  EXPECT_EQ(state("selectedPosition").toInt(), 3);
  ASSERT_TRUE(QTest::qWaitFor([&] { return SessionInfo().isMeasuring(); }, 20000));
  // With manual growth, the recording advances only here, so progress rises above 0 while the
  // measurement is still running and can be cancelled.
  brel_test_grow_recording(150000);
  ASSERT_TRUE(QTest::qWaitFor([&] { return state("progress").toDouble() > 0; }, 20000));
  harness->grab(QStringLiteral("measurement-overlay"));
  // Cancelling leaves position 3 unmeasured and hides the overlay.
  QMetaObject::invokeMethod(view.get(), "cancel");
  ASSERT_TRUE(waitForMessage(MessageId::Measurement_cancelled));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !overlay->property("shown").toBool(); }, 5000));
  EXPECT_FALSE(call("isMeasured", 3).toBool());
  // Leaving the page drops the relays and the recommendation.
  view->setCurrentPage(false);
  // Leaving the page must remove the recommendation notification by its id.
  EXPECT_EQ(controller->log
                .lastWithId(QStringLiteral("removeNotification"),
                            int(MessageId::Recommend_sorvel_measurement_points))
                .has_value(),
            true);
}

TEST_F(MeasurementViewTest, HighGainIsConfirmedFirstAndAnUnreadableGainOffersThreeWays) {
  enter();
  // Changing the master setting on the device makes it report high gain, which the page must
  // confirm before measuring.
  ASSERT_EQ(brel_test_device_change(R"({"master": -1})"), BREL_SUCCESS);
  ASSERT_TRUE(QTest::qWaitFor([] { return Device::instance()->isHighGain(); }, 5000));
  measure(0);
  // The question comes first: there is no success until it is answered.
  ASSERT_EQ(count(MessageId::Confirm_high_gain, "showDialogue"), 1);
  EXPECT_EQ(count(MessageId::Measurement_success), 0);
  EXPECT_TRUE(
      controller->pressDialogueButton(MessageId::Confirm_high_gain, QStringLiteral("dismiss")));
  EXPECT_FALSE(SessionInfo().isMeasurementConfirmed());
  EXPECT_TRUE(controller->pressDialogueButton(MessageId::Confirm_high_gain,
                                              QStringLiteral("confirmHighGain")));
  ASSERT_TRUE(waitForMessage(MessageId::Measurement_success));
  EXPECT_EQ(parameters(MessageId::Measurement_success).value(paramKey::position).toInt(), 0);
  measureAndWait(1); // confirmed once: no second question
  EXPECT_EQ(count(MessageId::Confirm_high_gain, "showDialogue"), 1);

  // The gain cannot be read: error logged, three answers.
  SessionTestAccess::setMeasurementConfirmed(SessionInfo(), false);
  // With the confirmation cleared, the gain is checked again and its read is forced to time out.
  brel_test_force_result("brel_dev_speaker_gain", BREL_TIMEOUT, 1);
  measure(2);
  ASSERT_EQ(count(MessageId::Check_master_gain_error_dialogue, "showDialogue"), 1);
  const auto dialogue = message("showDialogue", MessageId::Check_master_gain_error_dialogue);
  // The timeout code appears both as the dialogue's third argument and in its parameters, and the
  // error is logged.
  EXPECT_EQ(dialogue->arguments.value(2).toInt(), BREL_TIMEOUT);
  EXPECT_EQ(dialogue->arguments.value(1).toMap().value(paramKey::errorCode).toInt(), BREL_TIMEOUT);
  EXPECT_TRUE(capture.contains("Error fetching gain: TimeOut"));
  // Measuring anyway completes position 2, which is the third success overall, and a notification
  // also carries the error code.
  EXPECT_TRUE(controller->pressDialogueButton(MessageId::Check_master_gain_error_dialogue,
                                              QStringLiteral("measure")));
  ASSERT_TRUE(waitForMessage(MessageId::Measurement_success, 3));
  EXPECT_EQ(parameters(MessageId::Check_master_gain_error).value(paramKey::errorCode).toInt(),
            BREL_TIMEOUT);
  EXPECT_TRUE(controller->pressDialogueButton(MessageId::Check_master_gain_error_dialogue,
                                              QStringLiteral("selectDevice")));
  // The selectDevice answer switches to the device selection page; the quit answer is only checked
  // for acceptance.
  EXPECT_EQ(activatedPages(), QStringList{QStringLiteral("SelectDevice")});
  EXPECT_TRUE(controller->pressDialogueButton(MessageId::Check_master_gain_error_dialogue,
                                              QStringLiteral("quit")));
}

TEST_F(MeasurementViewTest, FailuresReachTheirMessagesAndEndTheMeasurementOnThePage) {
  enter();
  // generic selects between waiting for a message of the case's own and waiting for
  // reportGenericError with the operation "measure".
  struct Case {
    std::string controls;
    bool soundAllowed;
    // A message of its own, or (id ignored) the generic error of "measure".
    bool generic;
    MessageId::Id id;
    const char *operation;
  };
  // Cases: the engine fails with process code 104 and gets its own dialogue; it fails with
  // BREL_TIMEOUT and gets the generic error; or sound is not allowed, so the wrapper refuses
  // before the engine starts, with errorCode UnsafeGain.
  const std::vector<Case> cases = {
      {R"({"script": {"process": 104}})", true, false, MessageId::Measurement_error_dialogue,
       "showDialogue"},
      {"{\"script\": {\"process\": " + std::to_string(BREL_TIMEOUT) + "}}", true, true,
       MessageId::Measurement_error, ""},
      // Refused before the engine starts: the wrapper's own check.
      {"{}", false, false, MessageId::Measurement_error, "showNotification"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.controls);
    measureControls(c.controls.c_str());
    SessionInfo().setAllowedToPlaySound(c.soundAllowed);
    const int errorsBefore = controller->log.count(QStringLiteral("reportGenericError"));
    // The message count is only needed for own-message cases; generic cases compare
    // reportGenericError counts instead.
    const int before = c.generic ? 0 : count(c.id, c.operation);
    measure(0);
    if (!c.generic) {
      ASSERT_TRUE(waitForMessage(c.id, before + 1, c.operation));
    } else {
      ASSERT_TRUE(QTest::qWaitFor(
          [&] {
            return controller->log.count(QStringLiteral("reportGenericError")) > errorsBefore;
          },
          20000));
      EXPECT_EQ(controller->log.last(QStringLiteral("reportGenericError"))->arguments.value(1),
                QStringLiteral("measure"));
    }
    // Whatever the failure, position 0 stays unmeasured and the overlay is hidden.
    EXPECT_FALSE(call("isMeasured", 0).toBool());
    QObject *overlay = page->findChild<QObject *>(QStringLiteral("measuringOverlay"));
    EXPECT_FALSE(overlay->property("shown").toBool());
    // Allowing sound again keeps the next case from also failing the wrapper's check.
    SessionInfo().setAllowedToPlaySound(true);
  }
  const QVariantMap lowVolume = parameters(MessageId::Measurement_error_dialogue, "showDialogue");
  EXPECT_EQ(lowVolume.value(paramKey::errorCode).toInt(), 104);
  EXPECT_FALSE(lowVolume.value(paramKey::context).toString().isEmpty());
  EXPECT_EQ(parameters(MessageId::Measurement_error).value(paramKey::errorCode).toInt(),
            int(MeasurementError::UnsafeGain));

  // Clearing fails in the engine: a generic error, the curves stay.
  measureAndWait(0);
  // The engine's remove is forced to time out: clear reports "clear measurement" and row 0 keeps
  // all six curves.
  brel_test_force_result("brel_measure_remove", BREL_TIMEOUT, 1);
  QMetaObject::invokeMethod(view.get(), "clear", Q_ARG(int, 0));
  EXPECT_EQ(controller->log.last(QStringLiteral("reportGenericError"))->arguments.value(1),
            QStringLiteral("clear measurement"));
  EXPECT_EQ(view->measuredCurves()[0].size(), size_t(simulatedSpeakers));
  // A negative position from the page: the engine's answer, no row touched.
  QMetaObject::invokeMethod(view.get(), "clear", Q_ARG(int, -1));
  // Negative positions for clear and measure must not add rows: after 50 ms there is still only
  // the one row from position 0.
  measure(-1);
  QTest::qWait(50);
  EXPECT_EQ(view->measuredCurves().size(), 1U);
}

// The levels on the page's bar display, oldest first.
QVariantList shownLevels(QObject *waveform) {
  // Only visible bars count as samples; entries that are not objects or are hidden are skipped, in
  // the order of the rectangles list.
  QVariantList levels;
  for (const QVariant &entry : plain(waveform->property("rectangles")).toList())
    if (QObject *bar = entry.value<QObject *>(); bar && bar->property("visible").toBool())
      levels.append(bar->property("level"));
  return levels;
}

TEST_F(MeasurementViewTest, ProgressReportsLostSamplesOnceAndEveryPeak) {
  enter();
  // Reduced animations are turned off here, because the bars' visibility is what marks a sample.
  page->setProperty("reducedAnimations", false);
  // The bars' own visibility marks a sample; the overlay they are on shows.
  page->findChild<QObject *>(QStringLiteral("measuringOverlay"))->setProperty("shown", true);
  QObject *waveform = nullptr;
  // The waveform exists only once the overlay shows, so it is looked up in a wait.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return (waveform = page->findChild<QObject *>(QStringLiteral("waveform"))); }));
  // Starting a measurement resets the lost-sample count and the display.
  view->measurementStarted();
  brel::MeasurementStatus status;
  status.progress = 0.25F;
  status.activeSpeakers = {2};
  view->measurementProgress(status);
  // A report without peak levels shows one placeholder level of -1.
  EXPECT_EQ(shownLevels(waveform), QVariantList{-1});
  EXPECT_EQ(state("activeSpeaker").toInt(), 2);
  status.peakLevels = {0.5F, 0.125F};
  status.lostSamples = 7;
  // Reporting the same status twice adds both peaks each time, but 7 lost samples is announced
  // once, because the count did not grow in the second report.
  view->measurementProgress(status);
  view->measurementProgress(status);
  // The display's placeholder dot of the first report gives way to the first level.
  EXPECT_EQ(shownLevels(waveform), (QVariantList{0.5, 0.125, 0.5, 0.125}));
  EXPECT_EQ(count(MessageId::Discontinuity_counter_increased), 1);
  EXPECT_EQ(parameters(MessageId::Discontinuity_counter_increased).value(paramKey::count), 7);
  // Progress above 1 is held at 1.0, and the test expects no active speaker at the end even though
  // the status still lists speaker 2.
  status.progress = 1.5F;
  view->measurementProgress(status);
  EXPECT_DOUBLE_EQ(state("progress").toDouble(), 1.0);
  EXPECT_EQ(state("activeSpeaker").toInt(), -1);
  // A new measurement counts from 0 again and starts an empty display.
  view->measurementStarted();
  EXPECT_TRUE(shownLevels(waveform).isEmpty());
  // After the restart the count begins at 0 again, so the same 7 lost samples are a new increase
  // and give a second notice.
  view->measurementProgress(status);
  EXPECT_EQ(count(MessageId::Discontinuity_counter_increased), 2);
}

TEST_F(MeasurementViewTest, ProceedingDecidesBetweenTheFilterDesignAndTheWarning) {
  connect();
  view->setCurrentPage(true);
  struct Case {
    std::vector<bool> measured;
    std::vector<bool> precise;
    bool veltra;
    bool opensAtOnce;
    bool recommendPos;
  };
  // Four positions give the warning with a position recommendation; five give FilterDesign at once
  // either way; six with an imprecise first position warn only when veltra is supported.
  const std::vector<Case> cases = {
      {{true, true, true, true}, {true, true, true, true}, false, false, true},
      {{true, true, true, true, true}, {true, true, true, true, true}, false, true, false},
      {{true, true, true, true, true}, {true, true, true, true, true}, true, true, false},
      // Not sufficient (imprecise main position) with the multi-speaker correction.
      {std::vector<bool>(6, true), {false, true, true, true, true, true}, true, false, false},
      {std::vector<bool>(6, true), {false, true, true, true, true, true}, false, true, false},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case &c = cases[i];
    SCOPED_TRACE(i);
    // Writes the device's veltra flag directly for each case.
    DeviceTestAccess::data().veltraSupported = c.veltra;
    arrangePositions(c.measured, c.precise);
    const size_t pagesBefore = activatedPages().size();
    const int warningsBefore = count(MessageId::Num_measurement_warning, "showDialogue");
    // Invokes the page's proceed signal, as its button would.
    QMetaObject::invokeMethod(page, "proceed");
    if (c.opensAtOnce) {
      ASSERT_EQ(activatedPages().size(), pagesBefore + 1);
      EXPECT_EQ(activatedPages().back(), QStringLiteral("FilterDesign"));
      EXPECT_EQ(count(MessageId::Num_measurement_warning, "showDialogue"), warningsBefore);
      continue;
    }
    ASSERT_EQ(count(MessageId::Num_measurement_warning, "showDialogue"), warningsBefore + 1);
    const QVariantMap shown = parameters(MessageId::Num_measurement_warning, "showDialogue");
    EXPECT_EQ(shown.value(paramKey::veltraCheck).toBool(), c.veltra);
    EXPECT_EQ(shown.value(paramKey::recommendPos).toBool(), c.recommendPos);
    // While the question is open the page's proceed reaches nobody.
    QMetaObject::invokeMethod(page, "proceed");
    // The second proceed, sent while the question is open, shows no further warning.
    EXPECT_EQ(count(MessageId::Num_measurement_warning, "showDialogue"), warningsBefore + 1);
    // Answering proceed opens FilterDesign; the next proceed asks again, and answering
    // backToMeasurementPage closes the question for the next case.
    EXPECT_TRUE(controller->pressDialogueButton(MessageId::Num_measurement_warning,
                                                QStringLiteral("proceed")));
    EXPECT_EQ(activatedPages().back(), QStringLiteral("FilterDesign"));
    // Answered: proceeding asks again.
    QMetaObject::invokeMethod(page, "proceed");
    EXPECT_EQ(count(MessageId::Num_measurement_warning, "showDialogue"), warningsBefore + 2);
    EXPECT_TRUE(controller->pressDialogueButton(MessageId::Num_measurement_warning,
                                                QStringLiteral("backToMeasurementPage")));
  }
  // Without a filter design the correction is chosen: the multi-speaker one
  // only when it is available with sufficient, valid measurements.
  DeviceTestAccess::data().veltraSupported = true;
  arrangePositions(std::vector<bool>(5, true), std::vector<bool>(5, true));
  // checkMeasurements picks Veltra with five precise positions when it is supported and Kestro
  // when it is not.
  QMetaObject::invokeMethod(view.get(), "checkMeasurements");
  EXPECT_EQ(SessionInfo().getSelectedCorrection(), Correction::Veltra);
  DeviceTestAccess::data().veltraSupported = false;
  QMetaObject::invokeMethod(view.get(), "checkMeasurements");
  EXPECT_EQ(SessionInfo().getSelectedCorrection(), Correction::Kestro);
}

TEST_F(MeasurementViewTest, TheMultiSpeakerRecommendationsFollowTheCountWhileThePageIsCurrent) {
  connect();
  struct Case {
    bool veltra;
    bool current;
    std::vector<bool> precise; // every position measured
    int sweetspotNotices;
    int recommendations;
  };
  // Only a current page with veltra support and an imprecise position among three gives both
  // notices; nine precise positions, a page that is not current, or no veltra support give
  // neither.
  const std::vector<Case> cases = {
      {true, true, {false, true, true}, 1, 1},
      {true, true, std::vector<bool>(9, true), 0, 0},
      {true, false, {true, true}, 0, 0},
      {false, true, {false, true}, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.precise.size());
    DeviceTestAccess::data().veltraSupported = c.veltra;
    // The page's current state is set per case and cleared again after it, so cases do not affect
    // each other.
    view->setCurrentPage(c.current);
    const int sweetspotBefore = count(MessageId::Sorvel_requires_precise_sweetspot);
    const int recommendedBefore = count(MessageId::Recommend_sorvel_measurement_points);
    // The counts are checked right after the positions change, so the notices must be raised
    // during this call.
    arrangePositions(std::vector<bool>(c.precise.size(), true), c.precise);
    EXPECT_EQ(count(MessageId::Sorvel_requires_precise_sweetspot) - sweetspotBefore,
              c.sweetspotNotices);
    EXPECT_EQ(count(MessageId::Recommend_sorvel_measurement_points) - recommendedBefore,
              c.recommendations);
    view->setCurrentPage(false);
  }
  const QVariantMap recommended = parameters(MessageId::Recommend_sorvel_measurement_points);
  // The recommendation asks for 9 points and names the page as its component.
  EXPECT_EQ(recommended.value(paramKey::recommendNumPts).toInt(), 9);
  EXPECT_EQ(recommended.value(paramKey::component).value<QObject *>(), page);
}

TEST_F(MeasurementViewTest, ColoursFollowConnectionsAndThemesButNotARefresh) {
  connect();
  ColourMapping *mapping = view->colourMapping();
  QSignalSpy rebuilt(view.get(), &MeasurementDesktop::colourMappingChanged);
  // A data refresh keeps the colours; a new connection and a theme change each rebuild them once.
  emit Device::instance()->deviceZazadivedOk(DeviceZazadivionType::RefreshData);
  EXPECT_EQ(rebuilt.count(), 0);
  emit Device::instance()->deviceZazadivedOk(DeviceZazadivionType::Zazadivion);
  EXPECT_EQ(rebuilt.count(), 1);
  emit SessionInfo().themeChanged();
  EXPECT_EQ(rebuilt.count(), 2);
  for (int type = 0; type < 3; ++type) {
    // For each of the three types, speaker 0 gets a real colour, while index 6, equal to the
    // speaker count, gets magenta.
    EXPECT_NE(mapping->colourType(type, 0), QColor(Qt::magenta)) << type;
    EXPECT_EQ(mapping->colourType(type, simulatedSpeakers), QColor(Qt::magenta)) << type;
  }
  // Speakers beyond the palette reuse it from the start.
  EXPECT_NE(mapping->colourType(0, 0), mapping->colourType(0, 1));
}

TEST_F(MeasurementViewTest, TheSavedRecordReadsBothVersionsAndRefusesImpossibleCounts) {
  enter();
  measureAndWait(0);
  measureAndWait(2);
  // Measuring positions 0 and 2 gives three rows, the middle one empty.
  ASSERT_EQ(view->measuredCurves().size(), 3U);
  EXPECT_TRUE(view->measuredCurves()[1].empty());

  QByteArray written;
  {
    QDataStream out(&written, QIODevice::WriteOnly);
    view->serialize(out);
  }
  const MeasurementDesktop::PlotTable before = view->measuredCurves();
  // A separate controller without a page reads the record, so only the stored curves are compared.
  MeasurementDesktop reread;
  {
    QDataStream in(written);
    // Version 1 round trip: the x and y values and the peak index must come back unchanged.
    reread.deserialize(in, 1);
    EXPECT_EQ(in.status(), QDataStream::Ok);
  }
  ASSERT_EQ(reread.measuredCurves().size(), before.size());
  for (size_t p = 0; p < before.size(); ++p)
    for (size_t c = 0; c < before[p].size(); ++c) {
      EXPECT_EQ(reread.measuredCurves()[p][c].xValues, before[p][c].xValues);
      EXPECT_EQ(reread.measuredCurves()[p][c].yValues, before[p][c].yValues);
      EXPECT_EQ(reread.measuredCurves()[p][c].peakIndex, before[p][c].peakIndex);
    }

  // Version 0: raw curves, the same values, no peak index.
  FixtureBytes v0;
  // Read as: 2 rows; row 0 has 1 curve of 2 points with x 20 and 40 and y -3 and -6; row 1 has 0
  // curves.
  v0.i32(2).i32(1).i32(2).rawF64(20).rawF64(40).rawF64(-3).rawF64(-6).i32(0);
  {
    QDataStream in(v0.bytes);
    reread.deserialize(in, 0);
  }
  ASSERT_EQ(reread.measuredCurves().size(), 2U);
  ASSERT_EQ(reread.measuredCurves()[0].size(), 1U);
  EXPECT_EQ(reread.measuredCurves()[0][0].xValues, (QList<double>{20, 40}));
  EXPECT_EQ(reread.measuredCurves()[0][0].yValues, (QList<double>{-3, -6}));
  // Version 0 carries no peak index, so it is read as -1.
  EXPECT_EQ(reread.measuredCurves()[0][0].peakIndex, -1);
  EXPECT_TRUE(reread.measuredCurves()[1].empty());

  // Counts the bytes cannot hold fail before anything is allocated; the curves stay.
  const std::vector<std::pair<QByteArray, int>> bad = {
      {FixtureBytes().i32(-1).bytes, 1},
      {FixtureBytes().i32(1'000'000'000).bytes, 1},
      {FixtureBytes().i32(1).i32(500'000'000).bytes, 1},
      {FixtureBytes().i32(1).i32(1).i32(-5).bytes, 0},
      {FixtureBytes().i32(1).i32(1).i32(100'000'000).rawF64(1).bytes, 0},
  };
  // Each record has a count that is negative or too large for the bytes that follow; each must
  // throw DataIntegrity and leave the two rows read from the version 0 record.
  for (const auto &[bytes, version] : bad) {
    SCOPED_TRACE(bytes.toHex().toStdString());
    QDataStream in(bytes);
    try {
      reread.deserialize(in, version);
      ADD_FAILURE() << "read";
    } catch (SerialisationError::Code code) {
      EXPECT_EQ(code, SerialisationError::DataIntegrity);
    }
    EXPECT_EQ(reread.measuredCurves().size(), 2U);
  }
  // A stream that ends inside a curve leaves the shown curves as they were.
  QByteArray cut = written.left(written.size() / 2);
  // Half of a valid record ends inside a curve; any throw is swallowed here, and the rows must
  // stay at two.
  QDataStream in(cut);
  try {
    reread.deserialize(in, 1);
  } catch (SerialisationError::Code) {
  }
  EXPECT_EQ(reread.measuredCurves().size(), 2U);
  // A version above 1 is refused with a SerialisationError code.
  EXPECT_THROW(
      {
        QDataStream newer(written);
        reread.deserialize(newer, 2);
      },
      SerialisationError::Code);
}

TEST_F(MeasurementViewTest, ClearingAPositionRemovesOnlyItsLinesAndAResetRemovesAll) {
  enter();
  measureAndWait(0);
  measureAndWait(1);
  ASSERT_EQ(plot()->lineNames().size(), 2 * simulatedSpeakers);
  QMetaObject::invokeMethod(view.get(), "clear", Q_ARG(int, 0));
  // Clearing is waited for, because the lines disappear only after the engine answers.
  ASSERT_TRUE(QTest::qWaitFor([&] { return plot()->lineNames().size() == simulatedSpeakers; }));
  for (const QString &name : plot()->lineNames())
    EXPECT_TRUE(name.startsWith(QStringLiteral("p1c"))) << qPrintable(name);
  EXPECT_TRUE(view->measuredCurves()[0].empty());
  EXPECT_EQ(view->measuredCurves()[1].size(), size_t(simulatedSpeakers));
  EXPECT_FALSE(call("isMeasured", 0).toBool());
  EXPECT_TRUE(call("isMeasured", 1).toBool());

  // A page refresh fetches the curves again; a new engine measurement empties everything.
  view->refreshPage();
  // A refresh marks the page uninitialised and fetches nine rows again.
  EXPECT_FALSE(view->pageInitialised());
  EXPECT_EQ(view->measuredCurves().size(), 9U);
  // Emitting measurementInitialised by hand stands for a new engine measurement: the plot and
  // every row are emptied.
  emit brel::Measurement::instance()->measurementInitialised();
  QCoreApplication::processEvents();
  EXPECT_TRUE(plot()->lineNames().isEmpty());
  for (const auto &row : view->measuredCurves())
    EXPECT_TRUE(row.empty());
  // Activation after that puts the stored curves back without asking the engine.
  view->setCurrentPage(false);
  // Activating the page again initialises it from the stored rows.
  view->setCurrentPage(true);
  EXPECT_TRUE(view->pageInitialised());
}

} // namespace

namespace {

TEST_F(MeasurementViewTest, ADeviceWithoutSpeakersStoresEmptyRowsAndOldMeasurementsAreFlagged) {
  // With no speakers there are no channel names, and the page does not allow measuring.
  DeviceTestAccess::setNumSpeakers(0);
  // Measured before, with a recording device that is not selected now.
  arrangePositions({true}, {true});
  view->setCurrentPage(true);
  // The earlier measurement is flagged once on activation.
  EXPECT_EQ(count(MessageId::Measurement_discard), 1);
  EXPECT_TRUE(state("channelNames").toList().isEmpty());
  EXPECT_FALSE(state("allowMeasure").toBool()) << "no engine measurement";

  // The engine refuses (no measurement); a completion then stores an empty
  // row, growing the rows to the position.
  SessionTestAccess::setMeasurementConfirmed(SessionInfo(), true);
  // The confirmation is set first so no high-gain question comes; the engine then refuses with
  // FailedInitialise.
  measure(3);
  ASSERT_TRUE(waitForMessage(MessageId::Measurement_error));
  EXPECT_EQ(parameters(MessageId::Measurement_error).value(paramKey::errorCode).toInt(),
            int(MeasurementError::FailedInitialise));
  // A completion called directly stores an empty row for position 3 and grows the rows to four,
  // with nothing plotted.
  view->measurementCompletedOk(true);
  ASSERT_EQ(view->measuredCurves().size(), 4U);
  EXPECT_TRUE(view->measuredCurves()[3].empty());
  EXPECT_TRUE(plot()->lineNames().isEmpty());
}

} // namespace
