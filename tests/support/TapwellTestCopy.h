#pragma once

// Sends the program's calls of the recording-endpoint library to its test
// copy (loopback test devices on), for the rest of the process. Single
// functions can then be scripted with replaceLibraryFunction.

#include "LibraryFunctions.h"

#include <dlfcn.h>

#include <cstring>

namespace tamsel::test {

// Loads the copy once and points every tapwell_* entry of the program's
// table at it; false with a message when it cannot be loaded.
inline bool useTapwellTestCopy() {
  static void *const copy = [] {
    lazylib::load(tamsel_lazy_tapwell);
    void *handle = ::dlopen(TAMSEL_TAPWELL_TEST_COPY, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      ADD_FAILURE() << ::dlerror();
      return handle;
    }
    for (unsigned long long i = 0; i < tamsel_lazy_tapwell.count; ++i)
      if (void *function = ::dlsym(handle, tamsel_lazy_tapwell.names[i]); function != nullptr)
        tamsel_lazy_tapwell.table[i] = function;
    return handle;
  }();
  return copy != nullptr;
}

// The copy's own function of that name, whatever the table holds.
template <typename Function> Function tapwellCopyFunction(const char *name) {
  void *handle = ::dlopen(TAMSEL_TAPWELL_TEST_COPY, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  void *function = handle != nullptr ? ::dlsym(handle, name) : nullptr;
  if (handle != nullptr)
    ::dlclose(handle);
  return reinterpret_cast<Function>(function);
}

} // namespace tamsel::test
