// A first-in, first-out queue of byte records kept in blocks of memory.
// Queuing a record costs a copy into the last block, not an allocation of its
// own. The first touch of memory new to the process costs far more than the
// copy on some machines (tens of microseconds a page), so the blocks a growing
// backlog needs next are made ready off the queuing thread: stock_wanted()
// says which size to make, prepare_block() maps and touches it, stock() hands
// it over. Blocks grow from 64 KiB while a backlog grows, up to huge pages of
// 2 MiB where the system has them. Not synchronised: its owner locks around
// every call except prepare_block().
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string_view>
#include <vector>

namespace tq {

class record_fifo {
public:
  struct block {
    uint8_t *data = nullptr;
    std::size_t size = 0;
    void *mapped = nullptr; // the whole mapping, of mapped_size
    std::size_t mapped_size = 0;
    std::size_t written = 0;
    std::size_t read = 0;
  };

  record_fifo() = default;
  ~record_fifo();
  record_fifo(const record_fifo &) = delete;
  record_fifo &operator=(const record_fifo &) = delete;

  // Appends a record of `size` bytes, which write(destination) fills.
  template <class Write> void push(uint32_t kind, std::size_t size, Write write) {
    write(reserve(kind, size));
  }

  bool empty() const { return blocks_.empty() || blocks_.front().read == blocks_.front().written; }
  // The oldest record; its bytes stay where they are until pop(), also while
  // others are pushed.
  uint32_t front_kind() const;
  std::string_view front() const;
  void pop();

  // The size of the next block to make ready, or 0 while enough are: one
  // once the last block is half full, two while a backlog spans blocks.
  std::size_t stock_wanted() const;
  // Maps a block with every page present and touched; safe on any thread.
  static block prepare_block(std::size_t size);
  void stock(block ready);

  static constexpr std::size_t first_block = 64 * 1024;
  static constexpr std::size_t largest_block = 2 * 1024 * 1024;

private:
  struct header {
    uint32_t kind;
    uint32_t size;
  };

  uint8_t *reserve(uint32_t kind, std::size_t size);
  std::size_t next_block_size() const;
  std::size_t stock_target() const;
  static block map_block(std::size_t size);
  static void unmap(const block &b);

  std::deque<block> blocks_;
  std::vector<block> stocked_; // ready, used first in, first out
};

} // namespace tq
