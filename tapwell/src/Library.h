#pragma once

// The library's process-wide state: the flags, the three handle registries
// and the endpoint list and opening behind the exported functions.

#include "AudioTypes.h"
#include "QuarnServer.h"
#include "tapwell.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tapwell {

// Owned objects keyed by their address, which is the caller's handle. Every
// member is used with the mutex held.
template <class T> struct Registry {
  std::mutex mutex;
  std::map<const void *, std::unique_ptr<T>> items;

  T *find(const void *handle) const {
    const auto it = items.find(handle);
    return it == items.end() ? nullptr : it->second.get();
  }
  template <class Handle> Handle insert(std::unique_ptr<T> item) {
    T *address = item.get();
    items.emplace(address, std::move(item));
    return reinterpret_cast<Handle>(address);
  }
  // Destroys the object; false when the handle is unknown.
  bool erase(const void *handle) { return items.erase(handle) == 1; }
};

struct EndpointEntry {
  kaudio::AudioDevice device;
  std::string typeName;
  float defaultSampleRate = 0.f;
  int defaultBufferSize = 0;
  std::vector<float> sampleRates;
  std::vector<int> bufferSizes;
};
using EndpointList = std::vector<EndpointEntry>;

// Every input-only device of the audio layer, read completely now.
EndpointList takeEndpointList(bool exclusive);
void fillEndpointInfo(const EndpointEntry &entry, tapwell_endpoint_info &info);

struct OpenRequest {
  const char *deviceName = nullptr;
  const char *deviceType = nullptr;
  const int *channels = nullptr;
  unsigned int channelCount = 0;
  float sampleRate = 0.f;
  int bufferSize = 0;
  endpoint::ServerOptions server;
};

// Opens an endpoint under the endpoint registry's lock; a result code.
int internalOpenEndpoint(Registry<endpoint::Server> &registry, tapwell_endpoint_handle *handle,
                         const OpenRequest &request) noexcept;

} // namespace tapwell
