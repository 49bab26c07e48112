#pragma once

// Test-only control of the process-wide manager. Nothing here is exported.

#include "DeviceManager.h"

namespace dminternal::testing {

// Takes effect when the next manager is made.
void setConfiguration(const ManagerConfiguration &configuration);
// An empty factory restores the platform's own.
void setPlatformTypeFactory(PlatformTypeFactory factory);
// Runs the process-exit step now: running devices stop, the manager is dropped.
void shutdownManager();
// Whether a manager exists.
bool managerExists();

} // namespace dminternal::testing
