// A first-in, first-out queue of byte records kept in blocks that are mapped
// with their pages already present. Queuing a record costs a copy into the
// last block, not an allocation of its own nor the first touch of fresh
// memory, which on some machines costs far more than the copy. Blocks grow
// from 64 KiB while a backlog grows, up to huge pages of 2 MiB where the
// system has them. Not synchronised: its owner locks around every call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string_view>

namespace tq {

class record_fifo {
public:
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

  static constexpr std::size_t first_block = 64 * 1024;
  static constexpr std::size_t largest_block = 2 * 1024 * 1024;

private:
  struct header {
    uint32_t kind;
    uint32_t size;
  };
  struct block {
    uint8_t *data;
    std::size_t size;
    void *mapped; // the whole mapping, of mapped_size
    std::size_t mapped_size;
    std::size_t written = 0;
    std::size_t read = 0;
  };

  uint8_t *reserve(uint32_t kind, std::size_t size);
  static block map_block(std::size_t size);
  static void unmap(const block &b);

  std::deque<block> blocks_;
  block spare_{nullptr, 0, nullptr, 0};
};

} // namespace tq
