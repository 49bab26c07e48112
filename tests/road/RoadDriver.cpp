/*
 * Runs the program in this process and drives its main window from a script on the program's own
 * event-loop thread. run() starts a helper thread that waits for the application object and posts
 * the script to it. run() then blocks in runTamselKestro until the loop ends. Items are found by
 * walking the visible item tree of the window that has a currentPageId. Every wait goes through
 * waitFor, whose timeout calls fail: it keeps a last screenshot and copies of the logs, then
 * throws Failure. The script wrapper in run catches that Failure, stores its message and exits
 * with 1. beginStep times road steps, followEngineSteps pairs engine signals into timed steps, and
 * writeStepTimes writes both tables.
 */
#include "RoadDriver.h"

#include "Artefacts.h"
#include "PageHarness.h"
#include "Program.h"

#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"
#include "wrappers/export/BrelFilterExport.h"
#include "wrappers/measurement/Measurement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <iterator>
#include <thread>

namespace road {

namespace {

// The main window is the first top-level QQuickWindow with a currentPageId property. Before it
// exists, or after it closes, this returns null.
QQuickWindow *mainWindow() {
  for (QWindow *window : QGuiApplication::topLevelWindows())
    if (auto *quick = qobject_cast<QQuickWindow *>(window);
        quick && quick->property("currentPageId").isValid())
      return quick;
  return nullptr;
}

// Shown means visible, not fully transparent, and with non-zero width and height.
bool shown(const QQuickItem *item) {
  return item && item->isVisible() && item->opacity() > 0 && item->width() > 0 &&
         item->height() > 0;
}

// A depth-first search in child order that skips invisible subtrees. A match of zero size is not
// returned, but its children are still searched.
QQuickItem *findShown(QQuickItem *parent, const QString &objectName) {
  if (parent == nullptr)
    return nullptr;
  for (QQuickItem *child : parent->childItems()) {
    if (!child->isVisible())
      continue;
    if (child->objectName() == objectName && shown(child))
      return child;
    if (QQuickItem *found = findShown(child, objectName))
      return found;
  }
  return nullptr;
}

QQuickItem *findShownWithText(QQuickItem *parent, const QString &text) {
  if (parent == nullptr)
    return nullptr;
  for (QQuickItem *child : parent->childItems()) {
    if (!child->isVisible())
      continue;
    const QString shownText = child->property("text").toString();
    // Also matches a multi-line text by its first line. For example, "Save\nproject" matches
    // "Save".
    if ((shownText == text || shownText.startsWith(text + QLatin1Char('\n'))) && shown(child))
      return child;
    if (QQuickItem *found = findShownWithText(child, text))
      return found;
  }
  return nullptr;
}

// Runs the script once the event loop runs: start-up may process events
// before the loop starts, when an exit would be lost.
void runWhenLoopRuns(const std::function<void()> &script) {
  // A loop level above zero means the event loop is running. Until then, the check is retried
  // every 10 ms.
  if (QThread::currentThread()->loopLevel() > 0)
    script();
  else
    QTimer::singleShot(10, [script] { runWhenLoopRuns(script); });
}

} // namespace

Driver::Driver(bool pictures) : pictures_(pictures) {
  clock_.start();
}

int Driver::run(const QStringList &arguments, const std::function<void(Driver &)> &script) {
  // Lets the helper thread stop polling if the program returns without ever creating an
  // application.
  std::atomic<bool> done{false};
  // The application object exists only inside the program run.
  std::thread starter([&] {
    while (!done) {
      if (QCoreApplication *app = QCoreApplication::instance()) {
        // Queued, so the script runs on the application's thread and not on this helper thread.
        QMetaObject::invokeMethod(
            app,
            [this, &script] {
              runWhenLoopRuns([this, &script] {
                // Engine signals are connected before the script starts, so its first step's
                // timings are caught.
                followEngineSteps(QCoreApplication::instance());
                try {
                  script(*this);
                } catch (const Failure &failure) {
                  // Only a Failure is turned into exit code 1 here, with its message kept in
                  // failure_.
                  failure_ = QString::fromUtf8(failure.what());
                  QCoreApplication::exit(1);
                }
              });
            },
            Qt::QueuedConnection);
        // The script is posted once, and the helper thread then ends.
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  // The program name comes first, and storage keeps every argument's bytes alive through the run.
  // Two arguments give argc 3, with a null after the last pointer.
  QList<QByteArray> storage{QByteArrayLiteral("TamselKestro")};
  for (const QString &argument : arguments)
    storage.append(argument.toLocal8Bit());
  std::vector<char *> argv;
  for (QByteArray &entry : storage)
    argv.push_back(entry.data());
  argv.push_back(nullptr);
  const int result = runTamselKestro(int(storage.size()), argv.data());
  // Set after the run, so a helper still polling stops before the join.
  done = true;
  starter.join();
  return result;
}

QQuickWindow *Driver::window() const {
  QQuickWindow *found = mainWindow();
  if (found == nullptr)
    fail(QStringLiteral("there is no main window"));
  return found;
}

QQuickItem *Driver::page() const {
  return window()->property("currentPage").value<QQuickItem *>();
}

// Unlike window(), this does not fail without a window. That lets failure messages use it.
QString Driver::pageId() const {
  QQuickWindow *found = mainWindow();
  return found ? found->property("currentPageId").toString() : QString();
}

// The current page is searched first, so its item wins over a same-named one elsewhere in the
// window.
QQuickItem *Driver::find(const QString &objectName) const {
  QQuickWindow *found = mainWindow();
  if (found == nullptr)
    return nullptr;
  if (QQuickItem *onPage = findShown(page(), objectName))
    return onPage;
  return findShown(found->contentItem(), objectName);
}

QQuickItem *Driver::item(const QString &objectName, int timeoutMs) {
  QQuickItem *found = nullptr;
  // The condition stores its match, so the item found by the last successful poll is returned.
  waitFor([&] { return (found = find(objectName)) != nullptr; },
          QStringLiteral("the item \"%1\" on the page %2").arg(objectName, pageId()), timeoutMs);
  return found;
}

QQuickItem *Driver::itemWithText(const QString &text, int timeoutMs) {
  QQuickItem *found = nullptr;
  waitFor(
      [&] {
        QQuickWindow *shownWindow = mainWindow();
        return shownWindow &&
               (found = findShownWithText(shownWindow->contentItem(), text)) != nullptr;
      },
      QStringLiteral("an item with the text \"%1\" on the page %2").arg(text, pageId()), timeoutMs);
  return found;
}

// A container that is not shown gives null, because findShownWithText returns null for a null
// parent.
QQuickItem *Driver::findWithText(const QString &text, const QString &withinObjectName) const {
  return findShownWithText(find(withinObjectName), text);
}

// Fails at once for an item that is not shown. It then waits for the window's busy covers to go
// before moving and clicking at the item's centre.
void Driver::click(QQuickItem *target) {
  if (!shown(target))
    fail(QStringLiteral("an item to click is not shown"));
  // As a user waits for a busy cover (a save, a page's running job) to go.
  waitFor(
      [this] {
        QQuickWindow *shownWindow = mainWindow();
        return shownWindow && shownWindow->property("overlayType").toInt() == 0 &&
               !shownWindow->property("pageOverlayShown").toBool();
      },
      QStringLiteral("the window without a busy cover"));
  const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
  QTest::mouseMove(window(), centre.toPoint());
  QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
}

void Driver::typeText(QQuickItem *field, const QString &text) {
  click(field);
  waitFor([field] { return field->hasActiveFocus(); }, QStringLiteral("the text field's focus"));
  // Ctrl+A selects whatever the field holds, so the typed text replaces it.
  QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
  for (const QChar character : text)
    QTest::keyClick(window(), character.toLatin1());
}

void Driver::proceed(int timeoutMs) {
  QQuickItem *button = nullptr;
  waitFor(
      [&] {
        // Rereads the page and its proceedButton on each poll, and needs the button's "clickable"
        // as well as shown.
        QQuickItem *current = mainWindow() ? page() : nullptr;
        button = current ? current->property("proceedButton").value<QQuickItem *>() : nullptr;
        return shown(button) && button->property("clickable").toBool();
      },
      QStringLiteral("a proceed button that may be clicked on the page %1").arg(pageId()),
      timeoutMs);
  click(button);
}

void Driver::waitFor(const std::function<bool()> &condition, const QString &what, int timeoutMs) {
  // The message gives whole seconds by integer division. For example, 120000 ms gives "waited 120
  // s".
  if (!QTest::qWaitFor(condition, timeoutMs))
    fail(QStringLiteral("waited %1 s for %2").arg(timeoutMs / 1000).arg(what));
}

void Driver::waitForPage(const QString &pageId, int timeoutMs) {
  // this->pageId() is the getter, distinct from the parameter of the same name.
  waitFor([&] { return this->pageId() == pageId; },
          QStringLiteral("the page %1 (the page is %2)").arg(pageId, this->pageId()), timeoutMs);
  // Settled first, so a help panel opened with the page is already drawn when it is looked up.
  settle();
  // A page's help opens on its first visit, over the page: read, then closed
  // with the help button (notifications may cover the panel's own cross).
  if (QQuickItem *help = find(QStringLiteral("helpPanel"))) {
    click(item(QStringLiteral("helpButton")));
    waitFor([&] { return !help->isVisible(); },
            QStringLiteral("the help panel closed (help shown: %1)")
                .arg(window()->property("helpVisible").toBool()));
  }
}

void Driver::settle() {
  QQuickWindow *shownWindow = window();
  // Two frames: what a frame's bindings change is drawn by the next.
  for (int frame = 0; frame < 2; ++frame) {
    bool swapped = false;
    const auto connection = QObject::connect(shownWindow, &QQuickWindow::frameSwapped, shownWindow,
                                             [&] { swapped = true; });
    shownWindow->requestUpdate();
    shownWindow->update();
    const bool drawn = QTest::qWaitFor([&] { return swapped; }, 10000);
    QObject::disconnect(connection);
    if (!drawn)
      fail(QStringLiteral("the window drew no frame"));
  }
  // Page transitions and fades run on timers.
  QTest::qWait(400);
}

void Driver::picture(const QString &name) {
  settle();
  // Settles even when no picture is kept, so runs with and without pictures wait alike.
  if (pictures_ && !name.isEmpty() && tamsel::test::grabToArtefact(window(), name).isEmpty())
    fail(QStringLiteral("no picture %1").arg(name));
}

// Closes the open step with its duration. A step begun at 0 ms and followed at 3000 ms is recorded
// as 3000 ms.
void Driver::beginStep(const QString &name) {
  const qint64 now = clock_.elapsed();
  if (!currentStep_.isEmpty())
    roadSteps_.push_back({currentStep_, double(now - currentStepStart_)});
  currentStep_ = name;
  currentStepStart_ = now;
}

void Driver::finishSteps() {
  // An empty name records the last step without opening a new one.
  beginStep({});
  currentStep_.clear();
}

void Driver::writeStepTimes(const QString &name) const {
  QFile file(tamsel::test::artefactFolder() + QLatin1Char('/') + name + QStringLiteral(".txt"));
  // Writes nothing when the file cannot be opened, and gives no failure.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return;
  QString text = QStringLiteral("road step\tms\n");
  for (const RoadStep &step : roadSteps_)
    text += QStringLiteral("%1\t%2\n").arg(step.name).arg(step.ms, 0, 'f', 0);
  text += QStringLiteral("\nengine step\tms\n");
  for (const EngineStep &step : engineSteps_)
    text += QStringLiteral("%1\t%2\n").arg(step.name).arg(step.ms, 0, 'f', 0);
  file.write(text.toUtf8());
}

void Driver::engineStepStarts(const QString &name) {
  enginePending_.emplace_back(name, clock_.nsecsElapsed());
}

// The latest start of that name: a start without a completion (a job the
// page cancelled) must not stretch the next step.
void Driver::engineStepDone(const QString &name) {
  // Searches from the newest start of that name. std::next(pending).base() is the forward iterator
  // to the same element. A completion with no pending start is ignored.
  for (auto pending = enginePending_.rbegin(); pending != enginePending_.rend(); ++pending) {
    if (pending->first == name) {
      engineSteps_.push_back({name, double(clock_.nsecsElapsed() - pending->second) / 1e6});
      enginePending_.erase(std::next(pending).base());
      return;
    }
  }
}

void Driver::followEngineSteps(QObject *context) {
  const auto pair = [this, context](auto *sender, auto started, auto completed,
                                    const QString &name) {
    QObject::connect(sender, started, context, [this, name] { engineStepStarts(name); });
    QObject::connect(sender, completed, context, [this, name] { engineStepDone(name); });
  };
  // A "connection" has no start signal here. connectDevice records it.
  QObject::connect(brel::Device::instance(), &brel::Device::deviceZazadivedOk, context,
                   [this] { engineStepDone(QStringLiteral("connection")); });
  auto *measurement = brel::Measurement::instance();
  QObject::connect(measurement, &brel::Measurement::measurementStarted, context,
                   [this] { engineStepStarts(QStringLiteral("position")); });
  QObject::connect(measurement, &brel::Measurement::measurementCompletedOk, context,
                   [this] { engineStepDone(QStringLiteral("position")); });
  using Design = brel::FilterDesign;
  auto *design = Design::instance();
  pair(design, &Design::preprocessStarted, &Design::preprocessCompleted,
       QStringLiteral("design: preprocess"));
  pair(design, &Design::phaseCorrectionStarted, &Design::phaseCorrectionCompleted,
       QStringLiteral("design: phase correction"));
  pair(design, &Design::delayGainStarted, &Design::delayGainCompleted,
       QStringLiteral("design: delay and gain"));
  pair(design, &Design::designStarted, &Design::designCompleted, QStringLiteral("design: filters"));
  pair(design, &Design::bcInitializeStarted, &Design::bcInitializeCompleted,
       QStringLiteral("design: bass control start"));
  pair(design, &Design::bcOptimiseStarted, &Design::bcOptimiseCompleted,
       QStringLiteral("design: bass control"));
  using Export = brel::FilterExport;
  auto *exporter = Export::instance();
  pair(design, &Design::veltraOperationStarted, &Design::veltraOperationCompleted,
       QStringLiteral("design: multi-speaker step"));
  pair(exporter, &Export::postprocessStarted, &Export::postprocessCompleted,
       QStringLiteral("conversion"));
  pair(exporter, &Export::transmissionStarted, &Export::transmissionCompleted,
       QStringLiteral("transfer"));
}

// Keeps a screenshot when a window exists and copies each log from the Tamsel logs folder under
// the home directory. Old copies are removed first, because QFile::copy does not overwrite. It
// then throws, so no call after a fail runs.
void Driver::fail(const QString &why) const {
  if (QQuickWindow *shownWindow = mainWindow())
    tamsel::test::grabToArtefact(shownWindow, QStringLiteral("road-failure-last-screen"));
  const QDir logs(QDir::homePath() + QStringLiteral("/Tamsel/logs"));
  for (const QString &log : logs.entryList({QStringLiteral("*.log")}, QDir::Files)) {
    const QString copy = tamsel::test::artefactFolder() + QStringLiteral("/road-failure-") + log;
    QFile::remove(copy);
    QFile::copy(logs.filePath(log), copy);
  }
  throw Failure(why.toStdString());
}

} // namespace road
