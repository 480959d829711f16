#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ordwright {

// Writes INI text straight from values, byte for byte as a document built
// with the typed writes (config/ini_values.h) and saved would hold it:
// "[name]", then "name=value" per key, then an empty line, every line ended
// with CR LF; integers "%d", reals "%f" (or the text nearest to it that
// reads back to the value: config/real_text.h), booleans TRUE/FALSE, hexadecimal
// "0x%08lx", new texts trimmed. No document is built, and the text goes to
// `sink` in pieces of about a megabyte as sections are completed, so writing
// a large file takes little memory.
//
// A file's comments can be written with the keys (Comments): before a
// section header or among a section's key lines, with the file's line ends.
//
// The plain writes assume that the caller's key names are distinct within a
// section; MergeText() is the write for names that may repeat one.
class IniTextWriter {
 public:
  // `sink` receives the text in order; it returns false when it failed, and
  // nothing more is handed to it after that.
  // `line_end` ends every line: "\r\n" (the default) or "\n".
  explicit IniTextWriter(std::function<bool(std::string_view)> sink, std::string_view line_end = "\r\n");
  IniTextWriter(const IniTextWriter &) = delete;
  IniTextWriter &operator=(const IniTextWriter &) = delete;

  // Starts a section; the one before ends here. `comments_before` are
  // lines, each ended with '\n', written before the header.
  void BeginSection(std::string_view name, std::string_view comments_before = {});
  // Writes lines, each ended with '\n', at this place: before the first
  // section, or after the key lines written so far in a section (a merge
  // that changes a key's value leaves them where they are).
  void Comments(std::string_view lines);

  void Int(std::string_view key, std::int32_t value);
  void Real(std::string_view key, float value);
  void Bool(std::string_view key, bool value);
  void Hex(std::string_view key, std::uint32_t value);
  // The value trimmed; an empty value gives "key=".
  void Text(std::string_view key, std::string_view value);
  // "%f,%f,%f"
  void Reals(std::string_view key, float x, float y, float z);
  // "%f,%f,%f" of second, first, third (radians) in degrees, as
  // WriteOrientation writes an orientation, each angle in a text that
  // reads back to its radians where one does.
  void Orientation(std::string_view key, float first, float second, float third);
  // As the text write of a document: when the section already has a key of
  // that name (without regard to case; an empty name never matches), that
  // key takes `value` as it stands, in its place; otherwise the key is added
  // at the end with its name and value trimmed.
  void MergeText(std::string_view key, std::string_view value);

  // Ends the last section and hands over the rest of the text. True when the
  // sink took all of it.
  [[nodiscard]] bool Finish();

 private:
  // Where a key line of the current section lies in buffer_, and the value
  // a merge gave it since (index + 1 into replaced_values_, 0 for none).
  struct Line {
    std::size_t name_begin;
    std::size_t name_size;
    std::size_t value_begin;
    std::size_t value_end;
    std::size_t replaced = 0;
  };

  void EndSection();
  void BeginLine(std::string_view key);
  void EndLine();
  void Flush();
  [[nodiscard]] std::string_view NameOf(const Line &line) const;
  // The first line of the section named `key`, or nullptr.
  [[nodiscard]] Line *FindLine(std::string_view key);
  // Indexes lines_[position] unless an earlier line has its name.
  void IndexLine(std::size_t position);
  // Writes the merged values into the section's text, one pass for all.
  void ApplyReplacedValues();

  // Appends `lines` with this writer's line ends; as lines_ entries of no
  // name when `in_section`.
  void AppendLines(std::string_view lines, bool in_section);

  std::function<bool(std::string_view)> sink_;
  std::string_view line_end_;
  std::string buffer_;
  std::vector<Line> lines_;
  // The names of the section's lines, hashed, once a merge asks: open
  // addressing with the high half of the hash and line + 1 in a slot, so a
  // section of any size merges in constant time per key.
  std::vector<std::uint64_t> slots_;
  std::size_t indexed_ = 0;
  bool index_built_ = false;
  std::vector<std::string> replaced_values_;
  bool in_section_ = false;
  bool ok_ = true;
};

}  // namespace ordwright
