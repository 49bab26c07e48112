// Progress of a piece of work as a fraction, reported into a sub-range
// [offset, offset + scale], and the stop request its owner can set.
#pragma once

#include <atomic>
#include <mutex>

namespace datamodel {

class ProgressTracker {
public:
  explicit ProgressTracker(float progress = 0.0f, float offset = 0.0f, float scale = 1.0f)
      : offset_(offset), scale_(scale), progress_(progress) {}
  virtual ~ProgressTracker() = default;
  ProgressTracker(const ProgressTracker &) = delete;
  ProgressTracker &operator=(const ProgressTracker &) = delete;

  virtual void set_progress(float x);
  virtual void set_cancelled(bool flag) { stop_.exchange(flag); }
  // Moves the given fraction of the remaining way.
  virtual void advance(float x);
  virtual const std::atomic<bool> &cancelled() const { return stop_; }
  float progress() const;

private:
  mutable std::mutex mutex_;
  float offset_;
  float scale_;
  std::atomic<float> progress_;
  std::atomic<bool> stop_{false};
};

} // namespace datamodel
