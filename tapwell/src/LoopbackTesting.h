#pragma once

// The audio layer's test configuration for programs that link the library's
// objects: only the loopback test devices. Call before the first use of the
// audio layer. libtapwell.so itself never calls it.

#include "DeviceManagerTesting.h"

namespace tapwell::testing {

inline void useLoopbackDevicesOnly() {
  dminternal::ManagerConfiguration configuration;
  configuration.useDefaultTypes = false;
  configuration.useLoopback = true;
  configuration.preferredType = kaudio::DeviceTypeId::Loopback;
  dminternal::testing::setConfiguration(configuration);
}

} // namespace tapwell::testing
