// The exported functions as a host calls them.
#include "TapwellTestSupport.h"
#include "tapwellimpl.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

using namespace tapwelltest;

namespace {

// Copies the library's default record and changes only the exclusive flag, so every other field
// keeps its default value.
tapwell_config config(bool exclusive) {
  tapwell_config result = *tapwell_config_get_default();
  result.exclusive = exclusive;
  return result;
}

// Every entry of a fresh list, by name.
std::map<std::string, tapwell_endpoint_info> listEndpoints(tapwell_endpoints_handle *handleOut) {
  // Keyed by name: a later entry with the same name would replace an earlier one. The caller owns
  // the list written to *handleOut and must pass it to tapwell_discard_endpoints.
  std::map<std::string, tapwell_endpoint_info> result;
  EXPECT_EQ(tapwell_get_endpoints(handleOut), TAPWELL_SUCCESS);
  // Starts at -1 so that a size call that fails without writing leaves the loop with nothing to
  // do, instead of a count it never set.
  int size = -1;
  EXPECT_EQ(tapwell_get_endpoints_size(*handleOut, &size), TAPWELL_SUCCESS);
  for (int i = 0; i < size; ++i) {
    // Zeroed on each pass, so fields the library does not fill hold no values left over from the
    // previous entry.
    tapwell_endpoint_info info{};
    EXPECT_EQ(tapwell_get_endpoints_info(*handleOut, i, &info), TAPWELL_SUCCESS);
    result[info.name] = info;
  }
  return result;
}

// The system's default mic, its buffer sizes listed out of order with the
// largest twice.
std::shared_ptr<kaudiotest::FakeDevice> sizedMic() {
  // Built with one input and no outputs, the form the list test uses for a device that counts as
  // input-only. It is marked as the system default, so its entry's flag is 1.
  struct SizedMic : kaudiotest::FakeDevice {
    SizedMic() : FakeDevice("USB Mic", 1, 0) { info_.isDefault = true; }
    // Unsorted, with 1024 listed twice. Taking the first entry would give 256, but the largest
    // gives 1024, which is what exclusive mode is expected to pick. The list test also uses these
    // sizes to show they are passed on as given.
    std::vector<int> supportedBufferSizes() override { return {256, 1024, 512, 1024}; }
    // 48000 is the second rate, which the list test reads back as sampleRates[1].
    std::vector<float> supportedSampleRates() override { return {44100.f, 48000.f}; }
  };
  return std::make_shared<SizedMic>();
}

// The addresses that listen on the TCP port, from the kernel's tables; an
// IPv4-mapped IPv6 address is shown as IPv4.
std::vector<std::string> listeningAddresses(int port) {
  std::vector<std::string> addresses;
  // IPv4 and IPv6 listeners are in separate tables, so both are read and their results are joined.
  for (const char *path : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream table(path);
    std::string line;
    // The first line of each table is a header.
    std::getline(table, line);
    while (std::getline(table, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state;
      // The columns are the slot, the local address, the remote address and the state, all as hex
      // text.
      fields >> slot >> local >> remote >> state;
      const auto colon = local.find(':');
      // State 0A is the kernel's listening state. The port follows the colon in hex: for example,
      // "0100007F:1F90" is port 0x1F90, which is 8080.
      if (state != "0A" || std::stoi(local.substr(colon + 1), nullptr, 16) != port)
        continue;
      std::string hex = local.substr(0, colon);
      // An IPv4-mapped IPv6 address is 32 hex digits whose first 24 are this prefix. Its last 8
      // digits are the IPv4 part and are handled like an entry from the IPv4 table.
      if (hex.size() == 32 && hex.compare(0, 24, "0000000000000000FFFF0000") == 0)
        hex = hex.substr(24);
      if (hex.size() != 8) {
        // Any other IPv6 listener is kept as raw hex, so it still shows up and makes a comparison
        // against IPv4 text fail.
        addresses.push_back("ipv6:" + hex);
        continue;
      }
      // The kernel prints the address's bytes as a host-order word. Parsing the hex back into
      // s_addr on the same machine restores the bytes, so "0100007F" becomes 127.0.0.1.
      in_addr address{static_cast<in_addr_t>(std::stoul(hex, nullptr, 16))};
      addresses.push_back(inet_ntoa(address));
    }
  }
  return addresses;
}

} // namespace

TEST(TapwellLibrary, VersionAndDefaultConfiguration) {
  const tapwell_version_info *version = tapwell_version();
  EXPECT_EQ(version->major, 2);
  EXPECT_EQ(version->minor, 2);
  EXPECT_EQ(version->patch, 0);
  EXPECT_STREQ(version->text, "2.2.0");
  // The default record asks for shared mode, not exclusive mode.
  EXPECT_FALSE(tapwell_config_get_default()->exclusive);
}

TEST(TapwellLibrary, ListsAndRegistrationsNeedInitialisation) {
  useTestDevices();
  auto endpoints = reinterpret_cast<tapwell_endpoints_handle>(0x1234);
  auto callback = reinterpret_cast<tapwell_callback_handle>(0x5678);
  // A callback that is not null, so the only reason left for refusing the registration is the
  // missing initialisation.
  const tapwell_device_list_callback function = [](void *) {};
  EXPECT_EQ(tapwell_get_endpoints(&endpoints), TAPWELL_NOT_INITIALIZED);
  EXPECT_EQ(tapwell_register_callback(&callback, function, nullptr), TAPWELL_NOT_INITIALIZED);
  EXPECT_EQ(endpoints, reinterpret_cast<tapwell_endpoints_handle>(0x1234));
  EXPECT_EQ(callback, reinterpret_cast<tapwell_callback_handle>(0x5678));

  // A null record is refused, and the library stays uninitialised until the next call.
  EXPECT_EQ(tapwell_initialize(nullptr), TAPWELL_INVALID_PARAMETER);
  const tapwell_config settings = config(false);
  ASSERT_EQ(tapwell_initialize(&settings), TAPWELL_SUCCESS);
  EXPECT_EQ(tapwell_get_endpoints(nullptr), TAPWELL_INVALID_PARAMETER);
  EXPECT_EQ(tapwell_register_callback(nullptr, function, nullptr), TAPWELL_INVALID_PARAMETER);
  EXPECT_EQ(tapwell_register_callback(&callback, nullptr, nullptr), TAPWELL_INVALID_PARAMETER);
  // After terminate the library is uninitialised again, so the list call refuses exactly as it did
  // before initialisation.
  tapwell_terminate();
  EXPECT_EQ(tapwell_get_endpoints(&endpoints), TAPWELL_NOT_INITIALIZED);
}

TEST(TapwellLibrary, InitialisationSetsTheAudioModeOnceAndKeepsAnExistingOne) {
  useTestDevices({sizedMic()});
  tapwell_endpoints_handle list = nullptr;

  // Unset: the record decides, and the variable follows it.
  unsetenv("KAUDIO_WASAPI_NON_EXCLUSIVE");
  const tapwell_config exclusive = config(true);
  ASSERT_EQ(tapwell_initialize(&exclusive), TAPWELL_SUCCESS);
  // The variable was unset, so initialisation writes it from the record: an exclusive record gives
  // "OFF".
  EXPECT_STREQ(std::getenv("KAUDIO_WASAPI_NON_EXCLUSIVE"), "OFF");
  // The exclusive flag picks the largest supported size as the default.
  EXPECT_EQ(listEndpoints(&list)["USB Mic"].defaultBufferSize, 1024);
  tapwell_discard_endpoints(list);

  // A second initialisation changes nothing.
  const tapwell_config shared = config(false);
  // The variable is changed while the library is still initialised, so the second initialisation
  // can show that neither the record nor the variable takes effect.
  setenv("KAUDIO_WASAPI_NON_EXCLUSIVE", "ON", 1);
  // It reports success even though it changes nothing, so the buffer size stays 1024.
  EXPECT_EQ(tapwell_initialize(&shared), TAPWELL_SUCCESS);
  EXPECT_EQ(listEndpoints(&list)["USB Mic"].defaultBufferSize, 1024);
  tapwell_discard_endpoints(list);
  tapwell_terminate();

  // Set beforehand: "ON" stays and the record decides the flag...
  ASSERT_EQ(tapwell_initialize(&shared), TAPWELL_SUCCESS);
  // A value that was already set is kept as it is, not overwritten from the record.
  EXPECT_STREQ(std::getenv("KAUDIO_WASAPI_NON_EXCLUSIVE"), "ON");
  // In shared mode the default is 480, which is none of the mic's listed sizes; the largest-size
  // rule applies only in exclusive mode.
  EXPECT_EQ(listEndpoints(&list)["USB Mic"].defaultBufferSize, 480);
  tapwell_discard_endpoints(list);
  tapwell_terminate();

  // ...while "OFF" asks for exclusive mode whatever the record says.
  setenv("KAUDIO_WASAPI_NON_EXCLUSIVE", "OFF", 1);
  ASSERT_EQ(tapwell_initialize(&shared), TAPWELL_SUCCESS);
  // The shared record loses to "OFF", so the largest size, 1024, is the default again. The
  // variable is still "OFF" when the test ends.
  EXPECT_EQ(listEndpoints(&list)["USB Mic"].defaultBufferSize, 1024);
  tapwell_discard_endpoints(list);
  tapwell_terminate();
}

TEST(TapwellLibrary, EndpointListHoldsTheInputOnlyDevices) {
  // The reference to the control is kept so the device list can be emptied after the snapshot is
  // taken.
  auto &control = useTestDevices({sizedMic(), makeMic("Line In", 2),
                                  std::make_shared<kaudiotest::FakeDevice>("Speakers", 0, 2),
                                  std::make_shared<kaudiotest::FakeDevice>("Headset", 1, 1)});
  const tapwell_config settings = config(false);
  ASSERT_EQ(tapwell_initialize(&settings), TAPWELL_SUCCESS);

  tapwell_endpoints_handle list = nullptr;
  int size = -1;
  ASSERT_EQ(tapwell_get_endpoints(&list), TAPWELL_SUCCESS);
  ASSERT_EQ(tapwell_get_endpoints_size(list, &size), TAPWELL_SUCCESS);
  // Loopback devices, speakers and the headset have outputs.
  ASSERT_EQ(size, 2);
  tapwell_endpoint_info info{};
  ASSERT_EQ(tapwell_get_endpoints_info(list, 0, &info), TAPWELL_SUCCESS);
  EXPECT_STREQ(info.name, "USB Mic");
  // Test devices are listed under the PortAudio type.
  EXPECT_STREQ(info.type, "PortAudio");
  // The flag is 1 for the system's default input and 0 for the others, as the second entry shows.
  EXPECT_EQ(info.flag, 1);
  EXPECT_EQ(info.channels, 1);
  EXPECT_EQ(info.defaultSampleRate, 48000.f);
  // The same shared-mode default as in the initialisation test, since this record is not
  // exclusive.
  EXPECT_EQ(info.defaultBufferSize, 480);
  ASSERT_EQ(info.sampleRateCount, 2);
  EXPECT_EQ(info.sampleRates[1], 48000.f);
  ASSERT_EQ(info.bufferSizeCount, 4);
  EXPECT_EQ(std::vector<int>(info.bufferSizes, info.bufferSizes + 4),
            (std::vector<int>{256, 1024, 512, 1024}));
  ASSERT_EQ(tapwell_get_endpoints_info(list, 1, &info), TAPWELL_SUCCESS);
  EXPECT_STREQ(info.name, "Line In");
  EXPECT_EQ(info.flag, 0);
  EXPECT_EQ(info.channels, 2);

  // The snapshot does not follow later changes of the device list.
  control.type->removeAll();
  EXPECT_EQ(tapwell_get_endpoints_size(list, &size), TAPWELL_SUCCESS);
  EXPECT_EQ(size, 2);

  // The valid indices are 0 to size - 1: -1 and 2 (equal to the size) are both out of range.
  for (const int index : {-1, 2})
    EXPECT_EQ(tapwell_get_endpoints_info(list, index, &info), TAPWELL_INDEX_OUT_OF_RANGE) << index;
  EXPECT_EQ(tapwell_get_endpoints_info(list, 0, nullptr), TAPWELL_INVALID_PARAMETER);
  EXPECT_EQ(tapwell_get_endpoints_size(list, nullptr), TAPWELL_INVALID_PARAMETER);
  EXPECT_EQ(tapwell_get_endpoints_size(nullptr, &size), TAPWELL_INVALID_PARAMETER);

  EXPECT_EQ(tapwell_discard_endpoints(list), TAPWELL_SUCCESS);
  // A discarded list is no longer accepted, so a second discard is refused instead of freeing the
  // list again.
  EXPECT_EQ(tapwell_discard_endpoints(list), TAPWELL_INVALID_PARAMETER);
  EXPECT_EQ(tapwell_discard_endpoints(nullptr), TAPWELL_INVALID_PARAMETER);
  // A discarded handle is refused by every call that takes it, not only by discard.
  EXPECT_EQ(tapwell_get_endpoints_size(list, &size), TAPWELL_INVALID_PARAMETER);
  EXPECT_EQ(tapwell_get_endpoints_info(list, 0, &info), TAPWELL_INVALID_PARAMETER);
  tapwell_terminate();
}

TEST(TapwellLibrary, LoggerForwardsLevelAndTextAboveItsLevel) {
  // Level 7 is refused. This call returns -1 rather than one of the TAPWELL result codes.
  EXPECT_EQ(tapwell_set_logger(7, recordingLogCallback()), -1);
  // A null callback is refused even when the level would be accepted.
  EXPECT_EQ(tapwell_set_logger(2, nullptr), -1);
  ASSERT_EQ(tapwell_set_logger(3, recordingLogCallback()), TAPWELL_SUCCESS);
  EXPECT_EQ(tamsel::log::getLevel(), 3);
  TAMSEL_LOG(tamsel::log::INFO, "held back");
  TAMSEL_LOG(tamsel::log::ERROR, "passed on");
  const auto records = hostRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].level, 4);
  EXPECT_EQ(records[0].message, "passed on");

  // A refused call changed nothing.
  EXPECT_EQ(tapwell_set_logger(9, recordingLogCallback()), -1);
  EXPECT_EQ(tamsel::log::getLevel(), 3);
}

TEST(TapwellLibrary, OpeningChecksHandleDeviceAndChannels) {
  useTestDevices({makeMic("USB Mic", 2)});
  // Level 0 lets every record through, so later checks can find the logged text.
  tapwell_set_logger(0, recordingLogCallback());
  tapwell_endpoint_handle handle = nullptr;
  int port = 0;
  const struct {
    const char *name;
    const char *type;
    std::vector<int> channels;
    unsigned int count;
    // Names and types must match exactly, letter case included, and a prefix such as "USB Mi" is
    // not enough. Channel lists are refused when they repeat an index or name one outside 0 to 1
    // for this two-channel mic.
    int result;
  } cases[] = {
      {"usb mic", "PortAudio", {}, 0, TAPWELL_DEVICE_NOT_FOUND},
      {"USB Mic", "portaudio", {}, 0, TAPWELL_DEVICE_NOT_FOUND},
      {"USB Mic", "Loopback", {}, 0, TAPWELL_DEVICE_NOT_FOUND},
      {"USB Mi", "PortAudio", {}, 0, TAPWELL_DEVICE_NOT_FOUND},
      {"USB Mic", "PortAudio", {0, 1, 1}, 3, TAPWELL_INVALID_PARAMETER},
      {"USB Mic", "PortAudio", {2}, 1, TAPWELL_INVALID_PARAMETER},
      {"USB Mic", "PortAudio", {-1}, 1, TAPWELL_INVALID_PARAMETER},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(tapwell_open_endpoint(&handle, c.name, c.type,
                                    c.channels.empty() ? nullptr : c.channels.data(), c.count,
                                    48000.f, 480),
              c.result)
        << c.name << " " << c.type;
    // A refused opening leaves the handle null.
    EXPECT_EQ(handle, nullptr);
  }
  EXPECT_EQ(tapwell_open_endpoint(nullptr, "USB Mic", "PortAudio", nullptr, 0, 48000.f, 480),
            TAPWELL_INVALID_PARAMETER);
  EXPECT_EQ(tapwell_open_endpoint(&handle, nullptr, "PortAudio", nullptr, 0, 48000.f, 480),
            TAPWELL_INVALID_PARAMETER);
  EXPECT_EQ(tapwell_open_endpoint(&handle, "USB Mic", nullptr, nullptr, 0, 48000.f, 480),
            TAPWELL_INVALID_PARAMETER);

  // The second channel only; opening needs no initialisation.
  const int second = 1;
  // No tapwell_initialize call comes first in this test; opening works without it.
  ASSERT_EQ(tapwell_open_endpoint(&handle, "USB Mic", "PortAudio", &second, 1, 48000.f, 480),
            TAPWELL_SUCCESS);
  ASSERT_EQ(tapwell_get_port(handle, &port), TAPWELL_SUCCESS);
  EXPECT_GT(port, 0);
  const tapwell_endpoint_handle first = handle;
  EXPECT_EQ(tapwell_open_endpoint(&handle, "USB Mic", "PortAudio", nullptr, 0, 48000.f, 480),
            TAPWELL_DEVICE_ALREADY_OPEN);
  EXPECT_EQ(handle, first);
  EXPECT_EQ(tapwell_get_port(handle, nullptr), TAPWELL_INVALID_PARAMETER);
  EXPECT_EQ(tapwell_get_port(nullptr, &port), TAPWELL_INVALID_PARAMETER);

  EXPECT_EQ(tapwell_close_endpoint(handle), TAPWELL_SUCCESS);
  // A closed handle is refused by later calls, not closed a second time.
  EXPECT_EQ(tapwell_close_endpoint(handle), TAPWELL_INVALID_PARAMETER);
  EXPECT_EQ(tapwell_close_endpoint(nullptr), TAPWELL_INVALID_PARAMETER);
  EXPECT_EQ(tapwell_get_port(handle, &port), TAPWELL_INVALID_PARAMETER);
  // A handle variable that names a closed endpoint can take a new one.
  EXPECT_EQ(tapwell_open_endpoint(&handle, "USB Mic", "PortAudio", nullptr, 0, 48000.f, 480),
            TAPWELL_SUCCESS);
  EXPECT_EQ(tapwell_close_endpoint(handle), TAPWELL_SUCCESS);
}

TEST(TapwellLibrary, TheLocalEndpointListensOnlyOnTheLoopbackAddress) {
  useTestDevices();
  Endpoint endpoint;
  EXPECT_EQ(listeningAddresses(endpoint.port), std::vector<std::string>{"127.0.0.1"});
}

TEST(TapwellLibrary, FailedOpeningsAreLoggedAndLeaveNothingOpen) {
  auto refusing = makeMic("Locked Mic", 1);
  // An access-denied error when the stream starts becomes TAPWELL_ACCESS_DENIED and is logged at
  // level 4.
  refusing->failStart = [] { throw kaudio::AccessDenied(); };
  auto broken = makeMic("Broken Mic", 1);
  // Any other exception becomes TAPWELL_FAILED, with its text logged after " failed with
  // exception: ".
  broken->failStart = [] { throw std::runtime_error("device is gone"); };
  useTestDevices({refusing, broken});
  tapwell_set_logger(0, recordingLogCallback());
  tapwell_endpoint_handle handle = nullptr;
  EXPECT_EQ(tapwell_open_endpoint(&handle, "Locked Mic", "PortAudio", nullptr, 0, 48000.f, 480),
            TAPWELL_ACCESS_DENIED);
  EXPECT_TRUE(hostLogContains(4, "Access denied"));
  EXPECT_EQ(tapwell_open_endpoint(&handle, "Broken Mic", "PortAudio", nullptr, 0, 48000.f, 480),
            TAPWELL_FAILED);
  EXPECT_TRUE(hostLogContains(4, " failed with exception: device is gone"));
  EXPECT_EQ(handle, nullptr);

  // A LAN endpoint on a taken port.
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  // A zeroed address has port 0, so bind takes a free port, and getsockname then reads which one
  // it got.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
  ASSERT_EQ(listen(listener, 1), 0);
  getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length);
  // The port the listener already holds goes first, and 0 goes second.
  const tapwell_server_ports ports{ntohs(address.sin_port), 0};
  // The server cannot start on a port another socket holds. The opening fails, logs the reason,
  // and leaves the handle null.
  EXPECT_EQ(
      tapwell_open_quarnserver(&handle, "Loopback-1", "Loopback", nullptr, 0, 48000.f, 512, ports),
      TAPWELL_FAILED);
  EXPECT_TRUE(hostLogContains(4, " failed with exception: Failed to start gRPC server"));
  EXPECT_EQ(handle, nullptr);
  close(listener);
}

TEST(TapwellLibrary, TerminateClosesEverything) {
  auto control = &useTestDevices({makeMic("USB Mic", 1)});
  const tapwell_config settings = config(false);
  ASSERT_EQ(tapwell_initialize(&settings), TAPWELL_SUCCESS);
  tapwell_endpoints_handle list = nullptr;
  tapwell_callback_handle callback = nullptr;
  // Static, because the callback is a lambda without captures so that it converts to the C
  // function pointer; the counter reaches it through the data pointer.
  static std::atomic<int> calls{0};
  ASSERT_EQ(tapwell_get_endpoints(&list), TAPWELL_SUCCESS);
  ASSERT_EQ(tapwell_register_callback(
                &callback, [](void *data) { static_cast<std::atomic<int> *>(data)->fetch_add(1); },
                &calls),
            TAPWELL_SUCCESS);
  tapwell_endpoint_handle first = nullptr;
  tapwell_endpoint_handle second = nullptr;
  ASSERT_EQ(tapwell_open_endpoint(&first, "Loopback-1", "Loopback", nullptr, 0, 48000.f, 512),
            TAPWELL_SUCCESS);
  ASSERT_EQ(tapwell_open_endpoint(&second, "USB Mic", "PortAudio", nullptr, 0, 48000.f, 480),
            TAPWELL_SUCCESS);
  int port = 0;
  ASSERT_EQ(tapwell_get_port(first, &port), TAPWELL_SUCCESS);

  tapwell_terminate();
  EXPECT_EQ(tapwell_get_port(first, &port), TAPWELL_INVALID_PARAMETER);
  EXPECT_EQ(tapwell_close_endpoint(second), TAPWELL_INVALID_PARAMETER);
  EXPECT_EQ(tapwell_discard_endpoints(list), TAPWELL_INVALID_PARAMETER);
  EXPECT_EQ(tapwell_unregister_callback(callback), TAPWELL_INVALID_PARAMETER);
  // The registration ended with it.
  control->markChanged();
  // A fixed wait, since nothing should happen and so there is no event to wait for.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(calls.load(), 0);
  // And it can start again.
  EXPECT_EQ(tapwell_initialize(&settings), TAPWELL_SUCCESS);
  tapwell_terminate();
}

TEST(TapwellLibrary, DeviceListChangesReachTheRegisteredFunction) {
  auto &control = useTestDevices();
  const tapwell_config settings = config(false);
  ASSERT_EQ(tapwell_initialize(&settings), TAPWELL_SUCCESS);
  static std::atomic<int> calls{0};
  // Atomic, because the callback may run on a thread other than the test's.
  static std::atomic<void *> seen{nullptr};
  int data = 0;
  tapwell_callback_handle handle = nullptr;
  ASSERT_EQ(tapwell_register_callback(
                &handle,
                [](void *pointer) {
                  seen = pointer;
                  ++calls;
                },
                &data),
            TAPWELL_SUCCESS);
  control.markChanged();
  // Waits for exactly one call after one change.
  EXPECT_TRUE(kaudiotest::waitUntil([] { return calls.load() == 1; }));
  // The data pointer given at registration reaches the callback unchanged.
  EXPECT_EQ(seen.load(), &data);

  EXPECT_EQ(tapwell_unregister_callback(handle), TAPWELL_SUCCESS);
  EXPECT_EQ(tapwell_unregister_callback(handle), TAPWELL_INVALID_PARAMETER);
  EXPECT_EQ(tapwell_unregister_callback(nullptr), TAPWELL_INVALID_PARAMETER);
  // The registration has ended, so this change must not reach the callback; the count stays 1.
  control.markChanged();
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(calls.load(), 1);
  tapwell_terminate();
}
