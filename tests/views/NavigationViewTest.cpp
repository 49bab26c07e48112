// The navigation bar and its controller: seven workflow points, proceed and
// back, marking the current page, availability and clearing.
#include "ViewPageFixture.h"

#include "views/NavigationDesktop.h"

#include <QQmlComponent>
#include <QTest>

namespace {

using namespace page_views;

// A workflow page of the given id with a plain page item.
class WorkflowPage : public PresenterDesktop {
public:
  explicit WorkflowPage(QString id) : id_(std::move(id)) {}
  QString pageId() const override { return id_; }

private:
  QString id_;
};

const QStringList workflow = {"SelectDevice",      "RecordingDevice", "VolumeCalibration",
                              "SelectArrangement", "Measurement",     "FilterDesign",
                              "FilterExport"};

class NavigationViewTest : public ViewPageTest<NavigationDesktop> {
protected:
  void SetUp() override {
    ViewPageTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(loadPage());
    page->setHeight(8 * 9); // eight gutters of the 900-pixel window
    QQmlComponent component(&harness->engine());
    component.setData("import QtQuick\nimport \"qrc:/qml/components\"\n"
                      "PageTemplate { visible: false; readyToProceed: true; done: true }",
                      QUrl());
    QQuickItem *previous = nullptr;
    for (const QString &id : workflow) {
      auto *item = qobject_cast<QQuickItem *>(component.create());
      ASSERT_NE(item, nullptr) << qPrintable(component.errorString());
      item->setParentItem(harness->window()->contentItem());
      item->setProperty("title",
                        id == "VolumeCalibration" ? QStringLiteral("Measurement levels") : id);
      item->setProperty("logTitleName", id);
      if (previous)
        item->property("interfaceInfo")
            .value<QObject *>()
            ->setProperty("prevPage", QVariant::fromValue(previous));
      previous = item;
      items.push_back(item);
      auto presenter = std::make_unique<WorkflowPage>(id);
      presenter->attachPage(item);
      view->addNavigationPoint(*presenter);
      presenters.push_back(std::move(presenter));
    }
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    presenters.clear();
    qDeleteAll(items);
    ViewPageTest::TearDown();
  }
  // Repeater delegates are visual children only.
  static QQuickItem *findItem(QQuickItem *item, const QString &name) {
    for (QQuickItem *child : item->childItems()) {
      if (child->objectName() == name)
        return child;
      if (QQuickItem *found = findItem(child, name))
        return found;
    }
    return nullptr;
  }
  QQuickItem *point(int index) const {
    return findItem(page, QStringLiteral("navigationPoint%1").arg(index));
  }
  void click(int index) {
    QQuickItem *p = point(index);
    ASSERT_NE(p, nullptr);
    const QPointF centre = p->mapToScene(QPointF(p->width() / 2, 2.5 * 9));
    QTest::mouseClick(harness->window(), Qt::LeftButton, {}, centre.toPoint());
  }

  std::vector<QQuickItem *> items;
  std::vector<std::unique_ptr<WorkflowPage>> presenters;
};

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

TEST_F(NavigationViewTest, APointIsClickableOnlyWhenEveryPageBeforeItIsReady) {
  items[1]->setProperty("readyToProceed", false);
  QCoreApplication::processEvents();
  const std::vector<bool> available = {true, true, false, false, false, false, false};
  for (int i = 0; i < 7; ++i) {
    ASSERT_NE(point(i), nullptr) << i;
    EXPECT_EQ(point(i)->property("available").toBool(), available[size_t(i)]) << i;
  }

  controller->log.clear();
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

TEST_F(NavigationViewTest, PicturesWithTheThirdPointCurrent) {
  items[3]->setProperty("readyToProceed", false);
  view->markCurrentPage(QStringLiteral("VolumeCalibration"));
  for (const char *theme : {"BrightTheme", "DarkTheme", "HomeviewLightTheme"}) {
    SCOPED_TRACE(theme);
    applyTheme(*harness, QString::fromLatin1(theme));
    QTest::qWait(50);
    const QString name = QString::fromLatin1(theme) == "BrightTheme"
                             ? QStringLiteral("navigation")
                             : QStringLiteral("navigation-") + QString::fromLatin1(theme);
    EXPECT_FALSE(harness->grab(name).isEmpty());
  }
  // The point sits under its title and tells the page where it is.
  const QVariant info = items[2]->property("interfaceInfo");
  EXPECT_GT(info.value<QObject *>()->property("navigationBarPointX").toDouble(), 0.0);
}

} // namespace
