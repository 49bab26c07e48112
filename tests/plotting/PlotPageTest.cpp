// A plot on a page, driven by a page controller as the program's pages are:
// loaded through the shared page harness, its names checked against what the
// controller reaches by name.
#include "PageHarness.h"
#include "TestSupport.h"
#include "framework/PresenterDesktop.h"
#include "plotting/CustomPlotItem.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>

using tamsel::test::PageHarness;
using tamsel::test::PageName;

namespace {

// Sets how many lines the controller draws and the test checks, and the size of the colour table.
constexpr int speakers = 4;

// The test compares grabbed window pixels to these colours exactly, so each line's colour must
// reach the screen unchanged.
const QColor speakerColours[speakers] = {QColor(31, 119, 180), QColor(214, 39, 40),
                                         QColor(44, 160, 44), QColor(148, 103, 189)};

// Finds the plot by its object name when the page is attached, draws one
// response per speaker on it and answers the page's picks.
class PlotPageController : public PresenterDesktop {
  Q_OBJECT
public:
  QString pageId() const override { return QStringLiteral("PlotPage"); }

  // If the page has no child named "plot", nothing is drawn or connected and plot stays null,
  // which the first test asserts against.
  void pageAttached(QObject *page) override {
    plot = page->findChild<CustomPlotItem *>(QStringLiteral("plot"));
    if (plot == nullptr)
      return;
    plot->setLogarithmicX(true);
    plot->setView(20, 20000, -60, 10);
    for (int speaker = 0; speaker < speakers; ++speaker) {
      QList<double> x;
      QList<double> y;
      // Steps of 5% give 142 points, from 20 Hz up to about 19438 Hz; the test uses point 120
      // (about 6980 Hz) and point 90 (about 1614 Hz).
      for (double frequency = 20; frequency <= 20000; frequency *= 1.05) {
        x.append(frequency);
        y.append(levelAt(speaker, frequency));
      }
      // The test and onLinePicked look the same lines up again by this name to read back their
      // data.
      GraphHandle *line = plot->getGraphLine(lineName(speaker));
      line->setData(x, y);
      line->setColour(speakerColours[speaker]);
      line->setThickness(5);
    }
    page->setProperty("title", QStringLiteral("Measurement at position 1"));
    // A connection by string is only checked at run time, so the signature must match the
    // linePicked(QString) entry in controllerNames.
    connect(page, SIGNAL(linePicked(QString)), this, SLOT(onLinePicked(QString)));
  }

  // For example, speaker 2 gives "p0c2", the name the click test expects to be picked.
  static QString lineName(int speaker) { return QStringLiteral("p0c%1").arg(speaker); }

  // Each speaker rolls off below its own corner frequency.
  static double levelAt(int speaker, double frequency) {
    // Speaker 0 (corner 40 Hz) is at -12 dB at 40 Hz and about -0.03 dB at 20 kHz; speaker 3
    // (corner 160 Hz) starts 18 dB lower and is at -30 dB at 160 Hz.
    const double corner = 40.0 * (speaker + 1);
    return -6.0 * speaker - 12.0 * std::log2(1.0 + corner / frequency);
  }

  // Public so the test can read it; null until pageAttached finds the plot.
  CustomPlotItem *plot = nullptr;
  // Line names in the order the page reported them.
  QStringList picked;

private slots:
  void onLinePicked(const QString &name) {
    picked.append(name);
    GraphHandle *line = plot->getGraphLine(name);
    // Two arguments, matching the showPicked entry in controllerNames: the name and the line's y
    // value at x = 1000.
    QMetaObject::invokeMethod(pageItem(), "showPicked", Q_ARG(QVariant, name),
                              Q_ARG(QVariant, line->getY(1000)));
  }
};

// What the controller above reaches on its page by name.
const std::vector<PageName> controllerNames = {
    {PageName::Kind::Property, QStringLiteral("title")},
    {PageName::Kind::Function, QStringLiteral("showPicked"), 2},
    {PageName::Kind::Signal, QStringLiteral("linePicked(QString)")},
    {PageName::Kind::Function, QStringLiteral("getGraphLine"), 1, QStringLiteral("plot")},
};

QUrl plotPage() {
  return QUrl::fromLocalFile(
      QStringLiteral(TAMSEL_TEST_SOURCE_DIR "/tests/plotting/pages/PlotPage.qml"));
}

class PlotPageTest : public ::testing::Test {
protected:
  void SetUp() override { tamsel::test::ensureApplication(); }
};

TEST_F(PlotPageTest, ControllerDrawsOnThePlotItFindsAndAnswersPicks) {
  PageHarness harness;
  PlotPageController controller;
  // Loading with a controller attaches it, so its pageItem() is this page.
  QQuickItem *page = harness.load(plotPage(), &controller);
  ASSERT_NE(page, nullptr) << qPrintable(harness.errors());
  EXPECT_EQ(page->size(), QSizeF(PageHarness::windowSize));
  EXPECT_EQ(controller.pageItem(), page);
  ASSERT_NE(controller.plot, nullptr);
  // An empty list means every name the controller reaches exists on the page.
  EXPECT_EQ(tamsel::test::missingPageNames(page, controllerNames), QStringList());

  // The lines are on screen where the plot's mapping puts them.
  CustomPlotItem *plot = controller.plot;
  // xDataToPixel and yDataToPixel give pixels inside the plot item, so adding the item's scene
  // origin turns them into window pixels.
  const QPointF origin = plot->mapToScene(QPointF(0, 0));
  // At the lines' own points, where the drawn curve passes exactly.
  const auto screenOf = [&](int speaker, int point) {
    const PlotData &data = plot->getGraphLine(PlotPageController::lineName(speaker))->data();
    return QPointF(origin.x() + plot->xDataToPixel(data.xValues[point]),
                   origin.y() + plot->yDataToPixel(data.yValues[point]))
        .toPoint();
  };
  QImage picture;
  // Drawing happens after loading, so the window is grabbed again until the first line's colour
  // appears or the wait times out; the other lines are then checked on that same grab.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    picture = harness.window()->grabWindow();
    return picture.pixelColor(screenOf(0, 120)) == speakerColours[0];
  })) << "the first speaker's line never reached the screen";
  for (int speaker = 1; speaker < speakers; ++speaker)
    EXPECT_EQ(picture.pixelColor(screenOf(speaker, 120)), speakerColours[speaker])
        << "speaker " << speaker;
  EXPECT_NE(harness.grab(QStringLiteral("plot-page")), QString());

  // A click on the third line reaches the controller by the page's signal,
  // and its answer reaches the page by function.
  QTest::mouseClick(harness.window(), Qt::LeftButton, {}, screenOf(2, 90));
  EXPECT_EQ(controller.picked, QStringList({PlotPageController::lineName(2)}));
  const QObject *pickedText = nullptr;
  // Any child whose text begins with the picked name counts as the page showing it.
  for (const QObject *child : page->findChildren<QObject *>()) {
    if (child->property("text").toString().startsWith(PlotPageController::lineName(2)))
      pickedText = child;
  }
  EXPECT_NE(pickedText, nullptr) << "the page does not show the picked line";
}

// Loaded without a controller, so only the names that the page itself declares are checked.
TEST_F(PlotPageTest, NameCheckReportsWhatThePageLacks) {
  PageHarness harness;
  QQuickItem *page = harness.load(plotPage());
  ASSERT_NE(page, nullptr) << qPrintable(harness.errors());
  // A bare signal name matches any signature.
  EXPECT_EQ(tamsel::test::missingPageNames(
                page, {{PageName::Kind::Signal, QStringLiteral("linePicked")},
                       {PageName::Kind::Function, QStringLiteral("showPicked")},
                       {PageName::Kind::Property, QStringLiteral("logarithmicX"), -1,
                        QStringLiteral("plot")}}),
            QStringList());
  // Each missing entry gives its own message, in the order given; showPicked taking 1 fails
  // because the page's function takes 2, and a property called title does not satisfy a signal
  // entry.
  EXPECT_EQ(
      tamsel::test::missingPageNames(
          page, {{PageName::Kind::Function, QStringLiteral("showPicked"), 1},
                 {PageName::Kind::Function, QStringLiteral("showPicks")},
                 {PageName::Kind::Property, QStringLiteral("titel")},
                 {PageName::Kind::Signal, QStringLiteral("linePicked(int)")},
                 {PageName::Kind::Signal, QStringLiteral("title")},
                 {PageName::Kind::Function, QStringLiteral("clear"), 0, QStringLiteral("plot2")}}),
      QStringList({"function showPicked taking 1 argument(s): missing on the page",
                   "function showPicks: missing on the page", "property titel: missing on the page",
                   "signal linePicked(int): missing on the page",
                   "signal title: missing on the page",
                   "function clear taking 0 argument(s): no object named \"plot2\" on the page"}));
  // A null page gives the single message "no page" rather than one message per name.
  EXPECT_EQ(tamsel::test::missingPageNames(nullptr, controllerNames), QStringList({"no page"}));
}

TEST_F(PlotPageTest, HarnessReportsBrokenFilesAndQmlWarnings) {
  PageHarness harness;
  // A file that cannot be read gives no page and leaves errors for the caller.
  EXPECT_EQ(harness.load(QUrl::fromLocalFile(QStringLiteral("/nonexistent/Page.qml"))), nullptr);
  EXPECT_FALSE(harness.errors().isEmpty());

  QQuickItem *page = harness.load(plotPage());
  ASSERT_NE(page, nullptr);
  QMetaObject::invokeMethod(page, "showPicked", Q_ARG(QVariant, QStringLiteral("p0c0")),
                            Q_ARG(QVariant, QVariant()));
  const QStringList warnings = harness.takeWarnings();
  // A null second argument to showPicked gives exactly one QML warning, and that warning names
  // toFixed.
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_TRUE(warnings[0].contains(QStringLiteral("toFixed"))) << qPrintable(warnings[0]);
}

} // namespace

#include "PlotPageTest.moc"
