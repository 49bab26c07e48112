#pragma once

// The ring of captured blocks between the audio thread (the one producer)
// and a streaming call (the one consumer), and the rules that size it.

#include "AudioTypes.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace tapwell {

struct AudioBlock {
  std::vector<std::vector<float>> channels;
  bool discontinuous = false;
};

// Thrown on the audio thread when a block finds the ring full.
class FifoOverflowException : public std::runtime_error {
public:
  FifoOverflowException() : std::runtime_error("FIFO overflow") {}
};

constexpr int64_t defaultFifoLengthMs = 5000;
constexpr int64_t maxFifoLengthMs = 60000;

// "fifo-length-ms": absent gives the default; a value is a whole, non-negative
// number of milliseconds (blanks around it allowed), larger ones are cut to
// the maximum. Throws std::invalid_argument for anything else.
int64_t parseFifoLength(std::optional<std::string_view> value);
// "ignore-data-loss": a number other than 0 is true; absent or no number is false.
bool parseIgnoreDataLoss(std::optional<std::string_view> value);

// Whole blocks of frames/sampleRate seconds in the given time.
uint32_t fifoBlockCount(int64_t lengthMs, int frames, float sampleRate);
// The next power of two at or above the block count, at least 2 (one usable slot).
uint64_t fifoCapacity(uint32_t blocks);

class AudioFifo {
public:
  // Every slot is allocated here, so the producer never allocates.
  AudioFifo(uint64_t capacity, size_t channels, size_t frames);

  uint64_t capacity() const { return mask_ + 1; }

  // Producer. False when the ring is full (capacity - 1 blocks queued).
  // Throws std::out_of_range when the block does not fit the slots.
  bool push(const kaudio::AudioBufferView<const float> &view);
  // Producer: everything queued is to be dropped; the next block written is
  // marked discontinuous.
  void dropQueued();

  // Consumer: carries out a drop the producer asked for, then returns the
  // oldest block or null when there is none. pop() releases it.
  const AudioBlock *front();
  void pop();

private:
  std::vector<AudioBlock> blocks_;
  uint64_t mask_;
  std::atomic<uint64_t> writeIndex_{0};
  std::atomic<uint64_t> readIndex_{0};
  // Written by the producer, carried out by the consumer: readIndex_ stays
  // the consumer's alone and never passes writeIndex_.
  std::atomic<uint64_t> dropUntil_{0};
  bool markNext_ = false; // producer only
};

// What the capture callback does with one block.
void captureBlock(AudioFifo &fifo, bool ignoreDataLoss,
                  const kaudio::AudioBufferView<const float> &view);
// The capture callback of a streaming call, for the audio layer's real-time thread.
std::function<void(const kaudio::AudioBufferView<const float> &)> captureInto(AudioFifo &fifo,
                                                                              bool ignoreDataLoss);

} // namespace tapwell
