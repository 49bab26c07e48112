#pragma once
// Shared libraries loaded on first use. The program links stubs in place of
// the cloud client, the engine and the recording-endpoint library (see
// cmake/TamselLazyLibrary.cmake): their calls are written as usual, and the
// first one loads the library with everything it depends on. Start-up thus
// does not pay for them; the program loads them right after its first frame.

#include <functional>

namespace lazylib {

// One library's stubs: made by the stub generator, read here only.
struct Library {
  const char *soname;
  const char *const *names;
  void **table;
  unsigned long long count;
  void *handle; // set once loaded
};

// Loads the library now unless it is loaded already. A failure (the library
// or one of its functions missing) goes to the failure handler, which does
// not return.
void load(Library &library);
bool isLoaded(Library &library);

// Runs `action` once the library is loaded: at once when it already is,
// otherwise right after it loads, before the call that loaded it goes on.
// A later action for the same library replaces an earlier one not yet run.
void whenLoaded(Library &library, std::function<void()> action);

// What a load failure does, given the loader's message; by default the
// message goes to the standard error and the process ends with status 127,
// as when the dynamic loader cannot start a program.
void setFailureHandler(void (*handler)(const char *message));

} // namespace lazylib

// The libraries the program loads on first use.
extern "C" lazylib::Library tamsel_lazy_tq;
extern "C" lazylib::Library tamsel_lazy_brel;
extern "C" lazylib::Library tamsel_lazy_tapwell;
