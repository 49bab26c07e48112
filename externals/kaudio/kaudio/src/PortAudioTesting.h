#pragma once

// Test-only: a scripted PortAudio in place of the library.

#include "PortAudioApi.h"

namespace dminternal::testing {

// Used by PortAudio device types made afterwards; null restores the library.
void setPortAudioApi(const PortAudioApi *api);

} // namespace dminternal::testing
