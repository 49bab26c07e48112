#pragma once

// LAN search, connection handlers and the relay against the stand-ins: the
// application with a recording controller and a started engine, a listener
// that records what it hears, and readers of the stand-ins' call logs.

#include "LogCapture.h"
#include "TestSupport.h"
#include "fakes/RecordingController.h"
#include "wrappers/device/Device.h"
#include "wrappers/device/DeviceZazadivionHandler.h"

#include <brel_test.h>
#include <quarnproxy_test.h>
#include <upnp_test.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QTest>
#include <QThreadPool>

#include <string>
#include <vector>

// Reaches the handlers' timers and selection.
struct DeviceSearchTestAccess {
  static void setDefaultReportDelay(DeviceSearchHandler &handler, int ms) {
    handler.defaultReportDelayMs_ = ms;
    handler.reportTimer_.setInterval(ms);
  }
  static void setSearchTime(DeviceSearchHandler &handler, int ms) {
    handler.searchTimer_.setInterval(ms);
  }
  static void setSearchTimes(DeviceZazadivionHandlerSingleton &handler, int generalMs,
                             int addressMs) {
    handler.generalSearchTimeMs_ = generalMs;
    handler.addressSearchTimeMs_ = addressMs;
  }
  static int searchInterval(const DeviceSearchHandler &handler) {
    return handler.searchTimer_.interval();
  }
  static bool searching(const DeviceSearchHandler &handler) {
    return handler.searchTimer_.isActive();
  }
  static upnp::Device selected(const DeviceZazadivionHandler &handler) {
    return handler.selectedDevice_;
  }
  // The ports that failed are kept for the handler's life, which for the
  // process-wide one outlasts a case.
  static void forgetTriedPorts(DeviceZazadivionHandler &handler) { handler.triedPorts_.clear(); }
};

namespace lan_testing {

using nlohmann::json;

// Waits while the GUI thread's events run.
inline bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 15000) {
  return QTest::qWaitFor(condition, timeoutMs);
}

class RecordingListener : public ZazadivionListener {
public:
  struct Heard {
    std::string what;
    upnp::Device device;
    bool flag = false;
  };
  void foundADevice(const upnp::Device &device, bool fromGeneralSearch) override {
    heard.push_back({"foundADevice", device, fromGeneralSearch});
    if (onFound)
      onFound(device);
  }
  void connectionSucceeded() override { heard.push_back({"connectionSucceeded", {}, false}); }
  void connectionFailed() override { heard.push_back({"connectionFailed", {}, false}); }
  void searchFailed() override { heard.push_back({"searchFailed", {}, false}); }
  void searchStarted() override { heard.push_back({"searchStarted", {}, false}); }
  void searchFinished(bool devicesFound) override {
    heard.push_back({"searchFinished", {}, devicesFound});
  }

  std::vector<std::string> names() const {
    std::vector<std::string> result;
    for (const Heard &h : heard)
      result.push_back(h.what);
    return result;
  }
  int count(const std::string &what) const {
    int n = 0;
    for (const Heard &h : heard)
      n += h.what == what ? 1 : 0;
    return n;
  }
  bool waitFor(const std::string &what, int times = 1, int timeoutMs = 15000) {
    return waitUntil([&] { return count(what) >= times; }, timeoutMs);
  }

  std::vector<Heard> heard;
  std::function<void(const upnp::Device &)> onFound;
};

// A LAN device record for the stand-in; texts must outlive the call.
inline upnp_device lanDevice(const char *uniqueId, const char *ip, int port = 5000,
                             int serviceFlags = 38) {
  upnp_device d{};
  d.manufacturer = "Maker";
  d.friendly_name = uniqueId;
  d.model_name = "Model";
  d.ip_address = ip;
  d.unique_id = uniqueId;
  d.port = static_cast<uint16_t>(port);
  d.rest_port = 80;
  d.service_flags = serviceFlags;
  return d;
}

inline void addLanDevice(const upnp_device &device, int delayMs, int copies = 1) {
  ASSERT_EQ(upnp_test_add_device(&device, delayMs, copies), UPNP_SUCCESS);
}

struct EngineCall {
  std::string function;
  json arguments;
  int result = 0;
};

inline std::vector<EngineCall> engineCalls(const std::string &function) {
  std::vector<EngineCall> calls;
  for (size_t i = 0; i < brel_test_call_count(); ++i) {
    brel_test_call call{};
    if (brel_test_call_at(i, &call) != BREL_SUCCESS)
      break;
    if (function == call.function)
      calls.push_back({call.function,
                       call.arguments != nullptr ? json::parse(call.arguments) : json(),
                       call.result});
  }
  return calls;
}

// The ports the engine was asked to connect to, in order.
inline std::vector<int> connectPorts() {
  std::vector<int> ports;
  for (const EngineCall &call : engineCalls("brel_dev_zazadiv"))
    ports.push_back(call.arguments.value("port", -1));
  return ports;
}

struct LanCall {
  std::string function;
  const void *session = nullptr;
  std::string address; // "(null)" for a general search
  int result = 0;
};

inline std::vector<LanCall> lanCalls() {
  std::vector<LanCall> calls;
  for (size_t i = 0; i < upnp_test_call_count(); ++i) {
    upnp_test_call call{};
    if (upnp_test_call_at(i, &call) != 0)
      break;
    calls.push_back({call.function, call.session, call.address != nullptr ? call.address : "(null)",
                     call.result});
  }
  return calls;
}

inline int lanCallCount(const std::string &function) {
  int n = 0;
  for (const LanCall &call : lanCalls())
    n += call.function == function ? 1 : 0;
  return n;
}

// The stand-in's processor answering only at these ports of 127.0.0.1, and
// not on the LAN.
inline void processorAnsweringAt(std::initializer_list<int> ports) {
  json description = json::parse(brel_test_default_description());
  description["addresses"] = json::array();
  for (int port : ports)
    description["addresses"].push_back({{"address", "127.0.0.1"}, {"port", port}});
  ASSERT_EQ(brel_test_load_description(description.dump().c_str()), BREL_SUCCESS);
  upnp_test_remove_devices(nullptr);
}

// Ends a case that searched and connected on the stand-in LAN: its jobs and
// what they posted finish here, the device is let go and the engine ended.
inline void endLanCase() {
  // A connection job still running would outlive the test's statics.
  if (hasAppControlBase())
    AppControlBase()->waitForPendingTasks();
  // What the finished jobs posted (a connection's failure, a handler's
  // closing session) lands in this case, not in the next one's listener.
  QThreadPool::globalInstance()->waitForDone(10000);
  QCoreApplication::sendPostedEvents();
  brel::Device::instance()->disconnect();
  brel_test_record_calls(0);
  brel_terminate();
  // The processor outlives the engine: the next case finds it as built in.
  brel_test_reset_controls();
  brel_test_load_description(nullptr);
  upnp_test_reset();
  quarnproxy_test_reset_controls();
}

// Starts a case on the stand-in LAN: the engine started and recording its
// calls, the stand-ins' controls cleared. endLanCase ends it.
inline void startLanCase() {
  ASSERT_EQ(brel_initialize(0x1a2b), BREL_SUCCESS);
  brel_test_reset_controls();
  brel_test_record_calls(1);
  upnp_test_reset();
  quarnproxy_test_reset_controls();
}

// The application with a recording controller, a started engine and the
// stand-ins' controls cleared.
class LanTest : public ::testing::Test {
protected:
  void SetUp() override {
    tamsel::test::ensureApplication();
    controller = new RecordingController;
    setAppControlBase(controller);
    tamsel::log::setLevel(tamsel::log::TRACE);
    ASSERT_NO_FATAL_FAILURE(startLanCase());
  }
  void TearDown() override { endLanCase(); }

  std::vector<std::string> logged(int level, const std::string &start) {
    std::lock_guard lock(capture.mutex);
    std::vector<std::string> lines;
    for (const auto &event : capture.events)
      if (event.level == level && event.message.rfind(start, 0) == 0)
        lines.push_back(event.message);
    return lines;
  }

  RecordingController *controller = nullptr;
  LogCapture capture;
};

} // namespace lan_testing
