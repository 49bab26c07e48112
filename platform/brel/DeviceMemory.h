// The simulated processor's own memory between runs: its filter slots, the active one,
// whether processing is on and the parameter values (the per-slot gain trims), kept in the
// file BREL_SIM_STATE names. Without the variable every process starts a fresh processor.
#pragma once

#include "SimDevice.h"

#include <string>

namespace brelsim {

class DeviceMemory {
public:
  // Takes the file from BREL_SIM_STATE and overlays what it remembers onto `state`, when it
  // belongs to `description`. A missing file leaves the state as described; a file that
  // cannot be used is named in one log line, left as it is and not written by this process.
  void restore(const Description &description, State &state);
  // Writes what the processor remembers when it changed since the last write: a temporary
  // file beside the named one, owner-only, renamed over it.
  void remember(const Description &description, const State &state);

private:
  std::string path_; // empty: nothing is remembered
  std::string written_;
};

} // namespace brelsim
