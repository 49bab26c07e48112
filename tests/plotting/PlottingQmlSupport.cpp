// The QML singleton PlottingTest of the plotting QML tests: the messages QML
// logs while a test listens (debug lines included, which
// TestCase.ignoreWarning cannot see), and device icons served to the test's
// engine.
#include "Startup.h"
#include "core/app/AdjustImage.h"
#include "core/app/IconImageProvider.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QObject>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QStringList>

#include <mutex>
#include <utility>

namespace {

std::mutex mutex;
QStringList recorded;
QtMessageHandler previous = nullptr;
bool listening = false;

// Every message still reaches the handler before, so that warnings keep
// failing the test.
void record(QtMsgType type, const QMessageLogContext &context, const QString &message) {
  {
    std::lock_guard lock(mutex);
    if (listening)
      recorded.append(message);
  }
  if (previous != nullptr)
    previous(type, context, message);
}

// The program's provider belongs to the controller's engine; the test's
// engine reaches it through this one.
class DeviceIconsForTest : public QQuickImageProvider {
public:
  DeviceIconsForTest() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override {
    return IconImageProvider::instance()->requestImage(id, size, requestedSize);
  }
};

QByteArray pngOf(const QImage &image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// An icon as a device might advertise it: a speaker drawn on a disc.
upnp::IconData advertisedIcon() {
  QImage image(120, 120, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x3d, 0x9b, 0xd6));
  painter.drawEllipse(QRectF(4, 4, 112, 112));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(QRectF(38, 22, 44, 76), 8, 8);
  painter.setBrush(QColor(0x3d, 0x9b, 0xd6));
  painter.drawEllipse(QRectF(46, 52, 28, 28));
  painter.drawEllipse(QRectF(54, 30, 12, 12));
  painter.end();
  return {120, 120, pngOf(image), "PNG"};
}

class PlottingTest : public QObject {
  Q_OBJECT
public:
  explicit PlottingTest(QQmlEngine *engine) : engine_(engine) {}

  // Starts recording messages afresh.
  Q_INVOKABLE void listen() {
    std::lock_guard lock(mutex);
    recorded.clear();
    listening = true;
    const QtMessageHandler current = qInstallMessageHandler(record);
    if (current != record)
      previous = current;
  }
  // What was logged since listen; stops recording.
  Q_INVOKABLE QStringList take() {
    std::lock_guard lock(mutex);
    listening = false;
    return std::exchange(recorded, {});
  }

  // "image://deviceIcons/" for this engine, with three devices: "uuid:png"
  // advertises a PNG, "uuid:lectar" is of a brand with a logo, "uuid:plain"
  // has no icons.
  Q_INVOKABLE bool serveDeviceIcons() {
    if (!registerExternalResource(QStringLiteral("assets.rcc")))
      return false;
    if (engine_->imageProvider(QLatin1String(IconImageProvider::providerName)) == nullptr)
      engine_->addImageProvider(QLatin1String(IconImageProvider::providerName),
                                new DeviceIconsForTest);
    IconImageProvider *icons = IconImageProvider::instance();
    icons->setDeviceIcons(QStringLiteral("uuid:png"), {advertisedIcon()}, QStringLiteral("Maker"));
    icons->setDeviceIcons(QStringLiteral("uuid:lectar"), {advertisedIcon()},
                          QStringLiteral("LECTAR"));
    icons->setDeviceIcons(QStringLiteral("uuid:plain"), {}, QStringLiteral("Maker"));
    // The program's recolouring provider tints the default icon.
    registerAdjustImageProvider(engine_);
    return true;
  }

private:
  QQmlEngine *engine_;
};

void registerPlottingTest() {
  qmlRegisterSingletonType<PlottingTest>(
      "PlottingTest", 1, 0, "PlottingTest",
      [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new PlottingTest(engine); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerPlottingTest)

#include "PlottingQmlSupport.moc"
