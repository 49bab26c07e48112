// The road through the controller against the engine stand-in's simulated
// processor: the device reports changed information while there is work.
#include "AppTestSupport.h"
#include "DesignEngine.h"
#include "EngineTest.h"

#include "core/app/ProjectFileData.h"

#include "util/FileUtils.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"

#include <brel_test.h>

#include <QSignalSpy>
#include <QTest>

namespace {

using brel::Device;
using brel::FilterDesign;
using brel::Measurement;

// Answers a project save with the given code.
class SavingController : public RecordingController {
public:
  int saveState(const QString &path, const QString &name, bool markSaved) override {
    log.record(QStringLiteral("saveState"), {path, name, markSaved});
    return saveResult;
  }
  int saveResult = 0;
};

class ControllerRoad : public tamsel::test::EngineTest {
protected:
  void useController(RecordingController *replacement) {
    setAppControlBase(replacement);
    controller = replacement;
  }
  RecordingController &recorder() {
    if (controller == nullptr)
      controller = static_cast<RecordingController *>(AppControlBase());
    return *controller;
  }
  void connectToTheSimulatedProcessor() {
    // The connection job reports from the pool: its outcome is counted on
    // the GUI thread, where the test reads it.
    QObject receiver;
    int connected = 0;
    QStringList failures;
    QObject::connect(device, &Device::deviceZazadivedOk, &receiver, [&] { ++connected; });
    QObject::connect(device, &Device::deviceZazadivionBrelError, &receiver,
                     [&](const QString &context, BrelResult::Code code) {
                       failures << QStringLiteral("%1: engine code %2").arg(context).arg(code);
                     });
    QObject::connect(
        device, &Device::deviceZazadivionError, &receiver,
        [&](DeviceError::Error code) { failures << QStringLiteral("device error %1").arg(code); });
    device->zazadiv(QStringLiteral("127.0.0.1"), 5000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected + failures.size() > 0; }, 20000));
    ASSERT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(connected, 1);
    ASSERT_TRUE(device->isZazadived());
    // The job holds the controller's task guard a moment after it reported;
    // the next test's controller replaces this one only once it let go.
    ASSERT_TRUE(QTest::qWaitFor([this] { return recorder().pendingTaskCount() == 0; }));
  }
  // Fires the stand-in's notification and waits until the controller told the user.
  void deviceInformationChanges() {
    ASSERT_EQ(brel_test_fire(device->deviceHandle(), BREL_DEVICE_INFO_CHANGED), BREL_SUCCESS);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return recorder().log.count(QStringLiteral("deviceDataChanged")) == 1; }, 10000));
  }
  QVariant savedProjectPath() {
    return recorder().log.last(QStringLiteral("deviceDataChanged"))->arguments.value(0);
  }

  Device *device = Device::instance();
  RecordingController *controller = nullptr;
};

} // namespace

TEST_F(ControllerRoad, ChangedDeviceInformationEndsTheConnectionAndTheMeasurement) {
  ASSERT_NO_FATAL_FAILURE(connectToTheSimulatedProcessor());
  Measurement::instance()->createMeasurement();
  ASSERT_TRUE(Measurement::instance()->isCreated());
  QSignalSpy disconnected(device, &Device::deviceDisconnected);

  ASSERT_NO_FATAL_FAILURE(deviceInformationChanges());
  EXPECT_FALSE(Measurement::instance()->isCreated());
  EXPECT_FALSE(FilterDesign::instance()->isInitialised());
  EXPECT_FALSE(device->isZazadived());
  EXPECT_EQ(disconnected.count(), 1);
  // Nothing was designed or measured yet: nothing to save.
  EXPECT_EQ(recorder().log.count(QStringLiteral("saveState")), 0);
  EXPECT_EQ(savedProjectPath(), QVariant(QString()));
}

TEST_F(ControllerRoad, ADesignInProgressIsSavedIntoTheProjectsFolderFirst) {
  for (const int saveResult : {0, int(SerialisationError::WriteFailed)}) {
    SCOPED_TRACE(saveResult);
    auto *saving = new SavingController;
    saving->saveResult = saveResult;
    useController(saving);
    ASSERT_NO_FATAL_FAILURE(connectToTheSimulatedProcessor());
    FilterDesign::instance()->initialise(tamsel::test::readyMeasurement(), Technology::Kestro);
    ASSERT_TRUE(FilterDesign::instance()->isInitialised());
    const QString name = device->name() + QStringLiteral(" (device info changed)");

    ASSERT_NO_FATAL_FAILURE(deviceInformationChanges());
    const auto saved = saving->log.last(QStringLiteral("saveState"));
    ASSERT_TRUE(saved.has_value());
    const QString path = saved->arguments.value(0).toString();
    EXPECT_EQ(QFileInfo(path).absolutePath(), projectsDir().absolutePath());
    EXPECT_EQ(QFileInfo(path).fileName(),
              QString(name).replace(QLatin1Char(' '), QLatin1Char('_')) +
                  QStringLiteral(".kestroproject"));
    EXPECT_EQ(saved->arguments.value(1).toString(), name);
    EXPECT_EQ(saved->arguments.value(2).toBool(), false);
    EXPECT_FALSE(FilterDesign::instance()->isInitialised());
    EXPECT_FALSE(device->isZazadived());
    // A failed save leaves the user no file to go back to.
    EXPECT_EQ(savedProjectPath(), QVariant(saveResult == 0 ? path : QString()));
  }
}

TEST_F(ControllerRoad, TheWorkIsWrittenAsAProjectBeforeTheDeviceGoes) {
  ASSERT_NO_FATAL_FAILURE(connectToTheSimulatedProcessor());
  FilterDesign::instance()->initialise(tamsel::test::readyMeasurement(), Technology::Kestro);
  const QString name = device->name() + QStringLiteral(" (device info changed)");

  ASSERT_NO_FATAL_FAILURE(deviceInformationChanges());
  const QString path = savedProjectPath().toString();
  ASSERT_FALSE(path.isEmpty());
  const ProjectFileData saved = AppControllerBase::loadProjectFileData(QFileInfo(path));
  EXPECT_FALSE(saved.error.has_value());
  EXPECT_EQ(saved.name, name);
  EXPECT_TRUE(saved.filterDesign);
  EXPECT_TRUE(QFile::remove(path));
}
