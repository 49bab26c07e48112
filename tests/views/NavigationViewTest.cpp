// The navigation bar and its controller: seven workflow points, proceed and
// back, marking the current page, availability and clearing.
#include "ViewPageFixture.h"

#include "views/NavigationDesktop.h"

#include <QFont>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>

namespace {

using namespace page_views;

// A workflow page of the given id with a plain page item.
class WorkflowPage : public PresenterDesktop {
public:
  // Keeps the id so each presenter reports the workflow name it was registered under; the page
  // item is attached separately in SetUp.
  explicit WorkflowPage(QString id) : id_(std::move(id)) {}
  QString pageId() const override { return id_; }

private:
  QString id_;
};

// The order here is the order of the navigation points, so index i in every test is workflow[i],
// e.g. index 4 is Measurement and index 5 is FilterDesign.
const QStringList workflow = {"SelectDevice",      "RecordingDevice", "VolumeCalibration",
                              "SelectArrangement", "Measurement",     "FilterDesign",
                              "FilterExport"};

class NavigationViewTest : public ViewPageTest<NavigationDesktop> {
protected:
  // Builds seven hidden pages that are ready and done, chains each one to its predecessor, and
  // registers a presenter per page in workflow order.
  void SetUp() override {
    ViewPageTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(loadPage());
    page->setHeight(8 * 9); // eight gutters of the 900-pixel window
    QQmlComponent component(&harness->engine());
    // Each page starts ready to proceed, so every point is available until a test clears
    // readyToProceed on one of them.
    component.setData("import QtQuick\nimport \"qrc:/qml/components\"\n"
                      "PageTemplate { visible: false; readyToProceed: true; done: true }",
                      QUrl());
    // Only pages after the first get a prevPage, so the first page's interfaceInfo keeps whatever
    // default the template gives it.
    QQuickItem *previous = nullptr;
    for (const QString &id : workflow) {
      auto *item = qobject_cast<QQuickItem *>(component.create());
      ASSERT_NE(item, nullptr) << qPrintable(component.errorString());
      item->setParentItem(harness->window()->contentItem());
      // Only VolumeCalibration gets a title that differs from its id, so title and logTitleName
      // can be told apart in the pictures.
      item->setProperty("title",
                        id == "VolumeCalibration" ? QStringLiteral("Measurement levels") : id);
      item->setProperty("logTitleName", id);
      if (previous)
        item->property("interfaceInfo")
            .value<QObject *>()
            ->setProperty("prevPage", QVariant::fromValue(previous));
      previous = item;
      items.push_back(item);
      // Each presenter is attached to its item before it is registered, and registration order
      // fixes the point index from 0 to 6.
      auto presenter = std::make_unique<WorkflowPage>(id);
      presenter->attachPage(item);
      view->addNavigationPoint(*presenter);
      presenters.push_back(std::move(presenter));
    }
    // Lets the bar create its points and evaluate bindings before any test looks for
    // navigationPoint children.
    QCoreApplication::processEvents();
  }
  // Presenters are destroyed while their page items still exist, and the items are deleted before
  // the base fixture tears down the harness.
  void TearDown() override {
    presenters.clear();
    qDeleteAll(items);
    ViewPageTest::TearDown();
  }
  // Points are found by objectName; the clear test relies on a missing index giving nullptr.
  QQuickItem *point(int index) const {
    return tamsel::test::findVisualChild(page, QStringLiteral("navigationPoint%1").arg(index));
  }
  void click(int index) {
    QQuickItem *p = point(index);
    ASSERT_NE(p, nullptr);
    // Clicks 2.5 gutters, 22.5 pixels, below the top of the point at its horizontal centre, which
    // is inside the 72-pixel bar.
    const QPointF centre = p->mapToScene(QPointF(p->width() / 2, 2.5 * 9));
    QTest::mouseClick(harness->window(), Qt::LeftButton, {}, centre.toPoint());
  }

  std::vector<QQuickItem *> items;
  std::vector<std::unique_ptr<WorkflowPage>> presenters;
};

// Checks the page's id and version, its QML interface, and how proceed, back, navigate and
// markCurrentPage drive page activation and the current index.
TEST_F(NavigationViewTest, PointsFollowTheWorkflowAndProceedAndBackMoveAlongThem) {
  EXPECT_EQ(view->pageId(), QStringLiteral("Navigation"));
  EXPECT_EQ(view->version(), 0);
  const std::vector<PageName> names = {
      {PageName::Kind::Signal, QStringLiteral("navigate(int)")},
      {PageName::Kind::Property, QStringLiteral("currentIndex")},
      {PageName::Kind::Function, QStringLiteral("addNavigationPoint"), 1},
      {PageName::Kind::Function, QStringLiteral("clear"), 0},
  };
  EXPECT_EQ(tamsel::test::missingPageNames(page, names), QStringList());
  EXPECT_EQ(page->property("numPoints").toInt(), 7);

  // Proceed on each page leads to the next point, back to the previous one;
  // the ends go nowhere.
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    controller->log.clear();
    // Proceed is invoked before back, which is why the next page comes first in the expected list.
    QMetaObject::invokeMethod(items[size_t(i)], "proceed");
    QMetaObject::invokeMethod(items[size_t(i)], "back");
    QStringList expected;
    if (i < 6)
      expected.append(workflow[i + 1]);
    if (i > 0)
      expected.append(workflow[i - 1]);
    EXPECT_EQ(activatedPages(), expected);
  }
  controller->log.clear();
  // Indices below 0 and from 7 upward activate nothing.
  for (int index : {-1, 7, 100})
    view->navigate(index);
  EXPECT_TRUE(activatedPages().isEmpty());
  view->navigate(4);
  EXPECT_EQ(activatedPages(), QStringList{QStringLiteral("Measurement")});

  // A page outside the workflow marks the first point.
  view->markCurrentPage(QStringLiteral("FilterDesign"));
  EXPECT_EQ(page->property("currentIndex").toInt(), 5);
  view->markCurrentPage(QStringLiteral("UserLogin"));
  EXPECT_EQ(page->property("currentIndex").toInt(), 0);
}

// With page 1 not ready, points 0 and 1 stay reachable, because every page before them is ready,
// while points 2 to 6 are not.
TEST_F(NavigationViewTest, APointIsClickableOnlyWhenEveryPageBeforeItIsReady) {
  items[1]->setProperty("readyToProceed", false);
  QCoreApplication::processEvents();
  const std::vector<bool> available = {true, true, false, false, false, false, false};
  for (int i = 0; i < 7; ++i) {
    ASSERT_NE(point(i), nullptr) << i;
    EXPECT_EQ(point(i)->property("available").toBool(), available[size_t(i)]) << i;
  }

  controller->log.clear();
  // Point 3 is unavailable, so the click must not activate anything.
  click(3);
  EXPECT_TRUE(activatedPages().isEmpty());
  click(1);
  EXPECT_EQ(activatedPages(), QStringList{QStringLiteral("RecordingDevice")});

  // A page that forbids going back to it cannot be clicked at all.
  items[0]->setProperty("disableBacktrack", true);
  controller->log.clear();
  click(0);
  EXPECT_TRUE(activatedPages().isEmpty());
  EXPECT_FALSE(point(0)->property("available").toBool());
}

// After clear the count is 0, and the next point added through QML becomes point 0 again, bound to
// the page it was given.
TEST_F(NavigationViewTest, ClearRemovesEveryPointAndAddingStartsAgainAtZero) {
  QMetaObject::invokeMethod(page, "clear");
  QCoreApplication::processEvents();
  EXPECT_EQ(page->property("numPoints").toInt(), 0);
  EXPECT_EQ(point(0), nullptr);
  QMetaObject::invokeMethod(page, "addNavigationPoint",
                            Q_ARG(QVariant, QVariant::fromValue(items[4])));
  QCoreApplication::processEvents();
  EXPECT_EQ(page->property("numPoints").toInt(), 1);
  ASSERT_NE(point(0), nullptr);
  EXPECT_EQ(point(0)->property("view").value<QQuickItem *>(), items[4]);
  EXPECT_EQ(point(1), nullptr);
}

// Sets the real titles and checks that the bar fits them. It uses one line at the base size when
// there is room, up to two lines when narrower, and a smaller font only when two lines still
// overflow.
TEST_F(NavigationViewTest, TitlesFitTheBarOnTwoLinesEachAndTheFontShrinksOnlyWhenThatIsNotEnough) {
  const double gutter = 9; // of the 900-pixel window
  const QStringList titles = {"Device selection",    "Recording device", "Measurement levels",
                              "Speaker arrangement", "Measurement",      "Filter design",
                              "Filter export"};
  for (int i = 0; i < 7; ++i)
    items[size_t(i)]->setProperty("title", titles[i]);
  // The main window hands the bar its text sizer.
  QQmlComponent sizerComponent(&harness->engine());
  sizerComponent.setData("import QtQuick\nimport \"qrc:/qml/components\"\nTextSizer {}", QUrl());
  std::unique_ptr<QQuickItem> sizer(qobject_cast<QQuickItem *>(sizerComponent.create()));
  ASSERT_NE(sizer, nullptr) << qPrintable(sizerComponent.errorString());
  sizer->setParentItem(harness->window()->contentItem());
  page->setWidth(3000);
  page->setProperty("textSizer", QVariant::fromValue(sizer.get()));

  const int base = page->property("baseTitlePixelSize").toInt();
  const auto title = [&](int i) { return point(i)->property("titleItem").value<QQuickItem *>(); };
  const auto pixelSize = [&] { return page->property("titlePixelSize").toInt(); };
  // Seven titles need six gutters between them; the 0.5 allows for rounding of the summed widths.
  const auto fits = [&] {
    return page->property("titleWidths").toDouble() + 6 * gutter <=
           page->property("maxNavBarWidth").toDouble() + 0.5;
  };
  const auto maxLines = [&] {
    int lines = 0;
    for (int i = 0; i < 7; ++i)
      lines = std::max(lines, title(i)->property("lineCount").toInt());
    return lines;
  };
  // A fitting ran since the last change and none runs now.
  QSignalSpy resized(sizer.get(), SIGNAL(resizeCompleted()));
  // Requiring at least one resizeCompleted after the spy was cleared keeps the test from passing
  // on a layout that was stale before the width change.
  const auto settled = [&] { return resized.count() > 0 && !sizer->property("working").toBool(); };

  // Wide: every title on one line, side by side, at the base size.
  ASSERT_TRUE(QTest::qWaitFor([&] { return settled() && fits() && maxLines() == 1; }, 20000));
  const QVariantList registered = sizer->property("texts").toList();
  ASSERT_EQ(registered.size(), 7);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(registered[i].value<QQuickItem *>(), title(i)) << i;
  // The one-line width at the base size is the yardstick for the cases below. For example, with
  // 1000 pixels of titles the first case allows 0.8 * 1000 + 54 = 854 pixels.
  const double oneLine = page->property("titleWidths").toDouble();

  struct Case {
    const char *label;
    double maxNavBarWidth; // 0.9 of the bar
    int lines;             // the most lines of a title
    bool shrunk;
  } cases[] = {
      {"a little narrower: some titles take a second line", 0.8 * oneLine + 6 * gutter, 2, false},
      {"too narrow for two lines: the font shrinks", 0.45 * oneLine + 6 * gutter, 2, true},
      {"wide again: the base size on one line", oneLine + 20 * gutter, 1, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    resized.clear();
    // Continuing that example, 854 / 0.9 gives a page about 949 pixels wide.
    page->setWidth(c.maxNavBarWidth / 0.9);
    const auto expected = [&] {
      return settled() && fits() && maxLines() == c.lines && (pixelSize() < base) == c.shrunk;
    };
    ASSERT_TRUE(QTest::qWaitFor(expected, 20000))
        << "lines " << maxLines() << " size " << pixelSize() << " of " << base << " widths "
        << page->property("titleWidths").toDouble() << " of "
        << page->property("maxNavBarWidth").toDouble();
    // The re-check after 100 ms catches a fitting that keeps changing size or line count after it
    // first matched.
    QTest::qWait(100);
    EXPECT_TRUE(expected()); // and stays so
    for (int i = 0; i < 7; ++i) {
      // Every title shares the bar's single pixel size; no title is shrunk on its own.
      EXPECT_EQ(title(i)->property("font").value<QFont>().pixelSize(), pixelSize()) << i;
    }
    if (c.shrunk) {
      EXPECT_FALSE(harness->grab(QStringLiteral("navigation-narrow")).isEmpty());
    }
  }

  // Cleared points leave nothing behind in the sizer.
  QMetaObject::invokeMethod(page, "clear");
  EXPECT_TRUE(sizer->property("texts").toList().isEmpty());
}

// Marks VolumeCalibration, point 2, as current. With page 3 not ready, points 4 to 6 are drawn as
// unavailable in each theme.
TEST_F(NavigationViewTest, PicturesWithTheThirdPointCurrent) {
  items[3]->setProperty("readyToProceed", false);
  view->markCurrentPage(QStringLiteral("VolumeCalibration"));
  for (const char *theme : {"BrightTheme", "DarkTheme", "HomeviewLightTheme"}) {
    SCOPED_TRACE(theme);
    applyTheme(*harness, QString::fromLatin1(theme));
    QTest::qWait(50);
    // The bright theme keeps the plain picture name; the other themes get it as a suffix.
    const QString name = QString::fromLatin1(theme) == "BrightTheme"
                             ? QStringLiteral("navigation")
                             : QStringLiteral("navigation-") + QString::fromLatin1(theme);
    EXPECT_FALSE(harness->grab(name).isEmpty());
  }
  // The point sits under its title and tells the page where it is.
  const QVariant info = items[2]->property("interfaceInfo");
  // A positive x is taken as proof that the bar wrote the point's position back into the page's
  // interfaceInfo.
  EXPECT_GT(info.value<QObject *>()->property("navigationBarPointX").toDouble(), 0.0);
}

} // namespace
