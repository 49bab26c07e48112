#include "DeviceManager.h"

namespace dminternal {

namespace {
// Lists nothing: the platform's own type for this number is not built here.
class EmptyDeviceType : public DeviceType {
public:
  std::vector<kaudio::AudioDevice> getDevices() override { return {}; }
  std::shared_ptr<Device> findDevice(uint64_t) override { return {}; }
};
} // namespace

std::unique_ptr<DeviceType> makePlatformDeviceType(kaudio::DeviceTypeId, MarkChanged) {
  return std::make_unique<EmptyDeviceType>();
}

} // namespace dminternal
