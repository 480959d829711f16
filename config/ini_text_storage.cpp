#include "config/ini_text_storage.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace ordwright {
namespace {

// Appends that outgrow the first chunk get chunks of at least this size, so
// a long run of writes allocates rarely.
constexpr std::size_t kMinGrowth = 64 * 1024;
// A chunk this large (a large file's text) asks for huge pages: on a
// virtual machine a first touch of each small page costs more than reading
// the file into it.
constexpr std::size_t kHugePageChunk = 8 * 1024 * 1024;

void PreferHugePages(char *data, std::size_t size) {
  if (size < kHugePageChunk) return;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(page - 1);
  // Only advice: where the system has no huge pages the chunk works as it is.
  if (end > begin) (void)::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace

IniTextStorage::IniTextStorage(std::size_t first_capacity) {
  // A first size that cannot be had (a huge file) falls back to a small
  // one; the file's own block then fails to load it cleanly.
  if (NewChunk(std::max<std::size_t>(first_capacity, 1)) == nullptr) NewChunk(kMinGrowth);
}

IniTextStorage::Chunk *IniTextStorage::NewChunk(std::size_t size) {
  // Not zero-filled: every text is terminated where it is written, and large
  // blocks stay untouched until a file is read into them.
  std::unique_ptr<char[]> data(new (std::nothrow) char[size]);
  if (data == nullptr) return nullptr;
  PreferHugePages(data.get(), size);
  chunks_.push_back(Chunk{std::move(data), size, 0});
  return &chunks_.back();
}

char *IniTextStorage::Append(std::string_view text) {
  const std::size_t needed = text.size() + 1;
  Chunk *chunk = &chunks_[append_chunk_];
  if (chunk->size - chunk->used < needed) {
    chunk = NewChunk(std::max({needed, kMinGrowth, Capacity() / 4}));
    if (chunk == nullptr) return nullptr;
    append_chunk_ = chunks_.size() - 1;
  }
  char *copy = chunk->data.get() + chunk->used;
  if (!text.empty()) std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  chunk->used += needed;
  return copy;
}

char *IniTextStorage::TakeBlock(std::size_t size) {
  Chunk &append = chunks_[append_chunk_];
  // A file that fits the room left goes there, as the first file of a
  // document always does; anything larger gets a chunk of its own.
  if (append_chunk_ + 1 == chunks_.size() && append.size - append.used >= size) {
    char *block = append.data.get() + append.used;
    append.used += size;
    return block;
  }
  Chunk *own = NewChunk(std::max<std::size_t>(size, 1));
  if (own == nullptr) return nullptr;
  own->used = own->size;
  return own->data.get();
}

char *IniTextStorage::ShrinkLastBlock(char *block, std::size_t old_size, std::size_t new_size) {
  if (new_size >= old_size) return block;
  if (append_chunk_ + 1 == chunks_.size()) {
    // The block ends the append chunk: give the rest back to it.
    chunks_.back().used -= old_size - new_size;
    return block;
  }
  // A chunk of its own is kept as it is unless most of it would be wasted.
  Chunk &last = chunks_.back();
  if (new_size >= old_size / 2) {
    return block;
  }
  std::unique_ptr<char[]> data(new (std::nothrow) char[std::max<std::size_t>(new_size, 1)]);
  if (data == nullptr) return block;
  std::memcpy(data.get(), block, new_size);
  last.data = std::move(data);
  last.size = last.used = std::max<std::size_t>(new_size, 1);
  return last.data.get();
}

void IniTextStorage::ReleaseLastBlock(char *block, std::size_t size) {
  if (append_chunk_ + 1 == chunks_.size()) {
    chunks_.back().used = static_cast<std::size_t>(block - chunks_.back().data.get());
    (void)size;
    return;
  }
  chunks_.pop_back();
}

void IniTextStorage::Clear() {
  chunks_.resize(1);
  chunks_[0].used = 0;
  append_chunk_ = 0;
}

std::size_t IniTextStorage::Used() const {
  std::size_t used = 0;
  for (const Chunk &chunk : chunks_) used += chunk.used;
  return used;
}

std::size_t IniTextStorage::Capacity() const {
  std::size_t size = 0;
  for (const Chunk &chunk : chunks_) size += chunk.size;
  return size;
}

}  // namespace ordwright
