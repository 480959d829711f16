/*
 * Loads a catalog archive's header, file table and extension table into memory and answers name
 * lookups against them. Open resolves the disk path and opens it read-only, and Read takes the
 * descriptor. ReadTables then walks the tables in order through TableReader, checking each count,
 * length and offset against the bytes the file still holds before using it. Any failure logs a
 * diagnostic and yields nullptr. Find searches the extension table and the file table from their
 * stored cursors, which persist between calls, as the found flag does.
 */
#include "files/catalog.h"

#include <fcntl.h>

#include <algorithm>
#include <optional>

#include "files/file_manager_disk_path.h"
#include "util/debug_message.h"
#include "util/text_equal.h"

namespace ordwright {
namespace {

// Sequential reads of the tables through a small buffer, counting what is
// left of the file so that no length is trusted before it is checked.
class TableReader {
 public:
  TableReader(const FileDescriptor &descriptor, std::int64_t offset, std::int64_t file_size)
      : descriptor_(descriptor), left_(file_size - offset) {
    descriptor_.SeekTo(offset, SEEK_SET);
  }

  [[nodiscard]] std::int64_t left() const { return left_; }

  bool ReadInt32(std::int32_t &value) {
    unsigned char bytes[4];
    if (!ReadBytes(bytes, 4)) return false;
    // Little-endian: bytes 10 00 00 00 give 16, and FF FF FF FF gives -1.
    value = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
        static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24);
    return true;
  }

  // A request larger than what is left of the file fails at once, so a bad length read from the
  // tables cannot cause reads past the end or a large copy.
  bool ReadBytes(void *out, std::size_t n) {
    if (static_cast<std::int64_t>(n) > left_) return false;
    auto *dest = static_cast<unsigned char *>(out);
    while (n > 0) {
      // Fill fails when ReadFully gets no bytes, at end of file or on an error.
      if (begin_ == end_ && !Fill()) return false;
      const std::size_t take = std::min(n, end_ - begin_);
      std::copy_n(buffer_.data() + begin_, take, dest);
      begin_ += take;
      dest += take;
      n -= take;
      left_ -= static_cast<std::int64_t>(take);
    }
    return true;
  }

 private:
  bool Fill() {
    const std::int64_t got = descriptor_.ReadFully(buffer_.data(), static_cast<std::int64_t>(buffer_.size()));
    begin_ = 0;
    end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    return end_ > 0;
  }

  const FileDescriptor &descriptor_;
  std::int64_t left_;
  std::array<unsigned char, 16384> buffer_{};
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

std::int32_t HeaderInt(const std::array<unsigned char, kCatalogHeaderSize> &header, std::size_t at) {
  return static_cast<std::int32_t>(
      static_cast<std::uint32_t>(header[at]) | static_cast<std::uint32_t>(header[at + 1]) << 8 |
      static_cast<std::uint32_t>(header[at + 2]) << 16 | static_cast<std::uint32_t>(header[at + 3]) << 24);
}

std::string UpperText(const char *bytes, std::size_t n) {
  std::string text(bytes, std::find(bytes, bytes + n, '\0'));
  for (char &c : text) c = FoldAscii(c);
  return text;
}

// Index of the first element from `cursor` on, wrapping round, that `match`
// accepts; -1 when none does.
template <typename T, typename Match>
std::int32_t FindFromCursor(const std::vector<T> &items, std::int32_t cursor, Match match) {
  const auto count = static_cast<std::int32_t>(items.size());
  // An out-of-range cursor, such as -1 after a miss, starts at 0. With three items and cursor 2
  // the order is 2, 0, 1, so a repeated lookup hits at once.
  const std::int32_t start = cursor < 0 || cursor >= count ? 0 : cursor;
  for (std::int32_t k = 0; k < count; ++k) {
    const std::int32_t i = (start + k) % count;
    if (match(items[static_cast<std::size_t>(i)])) return i;
  }
  return -1;
}

}  // namespace

std::unique_ptr<Catalog> Catalog::Open(std::string_view file_name) {
  const std::string name(file_name);
  const std::optional<std::string> path = ResolveExistingPath(file_name);
  FileDescriptor descriptor;
  if (path && IsRegularFile(*path)) descriptor = FileDescriptor(::open(path->c_str(), O_RDONLY | O_CLOEXEC));
  if (!descriptor.valid()) {
    DebugMessage("Unable to open catalog file %s!", name.c_str());
    return nullptr;
  }
  return Read(std::move(descriptor), file_name);
}

std::unique_ptr<Catalog> Catalog::Read(FileDescriptor descriptor, std::string_view file_name) {
  std::unique_ptr<Catalog> catalog(new Catalog());
  catalog->file_name_ = std::string(file_name);
  catalog->descriptor_ = std::move(descriptor);
  if (!catalog->ReadTables()) return nullptr;  // the descriptor closes with it
  return catalog;
}

bool Catalog::ReadTables() {
  const char *name = file_name_.c_str();
  const std::int64_t file_size = descriptor_.Length();
  // A failed Length is negative; clamping it to 0 gives a reader with nothing left, and the test
  // below rejects it.
  TableReader reader(descriptor_, 0, std::max<std::int64_t>(file_size, 0));
  if (file_size < 0 || !reader.ReadBytes(header_.data(), header_.size())) {
    DebugMessage("Error reading CatalogHeader for %s!", name);
    return false;
  }
  const char *magic = reinterpret_cast<const char *>(header_.data());
  // Only the bytes before the first NUL in the 16-byte magic count, and TextEqual compares them
  // with "CAT".
  if (!TextEqual(std::string_view(magic, std::find(magic, magic + 16, '\0') - magic), "CAT")) {
    DebugMessage("%s is not a catalog file!", name);
    return false;
  }
  const std::int32_t file_count = HeaderInt(header_, 16);
  const std::int32_t extension_count = HeaderInt(header_, 20);
  // The data size is widened to 64 bits for the sums below, where an offset plus a size could pass
  // 32 bits. By the count check, 1000 file records and no extensions need at least 8000 bytes
  // after the header.
  const std::int64_t data_size = HeaderInt(header_, 24);

  // Each file record takes at least 8 bytes and each extension record 4, so
  // counts the rest of the file cannot hold are lies; reject them before
  // reserving anything.
  if (file_count < 0 || extension_count < 0 || file_count > kCatalogMaxRecords ||
      extension_count > kCatalogMaxRecords ||
      std::int64_t{file_count} * 8 + std::int64_t{extension_count} * 4 > reader.left()) {
    DebugMessage("Error while reading catalog %s: invalid record counts %d and %d!", name, file_count,
                 extension_count);
    return false;
  }

  char text[kCatalogMaxNameLength];
  files_.reserve(static_cast<std::size_t>(file_count));
  for (std::int32_t i = 0; i < file_count; ++i) {
    std::int32_t offset = 0;
    std::int32_t length = 0;
    if (!reader.ReadInt32(offset) || !reader.ReadInt32(length)) {
      DebugMessage("Error while reading catalog %s: unable to read filename %d!", name, i);
      return false;
    }
    // The bound keeps each name inside the 260-byte text buffer.
    if (length < 0 || length >= kCatalogMaxNameLength) {
      DebugMessage("Error while reading catalog %s: invalid filename length %d!", name, length);
      return false;
    }
    if (!reader.ReadBytes(text, static_cast<std::size_t>(length))) {
      DebugMessage("Error while reading catalog %s: unable to read filename %d!", name, i);
      return false;
    }
    // The size is filled in by the next loop, once the following record's offset is known.
    files_.push_back({offset, 0, UpperText(text, static_cast<std::size_t>(length))});
  }

  // Files lie back to back: each size runs to the next offset, the last one's
  // to the end of the data. Every entry must lie inside the file.
  for (std::size_t i = 0; i < files_.size(); ++i) {
    CatalogFileEntry &entry = files_[i];
    // Offsets 100 and 150 with data size 80 give sizes 50 and 80 - (150 - 100) = 30.
    entry.size = i + 1 < files_.size() ? files_[i + 1].offset - entry.offset
                                       : data_size - (entry.offset - files_.front().offset);
    // A negative size means the offsets were not in ascending order.
    if (entry.offset < 0 || entry.size < 0 || entry.offset + entry.size > file_size) {
      DebugMessage("Error while reading catalog %s: file %d lies outside the catalog!", name,
                   static_cast<int>(i));
      return false;
    }
  }

  extensions_.reserve(static_cast<std::size_t>(extension_count));
  for (std::int32_t i = 0; i < extension_count; ++i) {
    std::int32_t length = 0;
    if (!reader.ReadInt32(length)) {
      DebugMessage("Error while reading catalog %s: unable to read extension %d!", name, i);
      return false;
    }
    if (length < 0 || length >= kCatalogMaxNameLength) {
      DebugMessage("Error while reading catalog %s: invalid extension length %d!", name, length);
      return false;
    }
    if (!reader.ReadBytes(text, static_cast<std::size_t>(length))) {
      DebugMessage("Error while reading catalog %s: unable to read extension %d!", name, i);
      return false;
    }
    // A length up to 259 is read in full, but only its first 255 characters are kept.
    extensions_.push_back(
        UpperText(text, std::min(static_cast<std::size_t>(length), kCatalogMaxExtensionLength)));
  }

  // Cursors start on the last entry, so the first search looks there before wrapping to the start.
  file_cursor_ = files_.empty() ? -1 : static_cast<std::int32_t>(files_.size()) - 1;
  extension_cursor_ = extensions_.empty() ? -1 : static_cast<std::int32_t>(extensions_.size()) - 1;
  last_mover = -1;
  return true;
}

const CatalogFileEntry *Catalog::Find(std::string_view file_name, std::string_view extension) {
  if (!descriptor_.valid()) return nullptr;
  extension_cursor_ = FindFromCursor(extensions_, extension_cursor_,
                                     [&](const std::string &text) { return TextEqual(text, extension); });
  // When the extension is absent, no file is searched; the file table is matched on the stored
  // name alone, not on the extension found.
  if (extension_cursor_ < 0) return nullptr;
  // The result, hit or -1, becomes the cursor, so after a miss the next search starts at index 0.
  file_cursor_ = FindFromCursor(
      files_, file_cursor_, [&](const CatalogFileEntry &entry) { return TextEqual(entry.name, file_name); });
  if (file_cursor_ < 0) return nullptr;
  found = true;
  return &files_[static_cast<std::size_t>(file_cursor_)];
}

}  // namespace ordwright
