// The test copy of the recording-endpoint library: its audio layer offers
// only the loopback test devices, from the moment it is loaded.
#include "LoopbackTesting.h"

namespace {

[[maybe_unused]] const bool loopbackOnly = [] {
  tapwell::testing::useLoopbackDevicesOnly();
  return true;
}();

} // namespace
