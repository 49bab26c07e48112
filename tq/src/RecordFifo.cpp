/*
 * Implements record_fifo over a deque of mapped blocks. reserve writes an 8-byte-aligned header
 * and payload slot at the end of the last block, mapping a new block, or taking the spare, when
 * the slot does not fit; a record never spans two blocks. front_kind, front and pop read the
 * header at the first block's read offset. pop drops a drained block unless it is the only one,
 * keeping at most one first_block-sized block as the spare.
 */
#include "RecordFifo.h"

#include <algorithm>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

namespace tq {

namespace {

// Header plus payload is rounded up to this, so each header starts aligned; the mask in aligned
// needs a power of two.
constexpr std::size_t record_alignment = 8;

std::size_t aligned(std::size_t size) {
  // Example: an 8-byte header and a 5-byte payload take 13 bytes, rounded to 16.
  return (size + record_alignment - 1) & ~(record_alignment - 1);
}

std::size_t whole_pages(std::size_t size) {
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  // Rounds up to whole pages, e.g. 70000 bytes with 4096-byte pages become 73728.
  return (size + page - 1) / page * page;
}

} // namespace

record_fifo::~record_fifo() {
  for (const block &b : blocks_)
    unmap(b);
  unmap(spare_);
}

record_fifo::block record_fifo::map_block(std::size_t size) {
  size = whole_pages(size);
  // Below largest_block an ordinary mapping is made with its pages populated at once.
  if (size < largest_block) {
    void *pages = ::mmap(nullptr, size, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (pages == MAP_FAILED)
      throw std::bad_alloc();
    return {static_cast<uint8_t *>(pages), size, pages, size};
  }
  // Large blocks start on a huge-page boundary, so that they can be huge pages.
  size = (size + largest_block - 1) / largest_block * largest_block;
  // One extra largest_block is mapped so that an aligned start followed by size bytes always fits;
  // data can lie past the mapping's start, which is why block keeps mapped and mapped_size for
  // unmap.
  const std::size_t mapped_size = size + largest_block;
  void *pages =
      ::mmap(nullptr, mapped_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED)
    throw std::bad_alloc();
  const auto start =
      (reinterpret_cast<uintptr_t>(pages) + largest_block - 1) & ~uintptr_t{largest_block - 1};
  auto *data = reinterpret_cast<uint8_t *>(start);
  ::madvise(data, size, MADV_HUGEPAGE);
  ::madvise(data, size, MADV_POPULATE_WRITE);
  return {data, size, pages, mapped_size};
}

void record_fifo::unmap(const block &b) {
  if (b.mapped != nullptr)
    ::munmap(b.mapped, b.mapped_size);
}

uint8_t *record_fifo::reserve(uint32_t kind, std::size_t size) {
  const std::size_t needed = aligned(sizeof(header) + size);
  // A new block is needed when there is none or the last one lacks room; the unused tail of the
  // old block is left empty.
  if (blocks_.empty() || blocks_.back().size - blocks_.back().written < needed) {
    // The spare is used only when the record fits in it.
    if (spare_.data != nullptr && needed <= spare_.size) {
      blocks_.push_back(spare_);
      spare_ = {nullptr, 0, nullptr, 0};
    } else {
      // Each block twice the last while a backlog grows; a record larger
      // than that gets a block of its own size.
      const std::size_t next =
          blocks_.empty() ? first_block : std::min(largest_block, 2 * blocks_.back().size);
      blocks_.push_back(map_block(std::max(next, needed)));
    }
  }
  block &last = blocks_.back();
  uint8_t *at = last.data + last.written;
  // The payload size is stored as 32 bits in the header.
  const header h{kind, static_cast<uint32_t>(size)};
  std::memcpy(at, &h, sizeof h);
  last.written += needed;
  // The caller's write gets the address just past the header and must fill exactly size bytes.
  return at + sizeof h;
}

// Requires a non-empty queue, as empty() reports; the front block always holds the oldest unread
// record because pop removes drained blocks.
uint32_t record_fifo::front_kind() const {
  const block &first = blocks_.front();
  header h;
  std::memcpy(&h, first.data + first.read, sizeof h);
  return h.kind;
}

std::string_view record_fifo::front() const {
  const block &first = blocks_.front();
  header h;
  std::memcpy(&h, first.data + first.read, sizeof h);
  return {reinterpret_cast<const char *>(first.data + first.read + sizeof h), h.size};
}

// Steps over the record with the same rounding that reserve used, so read lands on the next
// header.
void record_fifo::pop() {
  block &first = blocks_.front();
  header h;
  std::memcpy(&h, first.data + first.read, sizeof h);
  first.read += aligned(sizeof h + h.size);
  if (first.read < first.written)
    return;
  // An emptied block: the only one is used again from its start; an older
  // one is kept once as the spare and otherwise given back.
  if (blocks_.size() == 1) {
    // Resetting both offsets lets the single block be refilled from its start without a new
    // mapping.
    first.read = first.written = 0;
    return;
  }
  block done = first;
  blocks_.pop_front();
  done.read = done.written = 0;
  // Only a first_block-sized block becomes the spare; larger ones are unmapped.
  if (done.size == first_block && spare_.data == nullptr)
    spare_ = done;
  else
    unmap(done);
}

} // namespace tq
