// The volume-calibration page controller with its real page, over the device,
// gain and measurement wrappers and the engine stand-in's simulated processor
// (master -80..0 dB in 0.5 dB steps, microphone 0..40, stimulus -20..10).
#include "EngineCallLog.h"
#include "LogCapture.h"
#include "LogEventRecorder.h"
#include "PageHarness.h"
#include "SessionAccess.h"
#include "ShownText.h"
#include "SimulatedProcessorPage.h"
#include "TestSupport.h"
#include "ViewPageFixture.h"
#include "views/VolumeCalibrationDesktop.h"

#include "core/log/Log.h"
#include "core/session/SessionInfoDesktop.h"
#include "wrappers/measurement/Measurement.h"

#include <brel.h>
#include <brel_test.h>

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJSValue>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <memory>
#include <optional>

namespace {

using brel::Device;
using brel::DeviceTestAccess;
using page_views::plain;
using page_views::ViewPageTest;
using tamsel::test::PageName;

// Exposes the level hold's clock.
class VolumeCalibrationUnderTest : public VolumeCalibrationDesktop {
public:
  using MeasurementHandler::setClock;
};

// Each test starts from the same state: the engine running for a measuring page, its measurement
// controls set to a time scale of 0.001 and an input level of -30, and the real page loaded with
// no device connected yet. Tests then call connect() or enter() to go as far as they need.
class VolumeCalibrationViewTest : public ViewPageTest<VolumeCalibrationUnderTest> {
protected:
  void SetUp() override {
    // The base SetUp must run first: it installs the recording controller and creates the harness
    // and view that the later steps use.
    ViewPageTest::SetUp();
    // Each ASSERT_NO_FATAL_FAILURE stops SetUp at the first failing step. Googletest then skips
    // the test body, so no test runs against a half-started engine.
    ASSERT_NO_FATAL_FAILURE(page_views::startEngineForMeasuringPage());
    // The -30 input level is what the mic meter settles on in
    // EnteringLowersTheMasterGainAndTheMicMeterFollowsTheInput. The picture test raises it to -14
    // and puts it back to -30.
    ASSERT_EQ(brel_test_measure_controls(R"({"timeScale": 0.001, "inputLevel": -30})"),
              BREL_SUCCESS);
    ASSERT_NO_FATAL_FAILURE(loadPage());
  }

  // Replaces the base TearDown instead of calling it. The view and harness go first, while the
  // measurement wrapper, device and engine they use still exist. The engine is ended next, and the
  // controller is released last.
  void TearDown() override {
    view.reset();
    harness.reset();
    page_views::releaseMeasurementAndDevice();
    // Undoes any wall or monotonic clock hold a test set, so the next test sees real time.
    DeviceTestAccess::holdClocks(std::nullopt, std::nullopt);
    // Stops the engine call recording that connect() switched on.
    brel_test_record_calls(0);
    page_views::endEngine();
    releaseAppControlBase();
  }

  // Engine calls are recorded only once the connection is made. Checks such as the play/cancel
  // order therefore start after the connection.
  void connect() {
    ASSERT_NO_FATAL_FAILURE(page_views::connectForMeasurement());
    brel_test_record_calls(1);
  }
  // Connects and enters the page, waiting for the safe gain.
  void enter() {
    // Entering the page starts tasks on the program controller, which include bringing the master
    // gain down to the safe level. Waiting until no task is pending, plus 20 ms for queued events,
    // lets the test start from the settled gain.
    connect();
    view->setCurrentPage(true);
    ASSERT_TRUE(QTest::qWaitFor([] { return AppControlBase()->pendingTaskCount() == 0; }));
    QTest::qWait(20);
  }

  // With a child name, the property is read from the page descendant whose objectName matches. A
  // missing child gives an invalid QVariant, which reads as 0 or false.
  QVariant property(const char *name, const char *child = nullptr) const {
    const QObject *holder = child ? page->findChild<QObject *>(QString::fromLatin1(child)) : page;
    return holder ? plain(holder->property(name)) : QVariant();
  }
  // Calls a function of the page by name, with every argument passed as a QVariant. Only 0, 1, 3
  // and 5 arguments are handled. Any other count adds a failure and returns the plain form of an
  // invalid QVariant.
  QVariant callPage(const char *function, const QVariantList &arguments = {}) const {
    QVariant result;
    QVariant a[5];
    for (int i = 0; i < arguments.size() && i < 5; ++i)
      a[i] = arguments[i];
    // The switch is needed because QMetaObject::invokeMethod takes each argument as a separate
    // Q_ARG, not as a list.
    switch (arguments.size()) {
    case 0:
      QMetaObject::invokeMethod(page, function, Q_RETURN_ARG(QVariant, result));
      break;
    case 1:
      QMetaObject::invokeMethod(page, function, Q_RETURN_ARG(QVariant, result),
                                Q_ARG(QVariant, a[0]));
      break;
    case 3:
      QMetaObject::invokeMethod(page, function, Q_RETURN_ARG(QVariant, result),
                                Q_ARG(QVariant, a[0]), Q_ARG(QVariant, a[1]),
                                Q_ARG(QVariant, a[2]));
      break;
    case 5:
      QMetaObject::invokeMethod(page, function, Q_RETURN_ARG(QVariant, result),
                                Q_ARG(QVariant, a[0]), Q_ARG(QVariant, a[1]), Q_ARG(QVariant, a[2]),
                                Q_ARG(QVariant, a[3]), Q_ARG(QVariant, a[4]));
      break;
    default:
      ADD_FAILURE() << "no call with " << arguments.size() << " arguments";
    }
    return plain(result);
  }
  // The speaker widget's property.
  QVariant speaker(int channel, const char *name) const {
    // speakerWidgets is a repeater, and itemAt gives the widget of one channel. An index with no
    // widget leaves `widget` null, so the result is an invalid QVariant.
    QObject *repeater = page->property("speakerWidgets").value<QObject *>();
    QQuickItem *widget = nullptr;
    QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, widget),
                              Q_ARG(int, channel));
    return widget ? widget->property(name) : QVariant();
  }
  // In the recorded showNotification and showDialogue calls, argument 0 is the message id, 1 is
  // this parameter map, and 2 is the notification policy or, for the gain-error dialogue, the
  // error code.
  static QVariantMap parameters(const CallLog::Call &call) {
    return call.arguments.value(1).toMap();
  }
  // Reads the master gain straight from the engine, not through the wrappers, so a test sees what
  // the device holds. A failed read is only an EXPECT, and it returns 0.
  static double deviceMasterDb() {
    double gain = 0;
    EXPECT_EQ(brel_dev_speaker_gain(&gain, Device::instance()->deviceHandle()), BREL_SUCCESS);
    return gain;
  }
  static bool devicePlays() {
    int playing = 0;
    // The result code is ignored; if the call fails, `playing` stays 0 and the device counts as
    // silent.
    brel_dev_playing_stimuli(&playing, Device::instance()->deviceHandle());
    return playing != 0;
  }
  void play(int channel) {
    // Goes through the queueMeasure slot, the same path as the page's queueMeasure signal. That
    // path waits startDelayMs before the stimulus starts, whereas measure(int) is called directly
    // elsewhere.
    QMetaObject::invokeMethod(view.get(), "queueMeasure", Q_ARG(int, channel));
  }
  bool waitForPlaying(int channel) {
    // Both sides must agree: the page shows this channel as current and the engine reports a
    // stimulus playing. The wait allows up to 10 s.
    return QTest::qWaitFor(
        [&] { return property("currentChannel").toInt() == channel && devicePlays(); }, 10000);
  }

  QQuickItem *item(const QString &name) const { return tamsel::test::findVisualChild(page, name); }
  // Gives the scene position of the item's centre. A missing item fails an EXPECT and gives
  // QPoint(), so a click then lands at the window's top-left corner.
  QPoint centreOf(const QString &name) const {
    QQuickItem *found = item(name);
    EXPECT_NE(found, nullptr) << qPrintable(name);
    return found ? found->mapToScene(QPointF(found->width() / 2, found->height() / 2)).toPoint()
                 : QPoint();
  }
  void click(const QString &name) {
    QTest::mouseClick(page->window(), Qt::LeftButton, {}, centreOf(name));
  }

  // Held for the whole test so that log lines written during any step can be checked, such as
  // "Error fetching gain: TimeOut".
  LogCapture capture;
};

TEST_F(VolumeCalibrationViewTest,
       ThePageHasEveryNameTheControllerReachesAndTheSlotsKeepTheirOrder) {
  using K = PageName::Kind;
  // Each function is listed with its argument count; properties and signals are listed by name or
  // signature. missingPageNames returns those the page lacks, so an empty list means all are
  // present.
  const std::vector<PageName> names = {
      {K::Function, "setCapabilities", 9},
      {K::Function, "setChannelData", 3},
      {K::Function, "setSpeakerGain", 1},
      {K::Function, "setMicGain", 1},
      {K::Function, "setSpeakerAttenuation", 2},
      {K::Function, "setMicGainSettings", 3},
      {K::Function, "setSpeakerLevel", 3},
      {K::Function, "setMicLevel", 2},
      {K::Function, "closeProgram", 0},
      {K::Function, "masterLevelText", 1},
      {K::Function, "micLevelText", 1},
      {K::Property, "currentChannel"},
      {K::Property, "readyToProceed"},
      {K::Property, "showHighGainButton"},
      {K::Signal, "queueMeasure(int)"},
      {K::Signal, "acceptMeasurement()"},
      {K::Signal, "allowHighGain()"},
      {K::Signal, "volumeSliderChanged(double,bool)"},
      {K::Signal, "micSliderChanged(double)"},
      {K::Signal, "speakerSliderChanged(int,double)"},
      {K::Signal, "clickedGainErrorToast(int)"},
  };
  EXPECT_EQ(tamsel::test::missingPageNames(page, names), QStringList());

  // ownMethodSignatures starts at methodOffset, so only methods VolumeCalibrationDesktop declares
  // itself are compared, not inherited ones.
  const QMetaObject &meta = VolumeCalibrationDesktop::staticMetaObject;
  const QList<QByteArray> expectedSlots = {"measure(int)",
                                           "queueMeasure(int)",
                                           "accept()",
                                           "allowHighGain()",
                                           "micSliderChanged(double)",
                                           "volumeSliderChanged(double,bool)",
                                           "speakerSliderChanged(int,double)",
                                           "showGainErrorDialogue(int)"};
  // An ASSERT, because the remaining checks mean little if the slot list itself is off.
  ASSERT_EQ(page_views::ownMethodSignatures(meta), expectedSlots);
  EXPECT_EQ(view->pageId(), QStringLiteral("VolumeCalibration"));
  EXPECT_EQ(view->measurementModeRequirement(), 0);
  EXPECT_EQ(view->version(), 0);
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  view->serialize(out);
  // The page writes nothing into a saved project; deserialize later in this file reads an empty
  // stream.
  EXPECT_TRUE(bytes.isEmpty());
  EXPECT_FALSE(property("helpContent").toString().isEmpty());
  EXPECT_EQ(property("title").toString(), QStringLiteral("Measurement Levels"));
  EXPECT_EQ(property("helpTitle").toString(), QStringLiteral("Measurement level settings"));
}

TEST_F(VolumeCalibrationViewTest, AConnectionSendsRangesAndChannelsAndARefreshResetsTheLevels) {
  connect();
  // Min, max and step of master, mic and stimulus, in the order of `names`: master -80..0 step
  // 0.5, mic 0..40 step 1, stimulus -20..10 step 1.
  const QVariantList expected = {-80.0, 0.0, 0.0, 40.0, -20.0, 10.0, 0.5, 1.0, 1.0};
  const char *names[] = {"minSpeakerGain",     "maxSpeakerGain",  "minMicGain",
                         "maxMicGain",         "minStimuliGain",  "maxStimuliGain",
                         "masterGainStepSize", "micGainStepSize", "stimuliGainStepSize"};
  for (int i = 0; i < 9; ++i)
    EXPECT_DOUBLE_EQ(property(names[i]).toDouble(), expected[i].toDouble()) << names[i];
  const QVariantList channels = property("channels").toList();
  Device *device = Device::instance();
  ASSERT_EQ(channels.size(), device->numSpeakers());
  for (int i = 0; i < device->numSpeakers(); ++i) {
    const QVariantMap channel = channels[i].toMap();
    EXPECT_EQ(channel.value("name").toString(), device->speakerInfo(i).name);
    EXPECT_EQ(channel.value("type").toInt(), int(device->speakerInfo(i).type));
    // Each channel's attenuation is the device's stimulus gain for that speaker.
    EXPECT_NEAR(channel.value("attenuation").toDouble(), device->getStimuliGain(i), 1e-6);
  }

  // A stored level goes with the refreshed data; an unreadable stimulus gain reads as 1.
  view->setCurrentPage(true);
  QMetaObject::invokeMethod(view.get(), "measure", Q_ARG(int, 1));
  view->volumeLevel(-12.0F, -11.0F);
  // The first argument of volumeLevel is the one kept as the channel's level: -12, not -11.
  EXPECT_FLOAT_EQ(view->channelLevel(1), -12.0F);
  // Forces the stimulus-gain read to time out for the refresh below.
  brel_test_force_result("brel_dev_stim_gain", BREL_TIMEOUT, 1);
  emit device->deviceZazadivedOk(DeviceZazadivionType::RefreshData);
  // A refresh clears stored levels back to noLevel.
  EXPECT_FLOAT_EQ(view->channelLevel(1), VolumeCalibrationDesktop::noLevel);
  const QVariantList refreshed = property("channels").toList();
  ASSERT_EQ(refreshed.size(), device->numSpeakers());
  for (const QVariant &channel : refreshed)
    EXPECT_DOUBLE_EQ(channel.toMap().value("attenuation").toDouble(), 1.0);
  const auto error = controller->log.last(QStringLiteral("reportGenericError"));
  ASSERT_TRUE(error.has_value());
  // The failed read surfaces as a generic error whose operation is "get gain".
  EXPECT_EQ(error->arguments.value(1).toString(), QStringLiteral("get gain"));
  EXPECT_FALSE(property("readyToProceed").toBool());

  // Reading the (empty) record after a project load shows the state again.
  QMetaObject::invokeMethod(view.get(), "measure", Q_ARG(int, 2));
  view->volumeLevel(-15.0F, -15.0F);
  EXPECT_DOUBLE_EQ(speaker(2, "averagedLevel").toDouble(), -15.0);
  view->measurementCancelled();
  // An empty stream still resets the shown levels. The averaged level of 2 falls from -15 to
  // -1000, the value the widgets show for no level.
  QDataStream empty(QByteArray{});
  view->deserialize(empty, 0);
  EXPECT_DOUBLE_EQ(speaker(2, "averagedLevel").toDouble(), -1000.0);
  EXPECT_FLOAT_EQ(view->channelLevel(2), VolumeCalibrationDesktop::noLevel);
  // readyToProceed reads the session's permission to play sound, so after it is set, reading the
  // record again turns it on.
  SessionInfo().setAllowedToPlaySound(true);
  view->deserialize(empty, 0);
  EXPECT_TRUE(property("readyToProceed").toBool());
}

TEST_F(VolumeCalibrationViewTest, EnteringLowersTheMasterGainAndTheMicMeterFollowsTheInput) {
  connect();
  // The device starts loud at -5 dB, so entering the page has something to lower.
  ASSERT_EQ(brel_test_device_change(R"({"master": -5})"), BREL_SUCCESS);
  view->setCurrentPage(true);
  ASSERT_TRUE(QTest::qWaitFor([] { return deviceMasterDb() <= -60.0; }, 5000));
  // On the -80..0 dB master range a fraction is (dB + 80) / 80, so -60 dB gives (−60 + 80) / 80 =
  // 0.25; the slider must sit at or below that.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return property("level", "masterSlider").toDouble() <= 0.25 + 1e-6; }, 5000));
  // The safe gain is the page's own change: no notification about it.
  EXPECT_EQ(messageCount("showNotification", MessageId::Master_gain_changed), 0);

  ASSERT_TRUE(
      QTest::qWaitFor([&] { return property("level", "micLevel").toDouble() > -1000.0; }, 5000));
  // The meter reads the engine's input level of -30 set in SetUp, within half a dB.
  EXPECT_NEAR(property("level", "micLevel").toDouble(), -30.0, 0.5);

  // Monitoring that stops while the page is current starts again.
  const size_t monitors = tamsel::test::engineCalls("brel_measure_monitor").size();
  emit brel::Measurement::instance()->monitoringStopped();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return tamsel::test::engineCalls("brel_measure_monitor").size() > monitors; }, 5000));

  // Leaving stops monitoring; readyToProceed follows the session.
  view->setCurrentPage(false);
  EXPECT_EQ(property("currentChannel").toInt(), -1);
  EXPECT_TRUE(property("readyToProceed").toBool());
}

// Channel 3 is queued while 0 plays. The page must cancel 0 before starting 3, and nothing may be
// left queued.
TEST_F(VolumeCalibrationViewTest, OneStimulusAtATimeTheSecondStartsAfterTheFirstStopped) {
  enter();
  QElapsedTimer clock;
  clock.start();
  play(0);
  ASSERT_TRUE(waitForPlaying(0));
  // The start waits the real 100 ms.
  EXPECT_GE(clock.elapsed(), VolumeCalibrationDesktop::startDelayMs);
  EXPECT_FALSE(property("readyToProceed").toBool());

  play(3);
  ASSERT_TRUE(waitForPlaying(3));
  EXPECT_EQ(view->queuedChannel(), -1);
  // The engine got the stop before the second start.
  std::vector<std::string> order;
  // Only the play and cancel calls are kept from all recorded device calls, so the check is about
  // their order alone.
  for (const auto &call : tamsel::test::engineCalls("brel_dev_"))
    if (call.function == "brel_dev_play_stimuli" || call.function == "brel_dev_cancel_stimuli")
      order.push_back(call.function);
  EXPECT_EQ(order, (std::vector<std::string>{"brel_dev_play_stimuli", "brel_dev_cancel_stimuli",
                                             "brel_dev_play_stimuli"}));

  // The page's stop button ends it; leaving the page stops a playing stimulus too.
  QMetaObject::invokeMethod(page, "acceptMeasurement");
  ASSERT_TRUE(QTest::qWaitFor([&] { return property("currentChannel").toInt() == -1; }, 5000));
  EXPECT_TRUE(property("readyToProceed").toBool());
  play(2);
  ASSERT_TRUE(waitForPlaying(2));
  view->setCurrentPage(false);
  EXPECT_TRUE(QTest::qWaitFor([] { return !devicePlays(); }, 5000));
  EXPECT_EQ(view->currentChannel(), -1);
}

TEST_F(VolumeCalibrationViewTest, HighGainIsConfirmedOncePerConnection) {
  enter();
  // The slider is forced to 0.9, that is -8 dB on -80..0, which puts the device into high gain.
  QMetaObject::invokeMethod(view.get(), "volumeSliderChanged", Q_ARG(double, 0.9),
                            Q_ARG(bool, true));
  ASSERT_TRUE(QTest::qWaitFor([] { return Device::instance()->isHighGain(); }, 5000));

  play(1);
  // Playing at high gain first asks for confirmation instead of starting.
  ASSERT_TRUE(message("showDialogue", MessageId::Confirm_high_gain).has_value());
  // Three start delays pass with the dialogue still open, and still nothing plays.
  QTest::qWait(3 * VolumeCalibrationDesktop::startDelayMs);
  EXPECT_FALSE(devicePlays());
  ASSERT_TRUE(
      controller->pressDialogueButton(MessageId::Confirm_high_gain, QStringLiteral("dismiss")));
  // Dismissing drops the queued start, so after two more delays the device is still silent.
  QTest::qWait(2 * VolumeCalibrationDesktop::startDelayMs);
  EXPECT_FALSE(devicePlays());

  play(1);
  // Confirming lets the stimulus start. The later play(4) asks nothing more, so the dialogue is
  // shown only twice in total.
  ASSERT_TRUE(controller->pressDialogueButton(MessageId::Confirm_high_gain,
                                              QStringLiteral("confirmHighGain")));
  ASSERT_TRUE(waitForPlaying(1));
  play(4);
  ASSERT_TRUE(waitForPlaying(4));
  EXPECT_EQ(messageCount("showDialogue", MessageId::Confirm_high_gain), 2);
}

TEST_F(VolumeCalibrationViewTest, TheMasterSliderPassesTheDevicesGuardAndTypedValuesAsTheyAre) {
  enter();
  // The device's monotonic clock is held at 1,000,000 ms, so the high-gain window below is
  // measured from a fixed time.
  DeviceTestAccess::holdClocks(std::nullopt, 1'000'000);
  struct Case {
    double level;
    bool forced;
    bool allowedBefore;
    double shown;
    bool button;
  };
  // Reading the cases: an unforced 0.9 without permission is cut to 0.75 (-20 dB). From 0.745 the
  // high-gain button shows, even when the value is kept. 1.4 is clamped to 1.0, and a forced value
  // or a prior allowHighGain keeps values above 0.75.
  const Case cases[] = {
      {0.5, false, false, 0.5, false},    {0.74, false, false, 0.74, false},
      {0.745, false, false, 0.745, true}, {0.9, false, false, 0.75, true},
      {0.9, true, false, 0.9, true},      {0.95, false, true, 0.95, true},
      {1.4, false, true, 1.0, true},      {0.3, false, false, 0.3, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << (c.forced ? " forced" : ""));
    // allowHighGain opens the window at the held clock time before this case's slider change.
    if (c.allowedBefore)
      QMetaObject::invokeMethod(page, "allowHighGain");
    QMetaObject::invokeMethod(page, "volumeSliderChanged", Q_ARG(double, c.level),
                              Q_ARG(bool, c.forced));
    EXPECT_NEAR(property("level", "masterSlider").toDouble(), c.shown, 1e-5);
    EXPECT_EQ(property("showHighGainButton").toBool(), c.button);
    // Every slider change runs as a controller task, so each case waits for the last one before
    // the next case starts.
    ASSERT_TRUE(QTest::qWaitFor([] { return AppControlBase()->pendingTaskCount() == 0; }));
    QTest::qWait(20);
  }

  // The window closes 8000 ms after allowing, on the device's monotonic clock.
  QMetaObject::invokeMethod(page, "allowHighGain");
  // 7999 ms after allowing, still inside the 8000 ms window, 0.8 goes through.
  DeviceTestAccess::holdClocks(std::nullopt, 1'000'000 + 7999);
  QMetaObject::invokeMethod(page, "volumeSliderChanged", Q_ARG(double, 0.8), Q_ARG(bool, false));
  EXPECT_NEAR(property("level", "masterSlider").toDouble(), 0.8, 1e-5);
  ASSERT_TRUE(QTest::qWaitFor([] { return AppControlBase()->pendingTaskCount() == 0; }));
  QTest::qWait(20);
  // 8001 ms after allowing, the window has closed. 0.9 is then cut to the slider's current 0.8,
  // not to 0.75.
  DeviceTestAccess::holdClocks(std::nullopt, 1'000'000 + 8001);
  QMetaObject::invokeMethod(page, "volumeSliderChanged", Q_ARG(double, 0.9), Q_ARG(bool, false));
  EXPECT_NEAR(property("level", "masterSlider").toDouble(), 0.8, 1e-5) << "cut to the current";
  ASSERT_TRUE(QTest::qWaitFor([] { return AppControlBase()->pendingTaskCount() == 0; }));
  QTest::qWait(200);
  // All these changes are the page's own, so no master-gain-changed notification appears.
  EXPECT_EQ(messageCount("showNotification", MessageId::Master_gain_changed), 0);
}

TEST_F(VolumeCalibrationViewTest, ChangesMadeOnTheDeviceMoveTheSlidersAndAreAnnounced) {
  enter();
  // Past the window in which the device takes a change for the echo of the page's own.
  DeviceTestAccess::holdClocks(QDateTime::currentMSecsSinceEpoch() + 3000, std::nullopt);
  const int before = messageCount("showNotification", MessageId::Master_gain_changed);
  ASSERT_EQ(brel_test_device_change(R"({"master": -20, "mic": 10})"), BREL_SUCCESS);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return messageCount("showNotification", MessageId::Master_gain_changed) > before &&
               messageCount("showNotification", MessageId::Mic_gain_changed) > 0;
      },
      5000));
  const auto master = message("showNotification", MessageId::Master_gain_changed);
  // -20 dB on the -80..0 master range is (−20 + 80) / 80 = 0.75. The notification carries the page
  // as its component.
  EXPECT_NEAR(parameters(*master).value("gain").toDouble(), 0.75, 1e-6);
  EXPECT_EQ(parameters(*master).value("component").value<QObject *>(), page);
  EXPECT_NEAR(property("level", "masterSlider").toDouble(), 0.75, 1e-6);
  const auto mic = message("showNotification", MessageId::Mic_gain_changed);
  // 10 on the 0..40 mic range is 10 / 40 = 0.25.
  EXPECT_NEAR(parameters(*mic).value("gain").toDouble(), 0.25, 1e-6);
}

TEST_F(VolumeCalibrationViewTest, GainChangesShiftTheStoredLevelsOfSilentSpeakers) {
  connect();
  view->setCurrentPage(true);
  // Level on speaker 1 while it is current; the hold's clock stands still.
  view->setClock([] { return qint64(5000); });
  QMetaObject::invokeMethod(view.get(), "measure", Q_ARG(int, 1));
  // Both the speaker widget and the mic meter show the first argument, -20.
  view->volumeLevel(-20.0F, -18.0F);
  EXPECT_DOUBLE_EQ(speaker(1, "averagedLevel").toDouble(), -20.0);
  EXPECT_DOUBLE_EQ(property("averagedLevel", "micLevel").toDouble(), -20.0);
  // Cancelling leaves the speaker silent with its level kept; the gain steps below shift only such
  // stored levels.
  view->measurementCancelled();
  EXPECT_EQ(view->currentChannel(), -1);

  struct Step {
    std::function<void()> callback;
    double speaker1;
    double speaker0;
  };
  // Speaker 1's level moves by the first gain argument: -20 - 3 = -23, +0 keeps -23, +2 gives -21,
  // and its own stimulus +1 gives -20. Speaker 0 has no level, so a change on channel 0 leaves
  // -1000.
  const Step steps[] = {
      {[&] { view->masterGainChanged(-3.0F, -63.0F, false); }, -23.0, -1000.0},
      {[&] { view->micGainChanged(0.0F, 10.0F, false); }, -23.0, -1000.0},
      {[&] { view->micGainChanged(2.0F, 12.0F, false); }, -21.0, -1000.0},
      {[&] { view->stimuliGainChanged(1, 1.0F, 0.0F); }, -20.0, -1000.0},
      {[&] { view->stimuliGainChanged(0, 4.0F, 0.0F); }, -20.0, -1000.0},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    steps[i].callback();
    EXPECT_DOUBLE_EQ(speaker(1, "averagedLevel").toDouble(), steps[i].speaker1);
    EXPECT_DOUBLE_EQ(speaker(0, "averagedLevel").toDouble(), steps[i].speaker0);
  }
  // A channel of -1 changes nothing.
  callPage("setSpeakerLevel", {-1, -5, -5});
  EXPECT_DOUBLE_EQ(speaker(1, "averagedLevel").toDouble(), -20.0);
  EXPECT_EQ(messageCount("showNotification", MessageId::Master_gain_changed), 0);
  EXPECT_EQ(messageCount("showNotification", MessageId::Mic_gain_changed), 0);
}

TEST_F(VolumeCalibrationViewTest, GainAndMeasurementCallbacksReportAsTheTableSays) {
  connect();
  struct Case {
    const char *name;
    std::function<void()> callback;
    const char *operation;
    MessageId::Id id;
    QVariantMap parameters;
  };
  // Each case's expected parameters are this error code plus its own keys.
  const QVariantMap code = {{"errorcode", qint64(BrelResult::Timeout)}};
  const auto with = [&](QVariantMap extra) {
    QVariantMap all = code;
    all.insert(extra);
    return all;
  };
  const Case cases[] = {
      {"master set", [&] { view->masterGainError(BrelResult::Timeout, true); }, "showNotification",
       MessageId::Set_gain, with({{"what", "master_volume"}})},
      {"mic set", [&] { view->micGainError(BrelResult::Timeout, true); }, "showNotification",
       MessageId::Set_gain, with({{"what", "mic"}})},
      {"channel set", [&] { view->stimuliGainError(2, BrelResult::Timeout, true); },
       "showNotification", MessageId::Set_gain, with({{"what", "channel"}, {"channel", 2}})},
      {"engine error",
       [&] { view->measurementCompletedWithErrors("start_stimuli", BrelResult::Timeout); },
       "showNotification", MessageId::Measurement_error_volume,
       with({{"context", "start_stimuli"}})},
      {"wrapper error",
       [&] { view->measurementCompletedWithErrors(MeasurementError::UnsafeGain); },
       "showNotification",
       MessageId::Measurement_error_volume,
       {{"errorcode", qint64(MeasurementError::UnsafeGain)}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    c.callback();
    const auto shown = controller->log.last(QString::fromLatin1(c.operation));
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->arguments.value(0).toInt(), int(c.id));
    const QVariantMap got = parameters(*shown);
    // Values are compared as strings, so an int channel 2 and a string "2" compare the same, and
    // so do a stored enum and its integer.
    for (auto it = c.parameters.cbegin(); it != c.parameters.cend(); ++it)
      EXPECT_EQ(got.value(it.key()).toString(), it.value().toString()) << qPrintable(it.key());
    // Every error notification uses the UpdateElseAdd policy.
    EXPECT_EQ(shown->arguments.value(2).toInt(), int(NotificationPolicy::UpdateElseAdd));
  }
  // Reading errors go to the generic report.
  const int before = controller->log.count(QStringLiteral("reportGenericError"));
  // A false last argument marks a failed read rather than a failed write. Each of the three
  // produces one "get gain" report.
  view->masterGainError(BrelResult::Timeout, false);
  view->micGainError(BrelResult::Timeout, false);
  view->stimuliGainError(1, BrelResult::Timeout, false);
  const auto reports = controller->log.calls(QStringLiteral("reportGenericError"));
  ASSERT_EQ(int(reports.size()), before + 3);
  for (size_t i = size_t(before); i < reports.size(); ++i)
    EXPECT_EQ(reports[i].arguments.value(1).toString(), QStringLiteral("get gain"));
}

TEST_F(VolumeCalibrationViewTest, FailingEngineCallsOpenTheirDialogues) {
  connect();
  // The safe gain cannot be set: a retry dialogue, dismissed to a notification that reopens it.
  brel_test_force_result("brel_dev_set_speaker_gain", BREL_TIMEOUT, -1);
  // The master is raised to -5 dB and given 200 ms to arrive, so entering has to lower it and hits
  // the forced failure.
  ASSERT_EQ(brel_test_device_change(R"({"master": -5})"), BREL_SUCCESS);
  QTest::qWait(200);
  view->setCurrentPage(true);
  auto reset = message("showDialogue", MessageId::Reset_gain_error);
  ASSERT_TRUE(reset.has_value());
  EXPECT_EQ(reset->arguments.value(2).toInt(), int(BrelResult::Timeout));
  ASSERT_TRUE(controller->pressDialogueButton(MessageId::Reset_gain_error, "dismiss"));
  const auto dismissed = message("showNotification", MessageId::Dismissed_gain_error);
  ASSERT_TRUE(dismissed.has_value());
  // The dismissed notification carries the page, so clicking it can reach the page again.
  EXPECT_EQ(parameters(*dismissed).value("component").value<QObject *>(), page);
  // Clicking the toast reopens the same dialogue, which makes the second Reset_gain_error.
  QMetaObject::invokeMethod(page, "clickedGainErrorToast", Q_ARG(int, BrelResult::Timeout));
  EXPECT_EQ(messageCount("showDialogue", MessageId::Reset_gain_error), 2);
  // The forced result is cleared before retrying, so the retry lowers the master to -60 dB or
  // below.
  brel_test_force_result("brel_dev_set_speaker_gain", 0, 0);
  ASSERT_TRUE(controller->pressDialogueButton(MessageId::Reset_gain_error, "retryResetGain"));
  ASSERT_TRUE(QTest::qWaitFor([] { return deviceMasterDb() <= -60.0; }, 5000));

  // The gain cannot be read before playing: logged and asked about.
  brel_test_force_result("brel_dev_speaker_gain", BREL_TIMEOUT, 1);
  play(2);
  EXPECT_TRUE(capture.contains("Error fetching gain: TimeOut"));
  const auto check = message("showDialogue", MessageId::Check_master_gain_error_dialogue);
  ASSERT_TRUE(check.has_value());
  EXPECT_EQ(parameters(*check).value("errorcode").toInt(), int(BrelResult::Timeout));
  // Choosing "measure" goes ahead anyway, leaving a notification about the unchecked gain.
  ASSERT_TRUE(
      controller->pressDialogueButton(MessageId::Check_master_gain_error_dialogue, "measure"));
  EXPECT_TRUE(message("showNotification", MessageId::Check_master_gain_error).has_value());
  ASSERT_TRUE(waitForPlaying(2));
  QMetaObject::invokeMethod(page, "acceptMeasurement");
  ASSERT_TRUE(QTest::qWaitFor([] { return !devicePlays(); }, 5000));

  brel_test_force_result("brel_dev_speaker_gain", BREL_TIMEOUT, 1);
  play(2);
  // Choosing "selectDevice" sends the user to the SelectDevice page instead of playing.
  ASSERT_TRUE(
      controller->pressDialogueButton(MessageId::Check_master_gain_error_dialogue, "selectDevice"));
  const auto activated = controller->log.last(QStringLiteral("activatePage"));
  ASSERT_TRUE(activated.has_value());
  EXPECT_EQ(activated->arguments.value(0).toString(), QStringLiteral("SelectDevice"));

  // The stimulus cannot start: reported with its context, and the page is idle again.
  brel_test_force_result("brel_dev_play_stimuli", BREL_TIMEOUT, 1);
  play(0);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const auto error = message("showNotification", MessageId::Measurement_error_volume);
        return error && parameters(*error).value("context").toString() == "start_stimuli";
      },
      5000));
  // After a failed start no channel is current.
  EXPECT_EQ(view->currentChannel(), -1);
}

TEST_F(VolumeCalibrationViewTest, GainTextsFollowTheRangeAndStep) {
  struct Case {
    double fraction, min, max, step;
    bool percent;
    const char *text;
  };
  // Values are min + fraction × (max - min), rounded to the step. Steps below 1, and a step of 0,
  // show one decimal, and positive values get a plus sign. For example, 0.51 of -80..0 is -39.2,
  // which rounds to -39.0. 0.8889 of -80..10 is about 0.001, which shows as "0 dB". An empty 0..0
  // range shows a bare "0".
  const Case cases[] = {
      {0.5, -80, 0, 0.5, false, "-40.0 dB"},
      {0.51, -80, 0, 0.5, false, "-39.0 dB"},
      {0.5, -80, 0, 1, false, "-40 dB"},
      {1.0, -80, 10, 1, false, "+10 dB"},
      {0.8889, -80, 10, 1, false, "0 dB"},
      {0.5, -80, 0, 0, false, "-40.0 dB"},
      {0.333, 0, 100, 0, true, "33 %"},
      {0.75, 0, 100, 1, true, "75 %"},
      {0.5, 0, 0, 1, false, "0"},
      {0.0025, -1, 1, 0.5, false, "-1.0 dB"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(
        callPage("gainFractionToString", {c.fraction, c.min, c.max, c.step, c.percent}).toString(),
        QString::fromLatin1(c.text))
        << c.fraction << " of " << c.min << ".." << c.max << " step " << c.step;
}

// Pictures of the page on the simulated processor with one speaker playing, under a
// classic and a home-view theme, and with a master range in percent.
TEST_F(VolumeCalibrationViewTest, PicturesOfThePage) {
  enter();
  SessionInfo().setRecordingDeviceZazadived(true);
  // Sets the theme through an inline QML object that calls the named theme singleton's setTheme on
  // completion.
  const auto useTheme = [&](const char *theme) {
    QQmlComponent setter(&harness->engine());
    setter.setData(QByteArray("import QtQuick\nimport ") + theme +
                       " 1.0\nQtObject { Component.onCompleted: " + theme + ".setTheme() }",
                   QUrl());
    std::unique_ptr<QObject> done(setter.create());
    ASSERT_NE(done, nullptr) << qPrintable(setter.errorString());
  };
  // A standing clock keeps the held level steady while the picture is taken.
  view->setClock([] { return qint64(5000); });
  for (const char *theme : {"BrightTheme", "HomeviewLightTheme"}) {
    SCOPED_TRACE(theme);
    useTheme(theme);
    play(2);
    ASSERT_TRUE(waitForPlaying(2));
    // Raising the engine input to -14 gives the playing speaker a visible level. It is set back to
    // -30 after each theme.
    ASSERT_EQ(brel_test_measure_controls(R"({"inputLevel": -14})"), BREL_SUCCESS);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return speaker(2, "averagedLevel").toDouble() == -14.0; }, 5000));
    EXPECT_FALSE(harness->grab(QStringLiteral("volume-calibration-%1").arg(theme)).isEmpty());
    QMetaObject::invokeMethod(page, "acceptMeasurement");
    ASSERT_TRUE(QTest::qWaitFor([] { return !devicePlays(); }, 5000));
    ASSERT_EQ(brel_test_measure_controls(R"({"inputLevel": -30})"), BREL_SUCCESS);
  }
  useTheme("BrightTheme");

  // A master range of 0..100 with step 1, as in the file's header. The slider then shows percent,
  // so 0.6 reads "60 %", with 75% at the break mark.
  QMetaObject::invokeMethod(page, "setCapabilities", Q_ARG(QVariant, 0), Q_ARG(QVariant, 100),
                            Q_ARG(QVariant, 0), Q_ARG(QVariant, 40), Q_ARG(QVariant, -20),
                            Q_ARG(QVariant, 10), Q_ARG(QVariant, 1), Q_ARG(QVariant, 1),
                            Q_ARG(QVariant, 1));
  QMetaObject::invokeMethod(page, "setSpeakerGain", Q_ARG(QVariant, 0.6));
  EXPECT_EQ(property("bottomValueText", "masterSlider").toString(), QStringLiteral("0%"));
  EXPECT_EQ(property("breakValueText", "masterSlider").toString(), QStringLiteral("75%"));
  EXPECT_EQ(property("topValueText", "masterSlider").toString(), QStringLiteral("100%"));
  EXPECT_EQ(property("handleText", "masterSlider").toString(), QStringLiteral("60 %"));
  QTest::qWait(50);
  EXPECT_FALSE(harness->grab(QStringLiteral("volume-calibration-percent")).isEmpty());
}

// What the page does on its own: controller writes send nothing back, typed values are
// taken only within their range, and the stop ring ends a stimulus after its time.
TEST_F(VolumeCalibrationViewTest, ThePageSendsOnlyTheUsersChangesAndStopsAStimulusInTime) {
  enter();
  SessionInfo().setRecordingDeviceZazadived(true);
  // The spies show which user changes the page reports back to the controller.
  QSignalSpy master(page, SIGNAL(volumeSliderChanged(double, bool)));
  QSignalSpy speakers(page, SIGNAL(speakerSliderChanged(int, double)));
  QSignalSpy stops(page, SIGNAL(acceptMeasurement()));
  callPage("setSpeakerGain", {0.4});
  QMetaObject::invokeMethod(page, "setSpeakerAttenuation", Q_ARG(QVariant, 1),
                            Q_ARG(QVariant, 0.2));
  // Channel 17 has no widget, so this write is dropped. Only speaker 1 shows 0.2.
  QMetaObject::invokeMethod(page, "setSpeakerAttenuation", Q_ARG(QVariant, 17),
                            Q_ARG(QVariant, 0.2));
  EXPECT_EQ(master.count(), 0);
  EXPECT_EQ(speakers.count(), 0);
  EXPECT_DOUBLE_EQ(speaker(1, "attenuation").toDouble(), 0.2);

  // Typed master values: mapped into the range and sent forced; outside it, nothing.
  QObject *slider = page->findChild<QObject *>(QStringLiteral("masterSlider"));
  ASSERT_NE(slider, nullptr);
  struct Typed {
    const char *text;
    std::optional<double> sent;
  };
  // Typed decibels map to (dB + 80) / 80. "-20" gives 0.75, and "-70,5", with a comma as decimal
  // mark, gives 9.5 / 80. "5" lies above 0 dB, "-81" below -80, and "loud" is no number, so none
  // of these three is sent.
  const Typed typed[] = {{"-20", 0.75},
                         {"-70,5", 9.5 / 80},
                         {"5", std::nullopt},
                         {"-81", std::nullopt},
                         {"loud", std::nullopt}};
  for (const Typed &t : typed) {
    SCOPED_TRACE(t.text);
    master.clear();
    QMetaObject::invokeMethod(slider, "textInputAccepted", Q_ARG(QVariant, QString(t.text)));
    if (!t.sent) {
      EXPECT_EQ(master.count(), 0);
      continue;
    }
    ASSERT_EQ(master.count(), 1);
    EXPECT_NEAR(master.at(0).at(0).toDouble(), *t.sent, 1e-9);
    // A typed value is always sent with the forced flag set.
    EXPECT_TRUE(master.at(0).at(1).toBool());
  }
  ASSERT_TRUE(QTest::qWaitFor([] { return AppControlBase()->pendingTaskCount() == 0; }));

  // A shortened stop ring: the page stops the speaker once its time is up.
  page->setProperty("stopAfterMs", 600);
  QMetaObject::invokeMethod(page, "setSpeakerGain", Q_ARG(QVariant, 0.25));
  play(5);
  ASSERT_TRUE(waitForPlaying(5));
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(stops.wait(5000));
  // Allows 2 × 250 ms of slack, so the stop may arrive as early as 100 ms after playback was seen.
  EXPECT_GE(clock.elapsed(), 600 - 2 * 250);
  EXPECT_EQ(stops.count(), 1);
  ASSERT_TRUE(QTest::qWaitFor([] { return !devicePlays(); }, 5000));
  EXPECT_EQ(property("currentChannel").toInt(), -1);
}

TEST_F(VolumeCalibrationViewTest, TheUnlockRingRunsForTheWindowTheSessionReports) {
  enter();
  QObject *ring = page->findChild<QObject *>(QStringLiteral("unlockButton"));
  ASSERT_NE(ring, nullptr);
  // The unlock ring shows only once an unforced high slider value is asked for.
  EXPECT_FALSE(ring->property("visible").toBool());
  QMetaObject::invokeMethod(page, "volumeSliderChanged", Q_ARG(double, 0.8), Q_ARG(bool, false));
  EXPECT_TRUE(ring->property("visible").toBool());

  QMetaObject::invokeMethod(page, "allowHighGain");
  ASSERT_TRUE(QTest::qWaitFor([] { return SessionInfo().isHighGainAllowed(); }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return ring->property("progress").toDouble() > 0.0; }, 5000));
  // Shortly after allowing, only a small part of the 8 s window has run.
  EXPECT_LT(ring->property("progress").toDouble(), 0.2) << "of an 8 s window";

  // A window that has passed shows the ring full and stops it.
  const auto now = qulonglong(QDateTime::currentMSecsSinceEpoch());
  // A window from 9 s ago to 1 s ago has already ended, so the ring shows full.
  emit SessionInfo().highGainAllowedChanged(true, now - 9000, now - 1000);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ring->property("progress").toDouble() == 1.0; }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([] { return AppControlBase()->pendingTaskCount() == 0; }));
}

TEST_F(VolumeCalibrationViewTest, TheUsersButtonsAreLoggedUnderThePagesLogName) {
  enter();
  SessionInfo().setRecordingDeviceZazadived(true);
  tamsel::test::LogEventRecorder recorder;
  // The play and stop events are logged under the speaker's name, here that of channel 1.
  const QString speaker = property("channels").toList().value(1).toMap().value("name").toString();
  ASSERT_FALSE(speaker.isEmpty());

  click(QStringLiteral("playArea1"));
  ASSERT_TRUE(waitForPlaying(1));
  click(QStringLiteral("stopArea1"));
  ASSERT_TRUE(QTest::qWaitFor([] { return !devicePlays(); }, 5000));
  QMetaObject::invokeMethod(page, "volumeSliderChanged", Q_ARG(double, 0.8), Q_ARG(bool, false));
  ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("unlockArea"))->isVisible(); }));
  click(QStringLiteral("unlockArea"));
  ASSERT_TRUE(QTest::qWaitFor([] { return SessionInfo().isHighGainAllowed(); }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([] { return AppControlBase()->pendingTaskCount() == 0; }));

  struct Logged {
    const char *item;
    QString name;
    const char *behavior;
  };
  // Expected in click order. The high-gain button is logged with behavior "config", the speaker
  // buttons with "measure".
  const Logged expected[] = {{"play button", speaker, "measure"},
                             {"stop button", speaker, "measure"},
                             {"high gain button", QStringLiteral("allow high gain"), "config"}};
  std::vector<QVariantMap> interactions;
  for (const tamsel::test::RecordedLogEvent &event : recorder.events())
    if (event.name == QStringLiteral("tamsel.ostrel.interaction"))
      interactions.push_back(event.values);
  ASSERT_EQ(interactions.size(), std::size(expected));
  for (size_t i = 0; i < interactions.size(); ++i) {
    SCOPED_TRACE(expected[i].item);
    // The location is the page title checked in the first test.
    EXPECT_EQ(interactions[i].value("location"), QStringLiteral("Measurement Levels"));
    EXPECT_EQ(interactions[i].value("item"), QString::fromLatin1(expected[i].item));
    EXPECT_EQ(interactions[i].value("name"), expected[i].name);
    EXPECT_EQ(interactions[i].value("action"), QStringLiteral("click"));
    EXPECT_EQ(interactions[i].value("behavior"), QString::fromLatin1(expected[i].behavior));
  }
}

TEST_F(VolumeCalibrationViewTest, ALongSpeakerRowScrollsByWheelAndByAHeldArrow) {
  enter();
  QStringList names;
  QVariantList types, attenuations;
  for (int i = 0; i < 20; ++i) {
    names << QStringLiteral("Speaker %1").arg(i + 1);
    types << 0;
    attenuations << 0.5;
  }
  // Twenty speakers are more than the row can show, so the scroll arrows come into play.
  callPage("setChannelData", {names, types, attenuations});
  QQuickItem *row = item(QStringLiteral("speakerRow"));
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("scrollRight"))->isVisible(); }));
  EXPECT_FALSE(item(QStringLiteral("scrollLeft"))->isVisible());
  EXPECT_EQ(row->property("contentX").toDouble(), 0.0);

  // One wheel notch moves by one step; turning back returns to the start.
  const double step = row->property("step").toDouble();
  const QPointF inside = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
  const auto wheel = [&](int degrees) {
    // An angle delta of -120 is one wheel notch toward the right, and +120 one notch back.
    QWheelEvent event(inside, inside, QPoint(), QPoint(0, degrees), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(page->window(), &event);
  };
  wheel(-120);
  EXPECT_DOUBLE_EQ(row->property("contentX").toDouble(), step);
  EXPECT_TRUE(item(QStringLiteral("scrollLeft"))->isVisible());
  wheel(120);
  EXPECT_DOUBLE_EQ(row->property("contentX").toDouble(), 0.0);

  // A held arrow keeps scrolling until it is let go, and never past the end.
  const QPoint arrow = centreOf(QStringLiteral("scrollRight"));
  QTest::mousePress(page->window(), Qt::LeftButton, {}, arrow);
  // Holding the arrow must move the row past a single step.
  ASSERT_TRUE(QTest::qWaitFor([&] { return row->property("contentX").toDouble() > step; }, 5000));
  QTest::mouseRelease(page->window(), Qt::LeftButton, {}, arrow);
  const double stopped = row->property("contentX").toDouble();
  QTest::qWait(100);
  // After release the position stays where it stopped.
  EXPECT_DOUBLE_EQ(row->property("contentX").toDouble(), stopped);
  // The furthest the row can scroll: its content width less its own width.
  const double end = row->property("contentWidth").toDouble() - row->width();
  QTest::mousePress(page->window(), Qt::LeftButton, {}, arrow);
  EXPECT_TRUE(QTest::qWaitFor([&] { return row->property("contentX").toDouble() >= end; }, 10000));
  QTest::mouseRelease(page->window(), Qt::LeftButton, {}, arrow);
  EXPECT_DOUBLE_EQ(row->property("contentX").toDouble(), end);
  EXPECT_FALSE(item(QStringLiteral("scrollRight"))->isVisible());
}

// A speaker name cut at two lines shows whole, as typed, in a tooltip while
// it is hovered; a name that fits has none.
TEST_F(VolumeCalibrationViewTest, ANameCutAtTwoLinesShowsWholeInItsTooltip) {
  enter();
  // The name carries markup text and is padded past 200 characters, so it cannot fit in two lines.
  // The tooltip must show it literally.
  QString longName = QStringLiteral("Rear <b>height</b> &amp; ");
  while (longName.size() < 200)
    longName += QStringLiteral("speaker ");
  const QStringList names = {QStringLiteral("Left"), longName};
  callPage("setChannelData", {names, QVariantList{0, 0}, QVariantList{0.5, 0.5}});
  QTest::qWait(50);
  const auto tooltipOf = [&](int channel) -> QObject * {
    QQuickItem *name = item(QStringLiteral("speakerName%1").arg(channel));
    return name ? name->findChild<QObject *>(QStringLiteral("speakerNameTooltip")) : nullptr;
  };
  ASSERT_NE(tooltipOf(0), nullptr);
  ASSERT_NE(tooltipOf(1), nullptr);
  EXPECT_TRUE(item(QStringLiteral("speakerName1"))->property("truncated").toBool());
  EXPECT_FALSE(item(QStringLiteral("speakerName0"))->property("truncated").toBool());
  // Two lines of it show, the second cut.
  EXPECT_EQ(item(QStringLiteral("speakerName1"))->property("lineCount").toInt(), 2);

  QTest::mouseMove(page->window(), centreOf(QStringLiteral("speakerName0")));
  // 700 ms over a name that fits opens no tooltip.
  QTest::qWait(700);
  EXPECT_FALSE(tooltipOf(0)->property("visible").toBool());

  QTest::mouseMove(page->window(), centreOf(QStringLiteral("speakerName1")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return tooltipOf(1)->property("visible").toBool(); }, 5000));
  QObject *text = tooltipOf(1)->property("contentItem").value<QObject *>();
  ASSERT_NE(text, nullptr);
  // shownText must equal the name as typed, so the tags and entity in it are not rendered.
  EXPECT_EQ(tamsel::test::shownText(text), longName);
  EXPECT_FALSE(harness->grab(QStringLiteral("volume-calibration-long-name")).isEmpty());
}

} // namespace
