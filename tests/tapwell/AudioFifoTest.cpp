/*
 * Exercises the tapwell audio ring: the helpers that size it from a length in milliseconds, a
 * block length and a sample rate, the parsers for the length and ignore-data-loss texts, and
 * AudioFifo itself. The producer side is push or captureBlock, and the consumer side reads front
 * and then calls pop. captureBlock either throws FifoOverflowException on a full ring or, when
 * loss is ignored, drops what the ring holds and marks the next stored block as discontinuous.
 */
#include "AudioFifo.h"

#include <gtest/gtest.h>

#include <thread>

using namespace tapwell;

namespace {

// A view over the given channels, as the audio layer hands it to callbacks.
struct Block {
  // The view's spans point into this Block's own data, so writing data afterwards changes what the
  // view shows, as the threaded test relies on.
  Block(size_t channels, size_t frames, float value)
      : data(channels, std::vector<float>(frames, value)) {
    for (auto &channel : data)
      view.channels.push_back({channel.data(), channel.data() + channel.size()});
  }
  std::vector<std::vector<float>> data;
  kaudio::AudioBufferView<const float> view;
};

} // namespace

// Block counts truncate. For example, 5000 ms at 48000 Hz is 240000 frames, and 240000 / 512 =
// 468.75 gives 468 blocks. The capacities fit the smallest power of two above the count, never
// below 2: 468 gives 512, 9 gives 16, and 0 or 1 give 2.
TEST(TapwellFifoSize, BlocksAndCapacityFollowTheLengthAndTheBlockDuration) {
  const struct {
    int64_t ms;
    float rate;
    int frames;
    uint32_t blocks;
    uint64_t capacity;
  } cases[] = {
      {5000, 48000.f, 512, 468, 512},    {5000, 44100.f, 1024, 215, 256},
      {100, 48000.f, 512, 9, 16},        {0, 48000.f, 512, 0, 2},
      {10, 48000.f, 512, 0, 2},          {11, 48000.f, 512, 1, 2},
      {60000, 48000.f, 512, 5625, 8192}, {1000, 48000.f, 480, 100, 128},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(fifoBlockCount(c.ms, c.frames, c.rate), c.blocks) << c.ms << " " << c.frames;
    EXPECT_EQ(fifoCapacity(c.blocks), c.capacity) << c.ms << " " << c.frames;
  }
  // A session that reports no block length must not size a ring.
  EXPECT_THROW(fifoBlockCount(5000, 512, 0.f), std::invalid_argument);
  EXPECT_THROW(fifoBlockCount(5000, 0, 48000.f), std::invalid_argument);
}

// An absent text means 5000 ms, and spaces around the number are allowed. Anything above 60000 is
// clamped, even past the range of int64_t. Signs, units and exponents are refused.
TEST(TapwellFifoSize, LengthIsAWholeBoundedNumberOfMilliseconds) {
  const struct {
    std::optional<std::string_view> text;
    int64_t ms; // -1: refused
  } cases[] = {
      {std::nullopt, 5000},
      {"100", 100},
      {" 250 ", 250},
      {"0", 0},
      {"60000", 60000},
      {"60001", 60000},
      {"99999999999999999999", 60000},
      {"-5", -1},
      {"abc", -1},
      {"", -1},
      {"12ms", -1},
      {"1e3", -1},
      {"+100", -1},
  };
  for (const auto &c : cases) {
    const std::string label(c.text.value_or("(absent)"));
    if (c.ms < 0)
      EXPECT_THROW(parseFifoLength(c.text), std::invalid_argument) << label;
    else
      EXPECT_EQ(parseFifoLength(c.text), c.ms) << label;
  }
}

// Only a leading integer counts, and any nonzero value is true: "1x" and "-2" are true, while
// "000", "x1" and "true" are false.
TEST(TapwellFifoSize, IgnoreDataLossReadsANumber) {
  const struct {
    std::optional<std::string_view> text;
    bool value;
  } cases[] = {{std::nullopt, false}, {"0", false}, {"1", true},    {"7", true},
               {"-2", true},          {" 1", true}, {"000", false}, {"true", false},
               {"", false},           {"1x", true}, {"x1", false}};
  for (const auto &c : cases)
    EXPECT_EQ(parseIgnoreDataLoss(c.text), c.value) << std::string(c.text.value_or("(absent)"));
}

// With capacity 4, three blocks fit and a fourth is refused. Checking the last frame of the second
// channel shows each block is copied whole.
TEST(TapwellFifo, HoldsOneBlockLessThanItsCapacityInOrder) {
  AudioFifo fifo(4, 2, 8);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(fifo.push(Block(2, 8, static_cast<float>(i)).view));
  EXPECT_FALSE(fifo.push(Block(2, 8, 9.f).view));
  for (int i = 0; i < 3; ++i) {
    const AudioBlock *block = fifo.front();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->channels[1][7], static_cast<float>(i));
    fifo.pop();
  }
  EXPECT_EQ(fifo.front(), nullptr);
  EXPECT_TRUE(fifo.push(Block(2, 8, 3.f).view));
}

// Each mismatch throws std::out_of_range with exactly this message.
TEST(TapwellFifo, RefusesBlocksThatDoNotFitItsSlots) {
  const struct {
    size_t slotChannels, channels, frames;
    const char *error;
  } cases[] = {{0, 2, 8, "Can't copy to empty waveform"},
               {2, 3, 8, "Channel count mismatch"},
               {2, 2, 4, "Buffer size mismatch"}};
  for (const auto &c : cases) {
    AudioFifo fifo(2, c.slotChannels, 8);
    try {
      fifo.push(Block(c.channels, c.frames, 0.f).view);
      ADD_FAILURE() << c.error;
    } catch (const std::out_of_range &e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
}

// Capacity 2 holds a single block, so the second capture overflows.
TEST(TapwellFifo, AFullRingOverflowsOrDropsWhatItHolds) {
  AudioFifo fifo(2, 1, 4);
  Block block(1, 4, 1.f);
  captureBlock(fifo, false, block.view);
  EXPECT_THROW(captureBlock(fifo, false, block.view), FifoOverflowException);

  // Ignoring the loss: the queued block goes, and the next block written
  // says that audio is missing before it.
  captureBlock(fifo, true, block.view);
  // Dropping empties the ring without storing the block that was passed in.
  const AudioBlock *front = fifo.front();
  EXPECT_EQ(front, nullptr);
  Block next(1, 4, 2.f);
  captureBlock(fifo, true, next.view);
  front = fifo.front();
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(front->channels[0][0], 2.f);
  EXPECT_TRUE(front->discontinuous);
  fifo.pop();
  // The gap mark is set on one block only.
  captureBlock(fifo, true, next.view);
  ASSERT_NE(fifo.front(), nullptr);
  EXPECT_FALSE(fifo.front()->discontinuous);
}

// A discontinuity flag already on the input view survives the copy into the ring.
TEST(TapwellFifo, TheInputsOwnGapMarkIsKept) {
  AudioFifo fifo(4, 1, 4);
  Block block(1, 4, 0.f);
  block.view.discontinuous = true;
  fifo.push(block.view);
  EXPECT_TRUE(fifo.front()->discontinuous);
}

// One producer and one consumer at full speed: blocks arrive whole and in
// order, and any gap that dropping leaves is marked.
TEST(TapwellFifo, ProducerAndConsumerOnTwoThreadsKeepOrder) {
  // Without ignoring loss, the producer yields until push succeeds; with it, captureBlock may drop
  // blocks.
  for (const bool ignoreLoss : {false, true}) {
    AudioFifo fifo(8, 1, 16);
    constexpr int total = 200000;
    std::atomic<bool> done{false};
    std::thread producer([&] {
      Block block(1, 16, 0.f);
      for (int i = 1; i <= total; ++i) {
        // The first and last samples carry the block number, so a block seen half-written shows
        // two different values.
        block.data[0][0] = static_cast<float>(i);
        block.data[0][15] = static_cast<float>(i);
        if (ignoreLoss) {
          captureBlock(fifo, true, block.view);
        } else {
          while (!fifo.push(block.view))
            std::this_thread::yield();
        }
      }
      done = true;
    });
    float last = 0.f;
    int received = 0;
    for (;;) {
      // done is read before front. If it were read after, a block pushed between the two reads
      // could be missed when the loop ends.
      const bool finished = done.load();
      const AudioBlock *block = fifo.front();
      if (block == nullptr) {
        if (finished)
          break;
        std::this_thread::yield();
        continue;
      }
      const float value = block->channels[0][0];
      ASSERT_EQ(block->channels[0][15], value) << "torn block";
      ASSERT_GT(value, last);
      if (value != last + 1.f) {
        ASSERT_TRUE(ignoreLoss && block->discontinuous) << "unmarked gap before " << value;
      }
      last = value;
      ++received;
      fifo.pop();
    }
    producer.join();
    // Only when nothing may be dropped must every block arrive.
    if (!ignoreLoss) {
      EXPECT_EQ(received, total);
    }
  }
}
