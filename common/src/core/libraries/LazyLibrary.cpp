#include "LazyLibrary.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

namespace lazylib {

namespace {

// Recursive: an action run after a load may call into the library itself.
std::recursive_mutex &loadMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

std::map<Library *, std::function<void()>> &pendingActions() {
  static std::map<Library *, std::function<void()>> actions;
  return actions;
}

void reportToStandardError(const char *message) {
  std::fprintf(stderr, "error while loading shared libraries: %s\n", message);
  std::fflush(stderr);
  std::_Exit(127);
}

std::atomic<void (*)(const char *)> failureHandler{&reportToStandardError};

[[noreturn]] void fail(const std::string &message) {
  failureHandler.load()(message.c_str());
  reportToStandardError(message.c_str()); // a handler that returned
  std::abort();
}

std::atomic_ref<void *> handleOf(Library &library) {
  return std::atomic_ref<void *>(library.handle);
}

// Opens the library where the dynamic loader would find it for the program
// itself: the directories of its search path (LD_LIBRARY_PATH, the program's
// run path, the system's) in the loader's order, then the loader's own cache.
// A plain dlopen by name is not enough: a sanitizer runtime that wraps dlopen
// becomes the caller, whose run path is not the program's.
void *openLikeTheProgram(const char *soname) {
  void *program = ::dlopen(nullptr, RTLD_LAZY);
  Dl_serinfo size{};
  if (program != nullptr && ::dlinfo(program, RTLD_DI_SERINFOSIZE, &size) == 0) {
    const std::unique_ptr<Dl_serinfo, decltype(&std::free)> paths(
        static_cast<Dl_serinfo *>(std::malloc(size.dls_size)), &std::free);
    if (paths != nullptr) {
      paths->dls_size = size.dls_size;
      paths->dls_cnt = size.dls_cnt;
      if (::dlinfo(program, RTLD_DI_SERINFO, paths.get()) == 0) {
        for (unsigned int i = 0; i < paths->dls_cnt; ++i) {
          const std::string path = std::string(paths->dls_serpath[i].dls_name) + "/" + soname;
          if (::access(path.c_str(), F_OK) == 0)
            return ::dlopen(path.c_str(), RTLD_LAZY | RTLD_GLOBAL);
        }
      }
    }
  }
  return ::dlopen(soname, RTLD_LAZY | RTLD_GLOBAL);
}

} // namespace

// Functions of a library whose load is still running on this thread: its
// waiting action may call the library before anyone else can.
static thread_local std::map<Library *, std::vector<void *>> loadingHere;

void load(Library &library) {
  if (handleOf(library).load(std::memory_order_acquire) != nullptr)
    return;
  std::lock_guard lock(loadMutex());
  if (handleOf(library).load(std::memory_order_acquire) != nullptr ||
      loadingHere.contains(&library))
    return;
  void *handle = openLikeTheProgram(library.soname);
  if (handle == nullptr) {
    const char *error = ::dlerror();
    fail(error != nullptr ? error : library.soname);
  }
  std::vector<void *> functions(library.count);
  for (unsigned long long i = 0; i < library.count; ++i) {
    functions[i] = ::dlsym(handle, library.names[i]);
    if (functions[i] == nullptr)
      fail(std::string(library.soname) + ": undefined symbol: " + library.names[i]);
  }
  std::function<void()> action;
  const auto pending = pendingActions().find(&library);
  if (pending != pendingActions().end()) {
    action = std::move(pending->second);
    pendingActions().erase(pending);
  }
  // The action runs before any call goes on, this one and other threads'
  // alike: until it is done the stubs still lead here, where the other
  // threads wait for the lock.
  if (action) {
    loadingHere.emplace(&library, functions);
    struct Done {
      Library *library;
      ~Done() { loadingHere.erase(library); }
    } done{&library};
    action();
  }
  for (unsigned long long i = 0; i < library.count; ++i)
    std::atomic_ref<void *>(library.table[i]).store(functions[i], std::memory_order_release);
  handleOf(library).store(handle, std::memory_order_release);
}

bool isLoaded(Library &library) {
  return handleOf(library).load(std::memory_order_acquire) != nullptr;
}

void whenLoaded(Library &library, std::function<void()> action) {
  {
    std::lock_guard lock(loadMutex());
    // A library the process holds already (linked directly, or needed by
    // another) costs nothing more to take up now.
    void *present = isLoaded(library) ? nullptr : ::dlopen(library.soname, RTLD_LAZY | RTLD_NOLOAD);
    if (!isLoaded(library) && present == nullptr) {
      pendingActions()[&library] = std::move(action);
      return;
    }
    if (present != nullptr)
      ::dlclose(present);
  }
  load(library);
  action();
}

void setFailureHandler(void (*handler)(const char *message)) {
  failureHandler.store(handler != nullptr ? handler : &reportToStandardError);
}

} // namespace lazylib

// Called by a stub whose function is not yet known: loads the library and
// gives the function to go on with.
extern "C" void *tamsel_lazy_resolve(lazylib::Library *library, unsigned index) {
  lazylib::load(*library);
  if (const auto loading = lazylib::loadingHere.find(library);
      loading != lazylib::loadingHere.end())
    return loading->second[index];
  return std::atomic_ref<void *>(library->table[index]).load(std::memory_order_acquire);
}
