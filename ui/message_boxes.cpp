/*
 * Turns printf-style arguments into a message text and shows it through
 * CurrentUiServices().MessageBox, and builds list texts that keep a box small while its details
 * carry every line. ShowWarningBox, ShowMessageBox and ShowMessageBoxV all go through
 * ShowFormatted, which formats with FormatMessageText and shows nothing when the result is empty.
 * The SkippedSection overload of ListInMessage turns each section into one line and hands them to
 * the string overload.
 */
#include "ui/message_boxes.h"

#include <cstdio>
#include <utility>

#include "util/text.h"

namespace ordwright {
namespace {

// Returns whether a box was shown; the answer chosen in it is dropped. A null caption shows as an
// empty one.
bool ShowFormatted(QWidget *owner, MessageBoxType type, const char *caption, const char *format,
                   va_list args) {
  const std::string text = FormatMessageText(format, args);
  if (text.empty()) return false;
  (void)CurrentUiServices().MessageBox(owner, type, caption != nullptr ? caption : "", text);
  return true;
}

// Lines listed in a box's text, few enough for the box to fit a small
// screen at a large font; the details list them all.
constexpr std::size_t kListedLines = 5;
// A longer line is cut in the text (a section name may be any length).
constexpr std::size_t kListedLineBytes = 160;

}  // namespace

MessageList ListInMessage(std::span<const std::string> lines) {
  MessageList list;
  // whole stays true only when every line is listed and none is cut, and only then are the details
  // left empty. For example, seven lines list five, add "... and 2 more (Show Details lists all
  // 7)", and put all seven in the details.
  bool whole = lines.size() <= kListedLines;
  for (std::size_t i = 0; i < lines.size() && i < kListedLines; ++i) {
    const std::string &line = lines[i];
    const std::size_t length = Utf8SafeLength(line, kListedLineBytes);
    // A cut line ends in "..." so the reader can tell it from a whole one.
    list.text += "  " + line.substr(0, length) + (length < line.size() ? "...\n" : "\n");
    whole = whole && length == line.size();
  }
  if (lines.size() > kListedLines) {
    list.text += "  ... and " + std::to_string(lines.size() - kListedLines) + " more (Show Details lists all " +
                 std::to_string(lines.size()) + ")\n";
  }
  if (!whole) {
    for (const std::string &line : lines) list.details += line + "\n";
  }
  return list;
}

MessageList ListInMessage(std::span<const SkippedSection> sections) {
  std::vector<std::string> lines;
  lines.reserve(sections.size());
  for (std::size_t i = 0; i < sections.size(); ++i) {
    std::string line = DescribeSkippedSections(sections.subspan(i, 1), 1);
    // The string overload adds its own '\n' to each line, so a trailing one is dropped here to
    // avoid blank lines in the box.
    if (!line.empty() && line.back() == '\n') line.pop_back();
    lines.push_back(std::move(line));
  }
  return ListInMessage(lines);
}

DialogAnswer ShowDetailedMessage(QWidget *owner, MessageBoxType type, std::string_view caption,
                                 const std::string &text, const std::string &details) {
  return CurrentUiServices().MessageBox(owner, type, std::string(caption), text, details);
}

std::string FormatMessageText(const char *format, va_list args) {
  if (format == nullptr) return {};
  char buffer[kMessageBufferSize];
  va_list copy;
  // args is copied before each vsnprintf so the caller's list stays usable: it is read once here
  // and, when the text is cut, once more below.
  va_copy(copy, args);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
  va_end(copy);
  // A negative length is a formatting error and zero an empty text; both give an empty string,
  // which ShowFormatted takes as nothing to show.
  if (length <= 0) return {};
  std::string text(buffer, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof buffer - 1));
  // vsnprintf cut at 1023 bytes; step back over a split UTF-8 sequence.
  if (static_cast<std::size_t>(length) >= sizeof buffer) {
    // length is what the whole text would take, so the text is formatted again into a string that
    // large plus the terminator, then cut with Utf8SafeLength to at most one byte less than the
    // buffer.
    std::string whole(static_cast<std::size_t>(length) + 1, '\0');
    va_copy(copy, args);
    std::vsnprintf(whole.data(), whole.size(), format, copy);
    va_end(copy);
    whole.resize(static_cast<std::size_t>(length));
    whole.resize(Utf8SafeLength(whole, sizeof buffer - 1));
    text = std::move(whole);
  }
  return text;
}

bool ShowWarningBox(QWidget *owner, const char *caption, const char *format, ...) {
  va_list args;
  // The list is opened here and closed after ShowFormatted, which reads it only through copies.
  va_start(args, format);
  const bool shown = ShowFormatted(owner, kWarningOkBox, caption, format, args);
  va_end(args);
  return shown;
}

bool ShowMessageBox(QWidget *owner, MessageBoxType type, const char *caption, const char *format, ...) {
  va_list args;
  va_start(args, format);
  const bool shown = ShowFormatted(owner, type, caption, format, args);
  va_end(args);
  return shown;
}

bool ShowMessageBoxV(QWidget *owner, MessageBoxType type, const char *caption, const char *format,
                     va_list args) {
  // The caller owns args and must va_end it afterwards.
  return ShowFormatted(owner, type, caption, format, args);
}

}  // namespace ordwright
