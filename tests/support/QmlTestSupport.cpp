#include "QmlTestSupport.h"
#include "ShownText.h"

#include "core/app/AdjustImage.h"
#include "core/app/IconImageProvider.h"

#include "Artefacts.h"
#include "LogEventRecorder.h"
#include "Program.h"
#include "TemporaryHome.h"
#include "framework/AppControlDesktop.h"
#include "plotting/PlotItemTypes.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tamsel::test {

namespace {

QtMessageHandler chainedHandler = nullptr;

// Every warning fails the test function it occurs in (or the run, outside
// one), unless the test announced it with ignoreWarning: the test library
// swallows those before it looks for failing ones.
void failOnQmlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message) {
  // The test library hands messages it cannot log to the handler it replaced.
  thread_local bool inside = false;
  if (inside) {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    return;
  }
  inside = true;
  if (type == QtWarningMsg)
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
  chainedHandler(type, context, message);
  if (type == QtCriticalMsg)
    QTest::qFail(qPrintable(message), context.file, context.line);
  inside = false;
}

// The test library installs its message handler when the first test case
// starts logging, after the first file has loaded. Logging starts here
// instead, so that this handler sees every message of every file.
void watchWarnings(QQmlEngine *engine) {
  if (chainedHandler != nullptr)
    return;
  QQmlComponent starter(engine);
  starter.setData("import QtTest; TestResult {}", QUrl());
  const std::unique_ptr<QObject> result(starter.create());
  if (result)
    QMetaObject::invokeMethod(result.get(), "startLogging");
  chainedHandler = qInstallMessageHandler(failOnQmlWarnings);
}

} // namespace

QmlTestSetup::QmlTestSetup() {
  if (!useTemporaryHome()) {
    std::fputs("no temporary home folder\n", stderr);
    std::exit(2);
  }
  // Graphical effects need OpenGL: such tests run under Xvfb with a
  // software OpenGL (the XVFB option of tamsel_add_qml_test_program).
  if (qEnvironmentVariableIsSet("TAMSEL_QML_TEST_OPENGL")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
  } else {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }
}

void registerProgramQml() {
  static const bool registered = [] {
    registerQmlTypes();
    // Linked here, so that tests reach the item's own class.
    registerPlotItemTypes();
    registerQmlSingletons();
    qmlRegisterSingletonType<QmlTestHelpers>(
        "TestSupport", 1, 0, "TestSupport",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new QmlTestHelpers; });
    return true;
  }();
  (void)registered;
}

namespace {

// The program's device-icon provider belongs to the controller's engine; a
// test engine reaches it through this one.
class DeviceIconsForTests : public QQuickImageProvider {
public:
  DeviceIconsForTests() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override {
    return IconImageProvider::instance()->requestImage(id, size, requestedSize);
  }
};

} // namespace

QList<double> toDoubles(const QVariantList &values) {
  QList<double> numbers;
  numbers.reserve(values.size());
  for (const QVariant &value : values)
    numbers.append(value.toDouble());
  return numbers;
}

void prepareQmlEngine(QQmlEngine &engine) {
  engine.addImportPath(QStringLiteral(TAMSEL_TEST_SOURCE_DIR "/tests/support/qml"));
  // The program sets it from the system's theme; tests see the bright one.
  engine.rootContext()->setContextProperty(QStringLiteral("osTheme"), 2);
  // The program registers its recolouring provider with every engine it makes.
  registerAdjustImageProvider(&engine);
  engine.addImageProvider(QLatin1String(IconImageProvider::providerName), new DeviceIconsForTests);
}

void QmlTestSetup::applicationAvailable() {
  QCoreApplication::setApplicationName(QStringLiteral("TamselKestro"));
  registerProgramQml();
}

void QmlTestSetup::qmlEngineAvailable(QQmlEngine *engine) {
  watchWarnings(engine);
  prepareQmlEngine(*engine);
}

QString QmlTestHelpers::grabToArtefact(QObject *windowOrItem, const QString &name) {
  QQuickWindow *window = qobject_cast<QQuickWindow *>(windowOrItem);
  if (window == nullptr) {
    if (const auto *item = qobject_cast<QQuickItem *>(windowOrItem))
      window = item->window();
  }
  return tamsel::test::grabToArtefact(window, name);
}

QString QmlTestHelpers::artefactFolder() const {
  return tamsel::test::artefactFolder();
}

QVariantMap QmlTestHelpers::pixelsNear(const QString &picturePath, const QColor &colour,
                                       int tolerance) const {
  const QImage picture(picturePath);
  if (picture.isNull())
    return {{QStringLiteral("error"), QStringLiteral("no picture at ") + picturePath}};
  const PixelsNear found = tamsel::test::pixelsNear(picture, colour, tolerance);
  return {{QStringLiteral("count"), found.count},
          {QStringLiteral("x"), found.bounds.x()},
          {QStringLiteral("y"), found.bounds.y()},
          {QStringLiteral("width"), found.bounds.width()},
          {QStringLiteral("height"), found.bounds.height()}};
}

void QmlTestHelpers::registerShippedFonts() {
  registerFonts(QStringLiteral("Sans"));
}

bool QmlTestHelpers::openGLAvailable() const {
  if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
    return false;
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  return context.create() && context.makeCurrent(&surface);
}

QString QmlTestHelpers::shownText(QObject *textItem) const {
  return textItem == nullptr ? QString() : tamsel::test::shownText(textItem);
}

QStringList QmlTestHelpers::namesNotShownAsTyped(QQuickItem *root, const QStringList &names) const {
  return root == nullptr ? QStringList{QStringLiteral("no item")}
                         : tamsel::test::namesNotShownAsTyped(root, names);
}

namespace {
std::unique_ptr<LogEventRecorder> logEventRecorder;
}

void QmlTestHelpers::startRecordingLogEvents() {
  logEventRecorder.reset();
  logEventRecorder = std::make_unique<LogEventRecorder>();
}

QVariantList QmlTestHelpers::recordedLogEvents() const {
  QVariantList events;
  for (const RecordedLogEvent &event : LogEventRecorder::events())
    events << QVariantMap{{QStringLiteral("name"), event.name},
                          {QStringLiteral("values"), event.values}};
  return events;
}

void QmlTestHelpers::stopRecordingLogEvents() {
  logEventRecorder.reset();
}

} // namespace tamsel::test
