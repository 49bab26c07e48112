// What the QML tests of the application area set up in the process-wide
// objects the catalogue reads: the connected device, the recording device
// and rooms of an account in the temporary home.
#include "Program.h"
#include "QmlTestSupport.h"
#include "core/account/AccountData.h"
#include "core/account/AccountRecords.h"
#include "core/app/MessageId.h"
#include "core/session/SessionInfoDesktop.h"
#include "fakes/FakeWrappers.h"
#include "plotting/CustomPlotItem.h"
#include "plotting/GraphHandle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QObject>
#include <QQmlEngine>
#include <QTranslator>
#include <QUrl>
#include <QUuid>

#include <utility>

struct AccountDataTestAccess {
  static void switchAccount(const QString &sessionUuid) {
    AccountData::instance()->switchAccount(sessionUuid);
  }
  static void setConnectingRoom(const QString &uuid) {
    AccountData::instance()->connectingRoomUuid_ = uuid;
    emit AccountData::instance()->connectingRoomUuidChanged();
  }
};

namespace {

// Messages held back from the test library between startCapture and
// stopCapture, so that expected errors can be read instead of failing.
QStringList capturedMessages;
QtMessageHandler handlerBeforeCapture = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &, const QString &message) {
  static const char *const levels[] = {"debug", "warning", "critical", "fatal", "info"};
  capturedMessages.append(QStringLiteral("%1: %2").arg(QLatin1String(levels[type]), message));
}

QTranslator &testTranslator() {
  static QTranslator translator;
  return translator;
}

class AppTestHooks : public QObject {
  Q_OBJECT
public:
  // As the controller switches language: the compiled file installed, then
  // the session's language code; the caller refreshes the texts.
  Q_INVOKABLE bool installTranslation(const QString &baseName) {
    QCoreApplication::removeTranslator(&testTranslator());
    if (!testTranslator().load(QStringLiteral(":/assets/languages/") + baseName +
                               QStringLiteral(".qm")))
      return false;
    QCoreApplication::installTranslator(&testTranslator());
    SessionInfoDesktop::instance()->setLanguageCode(baseName.section(QLatin1Char('_'), 1));
    return true;
  }

  Q_INVOKABLE void removeTranslation() {
    QCoreApplication::removeTranslator(&testTranslator());
    SessionInfoDesktop::instance()->setLanguageCode(QStringLiteral("en"));
  }

  Q_INVOKABLE void connectDevice(const QString &name, const QString &manufacturer) {
    brel::DeviceTestAccess::Data data;
    data.name = name;
    data.manufacturer = manufacturer;
    brel::DeviceTestAccess::connect(std::move(data));
    SessionInfoDesktop::instance()->setDeviceName(name);
  }

  // A device of n speakers, each on its own input, as the session sees a new connection.
  Q_INVOKABLE void connectSpeakers(int n) {
    brel::DeviceTestAccess::setNumSpeakers(n);
    emit brel::Device::instance()->deviceZazadivedOk(DeviceZazadivionType::Zazadivion);
  }

  // An empty file in a folder of the test's home, as a file URL.
  Q_INVOKABLE QString makeFile(const QString &folder, const QString &name) {
    const QDir dir(QDir::home().filePath(folder));
    QDir().mkpath(dir.path());
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    return QString::fromUtf8(QUrl::fromLocalFile(file.fileName()).toEncoded());
  }

  // Curve data as a page controller hands it to a plot line.
  Q_INVOKABLE void setLineData(QObject *plot, const QString &name, const QVariantList &x,
                               const QVariantList &y) {
    auto *item = qobject_cast<CustomPlotItem *>(plot);
    if (item == nullptr)
      return;
    item->getGraphLine(name)->setData(tamsel::test::toDoubles(x), tamsel::test::toDoubles(y));
  }

  Q_INVOKABLE void disconnectDevice() {
    brel::DeviceTestAccess::disconnect();
    SessionInfoDesktop::instance()->setDeviceName(QString());
  }

  Q_INVOKABLE void setRecordingDevice(const QString &name, bool connected) {
    SessionInfoDesktop::instance()->setRecordingDevice(name);
    SessionInfoDesktop::instance()->setRecordingDeviceZazadived(connected);
  }

  Q_INVOKABLE QVariantList messageIds() const {
    QVariantList ids;
    const QMetaEnum keys = QMetaEnum::fromType<MessageId::Id>();
    for (int i = 0; i < keys.keyCount(); ++i)
      ids << keys.value(i);
    return ids;
  }

  // The program registers its fonts after the first frame; tests do it here.
  Q_INVOKABLE void registerShippedFonts() { registerFonts(QStringLiteral("Sans")); }

  Q_INVOKABLE void setHomeviewMode(bool active) {
    SessionInfoDesktop::instance()->setHomeviewModeActive(active);
  }

  // What the device announces when its data changed, so that QML bindings on
  // the Device singleton follow a connection made by connectDevice.
  Q_INVOKABLE void announceDeviceChange() { emit brel::Device::instance()->deviceInfoChanged(); }

  Q_INVOKABLE void setDeveloperAccess(bool access) {
    SessionInfoDesktop::instance()->setHasDebugDeveloperAccess(access);
  }

  Q_INVOKABLE void setHomeviewAvailable(bool available) {
    SessionInfoDesktop::instance()->setHomeviewAvailable(available);
  }

  // An empty path forgets the project.
  Q_INVOKABLE void setCurrentProject(const QString &path) {
    SessionInfoDesktop::instance()->setCurrentProject(path.isEmpty() ? QFileInfo()
                                                                     : QFileInfo(path));
  }

  Q_INVOKABLE void setRecalculatingForLoad(bool recalculating) {
    SessionInfoDesktop::instance()->setRecalculatingForLoad(recalculating);
  }

  // What the session announces when a device connection starts or ends.
  Q_INVOKABLE void announceConnectionChange() {
    emit SessionInfoDesktop::instance()->connectionChanged();
  }

  Q_INVOKABLE void setConnectingRoom(const QString &uuid) {
    AccountDataTestAccess::setConnectingRoom(uuid);
  }

  Q_INVOKABLE void startCapture() {
    capturedMessages.clear();
    if (handlerBeforeCapture == nullptr)
      handlerBeforeCapture = qInstallMessageHandler(captureMessage);
  }

  // Each message as "level: text", in order.
  Q_INVOKABLE QStringList stopCapture() {
    if (handlerBeforeCapture != nullptr)
      qInstallMessageHandler(handlerBeforeCapture);
    handlerBeforeCapture = nullptr;
    return std::exchange(capturedMessages, {});
  }

  // A room of a fresh account; its uuid.
  Q_INVOKABLE QString createRoom(const QString &name) {
    AccountDataTestAccess::switchAccount(QUuid::createUuid().toString(QUuid::WithoutBraces));
    RoomData *room = AccountData::instance()->createRoom(name);
    return room ? room->stringValue(accountDataEnums::RoomDataKey::uuid) : QString();
  }
};

void registerHooks() {
  qmlRegisterSingletonType<AppTestHooks>(
      "AppTestHooks", 1, 0, "AppTestHooks",
      [](QQmlEngine *, QJSEngine *) -> QObject * { return new AppTestHooks; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerHooks)

#include "QmlTestHooks.moc"
