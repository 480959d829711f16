#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace ordwright {

class IniKey;

// The arrays of key pointers of a document's sections, cut one after another
// from large chunks, so that a section costs no allocation of its own. A
// section whose keys are added one after another (a load, or a section
// written whole) grows in place at the end of the last chunk and takes no
// more room than it needs. Arrays are reclaimed only all at once, by Clear().
class IniKeyArena {
 public:
  // Room for `count` pointers (contents undefined).
  [[nodiscard]] IniKey **Allocate(std::size_t count);
  // Grows the array at `data` from `size` to `new_size` pointers where it
  // lies, which is possible only for the array cut last while its chunk has
  // room. False (nothing changed) otherwise.
  [[nodiscard]] bool ExtendInPlace(IniKey **data, std::size_t size, std::size_t new_size);
  void Clear();

 private:
  struct Chunk {
    std::unique_ptr<IniKey *[]> data;
    std::size_t size = 0;
    std::size_t used = 0;
  };
  std::vector<Chunk> chunks_;
};

// The keys of one section in order: a vector of key pointers whose storage
// comes from the document's arena. Not the owner of the keys.
class IniKeyList {
 public:
  [[nodiscard]] std::size_t size() const { return size_; }
  [[nodiscard]] bool empty() const { return size_ == 0; }
  [[nodiscard]] IniKey *operator[](std::size_t i) const { return data_[i]; }
  [[nodiscard]] IniKey *const *begin() const { return data_; }
  [[nodiscard]] IniKey *const *end() const { return data_ + size_; }
  [[nodiscard]] std::span<IniKey *const> span() const { return {data_, size_}; }

  void PushBack(IniKey *key, IniKeyArena &arena);
  void PopBack() { --size_; }
  // Removes the pointer at `position`; the ones after it move up.
  void Erase(std::size_t position);

 private:
  IniKey **data_ = nullptr;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 0;
};

}  // namespace ordwright
