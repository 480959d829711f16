/*
 * Splits one section's text into comment blocks in a single pass of the line scanner. Comment
 * lines gather into a pending block. Blank lines after a comment are held as a count and enter the
 * block only if another comment follows. A key line takes the pending block as its own, and
 * whatever is still pending at the end becomes the trailing block.
 */
#include "config/ini_comments.h"

#include <cstring>

#include "config/ini_line.h"

namespace ordwright {

IniSectionComments ScanSectionComments(std::string_view text) {
  IniSectionComments comments;
  // Most sections hold no comment at all.
  if (text.find(';') == std::string_view::npos) return comments;
  IniLineScanner lines(text);
  IniLine line;
  std::string pending;
  int blanks = 0;
  bool keys_ended = false;
  bool first = true;
  bool after_blank = false;
  bool set_apart = false;
  while (lines.Next(line)) {
    // Only the very first line is skipped as the section's header; a header line later on falls to
    // the default case.
    const bool header = first && line.kind == IniLineKind::kHeader;
    first = false;
    const bool blank_before = after_blank;
    after_blank = line.kind == IniLineKind::kBlank;
    if (header) continue;
    switch (line.kind) {
      case IniLineKind::kComment:
        // Whether a block is set apart is decided only by the line before its first comment.
        if (pending.empty()) set_apart = blank_before;
        pending.append(static_cast<std::size_t>(blanks), '\n');
        blanks = 0;
        pending += line.text;
        pending += '\n';
        break;
      case IniLineKind::kBlank:
        if (!pending.empty()) ++blanks;
        break;
      case IniLineKind::kDirective:
        keys_ended = true;
        break;
      case IniLineKind::kKey:
        // After a directive, a key leaves the pending block in place, so the comments there keep
        // gathering into the trailing block.
        if (keys_ended || pending.empty()) break;
        comments.before_keys.push_back({std::string(SplitIniKeyLine(line.text).name), std::move(pending)});
        pending.clear();
        blanks = 0;
        break;
      default:
        break;
    }
  }
  comments.trailing = std::move(pending);
  comments.blank_lines_after = blanks;
  comments.trailing_set_apart = set_apart;
  return comments;
}

bool EveryLineEndIsLf(std::string_view text) {
  // A CR anywhere in the text, not only before an LF, makes this false.
  return text.find('\n') != std::string_view::npos && text.find('\r') == std::string_view::npos;
}

}  // namespace ordwright
