#pragma once

// Pages as page-controller tests meet them: a QML file loaded into an
// offscreen window of the main window's size (1600 × 900), a controller
// attached, and a check that every name the controller reaches on its page
// by name is there.

#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <utility>
#include <vector>

class PresenterDesktop;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace tamsel::test {

// One function, property or signal a page controller calls, reads, writes or
// connects by name.
struct PageName {
  enum class Kind { Function, Property, Signal };
  PageName(Kind kind, QString name, int arguments = -1, QString objectName = {})
      : kind(kind), name(std::move(name)), arguments(arguments), objectName(std::move(objectName)) {
  }

  Kind kind;
  // A function's or property's name; a signal's signature as the controller
  // connects it ("linePicked(QString)"), or its bare name when any will do.
  QString name;
  // How many arguments the controller passes to a function; -1: any number.
  int arguments = -1;
  // Where it lives: the page itself (empty), or the page's descendant of
  // this object name, as the controller finds it.
  QString objectName;
};

// The names of the list the page lacks, one readable line each; empty when
// the page has them all.
QStringList missingPageNames(const QObject *page, const std::vector<PageName> &names);

// The first item of this object name under the given one, searched through the
// visual tree: a Repeater's delegates are not QObject children of the page.
QQuickItem *findVisualChild(QQuickItem *parent, const QString &objectName);

class PageHarness {
public:
  static constexpr QSize windowSize{1600, 900};

  // The program's QML registrations (once per process), the shared test
  // modules and a test main window of windowSize, shown offscreen. Needs the
  // application (ensureApplication).
  PageHarness();
  // Fails the running test once for every QML warning it was not told about
  // through takeWarnings.
  ~PageHarness();
  PageHarness(const PageHarness &) = delete;
  PageHarness &operator=(const PageHarness &) = delete;

  // Loads the file as the window's page, sized to the window unless the file
  // sizes it, lets it settle, and attaches the controller (when given).
  // Returns the page's root item, or null with the reasons in errors().
  QQuickItem *load(const QUrl &file, PresenterDesktop *controller = nullptr);

  QQmlEngine &engine() const { return *engine_; }
  QQuickWindow *window() const { return window_; }
  QQuickItem *page() const { return page_; }
  // Why the last load failed.
  QString errors() const { return errors_; }
  // The QML warnings so far (binding errors, console warnings), which the
  // harness then no longer reports as failures.
  QStringList takeWarnings();
  // A picture of the window as <artefact folder>/<name>.png; the path, or
  // empty on failure.
  QString grab(const QString &name) const;

private:
  std::unique_ptr<QQmlEngine> engine_;
  QPointer<QQuickWindow> window_;
  QPointer<QQuickItem> page_;
  QString errors_;
};

} // namespace tamsel::test
