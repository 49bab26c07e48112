// Recording endpoints: any address no simulated processor answers at is tried as an endpoint
// over the endpoint protocol. Their connections are `Connection`s with `endpoint` set; every
// call here talks to the endpoint without the engine lock, which it takes only to store what
// the endpoint answered.
#pragma once

#include "Engine.h"

namespace brelsim {

// Connects when the endpoint answers for its device information; throws Failure (1001 when
// nothing answers).
std::shared_ptr<Connection> connectEndpoint(const std::string &address, int port);

void endpointDeviceInfo(Connection &endpoint, brel_device_info &info);
// Fills only the microphone range; an input without volume control gives {0, 0, 0}.
void endpointGainInfo(Connection &endpoint, brel_gain_info *mic);
void endpointMicInfo(Connection &endpoint, brel_mic_info &info, int mic);
double endpointMicGain(Connection &endpoint);
void endpointSetMicGain(Connection &endpoint, double gain);

} // namespace brelsim
