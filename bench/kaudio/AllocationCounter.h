#pragma once

// Heap allocations made by the whole process, counted by replacing the
// global allocation functions (include in exactly one source file).

#include <atomic>
#include <cstdlib>
#include <new>

namespace benchalloc {
inline std::atomic<long> allocations{0};
}

// Out of line, so that the compiler does not pair an inlined free with a
// new expression.
__attribute__((noinline)) void *operator new(std::size_t size) {
  benchalloc::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void *p = std::malloc(size == 0 ? 1 : size))
    return p;
  throw std::bad_alloc();
}

__attribute__((noinline)) void operator delete(void *p) noexcept {
  std::free(p);
}

__attribute__((noinline)) void operator delete(void *p, std::size_t) noexcept {
  std::free(p);
}
