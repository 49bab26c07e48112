#include "Device.h"

#include <memory>

namespace brel {

Device *Device::instance() {
  static const std::unique_ptr<Device> device(new Device);
  return device.get();
}

int Device::numSpeakers() const {
  return numSpeakers_;
}

} // namespace brel
