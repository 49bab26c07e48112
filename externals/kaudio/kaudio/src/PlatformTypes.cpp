/*
 * Chooses the device type for an id: PortAudio for the PortAudio id, and the WASAPI type for every
 * other id.
 */
#include "DeviceManager.h"
#include "PortAudio.h"
#include "WasapiType.h"

namespace dminternal {

std::unique_ptr<DeviceType> makePlatformDeviceType(kaudio::DeviceTypeId id,
                                                   MarkChanged markChanged) {
  if (id == kaudio::DeviceTypeId::PortAudio)
    return makePortAudioDeviceType(std::move(markChanged));
  return createWasapiDeviceType(std::move(markChanged));
}

} // namespace dminternal
