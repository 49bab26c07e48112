#pragma once

// The filter-design page controller over the real design handler and the
// engine stand-in's design engine, with the recording page double as its page;
// messages, page changes and autosaves reach a recording desktop controller.
#include "DesignEngine.h"
#include "EngineCallLog.h"
#include "PageHarness.h"
#include "SessionAccess.h"
#include "TestSupport.h"
#include "ViewTestController.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "plotting/CustomPlotItem.h"
#include "plotting/GraphHandle.h"
#include "views/FilterDesignDesktop.h"
#include "wrappers/device/DeviceInfo.h"

#include "core/session/SessionInfoDesktop.h"

#include <brel_test.h>

#include <gtest/gtest.h>

#include <QDataStream>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace filter_design_view {

using brel::FilterDesign;
using tamsel::test::PageHarness;

inline QUrl pageDouble() {
  return QUrl::fromLocalFile(QStringLiteral(
      TAMSEL_TEST_SOURCE_DIR "/tests/support/qml/TamselTest/FilterDesignPageDouble.qml"));
}

// Engine steps of the design, by their names, in order, after the first
// `from` of them (the engine's call log is never emptied).
inline std::vector<std::string> steps(size_t from = 0) {
  std::vector<std::string> names;
  const std::string prefix = "brel_design_";
  for (const auto &call : tamsel::test::engineCalls(prefix)) {
    const std::string step = call.function.substr(prefix.size());
    if (step == "preprocess" || step == "phasecorr" || step == "delay_gain" ||
        step == "powercorr" || step == "bm_initialize" || step == "bm_optimize" || step == "align")
      names.push_back(step);
  }
  names.erase(names.begin(), names.begin() + std::ptrdiff_t(std::min(from, names.size())));
  return names;
}

// The number of points of a line of one of the page's plots.
inline qsizetype linePoints(QQuickItem *page, const char *plot, const QString &line) {
  auto *item = page->findChild<CustomPlotItem *>(QString::fromLatin1(plot));
  return item == nullptr ? -1 : item->getGraphLine(line)->data().xValues.size();
}

// Speakers on inputs 0..n-2 and a subwoofer on the last input; the device can
// do bass control.
inline tamsel::test::DeviceData bassControlDevice(int speakers) {
  auto data = tamsel::test::plainDevice(speakers - 1);
  tamsel::test::addSpeaker(data, QStringLiteral("Subwoofer"), speakers - 1, speakers - 1,
                           brel::SpeakerType::Subwoofer);
  tamsel::test::addInput(data, QStringLiteral("Sub"));
  data.bassControlSupported = true;
  data.crossoverMax = 200.0F;
  return data;
}

class FilterDesignViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    tamsel::test::ensureApplication();
    rememberedTargetFolder = settings().value(settingsKey::targetDir);
    controller = new ViewTestController;
    setAppControlBase(controller);
    ASSERT_NO_FATAL_FAILURE(tamsel::test::startDesignEngine());
    brel_test_record_calls(1);
    // Made before the connection, as in the program, so that it hears of it.
    DeviceInfo::instance();
    tamsel::test::connectDevice(device());
    auto &groups = SessionTestAccess::groups(*SessionInfoDesktop::instance());
    groups.clear();
    for (int channel = 0; channel < speakers; ++channel)
      groups[channel] = GroupInfo();
    SessionInfo().setPhaseCorrType(1);
    tamsel::test::holdMeasurement();
    harness = std::make_unique<PageHarness>();
    view = std::make_unique<FilterDesignDesktop>();
    page = harness->load(pageFile(), view.get());
    ASSERT_NE(page, nullptr) << qPrintable(harness->errors());
  }
  // The page the controller drives; the real page's test replaces the double.
  virtual QUrl pageFile() const { return pageDouble(); }
  // The connected device; a fixture for other devices replaces it.
  virtual tamsel::test::DeviceData device() const { return tamsel::test::plainDevice(speakers); }

  void TearDown() override {
    brel_test_design_controls(R"({"gate": "none"})");
    brel_test_release_step();
    FilterDesign::instance()->cancel(true);
    view.reset();
    harness.reset();
    FilterDesign::instance()->destroy();
    QCoreApplication::processEvents();
    brel_test_record_calls(0);
    releaseAppControlBase();
    // A folder a case loaded a target from is the user's choice, not the next case's.
    if (rememberedTargetFolder.isValid())
      settings().setValue(settingsKey::targetDir, rememberedTargetFolder);
    else
      settings().remove(settingsKey::targetDir);
  }

  // The page's recorded calls, by name, in order.
  QVariantList recorded() const {
    QVariant value = page->property("calls");
    if (value.metaType() == QMetaType::fromType<QJSValue>())
      value = value.value<QJSValue>().toVariant();
    return value.toList();
  }
  QStringList calls() const {
    QStringList names;
    const QVariantList list = recorded();
    for (const QVariant &call : list)
      names.append(call.toMap().value(QStringLiteral("name")).toString());
    return names;
  }
  QVariantList lastArgs(const QString &name) const {
    const QVariantList list = recorded();
    for (auto it = list.crbegin(); it != list.crend(); ++it)
      if (it->toMap().value(QStringLiteral("name")).toString() == name)
        return it->toMap().value(QStringLiteral("args")).toList();
    return {};
  }
  void clearCalls() { QMetaObject::invokeMethod(page, "clearCalls"); }
  // The latest message with this id that reached the controller through the
  // operation ("showDialogue", "showNotification", ...).
  std::optional<CallLog::Call> message(const char *operation, MessageId::Id id) const {
    return controller->log.lastWithId(QString::fromLatin1(operation), int(id));
  }

  // Runs activation until the default result's job has ended.
  void runStandardFlow() {
    view->activated();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return view->isDesignIdle() && !SessionInfo().getCalculationResults().empty(); },
        30000))
        << steps().size();
  }
  // Waits until the design has no job left.
  void settle() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isDesignIdle(); }, 30000));
    QTest::qWait(20);
  }
  void fireTimer() { QMetaObject::invokeMethod(&view->recalculationTimer(), "timeout"); }
  // Waits until the engine has been asked for `step` since `mark`: the step
  // runs, and a cancel reaches it.
  static void waitForEngineCall(size_t mark, const char *step) {
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          const auto list = steps(mark);
          return std::find(list.begin(), list.end(), step) != list.end();
        },
        30000));
  }
  // Waits until the engine has been asked for `step` since `mark` and the job ended.
  void waitForStep(size_t mark, const char *step) {
    waitForEngineCall(mark, step);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isDesignIdle(); }, 30000));
    QTest::qWait(20);
  }
  // Bass control chosen in the menu after the standard result, initialised.
  void initialiseBassControl() {
    const size_t mark = steps().size();
    QMetaObject::invokeMethod(page, "menuOptionSelected", Q_ARG(int, Correction::BC_Full));
    fireTimer();
    view->recalculationTimer().stop();
    waitForStep(mark, "bm_initialize");
  }
  // The multi-speaker correction chosen in the menu, aligned.
  void alignMultiSpeaker() {
    QMetaObject::invokeMethod(page, "menuOptionSelected", Q_ARG(int, Correction::Veltra));
    EXPECT_EQ(SessionInfo().getSelectedCorrection(), Correction::Veltra);
    waitForAlignment();
  }
  // Aligned: the current result holds the aligned design and the menu is free.
  void waitForAlignment() {
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return view->currentResult().selectedCorrection == Correction::Veltra &&
                 view->currentResult().filterDesign != nullptr &&
                 !page->property("disableMenuButtons").toBool();
        },
        30000));
  }
  // "Calculate" walks the channels until their result is stored.
  void calculateMultiSpeaker() {
    const size_t stored = SessionInfo().getCalculationResults().size();
    QMetaObject::invokeMethod(page, "createFilter");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return SessionInfo().getCalculationResults().size() > stored; }, 60000));
  }

  static constexpr int speakers = 6;
  QVariant rememberedTargetFolder;
  ViewTestController *controller = nullptr;
  std::unique_ptr<PageHarness> harness;
  std::unique_ptr<FilterDesignDesktop> view;
  QQuickItem *page = nullptr;
};

// A device with a subwoofer on its last input that can do bass control.
class FilterDesignBassControlTest : public FilterDesignViewTest {
protected:
  tamsel::test::DeviceData device() const override { return bassControlDevice(speakers); }
};

inline QByteArray savedState(const FilterDesignDesktop &view) {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  stream.setVersion(QDataStream::Qt_5_6);
  view.serialize(stream);
  return bytes;
}

inline void restoreState(FilterDesignDesktop &view, const QByteArray &bytes, int version) {
  QDataStream stream(bytes);
  stream.setVersion(QDataStream::Qt_5_6);
  view.deserialize(stream, version);
}

} // namespace filter_design_view
