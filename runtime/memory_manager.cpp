/*
 * Gives the "MEM" service its memory from a private heap that records every block it hands out, so
 * pointers it did not hand out are refused and destroying the heap frees whatever is left.
 * MemoryManager rounds each request up to an even size and passes it to the heap, which stores the
 * block under its address together with the size asked for. CompactAndPrefault trims the C heap
 * and then touches the pages of one large temporary block. Allocate returns nothing until
 * Initialize has run, and Shutdown destroys the heap with every block still held.
 */
#include "runtime/memory_manager.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace ordwright {
namespace {

std::size_t PhysicalMemorySize() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long page_size = ::sysconf(_SC_PAGESIZE);
  // sysconf reports -1 when a value is unknown, and 0 is returned instead; halving 0 never gives a
  // size to try, so CompactAndPrefault then skips pre-faulting.
  if (pages <= 0 || page_size <= 0) return 0;
  return static_cast<std::size_t>(pages) * static_cast<std::size_t>(page_size);
}

std::size_t PageSize() {
  const long page_size = ::sysconf(_SC_PAGESIZE);
  return page_size > 0 ? static_cast<std::size_t>(page_size) : 4096;
}

}  // namespace

void PrivateHeap::FreeDeleter::operator()(void *block) const { std::free(block); }

PrivateHeap::~PrivateHeap() = default;

void *PrivateHeap::Allocate(std::size_t size) {
  if (size == 0) return nullptr;
  // The map key is the block's address, which Free and BlockSize look up; only non-null blocks are
  // recorded.
  Block block{std::unique_ptr<void, FreeDeleter>(std::malloc(size)), size};
  void *memory = block.memory.get();
  if (memory == nullptr) return nullptr;
  std::lock_guard guard(lock_);
  blocks_.emplace(memory, std::move(block));
  return memory;
}

bool PrivateHeap::Free(void *block) {
  std::unique_ptr<void, FreeDeleter> memory;
  {
    std::lock_guard guard(lock_);
    const auto found = blocks_.find(block);
    if (found == blocks_.end()) return false;
    memory = std::move(found->second.memory);
    blocks_.erase(found);
  }
  return true;  // the block itself is freed here, outside the lock
}

std::optional<std::size_t> PrivateHeap::BlockSize(const void *block) const {
  std::lock_guard guard(lock_);
  const auto found = blocks_.find(block);
  if (found == blocks_.end()) return std::nullopt;
  return found->second.size;
}

std::size_t PrivateHeap::BlockCount() const {
  std::lock_guard guard(lock_);
  return blocks_.size();
}

void PrivateHeap::Compact() { ::malloc_trim(0); }

void *MemoryManager::Allocate(std::size_t size) {
  if (size == 0 || heap_ == nullptr) return nullptr;
  // Rounding SIZE_MAX up would wrap to 0; no heap could serve it anyway.
  if (size > std::numeric_limits<std::size_t>::max() - 1) return nullptr;
  // Rounds up to even: 5 becomes 6 and 6 stays 6. The heap records the rounded size, which
  // HeapBlockSize then reports.
  return heap_->Allocate((size + 1) & ~std::size_t{1});
}

void MemoryManager::Free(void *block) {
  if (block == nullptr || heap_ == nullptr) return;
  heap_->Free(block);
}

void MemoryManager::CompactAndPrefault() {
  std::lock_guard guard(lock_);
  if (heap_ == nullptr) return;
  heap_->Compact();
  const std::size_t page = PageSize();
  // Example: with 16 GiB of physical memory and the default limit, the start is 128 MiB, so 64 MiB
  // is tried first, then 32 MiB, and so on.
  std::size_t n = std::min(PhysicalMemorySize(), prefault_limit_);
  for (n /= 2; n != 0; n /= 2) {
    auto *block = static_cast<unsigned char *>(heap_->Allocate(n));
    // A failed allocation goes on to half the size, and the first success ends the loop after one
    // pass over its pages.
    if (block == nullptr) continue;
    // Writing to each page makes the system back it now rather than on first
    // use later; the contents do not matter, the block is freed at once.
    volatile unsigned char *bytes = block;
    for (std::size_t offset = 0; offset < n - 1; offset += page) bytes[offset] = 1;
    heap_->Free(block);
    break;
  }
}

void MemoryManager::Initialize() {
  heap_ = std::make_unique<PrivateHeap>();
  counters_[0] = counters_[1] = counters_[2] = 0;
}

void MemoryManager::Shutdown() { heap_.reset(); }

std::optional<std::size_t> MemoryManager::HeapBlockSize(const void *block) const {
  if (heap_ == nullptr) return std::nullopt;
  return heap_->BlockSize(block);
}

MemoryManager &TheMemoryManager() {
  static MemoryManager manager;
  return manager;
}

}  // namespace ordwright
