#pragma once

// Fault injection at a library's border: the program calls the libraries it
// loads on first use through a table, which a test can point elsewhere.

#include "core/libraries/LazyLibrary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace tamsel::test {

// Sends the program's calls of this function of the library to `replacement`
// for the rest of the process; returns the library's own function.
inline void *replaceLibraryFunction(lazylib::Library &library, const char *name,
                                    void *replacement) {
  lazylib::load(library);
  for (unsigned long long i = 0; i < library.count; ++i)
    if (std::strcmp(library.names[i], name) == 0)
      return std::exchange(library.table[i], replacement);
  ADD_FAILURE() << name << " is not a function of " << library.soname;
  return nullptr;
}

// The replacement for the object's lifetime; the library's own function
// afterwards.
class ReplacedLibraryFunction {
public:
  ReplacedLibraryFunction(lazylib::Library &library, const char *name, void *replacement)
      : library_(library), name_(name), own_(replaceLibraryFunction(library, name, replacement)) {}
  ~ReplacedLibraryFunction() { replaceLibraryFunction(library_, name_, own_); }
  ReplacedLibraryFunction(const ReplacedLibraryFunction &) = delete;
  ReplacedLibraryFunction &operator=(const ReplacedLibraryFunction &) = delete;

private:
  lazylib::Library &library_;
  const char *name_;
  void *own_;
};

} // namespace tamsel::test
