/*
 * Loads a page's QML file into an offscreen window, attaches an optional controller, and checks by
 * reflection that the names a controller reaches on a page exist. Each harness owns its own QML
 * engine, while all live harnesses share one warning list guarded by a mutex. That list is filled
 * by a process-wide message handler, installed by the first harness, and by each engine's warnings
 * signal. The destructor tears down the page, the window and the engine in that order. Then the
 * last harness restores the earlier handler, and every warning not taken through takeWarnings
 * fails the running test.
 */
#include "PageHarness.h"

#include "Artefacts.h"
#include "QmlTestSupport.h"
#include "framework/PresenterDesktop.h"

#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <cstdio>
#include <mutex>

namespace tamsel::test {

namespace {

QString describe(const PageName &name) {
  // The array's order follows PageName::Kind (Function, Property, Signal), so the cast enum
  // indexes it; for example, a function "open" with 2 arguments reads "function open taking 2
  // argument(s)".
  static const char *const kinds[] = {"function", "property", "signal"};
  QString text =
      QStringLiteral("%1 %2").arg(QLatin1String(kinds[static_cast<int>(name.kind)]), name.name);
  if (name.kind == PageName::Kind::Function && name.arguments >= 0)
    text += QStringLiteral(" taking %1 argument(s)").arg(name.arguments);
  return text;
}

// Only plain methods and slots count, which is how QML functions show up on an item's meta-object;
// a negative argument count accepts any overload of that name.
bool hasFunction(const QMetaObject &meta, const PageName &name) {
  for (int i = 0; i < meta.methodCount(); ++i) {
    const QMetaMethod method = meta.method(i);
    if (method.methodType() != QMetaMethod::Method && method.methodType() != QMetaMethod::Slot)
      continue;
    if (QString::fromLatin1(method.name()) == name.name &&
        (name.arguments < 0 || method.parameterCount() == name.arguments))
      return true;
  }
  return false;
}

bool hasSignal(const QMetaObject &meta, const QString &signature) {
  // A signature with a parenthesis must match one signal exactly after normalisation, as
  // "linePicked(QString)" does; a bare name matches a signal of that name whatever its parameters.
  if (signature.contains(QLatin1Char('(')))
    return meta.indexOfSignal(QMetaObject::normalizedSignature(qPrintable(signature))) >= 0;
  for (int i = 0; i < meta.methodCount(); ++i) {
    const QMetaMethod method = meta.method(i);
    if (method.methodType() == QMetaMethod::Signal &&
        QString::fromLatin1(method.name()) == signature)
      return true;
  }
  return false;
}

// The QML warnings of the harnesses alive now: binding and type errors the
// engines report, and console warnings. Harnesses nest (a test may open a
// second page): only the outermost one installs and restores the handler, so
// it never ends up chained to itself.
struct WarningWatch {
  // Guards warnings, since the message handler may run on whichever thread logs.
  std::mutex mutex;
  QStringList warnings;
  QtMessageHandler previous = nullptr;
  // Live harnesses; only the change from 0 to 1 installs the handler, and only the change back to
  // 0 restores it.
  int harnesses = 0;
};
// Set by every harness to the constructor's static and never cleared, so the handler and
// noteWarning find it for the rest of the process.
WarningWatch *watch = nullptr;

void noteWarning(const QString &text) {
  std::lock_guard lock(watch->mutex);
  watch->warnings.append(text);
}

// Only warnings and criticals of the "qml" and "js" categories are recorded, but every message is
// still passed on to the earlier handler, so the usual output is unchanged.
void watchConsole(QtMsgType type, const QMessageLogContext &context, const QString &message) {
  const bool fromScript = context.category != nullptr && (qstrcmp(context.category, "qml") == 0 ||
                                                          qstrcmp(context.category, "js") == 0);
  if (fromScript && (type == QtWarningMsg || type == QtCriticalMsg))
    noteWarning(message);
  watch->previous(type, context, message);
}

} // namespace

// Depth-first and pre-order: a child's own name is checked before its descendants, and an earlier
// sibling's whole subtree before a later sibling.
QQuickItem *findVisualChild(QQuickItem *parent, const QString &objectName) {
  for (QQuickItem *child : parent->childItems()) {
    if (child->objectName() == objectName)
      return child;
    if (QQuickItem *found = findVisualChild(child, objectName))
      return found;
  }
  return nullptr;
}

QStringList missingPageNames(const QObject *page, const std::vector<PageName> &names) {
  QStringList missing;
  // A null page yields one entry instead of an empty list, so a caller that checks for emptiness
  // still fails.
  if (page == nullptr) {
    missing.append(QStringLiteral("no page"));
    return missing;
  }
  for (const PageName &name : names) {
    const QObject *holder = page;
    QString where = QStringLiteral("the page");
    if (!name.objectName.isEmpty()) {
      holder = page->findChild<QObject *>(name.objectName);
      where = QStringLiteral("\"%1\"").arg(name.objectName);
      // When the holder is absent, the name itself is not looked up; the line names the missing
      // object instead.
      if (holder == nullptr) {
        missing.append(
            QStringLiteral("%1: no object named %2 on the page").arg(describe(name), where));
        continue;
      }
    }
    const QMetaObject &meta = *holder->metaObject();
    bool present = false;
    switch (name.kind) {
    case PageName::Kind::Function:
      present = hasFunction(meta, name);
      break;
    case PageName::Kind::Property:
      // This matches by exact name only; the property's type is not checked.
      present = meta.indexOfProperty(qPrintable(name.name)) >= 0;
      break;
    case PageName::Kind::Signal:
      present = hasSignal(meta, name.name);
      break;
    }
    if (!present)
      missing.append(QStringLiteral("%1: missing on %2").arg(describe(name), where));
  }
  return missing;
}

PageHarness::PageHarness() : engine_(std::make_unique<QQmlEngine>()) {
  // Must come before the process's first window; later calls change nothing.
  static const bool softwareScene = [] {
    // If a window already exists when the first harness is built, the graphics API is left as it
    // is and the scene may not be software-rendered.
    if (!QGuiApplication::allWindows().isEmpty())
      return false;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return true;
  }();
  (void)softwareScene;
  registerProgramQml();
  prepareQmlEngine(*engine_);

  static WarningWatch theWatch;
  watch = &theWatch;
  // Only the first of the nested harnesses clears earlier warnings and keeps the replaced handler
  // for the destructor.
  if (watch->harnesses++ == 0) {
    {
      std::lock_guard lock(watch->mutex);
      watch->warnings.clear();
    }
    watch->previous = qInstallMessageHandler(watchConsole);
  }
  // Engine warnings are printed and recorded by the lambda instead, so each appears once on stderr
  // and counts as a failure.
  engine_->setOutputWarningsToStandardError(false);
  QObject::connect(engine_.get(), &QQmlEngine::warnings, [](const QList<QQmlError> &errors) {
    for (const QQmlError &error : errors) {
      std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
      noteWarning(error.toString());
    }
  });

  QQmlComponent component(engine_.get());
  component.setData("import TamselTest 1.0\nTestMainWindow {}", QUrl());
  window_ = qobject_cast<QQuickWindow *>(component.create());
  if (window_ == nullptr) {
    ADD_FAILURE() << "no test main window: " << qPrintable(component.errorString());
    return;
  }
  window_->resize(windowSize);
  // A window that is never exposed is recorded as a failure but kept, so later loads still
  // proceed.
  if (!QTest::qWaitForWindowExposed(window_))
    ADD_FAILURE() << "the test main window was never shown";
}

// The page and window go before the engine that created them; a QPointer already cleared makes the
// delete a no-op.
PageHarness::~PageHarness() {
  delete page_;
  delete window_;
  engine_.reset();
  // The engine is reset before this, so warnings it raised while being destroyed are still
  // reported below.
  if (--watch->harnesses == 0)
    qInstallMessageHandler(watch->previous);
  for (const QString &warning : takeWarnings())
    ADD_FAILURE() << "QML warning: " << qPrintable(warning);
}

QQuickItem *PageHarness::load(const QUrl &file, PresenterDesktop *controller) {
  // The old page is deleted even when this load fails, so page() is null after any failed load.
  errors_.clear();
  delete page_;
  if (window_ == nullptr) {
    errors_ = QStringLiteral("no window");
    return nullptr;
  }
  QQmlComponent component(engine_.get(), file);
  if (!component.isReady()) {
    errors_ = component.errorString();
    return nullptr;
  }
  // Splitting creation lets the item get C++ ownership and its place under the window's content
  // item before completion runs its bindings.
  QObject *object = component.beginCreate(engine_->rootContext());
  auto *item = qobject_cast<QQuickItem *>(object);
  if (item == nullptr) {
    errors_ = object == nullptr ? component.errorString()
                                : QStringLiteral("%1 is not an item").arg(file.toString());
    // The component needs beginCreate paired with completeCreate even for an object that is thrown
    // away.
    component.completeCreate();
    delete object;
    return nullptr;
  }
  // This keeps the JavaScript garbage collector from deleting the page that page_ and the next
  // load delete.
  QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
  item->setParentItem(window_->contentItem());
  component.completeCreate();
  // A size of zero or less means the file set none; in the 1600×900 window, a page without a width
  // gets 1600.
  if (item->width() <= 0)
    item->setWidth(window_->width());
  if (item->height() <= 0)
    item->setHeight(window_->height());
  page_ = item;
  if (controller != nullptr)
    controller->attachPage(item);
  // What the page and the controller queued, drawn once.
  QCoreApplication::processEvents();
  window_->update();
  QCoreApplication::processEvents();
  return item;
}

QStringList PageHarness::takeWarnings() {
  // The list is shared, so this also takes warnings raised by other live harnesses, which then
  // fail no one.
  std::lock_guard lock(watch->mutex);
  QStringList taken;
  taken.swap(watch->warnings);
  return taken;
}

QString PageHarness::grab(const QString &name) const {
  return grabToArtefact(window_, name);
}

} // namespace tamsel::test
