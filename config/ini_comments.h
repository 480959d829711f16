#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ordwright {

// The comment lines (';') of a configuration file's text, with their place
// relative to the data, as lines of the scanner in config/ini_line.h. A
// block is comment lines with the blank lines between them kept; each line
// is held trimmed and ended with '\n'.

struct IniCommentBlock {
  std::string key;    // the key line that followed the block
  std::string lines;
};

struct IniSectionComments {
  // Blocks that a key line of the section followed, in file order.
  std::vector<IniCommentBlock> before_keys;
  // The block that no key line followed: before the next header, or at the
  // end of the file. Blank lines after its last comment are not in it; they
  // are counted in `blank_lines_after`.
  std::string trailing;
  int blank_lines_after = 0;
  // True when a blank line stands between the trailing block and the line
  // of data above it: the block belongs to what follows, not to the keys.
  bool trailing_set_apart = false;
};

// The comments of one section's text: its header line (if the text starts
// with one) through the line before the next header. Key lines after a
// directive, which end the section's keys, take no comments.
[[nodiscard]] IniSectionComments ScanSectionComments(std::string_view text);

// True when the text has a line end and every line end is LF alone.
[[nodiscard]] bool EveryLineEndIsLf(std::string_view text);

}  // namespace ordwright
