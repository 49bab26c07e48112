/*
 * Runs an engine object's steps one at a time on a worker thread, and paces each step so that its
 * running state lasts the plan's seconds, never less than minimumRunning. start sets the running
 * state (from + 1, or from for a Never gate) and launches the worker. The worker calls the work,
 * which paces itself through checkpoint. finish then applies the returned commit and the final
 * state under mutex. cancel sets a flag that every wait of the worker watches, and flush blocks
 * until running clears.
 */
#include "Steps.h"

#include "Engine.h"
#include "Measurement.h"

#include <algorithm>

namespace brelsim {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A context without a callback, as an Instant step gets, never cancels; a callback that returns
// false turns into a Cancelled throw.
void checkpoint(const StepContext &context, double progress) {
  if (context.checkpoint && !context.checkpoint(progress))
    throw Cancelled{};
}

StepRunner::~StepRunner() {
  {
    std::lock_guard lock(mutex);
    cancelRequested = true;
    changed.notify_all();
  }
  if (worker.joinable())
    worker.join();
}

void StepRunner::start(std::unique_lock<std::mutex> &lock, Plan plan, Work work) {
  // worker must be joined before it is assigned again, because assigning to a joinable std::thread
  // terminates the program; the mutex is released so that other callers are not held while the old
  // thread returns.
  if (worker.joinable()) {
    lock.unlock();
    worker.join(); // the previous step has ended; its thread only returns
    lock.lock();
  }
  from = plan.from;
  cancelRequested = false;
  progress = 0;
  if (plan.gate == Gate::Instant) {
    // Ends before anyone can poll.
    int result = plan.scripted.value_or(0);
    std::function<void()> commit;
    try {
      commit = work(StepContext{});
    } catch (const Failure &failure) {
      result = failure.code;
    }
    finish(result, commit, plan.end);
    return;
  }
  running = true;
  // While the step runs, a design that starts at 4 shows 5; a Never gate leaves it at 4.
  state = plan.gate == Gate::Never ? plan.from : plan.from + 1;
  const auto started = Clock::now();
  // For example, 0.02 seconds gives 20 ms, which is raised to the 50 ms minimum.
  const auto duration = std::max(
      std::chrono::duration_cast<milliseconds>(std::chrono::duration<double>(plan.seconds)),
      minimumRunning);
  worker = std::thread([this, plan, work = std::move(work), started, duration] {
    int result = 0;
    std::function<void()> commit;
    try {
      if (plan.gate == Gate::Never) {
        std::unique_lock l(mutex);
        changed.wait(l, [&] { return cancelRequested; });
        throw Cancelled{};
      }
      StepContext context;
      // A step reaches each fraction of its work no sooner than its share of the time.
      context.checkpoint = [&](double fraction) {
        std::unique_lock l(mutex);
        // Progress stays at or below 0.95 while the work runs, and only finish sets it to 1. With
        // a 2 s duration, fraction 0.5 waits until 1 s after the start and returns false if a
        // cancel comes first.
        progress = std::clamp(fraction, 0.0, 1.0) * 0.95;
        const auto due = started + std::chrono::duration_cast<Clock::duration>(duration * fraction);
        return !changed.wait_until(l, due, [&] { return cancelRequested; });
      };
      commit = work(context);
      // This final checkpoint holds the step until its whole duration has passed, even when the
      // work reported no fractions.
      checkpoint(context, 1.0);
      if (plan.gate == Gate::Hold) {
        std::unique_lock l(mutex);
        // A Hold gate polls for the test release every 5 ms and gives up with Cancelled if a
        // cancel arrives first.
        while (!MeasureControls::get().takeRelease())
          if (changed.wait_for(l, milliseconds(5), [&] { return cancelRequested; }))
            throw Cancelled{};
      }
      // A non-zero scripted result makes finish skip the commit.
      result = plan.scripted.value_or(0);
    } catch (const Cancelled &) {
      result = BREL_CANCELLED;
    } catch (const Failure &failure) {
      result = failure.code;
      logMessage(1, ("step: " + failure.reason).c_str());
    } catch (...) {
      result = BREL_GENERAL_ERROR;
    }
    std::lock_guard l(mutex);
    finish(result, commit, plan.end);
  });
}

void StepRunner::finish(int result, const std::function<void()> &commit, int end) {
  // A Failure thrown by the commit turns the step into a failure after the work has already
  // succeeded.
  if (result == 0 && commit) {
    try {
      commit();
    } catch (const Failure &failure) {
      result = failure.code;
      logMessage(1, ("step: " + failure.reason).c_str());
    }
  }
  // The state moves only after a successful step that names an end; a failure, a cancel or an end
  // of -1 returns it to from.
  state = result == 0 && end >= 0 ? end : from;
  running = false;
  progress = 1;
  lastResult = result;
  changed.notify_all();
}

void StepRunner::cancel() {
  if (!running)
    return;
  cancelRequested = true;
  changed.notify_all();
}

int StepRunner::flush(std::unique_lock<std::mutex> &lock) {
  // If nothing is running, this returns at once with the result of the step that ended last.
  changed.wait(lock, [&] { return !running; });
  return lastResult;
}

} // namespace brelsim
