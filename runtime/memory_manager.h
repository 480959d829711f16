#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "runtime/engine_interface.h"

namespace ordwright {

// A heap that owns every block it hands out: destroying it frees the blocks
// still allocated. Blocks are tracked, so freeing a pointer the heap did not
// hand out is refused instead of corrupting memory. Like a system heap it
// serialises its own operations, so blocks may be taken from any thread.
class PrivateHeap {
 public:
  PrivateHeap() = default;
  ~PrivateHeap();
  PrivateHeap(const PrivateHeap &) = delete;
  PrivateHeap &operator=(const PrivateHeap &) = delete;

  // A block of exactly `size` bytes, or nullptr for size 0 or when memory is
  // exhausted.
  [[nodiscard]] void *Allocate(std::size_t size);
  // Frees a block of this heap; true. Any other pointer: false, nothing freed.
  bool Free(void *block);
  // The size a block was allocated with, or nothing when it is not one of ours.
  [[nodiscard]] std::optional<std::size_t> BlockSize(const void *block) const;
  [[nodiscard]] std::size_t BlockCount() const;
  // Returns free memory to the system where it can.
  void Compact();

 private:
  struct FreeDeleter {
    void operator()(void *block) const;
  };
  struct Block {
    std::unique_ptr<void, FreeDeleter> memory;
    std::size_t size = 0;
  };
  mutable std::mutex lock_;
  std::unordered_map<const void *, Block> blocks_;
};

// The Memory Manager ("MEM"): allocation from a private heap it owns. Nothing
// in the editor allocates from it; it is there for plug-ins.
//
// Allocate and Free take no lock of the manager's (the heap serialises
// itself); CompactAndPrefault takes the manager's lock.
class MemoryManager : public EngineInterface {
 public:
  // nullptr for size 0, before Initialize, after Shutdown, or when the heap is
  // exhausted; otherwise a block of `size` rounded up to an even number of bytes.
  [[nodiscard]] virtual void *Allocate(std::size_t size);
  // Returns a block to the heap; nullptr and blocks not from this heap are ignored.
  virtual void Free(void *block);
  // Reserved slot of the table; does nothing.
  virtual void Reserved3(std::intptr_t) {}
  // Compacts the heap, then touches every page of a block of half the smaller
  // of the physical memory size and `max_bytes`, so that the system has those
  // pages ready, and frees it. When that block cannot be had, halves again.
  virtual void CompactAndPrefault();
  // Reserved slot of the table; does nothing.
  virtual void Reserved5(std::intptr_t) {}

  // Creates the private heap (replacing any previous one) and zeroes the counters.
  void Initialize();
  // Destroys the heap, freeing every block still allocated.
  void Shutdown();

  // For tests: the size the heap was asked for when `block` was allocated.
  [[nodiscard]] std::optional<std::size_t> HeapBlockSize(const void *block) const;
  [[nodiscard]] bool HasHeap() const { return heap_ != nullptr; }
  // Pre-faulting starts from at most this many bytes (128 MiB by default).
  void SetPrefaultLimit(std::size_t max_bytes) { prefault_limit_ = max_bytes; }

 private:
  std::mutex lock_;
  std::unique_ptr<PrivateHeap> heap_;
  std::int32_t counters_[3] = {0, 0, 0};
  std::size_t prefault_limit_ = 0x8000000;
};

// The process-wide Memory Manager.
MemoryManager &TheMemoryManager();

}  // namespace ordwright
