/*
 * Maps a local fraction into the tracker's sub-range under the mutex, clamping both input and
 * result to at most 1; advance first maps the stored value back to local units.
 */
#include "datamodel/ProgressTracker.h"

#include <algorithm>

namespace datamodel {

void ProgressTracker::set_progress(float x) {
  std::lock_guard lock(mutex_);
  progress_ = std::min(std::min(x, 1.0f) * scale_ + offset_, 1.0f);
}

void ProgressTracker::advance(float x) {
  std::lock_guard lock(mutex_);
  const float local = (progress_ - offset_) / scale_;
  progress_ = std::min(((1.0f - local) * std::min(x, 1.0f) + local) * scale_ + offset_, 1.0f);
}

float ProgressTracker::progress() const {
  { std::lock_guard lock(mutex_); }
  return progress_.load();
}

} // namespace datamodel
