#pragma once

// The program as a user drives it: the whole program run in this process, and
// a script that, once its event loop runs, finds items of the main window by
// object name, clicks them with synthesized mouse events, types with key
// events and waits on conditions. Shared by the road test and the road
// benchmark; it knows nothing of the test framework: a step that cannot go on
// throws road::Failure.

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

class QObject;
class QQuickItem;
class QQuickWindow;

namespace road {

class Failure : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// One engine step: from its wrapper's start to its completion signal.
struct EngineStep {
  QString name;
  double ms = 0;
};

// One step of the road as the user meets it, from its first action until its
// page settled.
struct RoadStep {
  QString name;
  double ms = 0;
};

class Driver {
public:
  // pictures: keep a picture of each page (name given to picture()); without,
  // picture() only waits for the page to be drawn.
  explicit Driver(bool pictures);

  // Runs the program with these arguments (after the program name) and the
  // script inside its event loop; returns the program's exit code. A script
  // that failed ends the program with code 1 after keeping the last screen and
  // the log; failure() says why.
  int run(const QStringList &arguments, const std::function<void(Driver &)> &script);
  QString failure() const { return failure_; }

  // ---- Finding and acting ----
  QQuickWindow *window() const;
  QQuickItem *page() const;
  QString pageId() const;
  // The first visible item of this name on the current page, else anywhere in
  // the window; null when there is none.
  QQuickItem *find(const QString &objectName) const;
  // As find, waiting until it is there and visible.
  QQuickItem *item(const QString &objectName, int timeoutMs = 30000);
  // The first shown item whose text is this, or begins with it as a
  // paragraph of its own, as a user finds a menu entry or a message.
  QQuickItem *itemWithText(const QString &text, int timeoutMs = 30000);
  // As itemWithText under the shown item of that name, without waiting.
  QQuickItem *findWithText(const QString &text, const QString &withinObjectName) const;
  void click(QQuickItem *target);
  void click(const QString &objectName) { click(item(objectName)); }
  // Clicks the field and types the text over what it holds, key by key.
  void typeText(QQuickItem *field, const QString &text);
  // The current page's proceed button, once it may be clicked.
  void proceed(int timeoutMs = 60000);

  // ---- Waiting ----
  void waitFor(const std::function<bool()> &condition, const QString &what, int timeoutMs = 60000);
  void waitForPage(const QString &pageId, int timeoutMs = 60000);
  // Until the window has drawn a frame after everything now pending.
  void settle();

  // ---- Records ----
  // A picture of the window as <artefacts>/<name>.png after the page settled.
  void picture(const QString &name);
  // The step now begun ends where the next begins (or at finishSteps).
  void beginStep(const QString &name);
  void finishSteps();
  const std::vector<RoadStep> &roadSteps() const { return roadSteps_; }
  const std::vector<EngineStep> &engineSteps() const { return engineSteps_; }
  // Writes the step times as <artefacts>/<name>.txt.
  void writeStepTimes(const QString &name) const;

  // Times an engine step whose wrapper has no start signal (the connection)
  // from now until engineStepDone(name).
  void engineStepStarts(const QString &name);
  void engineStepDone(const QString &name);

  // Raises a failure with the text, after keeping the last screen.
  [[noreturn]] void fail(const QString &why) const;

private:
  void followEngineSteps(QObject *context);

  bool pictures_;
  QString failure_;
  QElapsedTimer clock_;
  QString currentStep_;
  qint64 currentStepStart_ = 0;
  std::vector<RoadStep> roadSteps_;
  std::vector<EngineStep> engineSteps_;
  std::vector<std::pair<QString, qint64>> enginePending_;
};

} // namespace road
