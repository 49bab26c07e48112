#pragma once

// The program's only way into the recording-endpoint library: the local
// audio inputs it can offer as recording endpoints, and notice of changes to
// them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct tapwell_callback;
struct tapwell_endpoint;

namespace recording {

// An opened local input serving as a recording endpoint; destroying it closes
// the endpoint.
class RecDevice {
public:
  virtual ~RecDevice() = default;
  // The local port the endpoint listens on; 0 when it cannot be read.
  virtual int port() = 0;
};

class RecDeviceImpl : public RecDevice {
public:
  // Opens the input as an endpoint recording the listed 0-based channels.
  // Throws RecordingEndpointError::Code; nothing is left open then.
  RecDeviceImpl(const std::string &name, const std::string &type, const std::vector<int> &channels,
                float sampleRate, int bufferSize);
  ~RecDeviceImpl() override;
  RecDeviceImpl(const RecDeviceImpl &) = delete;
  RecDeviceImpl &operator=(const RecDeviceImpl &) = delete;

  int port() override;

private:
  tapwell_endpoint *handle_ = nullptr;
};

// One local input that can be opened as a recording endpoint.
struct RecDeviceInfo {
  std::string name; // the key used everywhere else: settings, page, session
  std::string type; // the audio device type providing it; passed back when opening
  bool isDefault = false;
  int32_t numChannels = 0;
  float defaultSampleRate = 0.f;
  int32_t defaultBufferSize = 0;
  std::vector<float> sampleRates;
  std::vector<int32_t> bufferSizes;
};

// The local inputs in the library's order; empty when the library cannot list
// them (it lists only while a cloud session is open). Never throws for
// library errors.
std::vector<RecDeviceInfo> getAvailableRecordingDevices();

// A registration for changes of the local inputs; destroying it ends the
// registration.
class CallbackToken {
public:
  virtual ~CallbackToken() = default;
};

class CallbackTokenImpl : public CallbackToken {
public:
  explicit CallbackTokenImpl(std::function<void()> function);
  // Unregisters; the library waits for a call in progress, so none follows.
  ~CallbackTokenImpl() override;
  CallbackTokenImpl(const CallbackTokenImpl &) = delete;
  CallbackTokenImpl &operator=(const CallbackTokenImpl &) = delete;

private:
  friend struct CallbackTokenTestAccess;
  friend std::unique_ptr<CallbackToken> registerDeviceListCallback(std::function<void()>);

  // What the library calls; the user pointer is the token itself.
  static void deliver(void *token);

  tapwell_callback *handle_ = nullptr;
  std::function<void()> function_;
};

// Calls `function` on the library's device-watch thread whenever the list of
// audio devices changes, as long as the token lives. The function must only
// hand work to the GUI thread, and must never destroy its own token. Without
// an initialised library the token exists but no call arrives.
std::unique_ptr<CallbackToken> registerDeviceListCallback(std::function<void()> function);

} // namespace recording
