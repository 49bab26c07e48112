/*
 * Turns configuration text into a ring size and runs the ring. The parsers give a length in
 * milliseconds and a data-loss flag; fifoBlockCount and fifoCapacity turn that length into a
 * power-of-two slot count; AudioFifo holds preallocated blocks addressed by two counters that only
 * grow. Only the producer writes writeIndex_ and dropUntil_, and only the consumer writes
 * readIndex_. Release stores paired with acquire loads publish slot contents between the two
 * threads.
 */
#include "AudioFifo.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>

namespace tapwell {

namespace {

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  return text;
}

bool allDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

} // namespace

// Digits are checked after trimming, so " 250 " gives 250 while "+5", "-1" and "5.0" throw.
int64_t parseFifoLength(std::optional<std::string_view> value) {
  if (!value)
    return defaultFifoLengthMs;
  const std::string_view digits = trimmed(*value);
  if (!allDigits(digits))
    throw std::invalid_argument("fifo-length-ms is not a whole number of milliseconds: \"" +
                                std::string(value->substr(0, 32)) + "\"");
  uint64_t ms = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), ms);
  // Overlong digit strings saturate too: "99999999999999999999" gives 60000.
  if (error == std::errc::result_out_of_range || ms > static_cast<uint64_t>(maxFifoLengthMs))
    return maxFifoLengthMs;
  return static_cast<int64_t>(ms);
}

bool parseIgnoreDataLoss(std::optional<std::string_view> value) {
  if (!value)
    return false;
  std::string_view text = trimmed(*value);
  if (!text.empty() && (text.front() == '+' || text.front() == '-'))
    text.remove_prefix(1);
  // Only the digits after one optional sign count: "-3" and "2x" are true, while "0x5" reads as 0
  // and "abc" as no number, both false.
  const auto digitsEnd = std::find_if(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) == 0;
  });
  const std::string_view number(text.begin(), digitsEnd);
  return number.find_first_not_of('0') != std::string_view::npos;
}

uint32_t fifoBlockCount(int64_t lengthMs, int frames, float sampleRate) {
  if (frames <= 0 || !(sampleRate > 0.f))
    throw std::invalid_argument("the audio session reports no block length");
  const float blockSeconds = static_cast<float>(frames) / sampleRate;
  const double blocks = (static_cast<double>(lengthMs) / 1000.0) / blockSeconds;
  // Example: 5000 ms of 1000-frame blocks at 8000 Hz is 0.125 s per block, 40 blocks. The negated
  // tests also catch NaN, so a negative length or an infinite rate throws here.
  if (!(blocks >= 0.0) || blocks >= 4294967295.0)
    throw std::invalid_argument("invalid FIFO length");
  return static_cast<uint32_t>(blocks);
}

uint64_t fifoCapacity(uint32_t blocks) {
  // 40 blocks round up to 64 slots, 63 of them usable; 0 or 1 block still gives 2.
  return std::max<uint64_t>(2, std::bit_ceil(static_cast<uint64_t>(blocks)));
}

AudioFifo::AudioFifo(uint64_t capacity, size_t channels, size_t frames)
    : blocks_(capacity), mask_(capacity - 1) {
  if (capacity < 2 || !std::has_single_bit(capacity))
    throw std::invalid_argument("FIFO capacity must be a power of two of at least 2");
  for (auto &block : blocks_)
    block.channels.assign(channels, std::vector<float>(frames, 0.f));
}

bool AudioFifo::push(const kaudio::AudioBufferView<const float> &view) {
  const uint64_t write = writeIndex_.load(std::memory_order_relaxed);
  // The counters only grow, so their difference is the queued count; with capacity 4 (mask 3),
  // three queued blocks mean full. The acquire pairs with pop, so a slot is free before it is
  // overwritten.
  if (write - readIndex_.load(std::memory_order_acquire) >= mask_)
    return false;
  AudioBlock &block = blocks_[write & mask_];
  if (block.channels.empty())
    throw std::out_of_range("Can't copy to empty waveform");
  if (block.channels.size() != view.channels.size())
    throw std::out_of_range("Channel count mismatch");
  if (block.channels.front().size() != view.channels.front().size())
    throw std::out_of_range("Buffer size mismatch");
  block.discontinuous = view.discontinuous || markNext_;
  markNext_ = false;
  for (size_t c = 0; c < block.channels.size(); ++c) {
    const auto &source = view.channels[c];
    std::copy_n(source.begin(), std::min(source.size(), block.channels[c].size()),
                block.channels[c].begin());
  }
  // Publishes the copied samples before the consumer can see the new index.
  writeIndex_.store(write + 1, std::memory_order_release);
  return true;
}

void AudioFifo::dropQueued() {
  // Only records the write position; the consumer skips to it in front, so readIndex_ keeps its
  // one writer.
  dropUntil_.store(writeIndex_.load(std::memory_order_relaxed), std::memory_order_release);
  markNext_ = true;
}

const AudioBlock *AudioFifo::front() {
  uint64_t read = readIndex_.load(std::memory_order_relaxed);
  const uint64_t dropUntil = dropUntil_.load(std::memory_order_acquire);
  if (dropUntil > read) {
    read = dropUntil;
    readIndex_.store(read, std::memory_order_release);
  }
  if (read == writeIndex_.load(std::memory_order_acquire))
    return nullptr;
  return &blocks_[read & mask_];
}

void AudioFifo::pop() {
  readIndex_.fetch_add(1, std::memory_order_acq_rel);
}

void captureBlock(AudioFifo &fifo, bool ignoreDataLoss,
                  const kaudio::AudioBufferView<const float> &view) {
  // The block that finds the ring full is never stored; with ignoreDataLoss the queue is dropped
  // along with it, and the next stored block is marked discontinuous.
  if (fifo.push(view))
    return;
  if (!ignoreDataLoss)
    throw FifoOverflowException();
  fifo.dropQueued();
}

std::function<void(const kaudio::AudioBufferView<const float> &)> captureInto(AudioFifo &fifo,
                                                                              bool ignoreDataLoss) {
  return [&fifo, ignoreDataLoss](const kaudio::AudioBufferView<const float> &view) {
    captureBlock(fifo, ignoreDataLoss, view);
  };
}

} // namespace tapwell
