#include "config/ini_key_list.h"

#include <algorithm>
#include <cstring>

namespace ordwright {
namespace {

// Pointers per chunk: half a megabyte, so that chunks are few and the room
// left unused at the end of the last one is small.
constexpr std::size_t kChunkPointers = std::size_t{1} << 16;

}  // namespace

IniKey **IniKeyArena::Allocate(std::size_t count) {
  if (chunks_.empty() || chunks_.back().size - chunks_.back().used < count) {
    const std::size_t size = std::max(count, kChunkPointers);
    chunks_.push_back(Chunk{std::make_unique_for_overwrite<IniKey *[]>(size), size, 0});
  }
  Chunk &chunk = chunks_.back();
  IniKey **data = chunk.data.get() + chunk.used;
  chunk.used += count;
  return data;
}

bool IniKeyArena::ExtendInPlace(IniKey **data, std::size_t size, std::size_t new_size) {
  if (chunks_.empty() || data == nullptr) return false;
  Chunk &chunk = chunks_.back();
  if (data + size != chunk.data.get() + chunk.used) return false;
  if (chunk.size - chunk.used < new_size - size) return false;
  chunk.used += new_size - size;
  return true;
}

void IniKeyArena::Clear() {
  // The first chunk stays for the next load.
  if (chunks_.size() > 1) chunks_.resize(1);
  if (!chunks_.empty()) chunks_.front().used = 0;
}

void IniKeyList::PushBack(IniKey *key, IniKeyArena &arena) {
  if (size_ == capacity_) {
    if (arena.ExtendInPlace(data_, capacity_, capacity_ + 1)) {
      ++capacity_;
    } else {
      // Moved elsewhere: room to grow there without moving again soon.
      const std::uint32_t capacity = capacity_ == 0 ? 1 : capacity_ * 2;
      IniKey **data = arena.Allocate(capacity);
      if (size_ != 0) std::memcpy(data, data_, size_ * sizeof(IniKey *));
      data_ = data;
      capacity_ = capacity;
    }
  }
  data_[size_++] = key;
}

void IniKeyList::Erase(std::size_t position) {
  std::memmove(data_ + position, data_ + position + 1, (size_ - position - 1) * sizeof(IniKey *));
  --size_;
}

}  // namespace ordwright
