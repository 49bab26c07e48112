#include "DeviceManager.h"
#include "PortAudio.h"

namespace dminternal {

namespace {
// Lists nothing: Windows' audio interfaces are not present here.
class EmptyDeviceType : public DeviceType {
public:
  std::vector<kaudio::AudioDevice> getDevices() override { return {}; }
  std::shared_ptr<Device> findDevice(uint64_t) override { return {}; }
};
} // namespace

std::unique_ptr<DeviceType> makePlatformDeviceType(kaudio::DeviceTypeId id,
                                                   MarkChanged markChanged) {
  if (id == kaudio::DeviceTypeId::PortAudio)
    return makePortAudioDeviceType(std::move(markChanged));
  return std::make_unique<EmptyDeviceType>();
}

} // namespace dminternal
