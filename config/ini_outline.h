#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/ini_text_storage.h"

namespace ordwright {

// The sections of one configuration file as places in its text, without a
// document: one read of the file, one pass over its lines, and per section
// 16 bytes. For reading a large file one section at a time: IniFile::LoadPart
// turns a section's text into a document holding that section alone, with
// exactly the keys a document of the whole file would give it.
//
// The file is read and its lines told apart as IniFile reads them (the same
// composed name, the File Manager, line ends, blanks, comments, directives,
// the first section of a name winning). Include directives are not followed:
// HasIncludes() tells the caller that the file needs a whole document.
class IniOutline {
 public:
  struct Section {
    // Offset of the header's '[' in the text; the name follows it.
    std::uint64_t begin = 0;
    std::uint32_t name_length = 0;
    // The header's 1-based line; negative for a later section of a name
    // already present, which a document drops with all its keys.
    std::int32_t line = 0;
  };

  // Composes `file_name` as IniFile does and reads that file.
  explicit IniOutline(std::string_view file_name);
  IniOutline(const IniOutline &) = delete;
  IniOutline &operator=(const IniOutline &) = delete;

  [[nodiscard]] const std::string &file_name() const { return file_name_; }
  // True when the file was read and held text; false when it is missing,
  // unreadable, too large to hold, or empty.
  [[nodiscard]] bool Loaded() const { return text_ != nullptr; }
  // As IniFile::LoadError: errno of a failed read, 0 when read or empty.
  [[nodiscard]] int LoadError() const { return load_error_; }
  // True when the file held nothing but blanks and line ends.
  [[nodiscard]] bool LoadedOnlyBlanks() const { return only_blanks_; }
  // True when the file names another file to include.
  [[nodiscard]] bool HasIncludes() const { return has_includes_; }

  // The file's whole text; empty when it did not load.
  [[nodiscard]] std::string_view WholeText() const { return {text_, text_ != nullptr ? length_ : 0}; }

  // Every section header in file order, repeated names included.
  [[nodiscard]] std::span<const Section> Sections() const { return sections_; }
  [[nodiscard]] std::string_view Name(const Section &section) const {
    return {text_ + section.begin + 1, section.name_length};
  }
  [[nodiscard]] static bool Repeated(const Section &section) { return section.line < 0; }
  // The section's text: its header line through the line before the next
  // header (a directive line on the way ends its keys, as in a document).
  [[nodiscard]] std::string_view Text(const Section &section) const;

  // The first section of that name without regard to case, or nullptr; an
  // empty name is never found.
  [[nodiscard]] const Section *FindSection(std::string_view name) const;

  // The values of `keys` in `section` as a document would hold them (the
  // first key of a name wins), each nullopt when the section has no such
  // key. One pass over the section's lines.
  [[nodiscard]] std::vector<std::optional<std::string_view>> FindValues(
      const Section &section, std::initializer_list<std::string_view> keys) const;

 private:
  void Scan();
  // Indexes sections_[position], whose name has `hash`, growing the index
  // as needed.
  void Index(std::uint32_t position, std::uint64_t hash);
  void Place(std::uint64_t slot);
  [[nodiscard]] const Section *Find(std::string_view name, std::uint64_t hash) const;

  std::string file_name_;
  IniTextStorage storage_;
  const char *text_ = nullptr;
  std::size_t length_ = 0;
  int load_error_ = 0;
  bool only_blanks_ = true;
  bool has_includes_ = false;
  std::vector<Section> sections_;
  // Open addressing over the first section of each name: the high half of
  // the name's hash (which also chooses the slot) and position + 1 in the
  // low half, 0 for an empty slot, so that a probe reads the text only when
  // the hashes agree.
  static constexpr std::uint64_t kTagBits = 0xffffffff00000000ull;
  std::vector<std::uint64_t> slots_;
  std::uint32_t indexed_ = 0;
};

}  // namespace ordwright
