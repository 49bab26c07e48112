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
#include "views/FilterDesignDesktop.h"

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

class FilterDesignViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    tamsel::test::ensureApplication();
    controller = new ViewTestController;
    setAppControlBase(controller);
    tamsel::test::startDesignEngine();
    brel_test_record_calls(1);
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

  static constexpr int speakers = 6;
  ViewTestController *controller = nullptr;
  std::unique_ptr<PageHarness> harness;
  std::unique_ptr<FilterDesignDesktop> view;
  QQuickItem *page = nullptr;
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
