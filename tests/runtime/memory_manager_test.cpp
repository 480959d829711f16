#include "runtime/memory_manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

namespace ordwright {
namespace {

TEST(MemoryManager, AllocationsAreRoundedUpToAnEvenSize) {
  MemoryManager memory;
  memory.Initialize();
  struct Case {
    std::size_t asked;
    std::size_t heap_block;
  };
  for (const Case &c : {Case{1, 2}, Case{7, 8}, Case{8, 8}, Case{255, 256}}) {
    SCOPED_TRACE(c.asked);
    void *block = memory.Allocate(c.asked);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(memory.HeapBlockSize(block), c.heap_block);
    std::memset(block, 0xAB, c.heap_block);  // the whole rounded block is usable
    memory.Free(block);
    EXPECT_EQ(memory.HeapBlockSize(block), std::nullopt);
  }
  EXPECT_EQ(memory.Allocate(0), nullptr);
  EXPECT_EQ(memory.Allocate(static_cast<std::size_t>(-1)), nullptr) << "rounding must not wrap to 0";
  memory.Shutdown();
}

TEST(MemoryManager, FreeIgnoresBlocksItDidNotHandOut) {
  MemoryManager memory;
  memory.Initialize();
  void *block = memory.Allocate(16);
  int not_ours = 0;
  memory.Free(nullptr);
  memory.Free(&not_ours);
  memory.Free(static_cast<char *>(block) + 2);
  EXPECT_EQ(memory.HeapBlockSize(block), 16u) << "the real block survives stray frees";
  memory.Free(block);
  memory.Free(block);  // a second free of the same block is ignored too
  memory.Shutdown();
}

TEST(MemoryManager, WithoutAHeapNothingIsAllocated) {
  MemoryManager memory;
  EXPECT_EQ(memory.Allocate(8), nullptr) << "before Initialize";
  memory.Initialize();
  void *block = memory.Allocate(8);
  ASSERT_NE(block, nullptr);
  // Shutdown destroys the heap with the block still allocated; the leak
  // checker of the sanitizer build would report it were it not freed.
  memory.Shutdown();
  EXPECT_FALSE(memory.HasHeap());
  EXPECT_EQ(memory.Allocate(8), nullptr);
  memory.Free(block);  // a block of the destroyed heap is no longer ours
}

TEST(MemoryManager, BlocksMayBeTakenAndFreedFromSeveralThreads) {
  MemoryManager memory;
  memory.Initialize();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&memory] {
      for (int i = 0; i < 2000; ++i) {
        void *block = memory.Allocate(static_cast<std::size_t>(i % 64 + 1));
        ASSERT_NE(block, nullptr);
        memory.Free(block);
      }
    });
  }
  for (std::thread &thread : threads) thread.join();
  void *block = memory.Allocate(3);
  EXPECT_EQ(memory.HeapBlockSize(block), 4u);
  memory.Shutdown();
}

TEST(MemoryManager, CompactAndPrefaultLeavesTheHeapAsItWas) {
  MemoryManager memory;
  memory.CompactAndPrefault();  // no heap: nothing happens
  memory.Initialize();
  memory.SetPrefaultLimit(4u << 20);
  void *kept = memory.Allocate(100);
  memory.CompactAndPrefault();
  EXPECT_EQ(memory.HeapBlockSize(kept), 100u);
  void *next = memory.Allocate(10);
  EXPECT_NE(next, nullptr);
  memory.Shutdown();
}

}  // namespace
}  // namespace ordwright
