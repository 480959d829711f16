#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace ordwright {

// Owns the objects of one kind for a document, allocated in blocks so that a
// load does not allocate per object. Objects keep their address until released;
// released ones are reset and reused.
template <typename T>
class IniObjectPool {
 public:
  [[nodiscard]] T *Acquire() {
    if (!free_.empty()) {
      T *object = free_.back();
      free_.pop_back();
      return object;
    }
    if (blocks_.empty() || used_in_last_ == last_size_) {
      last_size_ = blocks_.empty() ? kFirstBlock : last_size_ * 2;
      if (last_size_ > kMaxBlock) last_size_ = kMaxBlock;
      blocks_.push_back(std::make_unique<T[]>(last_size_));
      used_in_last_ = 0;
    }
    return &blocks_.back()[used_in_last_++];
  }

  // Resets `object` to a new one and keeps it for reuse.
  void Release(T *object) {
    std::destroy_at(object);
    std::construct_at(object);
    free_.push_back(object);
  }

  // Gives every object back. The first block is kept, its objects made new,
  // so that a document loaded again and again (one part of a file at a
  // time) does not allocate each time.
  void Clear() {
    if (blocks_.empty()) return;
    const std::size_t used_in_first = blocks_.size() == 1 ? used_in_last_ : kFirstBlock;
    for (std::size_t i = 0; i < used_in_first; ++i) {
      std::destroy_at(&blocks_.front()[i]);
      std::construct_at(&blocks_.front()[i]);
    }
    blocks_.resize(1);
    free_.clear();
    used_in_last_ = 0;
    last_size_ = kFirstBlock;
  }

 private:
  static constexpr std::size_t kFirstBlock = 64;
  static constexpr std::size_t kMaxBlock = 65536;
  std::vector<std::unique_ptr<T[]>> blocks_;
  std::vector<T *> free_;
  std::size_t used_in_last_ = 0;
  std::size_t last_size_ = 0;
};

}  // namespace ordwright
