#pragma once

// An asio I/O context that keeps its worker threads running while idle.

#include <functional>
#include <memory>

namespace asio {
class io_context;
}

namespace utility {

class IOContext {
public:
  // Stops the context and ends its workers; errors are logged, never thrown.
  virtual ~IOContext() = default;
  virtual asio::io_context &context() = 0;
  // Runs the task on a worker and waits for it, so that work posted before
  // has been handled.
  virtual void sync(std::function<void()> task = {}) = 0;

  // Running when it returns; threads < 1 gives 1.
  static std::shared_ptr<IOContext> create(int threads);
};

// Runs the context on the calling thread until it stops. An error escaping a
// completion is logged under the function name; with restart the worker then
// runs on, otherwise it ends.
void runWorker(asio::io_context &context, int index, bool restart, const char *function);

} // namespace utility
