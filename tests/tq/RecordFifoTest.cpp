#include "RecordFifo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using tq::record_fifo;

namespace {

std::string recordText(int n, std::size_t size) {
  std::string text(size, char('a' + n % 26));
  text.replace(0, std::min<std::size_t>(size, 8), std::to_string(n).substr(0, size));
  return text;
}

void push(record_fifo &fifo, int n, std::size_t size) {
  const std::string text = recordText(n, size);
  fifo.push(uint32_t(n % 4), text.size(),
            [&](uint8_t *at) { std::memcpy(at, text.data(), text.size()); });
}

// Takes every queued record, checking it is the next one expected.
void popAll(record_fifo &fifo, int &next, const std::vector<std::size_t> &sizes) {
  while (!fifo.empty()) {
    ASSERT_LT(std::size_t(next), sizes.size());
    EXPECT_EQ(fifo.front_kind(), uint32_t(next % 4));
    ASSERT_EQ(fifo.front(), recordText(next, sizes[std::size_t(next)])) << "record " << next;
    fifo.pop();
    ++next;
  }
}

// A backlog of several blocks, made of stocked blocks (as the sender's block
// maker hands them over), of blocks the queue maps itself, and of emptied
// blocks it keeps while the backlog lasts, with records larger than any block
// among them, comes out in order and whole, burst after burst.
TEST(RecordFifo, BacklogAcrossStockedOwnAndEmptiedBlocksComesOutInOrder) {
  record_fifo fifo;
  EXPECT_EQ(fifo.stock_wanted(), 0u) << "nothing queued wants no stock";
  std::vector<std::size_t> sizes;
  int next = 0;
  for (int burst = 0; burst < 3; ++burst) {
    bool stockedOnce = false;
    for (int i = 0; i < 60000; ++i) {
      const std::size_t size = i % 9973 == 5 ? 3 * record_fifo::largest_block : 40 + i % 90;
      sizes.push_back(size);
      push(fifo, int(sizes.size() - 1), size);
      // Stocked every other wish early on, later not at all: the queue maps
      // blocks itself, and uses again those the delivery below empties.
      if (const std::size_t wanted = fifo.stock_wanted(); wanted != 0 && i < 5000 && i % 2 == 0) {
        EXPECT_LE(wanted, record_fifo::largest_block);
        fifo.stock(record_fifo::prepare_block(wanted));
        stockedOnce = true;
      }
      if (i == 40000) // most of the backlog delivered meanwhile
        for (int k = 0; k < 30000; ++k) {
          ASSERT_FALSE(fifo.empty());
          ASSERT_EQ(fifo.front(), recordText(next, sizes[std::size_t(next)]));
          fifo.pop();
          ++next;
        }
    }
    EXPECT_TRUE(stockedOnce) << "a growing backlog asks for ready blocks";
    popAll(fifo, next, sizes);
    EXPECT_EQ(next, int(sizes.size()));
    EXPECT_EQ(fifo.stock_wanted(), 0u) << "a drained queue wants no stock";
  }
}

} // namespace
