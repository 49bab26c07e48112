// The thread an engine object's steps run on: the running state the program polls for, a
// minimum time in it, cancel and flush, and the test gates that steer it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace brelsim {

// How a running step reports and is stopped.
struct StepContext {
  std::function<bool(double progress)> checkpoint;          // false: cancelled
  std::function<void(std::shared_ptr<const void>)> publish; // progress a step shows
};
struct Cancelled {};
void checkpoint(const StepContext &context, double progress); // throws Cancelled

class StepRunner {
public:
  enum class Gate {
    None,
    Hold,    // the running state holds until brel_test_release_step
    Never,   // the running state never comes: the state stays at the start until cancelled
    Instant, // the step ends within its own call
  };
  struct Plan {
    int from = 0;       // the state a cancelled or failed step returns to
    int end = -1;       // the state after success; -1: `from`
    double seconds = 0; // the step's time; at least the minimum
    Gate gate = Gate::None;
    std::optional<int> scripted; // the result instead of success
  };
  // Runs on the step's thread (or within the call for Instant); returns what the step's
  // success changes, which runs under `mutex` once the gates are passed. Both may throw
  // Failure, the work also Cancelled.
  using Work = std::function<std::function<void()>(const StepContext &)>;

  ~StepRunner(); // cancels a running step and waits for its thread

  std::mutex mutex; // guards the state below and the owner's data
  std::condition_variable changed;
  int state = 0;
  bool running = false;
  int lastResult = 0;
  double progress = 0;

  // The caller holds `lock` on `mutex` and checked the state.
  void start(std::unique_lock<std::mutex> &lock, Plan plan, Work work);
  void cancel();                                 // under `mutex`
  int flush(std::unique_lock<std::mutex> &lock); // waits for the running step
  int committed() const { return from; }         // the state without the running step

  static constexpr std::chrono::milliseconds minimumRunning{50};

private:
  void finish(int result, const std::function<void()> &commit, int end);
  bool cancelRequested = false;
  int from = 0;
  std::thread worker;
};

} // namespace brelsim
