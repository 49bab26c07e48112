// The real filter-design page under its controller on the engine stand-in:
// every name the controller reaches is there, and the standard flow ends in
// styled curves, a result to revert to and the way on.
#include "FilterDesignViewFixture.h"

#include "plotting/CustomPlotItem.h"
#include "plotting/GraphHandle.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QJSValue>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace filter_design_view;
using tamsel::test::PageName;

class FilterDesignPageTest : public FilterDesignViewTest {
protected:
  void SetUp() override {
    FilterDesignViewTest::SetUp();
    // The program applies a theme once its window shows; the pictures want one too.
    QQmlComponent theme(&harness->engine());
    theme.setData("import QtQuick\nimport BrightTheme 1.0\n"
                  "QtObject { Component.onCompleted: BrightTheme.setTheme() }",
                  QUrl());
    std::unique_ptr<QObject> applied(theme.create());
    ASSERT_NE(applied, nullptr) << qPrintable(theme.errorString());
    // As when a device connects: the controller assigns the curve colours.
    emit SessionInfoDesktop::instance()->deviceChanged();
  }

  QUrl pageFile() const override { return QUrl(QStringLiteral("qrc:/qml/views/FilterDesign.qml")); }

  CustomPlotItem *plot(const char *name) const {
    return page->findChild<CustomPlotItem *>(QString::fromLatin1(name));
  }
  QObject *named(const char *name) const {
    return page->findChild<QObject *>(QString::fromLatin1(name));
  }
  QVariant call(const char *function, const QVariant &a = {}, const QVariant &b = {}) const {
    QVariant result;
    if (!b.isValid())
      QMetaObject::invokeMethod(page, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a));
    else
      QMetaObject::invokeMethod(page, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a),
                                Q_ARG(QVariant, b));
    return result;
  }
  QColor readable(const QColor &colour) const {
    return call("readableColour", colour).value<QColor>();
  }
};

// Everything the page double offers its controller, read from the double
// itself: its own functions (with their argument counts), signals and
// properties, and those of its "bcProgress" child.
std::vector<PageName> doubleNames(QQmlEngine &engine) {
  QQmlComponent component(&engine, pageDouble());
  std::unique_ptr<QObject> pageDoubleItem(component.create());
  EXPECT_NE(pageDoubleItem, nullptr) << qPrintable(component.errorString());
  std::vector<PageName> names;
  if (!pageDoubleItem)
    return names;
  // What only the double has, to record and script the calls.
  const QStringList ownHelpers = {QStringLiteral("note"),
                                  QStringLiteral("callNames"),
                                  QStringLiteral("clearCalls"),
                                  QStringLiteral("calls"),
                                  QStringLiteral("recording"),
                                  QStringLiteral("pagePoints"),
                                  QStringLiteral("selectedChannels"),
                                  QStringLiteral("frequencies")};
  const auto collect = [&](const QObject *object, const QString &objectName) {
    const QMetaObject *meta = object->metaObject();
    QStringList properties;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
      const QString name = QString::fromLatin1(meta->property(i).name());
      properties << name;
      if (!ownHelpers.contains(name) && name != QLatin1String("objectName"))
        names.emplace_back(PageName::Kind::Property, name, -1, objectName);
    }
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
      const QMetaMethod method = meta->method(i);
      const QString name = QString::fromLatin1(method.name());
      if (ownHelpers.contains(name))
        continue;
      if (method.methodType() == QMetaMethod::Signal) {
        // Change signals come with their properties.
        if (name.endsWith(QLatin1String("Changed")) &&
            properties.contains(name.chopped(int(qstrlen("Changed")))) && name != "editingChanged")
          continue;
        names.emplace_back(PageName::Kind::Signal, QString::fromLatin1(method.methodSignature()),
                           -1, objectName);
      } else {
        names.emplace_back(PageName::Kind::Function, name, int(method.parameterCount()),
                           objectName);
      }
    }
  };
  collect(pageDoubleItem.get(), QString());
  const QObject *progress = pageDoubleItem->findChild<QObject *>(QStringLiteral("bcProgress"));
  EXPECT_NE(progress, nullptr);
  if (progress)
    collect(progress, QStringLiteral("bcProgress"));
  return names;
}

TEST_F(FilterDesignPageTest, OffersEveryNameItsControllerReaches) {
  const std::vector<PageName> names = doubleNames(harness->engine());
  EXPECT_GT(names.size(), 60U);
  EXPECT_EQ(tamsel::test::missingPageNames(page, names), QStringList());
  for (const char *name :
       {"magnitudePlot", "targetPlot", "impulseResponsePlot", "correctedImpulseResponsePlot"})
    EXPECT_NE(plot(name), nullptr) << name;
  EXPECT_EQ(page->property("title").toString(), QStringLiteral("Filter Design"));
}

TEST_F(FilterDesignPageTest, TheStandardFlowShowsStyledCurvesAResultAndTheWayOn) {
  runStandardFlow();
  settle();
  CustomPlotItem *magnitude = plot("magnitudePlot");
  ASSERT_NE(magnitude, nullptr);
  auto *colours = view->colourMapping();
  ASSERT_NE(colours, nullptr);

  // Channel 0 is selected: its measured curve shows in its own colour,
  // kept readable on the page; the others stay hidden.
  GraphHandle *measured = magnitude->getGraphLine(QStringLiteral("magnitude0"));
  EXPECT_TRUE(measured->visible());
  EXPECT_EQ(measured->colour(), readable(colours->mappedColour(0, 0)));
  EXPECT_FALSE(magnitude->getGraphLine(QStringLiteral("magnitude1"))->visible());
  EXPECT_EQ(measured->data().xValues.size(), 2048);

  // Corrected curves follow the "Spectrum" option's Corrected box.
  GraphHandle *corrected = magnitude->getGraphLine(QStringLiteral("corrected0"));
  EXPECT_FALSE(corrected->visible());
  named("spectrumOption")->setProperty("rightChecked", true);
  EXPECT_TRUE(corrected->visible());
  EXPECT_EQ(corrected->colour(), readable(colours->mappedColour(0, 2)));
  EXPECT_TRUE(magnitude->getGraphLine(QStringLiteral("correctedDot0"))->visible());

  // Corrected impulse responses turn the corrected colour by an eighth of the hue circle.
  GraphHandle *impulse =
      plot("correctedImpulseResponsePlot")->getGraphLine(QStringLiteral("kestro0"));
  const QColor base = readable(colours->mappedColour(0, 2));
  const double hue = std::fmod(std::max(0.0, double(base.hslHueF())) + 0.125, 1.0);
  EXPECT_NEAR(impulse->colour().hslHueF(), hue, 0.01);

  // The default result is offered to revert to, and the page may be left.
  QObject *menu = named("resultMenu");
  ASSERT_NE(menu, nullptr);
  const QVariantList items = menu->property("items").value<QJSValue>().toVariant().toList();
  ASSERT_EQ(items.size(), 1);
  QVariant text;
  QMetaObject::invokeMethod(menu, "itemText", Q_RETURN_ARG(QVariant, text),
                            Q_ARG(QVariant, items[0]));
  EXPECT_TRUE(text.toString().startsWith(QStringLiteral("Revert to ")))
      << qPrintable(text.toString());
  EXPECT_TRUE(page->property("filterCalculated").toBool());
  EXPECT_TRUE(page->property("readyToProceed").toBool());
  EXPECT_TRUE(page->property("showProceedButton").toBool());
  EXPECT_FALSE(named("calculateButton")->property("visible").toBool());
  harness->grab(QStringLiteral("filter-design-target"));

  page->setProperty("mode", 1);
  QTest::qWait(50);
  EXPECT_TRUE(plot("impulseResponsePlot")->isVisible());
  EXPECT_FALSE(magnitude->isVisible());
  harness->grab(QStringLiteral("filter-design-impulse"));
}

// A group's target gets its black outline between the curtains, drawn under it.
TEST_F(FilterDesignPageTest, ATargetLineGetsItsOutline) {
  runStandardFlow();
  settle();
  CustomPlotItem *targets = plot("targetPlot");
  ASSERT_NE(targets, nullptr);
  GraphHandle *target = targets->getGraphLine(QStringLiteral("target0"));
  PlotData curve;
  curve.xValues = {20.0, 200.0, 2000.0};
  curve.yValues = {3.0, 0.0, -2.0};
  target->setData(curve);
  GraphHandle *outline = targets->getGraphLine(QStringLiteral("outline0"));
  EXPECT_EQ(outline->source(), target);
  EXPECT_EQ(outline->colour(), QColor(Qt::black));
  EXPECT_DOUBLE_EQ(outline->thickness(), target->thickness() + 2);
  EXPECT_LT(outline->z(), target->z());
  QMetaObject::invokeMethod(page, "setLeftCurtain", Q_ARG(QVariant, 0), Q_ARG(QVariant, 35.0));
  QMetaObject::invokeMethod(page, "setRightCurtain", Q_ARG(QVariant, 0), Q_ARG(QVariant, 450.0));
  EXPECT_DOUBLE_EQ(outline->sourceLowLimit(), 35.0);
  EXPECT_DOUBLE_EQ(outline->sourceHighLimit(), 450.0);
  EXPECT_EQ(outline->visible(), target->visible());
}

// A group's target shaped by its two shelf handles, then by control points
// whose first lies below the lower curtain and shows disabled.
TEST_F(FilterDesignPageTest, TargetsShowAsShelvesOrControlPoints) {
  runStandardFlow();
  settle();
  view->recalculationTimer().stop();
  SessionInfoBase &session = SessionInfo();
  ASSERT_EQ(session.getTargetDesignMode(0), GroupInfo::shelvesMode);
  QMetaObject::invokeMethod(view.get(), "bassSlider", Q_ARG(int, 0), Q_ARG(double, 6.0));
  QMetaObject::invokeMethod(view.get(), "trebleSlider", Q_ARG(int, 0), Q_ARG(double, -2.0));
  QTest::qWait(50);
  EXPECT_TRUE(named("shelves")->property("visible").toBool());
  EXPECT_TRUE(named("bassShelfHandle")->property("visible").toBool());
  EXPECT_TRUE(named("trebleShelfHandle")->property("visible").toBool());
  EXPECT_GT(plot("targetPlot")->getGraphLine(QStringLiteral("target0"))->data().xValues.size(), 0);
  harness->grab(QStringLiteral("targets-shelves"));

  brel::BreakPoints points = session.getTargetCurve(0);
  points.lowLimitHz = 40.0F;
  points.highLimitHz = 16000.0F;
  points.frequencies = {25.0F, 80.0F, 300.0F, 2000.0F, 8000.0F};
  points.gains = {4.0F, 5.0F, 2.0F, 0.0F, -2.0F};
  session.setTargetCurve(0, points);
  QMetaObject::invokeMethod(view.get(), "setGroupTargetDesignMode", Q_ARG(int, 0),
                            Q_ARG(int, GroupInfo::controlpointsMode));
  QTest::qWait(50);
  QObject *outside = tamsel::test::findVisualChild(page, QStringLiteral("controlPoint0_0"));
  QObject *inside = tamsel::test::findVisualChild(page, QStringLiteral("controlPoint0_1"));
  ASSERT_NE(outside, nullptr);
  ASSERT_NE(inside, nullptr);
  // Points replace the shelf handles.
  EXPECT_FALSE(named("shelves")->property("visible").toBool());
  EXPECT_TRUE(outside->property("visible").toBool());
  EXPECT_FALSE(outside->property("pointEnabled").toBool());
  EXPECT_TRUE(inside->property("pointEnabled").toBool());
  EXPECT_EQ(session.getTargetCurve(0).frequencies, points.frequencies);
  harness->grab(QStringLiteral("targets-points"));
}

// A device with a subwoofer that can do bass control, on the real page.
class FilterDesignBassControlPageTest : public FilterDesignPageTest {
protected:
  tamsel::test::DeviceData device() const override { return bassControlDevice(speakers); }
};

// The optimisation under way: its progress view over the page, the bass
// bars from an envelope, and beneath it the crossovers of the selected group.
TEST_F(FilterDesignBassControlPageTest, BassControlShowsItsCrossoversAndItsProgress) {
  runStandardFlow();
  settle();
  initialiseBassControl();
  SessionInfoBase &session = SessionInfo();
  const int group = session.groupForChannel(0);
  // As the channel list does when a channel in bass control is selected.
  page->setProperty("bassControlPlotShown", true);
  GraphHandle *highPass =
      plot("magnitudePlot")->getGraphLine(QStringLiteral("crossover_hp%1").arg(group));
  EXPECT_TRUE(highPass->visible());
  EXPECT_EQ(highPass->data().xValues.size(), 2048);
  // The group's bar and label stand where its curves cross, not at the lowest crossover.
  const double crossover = session.getGroupCrossoverFreq(group);
  EXPECT_GT(crossover, double(session.crossoverMin()));
  QVariant shown;
  QMetaObject::invokeMethod(page, "crossoverOf", Q_RETURN_ARG(QVariant, shown),
                            Q_ARG(QVariant, group));
  EXPECT_EQ(shown.toDouble(), crossover);
  EXPECT_FALSE(named("bcProgress")->property("visible").toBool());
  QTest::qWait(50);
  harness->grab(QStringLiteral("bass-control-crossovers"));

  // An envelope of 400 points over the bass range, rising and falling.
  QStringList frequencies, lower, upper;
  for (int k = 0; k < 400; ++k) {
    const double x = 20.0 * std::pow(10.0, k / 399.0);
    const double level = 6.0 * std::sin(k / 40.0) - 2.0;
    frequencies << QString::number(x);
    lower << QString::number(level - 4.0 - 2.0 * std::cos(k / 17.0));
    upper << QString::number(level + 3.0 + std::sin(k / 23.0));
  }
  const auto list = [](const QStringList &values) { return "[" + values.join(",") + "]"; };
  QStringList currentLower, currentUpper;
  for (int k = 0; k < 400; ++k) {
    currentLower << QString::number(lower[k].toDouble() * 0.5);
    currentUpper << QString::number(upper[k].toDouble() * 0.5);
  }
  const QString script =
      QStringLiteral(R"({"optimisation": {"current": 0, "steps": [
        {"kind": 0, "iterations": 40, "iteration": 18, "value": 2, "lowest": 20, "highest": 200,
         "speakers": [5], "frequencies": %1, "initialLower": %2, "initialUpper": %3,
         "currentLower": %4, "currentUpper": %5},
        {"kind": 1, "iterations": 10, "iteration": -1, "value": 0, "lowest": 20,
         "highest": 200, "speakers": [0, 1]},
        {"kind": 2, "iterations": 10, "iteration": -1, "value": 0, "lowest": 20,
         "highest": 200, "speakers": [5, 0, 1]}]}})")
          .arg(list(frequencies), list(lower), list(upper), list(currentLower), list(currentUpper));
  // The optimisation stays at its start; the test gives the progress tick.
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "never"})"), BREL_SUCCESS);
  const size_t mark = steps().size();
  QMetaObject::invokeMethod(page, "createFilter");
  ASSERT_EQ(session.getFdCalculation(), FilterDesignCalculation::BassControlOptimise);
  waitForEngineCall(mark, "bm_optimize");
  ASSERT_EQ(brel_test_design_controls(script.toUtf8().constData()), BREL_SUCCESS)
      << tamsel::test::engineError();
  view->updateProgress(0.0);
  QObject *progress = named("bcProgress");
  EXPECT_TRUE(progress->property("animateBars").toBool());
  QTest::qWait(400); // the bars' animation
  EXPECT_TRUE(progress->property("visible").toBool());
  const QVariantList bars = progress->property("bars").value<QJSValue>().toVariant().toList();
  ASSERT_GT(bars.size(), 20);
  int drawn = 0;
  for (const QVariant &bar : bars)
    drawn += std::isfinite(bar.toMap().value(QStringLiteral("currentTop")).toDouble()) ? 1 : 0;
  EXPECT_EQ(drawn, bars.size());
  EXPECT_EQ(tamsel::test::findVisualChild(qobject_cast<QQuickItem *>(progress),
                                          QStringLiteral("bcPercent"))
                ->property("text")
                .toString(),
            QStringLiteral("45%"));
  harness->grab(QStringLiteral("bass-control"));

  QMetaObject::invokeMethod(progress, "cancel");
  ASSERT_TRUE(QTest::qWaitFor(
      [] { return SessionInfo().getFdCalculation() == FilterDesignCalculation::None; }, 30000));
  settle();
  EXPECT_FALSE(progress->property("visible").toBool());
}

// The multi-speaker result with the filters from each input to every speaker.
TEST_F(FilterDesignPageTest, TheMultiSpeakerResultShowsItsFilters) {
  runStandardFlow();
  settle();
  alignMultiSpeaker();
  calculateMultiSpeaker();
  QObject *filters = named("showFiltersOption");
  ASSERT_NE(filters, nullptr);
  EXPECT_TRUE(filters->property("visible").toBool());
  filters->setProperty("checked", true);
  named("spectrumOption")->setProperty("rightChecked", true);
  QTest::qWait(50);
  CustomPlotItem *magnitude = plot("magnitudePlot");
  EXPECT_TRUE(magnitude->getGraphLine(QStringLiteral("veltra0"))->visible());
  for (int s = 0; s < speakers; ++s) {
    GraphHandle *filter = magnitude->getGraphLine(QStringLiteral("veltraFilter0:%1").arg(s));
    EXPECT_TRUE(filter->visible()) << s;
    EXPECT_EQ(filter->data().xValues.size(), 2048) << s;
  }
  EXPECT_FALSE(magnitude->getGraphLine(QStringLiteral("veltraFilter1:0"))->visible());
  // The spread follows the corrected "Spread" box, off by default.
  EXPECT_FALSE(magnitude->getRange(QStringLiteral("veltraSpread0"))->visible());
  EXPECT_FALSE(magnitude->getRange(QStringLiteral("veltraSpread1"))->visible());
  harness->grab(QStringLiteral("multi-speaker"));
}

} // namespace

// What the channel list and the main menu ask for reaches the controller's
// slots, which regroup the session and switch delay and gain.
TEST_F(FilterDesignPageTest, TheListAndMenuReachTheController) {
  SessionInfoBase &session = SessionInfo();
  QMetaObject::invokeMethod(page, "updateGroups");
  const auto drop = [this](const char *kind, int id, const char *place, const QVariant &target) {
    QMetaObject::invokeMethod(page, "drop", Q_ARG(QVariant, QString::fromLatin1(kind)),
                              Q_ARG(QVariant, id), Q_ARG(QVariant, QString::fromLatin1(place)),
                              Q_ARG(QVariant, target));
  };
  ASSERT_NE(session.groupForChannel(1), session.groupForChannel(0));
  drop("channel", 1, "group", session.groupForChannel(0));
  EXPECT_EQ(session.groupForChannel(1), session.groupForChannel(0));
  // Released where nothing takes it, the channel leaves the group.
  drop("channel", 1, "", QVariant());
  EXPECT_NE(session.groupForChannel(1), session.groupForChannel(0));
  // A group dropped on another joins it.
  drop("group", session.groupForChannel(2), "group", session.groupForChannel(3));
  EXPECT_EQ(session.groupForChannel(2), session.groupForChannel(3));
  // The list follows the new grouping.
  QVariant standardValue = page->property("standardGroups");
  if (standardValue.metaType() == QMetaType::fromType<QJSValue>())
    standardValue = standardValue.value<QJSValue>().toVariant();
  const QVariantList standard = standardValue.toList();
  EXPECT_EQ(standard.size(), speakers - 1);

  const bool delayGain = session.isDelayGainEnabled();
  QMetaObject::invokeMethod(page, "menuOptionChosen", Q_ARG(QVariant, 200000));
  EXPECT_EQ(session.isDelayGainEnabled(), !delayGain);
  QMetaObject::invokeMethod(page, "menuOptionChosen", Q_ARG(QVariant, 200000));
  EXPECT_EQ(session.isDelayGainEnabled(), delayGain);
}
