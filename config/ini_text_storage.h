#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace ordwright {

// The text storage of one configuration document: file texts and every name
// and value added later, each NUL-terminated. It grows by adding chunks and
// never moves what it holds, so every pointer it hands out stays valid until
// Clear(). Space is never reclaimed piecemeal: a value set again is appended
// anew, as the document's setters expect.
class IniTextStorage {
 public:
  // `first_capacity` is the size of the first chunk; it is a starting size,
  // not a limit.
  explicit IniTextStorage(std::size_t first_capacity);
  IniTextStorage(const IniTextStorage &) = delete;
  IniTextStorage &operator=(const IniTextStorage &) = delete;

  // Copies `text` and a terminating NUL; returns the stable copy, or nullptr
  // when memory runs out.
  [[nodiscard]] char *Append(std::string_view text);

  // A block of `size` bytes (contents undefined) for a file's text to be
  // read into and parsed in place; nullptr when it cannot be allocated. Only
  // the block taken last may be shrunk or given back. Shrink keeps the first
  // `new_size` bytes and may move the block (nothing may point into it yet).
  [[nodiscard]] char *TakeBlock(std::size_t size);
  [[nodiscard]] char *ShrinkLastBlock(char *block, std::size_t old_size, std::size_t new_size);
  void ReleaseLastBlock(char *block, std::size_t size);

  // Empties the storage: the first chunk is kept (its capacity stays), every
  // later chunk is freed.
  void Clear();

  // Bytes in use and bytes allocated, over all chunks.
  [[nodiscard]] std::size_t Used() const;
  [[nodiscard]] std::size_t Capacity() const;

 private:
  struct Chunk {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
    std::size_t used = 0;
  };

  // Appends a chunk; nullptr when it cannot be allocated.
  Chunk *NewChunk(std::size_t size);
  // The chunk that small appends go to: the first, or the last one made for
  // appends.
  std::size_t append_chunk_ = 0;
  std::vector<Chunk> chunks_;
};

}  // namespace ordwright
