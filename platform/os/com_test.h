#pragma once

// Test-only control of the apartment and scheduling stand-in.

#include "com.h"

namespace platform::com::testing {

// Makes registerAudioTask refuse (false) or accept (true, the default).
void setAudioTaskAvailable(bool available);

// The calling thread's initialisation count (0 when not initialised).
int initialisationCount();

} // namespace platform::com::testing
