#include "config/ini_text_storage.h"

#include <algorithm>
#include <cstring>

namespace ordwright {
namespace {

// Appends that outgrow the first chunk get chunks of at least this size, so
// a long run of writes allocates rarely.
constexpr std::size_t kMinGrowth = 64 * 1024;

}  // namespace

IniTextStorage::IniTextStorage(std::size_t first_capacity) { NewChunk(std::max<std::size_t>(first_capacity, 1)); }

IniTextStorage::Chunk &IniTextStorage::NewChunk(std::size_t size) {
  Chunk chunk;
  chunk.data = std::make_unique<char[]>(size);  // value-initialised: zero-filled
  chunk.size = size;
  chunks_.push_back(std::move(chunk));
  return chunks_.back();
}

char *IniTextStorage::Append(std::string_view text) {
  const std::size_t needed = text.size() + 1;
  Chunk *chunk = &chunks_[append_chunk_];
  if (chunk->size - chunk->used < needed) {
    chunk = &NewChunk(std::max({needed, kMinGrowth, Capacity() / 4}));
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
  if (append.size - append.used >= size && append_chunk_ + 1 == chunks_.size()) {
    char *block = append.data.get() + append.used;
    append.used += size;
    return block;
  }
  Chunk &own = NewChunk(std::max<std::size_t>(size, 1));
  own.used = own.size;
  return own.data.get();
}

char *IniTextStorage::ResizeLastBlock(char *block, std::size_t old_size, std::size_t new_size,
                                      std::size_t keep) {
  keep = std::min({keep, old_size, new_size});
  if (append_chunk_ + 1 == chunks_.size()) {
    // The block ends the append chunk: resize it there when the room allows,
    // else move it out into a chunk of its own.
    Chunk &last = chunks_.back();
    const auto offset = static_cast<std::size_t>(block - last.data.get());
    if (offset + new_size <= last.size) {
      if (new_size < old_size) std::memset(block + new_size, 0, old_size - new_size);
      last.used = offset + new_size;
      return block;
    }
    Chunk fresh;
    fresh.data = std::make_unique<char[]>(new_size);
    fresh.size = new_size;
    fresh.used = new_size;
    std::memcpy(fresh.data.get(), block, keep);
    std::memset(block, 0, old_size);
    last.used = offset;
    chunks_.push_back(std::move(fresh));
    return chunks_.back().data.get();
  }
  Chunk &last = chunks_.back();
  auto data = std::make_unique<char[]>(new_size);
  std::memcpy(data.get(), block, keep);
  last.data = std::move(data);
  last.size = new_size;
  last.used = new_size;
  return last.data.get();
}

void IniTextStorage::ReleaseLastBlock(char *block, std::size_t size) {
  if (append_chunk_ + 1 == chunks_.size()) {
    Chunk &last = chunks_.back();
    std::memset(block, 0, size);
    last.used = static_cast<std::size_t>(block - last.data.get());
    return;
  }
  chunks_.pop_back();
}

void IniTextStorage::Clear() {
  chunks_.resize(1);
  std::memset(chunks_[0].data.get(), 0, chunks_[0].size);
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
