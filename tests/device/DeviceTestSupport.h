#pragma once

// The real device wrapper against the engine stand-in's simulated processor:
// a fixture with the application, a controller and a started engine, a
// recorder of the device's signals and a reader of the engine's call log.

#include "DesignEngine.h"
#include "EngineCallLog.h"
#include "EngineTest.h"
#include "fakes/FakeWrappers.h"
#include "wrappers/device/Device.h"

#include <brel_test.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QVariant>

#include <string>
#include <vector>

namespace device_testing {

using nlohmann::json;

// The stand-in's built-in 5.1 processor, to be changed and loaded.
inline json defaultDescription() {
  return json::parse(brel_test_default_description());
}

inline void loadDescription(const json &description) {
  ASSERT_EQ(brel_test_load_description(description.dump().c_str()), BREL_SUCCESS);
}

using tamsel::test::EngineCall;
using tamsel::test::engineCalls;
using tamsel::test::functionNames;

// The device's signals as GUI-thread receivers get them.
class DeviceSignals {
public:
  struct Entry {
    std::string name;
    QVariantList arguments;
    bool onGuiThread = false;
  };

  explicit DeviceSignals(brel::Device *device = brel::Device::instance()) {
    using D = brel::Device;
    watch(device, &D::deviceZazadivedOk, "deviceZazadivedOk");
    watch(device, &D::deviceZazadivionBrelError, "deviceZazadivionBrelError");
    watch(device, &D::deviceZazadivionError, "deviceZazadivionError");
    watch(device, &D::deviceDisconnected, "deviceDisconnected");
    watch(device, &D::recordingDeviceChanged, "recordingDeviceChanged");
    watch(device, &D::highGainAllowed, "highGainAllowed");
    watch(device, &D::slotInfoChanged, "slotInfoChanged");
    watch(device, &D::deviceInfoChanged, "deviceInfoChanged");
    watch(device, &D::activeFilterChanged, "activeFilterChanged");
    watch(device, &D::micGainChanged, "micGainChanged");
    watch(device, &D::speakerGainChanged, "speakerGainChanged");
    watch(device, &D::connectionLost, "connectionLost");
    watch(device, &D::measurementModeChanged, "measurementModeChanged");
  }

  std::vector<Entry> entries;

  int count(const std::string &name) const {
    int n = 0;
    for (const Entry &entry : entries)
      n += entry.name == name ? 1 : 0;
    return n;
  }
  // Names without the slot list's change signals.
  std::vector<std::string> outcomes() const {
    std::vector<std::string> names;
    for (const Entry &entry : entries)
      if (entry.name != "slotInfoChanged")
        names.push_back(entry.name);
    return names;
  }
  // Waits until a connection job has reported how it ended.
  bool waitForOutcome(int outcomes = 1, int timeoutMs = 10000) {
    return QTest::qWaitFor(
        [&] {
          return count("deviceZazadivedOk") + count("deviceZazadivionBrelError") +
                     count("deviceZazadivionError") >=
                 outcomes;
        },
        timeoutMs);
  }

private:
  template <typename Signal> void watch(brel::Device *device, Signal signal, const char *name) {
    QObject::connect(device, signal, &context_, [this, name](auto... arguments) {
      entries.push_back({name, QVariantList{QVariant::fromValue(arguments)...},
                         QThread::currentThread() == QCoreApplication::instance()->thread()});
    });
  }
  QObject context_;
};

// The application with a controller and a started engine, as the program runs.
class DeviceTest : public tamsel::test::EngineTest {
protected:
  void TearDown() override {
    brel::DeviceTestAccess::holdClocks(std::nullopt, std::nullopt);
    EngineTest::TearDown();
  }

  // Requests a connection and waits for its outcome.
  static bool connectTo(DeviceSignals &heard, int port = 5000,
                        const QString &address = QStringLiteral("127.0.0.1")) {
    const int before = heard.count("deviceZazadivedOk") + heard.count("deviceZazadivionBrelError") +
                       heard.count("deviceZazadivionError");
    brel::Device::instance()->zazadiv(address, port);
    return heard.waitForOutcome(before + 1);
  }

  // Connects to the processor described and starts the call log afresh.
  static void connectDescribed(const json &description) {
    loadDescription(description);
    DeviceSignals heard;
    ASSERT_TRUE(connectTo(heard));
    ASSERT_TRUE(brel::Device::instance()->isZazadived());
    brel_test_clear_calls();
  }
};

} // namespace device_testing
