/*
 * Reads the audio layer's input-only devices into endpoint lists and opens endpoints. Opening runs
 * entirely under the endpoint registry's lock: the caller's handle is checked against the
 * registry, the device is looked up by name and type, and the requested channels become a mask. A
 * TapwellImpl service is then wrapped in a server whose description provider copies the device's
 * identity. Failures map to result codes and are logged; nothing is thrown past
 * internalOpenEndpoint.
 */
#include "Library.h"

#include "TapwellLog.h"
#include "kaudio.h"
#include "tapwellimpl.h"

#include <algorithm>
#include <optional>

namespace tapwell {

namespace {

constexpr const char *openFunction = "internal_open_endpoint";

// First device of exactly this name and type with an input.
const kaudio::AudioDevice *findInput(const std::vector<kaudio::AudioDevice> &devices,
                                     const std::string &name, kaudio::DeviceTypeId type) {
  const auto it = std::find_if(devices.begin(), devices.end(), [&](const auto &device) {
    return device.name == name && device.type == type && device.inputs > 0;
  });
  return it == devices.end() ? nullptr : &*it;
}

// The served channels, one bit per input; empty when the list is unusable.
std::optional<std::vector<bool>> channelMask(const kaudio::AudioDevice &device,
                                             const OpenRequest &request) {
  const auto inputs = static_cast<unsigned int>(device.inputs);
  // Checked first, so more indices than inputs fail even if some repeat; duplicates within range
  // only set the same bit again.
  if (request.channelCount > inputs)
    return std::nullopt;
  // Null channels mean every input, and channelCount is then not read. A non-null list starts all
  // false: with 4 inputs, {0, 2} gives true, false, true, false.
  std::vector<bool> mask(inputs, request.channels == nullptr);
  if (request.channels == nullptr)
    return mask;
  for (unsigned int i = 0; i < request.channelCount; ++i) {
    const int channel = request.channels[i];
    if (channel < 0 || static_cast<unsigned int>(channel) >= inputs)
      return std::nullopt;
    mask[static_cast<size_t>(channel)] = true;
  }
  return mask;
}

} // namespace

EndpointList takeEndpointList(bool exclusive) {
  EndpointList list;
  for (const auto &device : kaudio::getDevices()) {
    // Devices with any output are left out, as are devices without inputs.
    if (device.inputs < 1 || device.outputs != 0)
      continue;
    EndpointEntry entry;
    entry.device = device;
    entry.typeName = kaudio::deviceTypeToString(device.type);
    entry.defaultSampleRate = kaudio::getDefaultSampleRate(device);
    entry.sampleRates = kaudio::getSupportedSampleRates(device);
    entry.bufferSizes = kaudio::getSupportedBufferSizes(device);
    // Without a list of sizes the device's default stands in for the largest.
    entry.defaultBufferSize =
        exclusive && !entry.bufferSizes.empty()
            ? *std::max_element(entry.bufferSizes.begin(), entry.bufferSizes.end())
            : kaudio::getDefaultBufferSize(device);
    list.push_back(std::move(entry));
  }
  return list;
}

// The info points into the entry, so it stays valid only while its list is registered.
void fillEndpointInfo(const EndpointEntry &entry, tapwell_endpoint_info &info) {
  info.name = entry.device.name.c_str();
  info.type = entry.typeName.c_str();
  info.flag = entry.device.isDefault ? 1 : 0;
  info.channels = entry.device.inputs;
  info.defaultSampleRate = entry.defaultSampleRate;
  info.defaultBufferSize = entry.defaultBufferSize;
  info.sampleRateCount = static_cast<int>(entry.sampleRates.size());
  info.sampleRates = entry.sampleRates.data();
  info.bufferSizeCount = static_cast<int>(entry.bufferSizes.size());
  info.bufferSizes = entry.bufferSizes.data();
}

int internalOpenEndpoint(Registry<endpoint::Server> &registry, tapwell_endpoint_handle *handle,
                         const OpenRequest &request) noexcept {
  if (handle == nullptr || request.deviceName == nullptr || request.deviceType == nullptr)
    return TAPWELL_INVALID_PARAMETER;
  try {
    std::lock_guard lock(registry.mutex);
    // *handle is read before it is written, and a value naming an open endpoint is refused, so the
    // caller's variable has to hold an initialised value.
    if (registry.find(*handle) != nullptr)
      return TAPWELL_DEVICE_ALREADY_OPEN;
    const auto devices = kaudio::getDevices();
    const kaudio::AudioDevice *device =
        findInput(devices, request.deviceName, kaudio::deviceTypeFromString(request.deviceType));
    if (device == nullptr)
      return TAPWELL_DEVICE_NOT_FOUND;
    auto mask = channelMask(*device, request);
    if (!mask)
      return TAPWELL_INVALID_PARAMETER;
    auto service =
        std::make_shared<TapwellImpl>(*device, std::move(*mask), request.sampleRate,
                                      request.bufferSize, request.server.forLan ? "Remote" : "");
    endpoint::ServerOptions options = request.server;
    // The provider copies name, type and key because devices is a local vector that is gone once
    // this function returns.
    options.provider = [name = device->name, type = device->type, key = device->key] {
      services::HttpServer::DeviceInformation information;
      information.name = "Remote mic: " + name;
      information.manufacturer = "Tamsel Research AB";
      information.model_name = kaudio::deviceTypeToString(type);
      information.unique_device_identifier = std::to_string(key);
      information.rest_port = 0;
      information.type = 1; // recording only
      return information;
    };
    auto server = endpoint::createServer({std::move(service)}, options);
    // The port is read while server still owns the object; after the move, only the registry does.
    const int port = server->port();
    *handle = registry.insert<tapwell_endpoint_handle>(std::move(server));
    TAPWELL_LOG(INFO, openFunction,
                "Endpoint for " + device->name + " listening on port " + std::to_string(port));
    return TAPWELL_SUCCESS;
  } catch (const kaudio::AccessDenied &) {
    TAPWELL_LOG(ERROR, openFunction, "Access denied");
    return TAPWELL_ACCESS_DENIED;
  } catch (const std::exception &e) {
    TAPWELL_LOG(ERROR, openFunction, std::string(" failed with exception: ") + e.what());
    return TAPWELL_FAILED;
  } catch (...) {
    TAPWELL_LOG(ERROR, openFunction, " failed with exception: unknown exception");
    return TAPWELL_FAILED;
  }
}

} // namespace tapwell
