/*
 * Truncation of NUL-terminated texts goes through Utf8SafeLength, so CopyText, AppendText and
 * TerminateText never split a well-formed UTF-8 sequence. PrintableText uses the same lead-byte
 * lengths to decode characters, escaping bytes that form none. Case folding, trimming and quote
 * replacement touch ASCII bytes only, so bytes at or above 0x80 pass unchanged.
 */
#include "util/text.h"

#include <cstring>

namespace ordwright {
namespace {

bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the sequence a lead byte starts, or 0 when `c` cannot lead one.
std::size_t SequenceLength(unsigned char c) {
  // C0 and C1 could only start overlong two-byte forms, and F5 and above would go past U+10FFFF,
  // so none of these counts as a lead.
  if (c >= 0xC2 && c <= 0xDF) return 2;
  if (c >= 0xE0 && c <= 0xEF) return 3;
  if (c >= 0xF0 && c <= 0xF4) return 4;
  return 0;
}

char FoldLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

char *ClearText(char *buffer) {
  if (buffer != nullptr) *buffer = '\0';
  return buffer;
}

std::unique_ptr<char[]> HeapCopy(const char *text) {
  if (text == nullptr) return nullptr;
  const std::size_t length = std::strlen(text);
  auto copy = std::make_unique<char[]>(length + 1);
  std::memcpy(copy.get(), text, length + 1);
  return copy;
}

std::size_t Utf8SafeLength(std::string_view text, std::size_t limit) {
  if (limit >= text.size()) return text.size();
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (!IsContinuationByte(byte(limit))) return limit;
  // Walk back over at most three continuation bytes to the lead byte; cut
  // before it only when it really starts a sequence reaching past the cut.
  std::size_t lead = limit;
  while (lead > 0 && limit - lead < 3 && IsContinuationByte(byte(lead))) --lead;
  // For "aé" (61 C3 A9) with limit 2: byte 2 is a continuation, the walk stops at C3 at index 1,
  // its length 2 reaches index 3, past the cut, so the result is 1.
  const std::size_t length = SequenceLength(byte(lead));
  if (length == 0 || lead + length <= limit) return limit;
  return lead;
}

std::string PrintableText(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size());
  const auto escape = [&text](unsigned char c) {
    text += "\\x";
    text += kHex[c >> 4];
    text += kHex[c & 0x0F];
  };
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      if (lead < 0x20 || lead == 0x7F) {
        escape(lead);
      } else {
        text += static_cast<char>(lead);
      }
      ++i;
      continue;
    }
    const std::size_t length = SequenceLength(lead);
    // Keeps only the lead's payload bits: 0x7F >> 2 is 0x1F for a two-byte lead, 0x0F for three,
    // 0x07 for four.
    char32_t code = lead & (0x7F >> length);
    bool whole = length > 0 && i + length <= bytes.size();
    for (std::size_t k = 1; whole && k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      whole = IsContinuationByte(next);
      code = (code << 6) | (next & 0x3F);
    }
    // Refuses overlong three- and four-byte forms, code points past U+10FFFF and surrogates;
    // two-byte overlongs never reach here because SequenceLength refuses C0 and C1.
    whole = whole && !(length == 3 && code < 0x800) && !(length == 4 && (code < 0x10000 || code > 0x10FFFF)) &&
            !(code >= 0xD800 && code <= 0xDFFF);
    // C2 85 decodes to 0x85, below 0xA0, so both bytes print escaped; a cut sequence escapes its
    // lead only, and its continuation bytes are escaped singly on later passes.
    if (!whole || code < 0xA0) {
      // A byte that starts no character, or a C1 control: each byte is shown.
      const std::size_t shown = whole ? length : 1;
      for (std::size_t k = 0; k < shown; ++k) escape(static_cast<unsigned char>(bytes[i + k]));
      i += shown;
      continue;
    }
    text.append(bytes.substr(i, length));
    i += length;
  }
  return text;
}

bool CopyText(char *output, std::string_view source, std::size_t capacity) {
  if (output == nullptr || capacity == 0) return false;
  const std::size_t length = Utf8SafeLength(source, capacity - 1);
  // memmove: callers may copy a part of a buffer onto itself. An empty view
  // may hold no pointer at all, which memmove must not be given.
  if (length > 0) std::memmove(output, source.data(), length);
  output[length] = '\0';
  output[capacity - 1] = '\0';
  return length == source.size();
}

bool AppendText(char *output, std::string_view source, std::size_t capacity) {
  if (output == nullptr || capacity == 0) return false;
  std::size_t used = strnlen(output, capacity);
  if (used == capacity) {
    TerminateText(output, capacity);
    used = std::strlen(output);
  }
  // Room for the appended bytes and the terminating NUL, inside capacity.
  const std::size_t room = capacity - 1 - used;
  // The code above leaves used at most capacity - 1, so room cannot underflow: capacity 8 with 5
  // bytes used gives room 2.
  const std::size_t length = Utf8SafeLength(source, room);
  if (length > 0) std::memmove(output + used, source.data(), length);
  output[used + length] = '\0';
  return length == source.size();
}

void TerminateText(char *buffer, std::size_t capacity) {
  if (buffer == nullptr || capacity == 0) return;
  const std::size_t length = strnlen(buffer, capacity - 1);
  // The view spans the whole capacity so a sequence running past the cut is seen: capacity 4
  // holding 61 62 E2 82 without NUL gives length 3, and the E2 lead needs 3 bytes, so the cut
  // moves to 2.
  const std::size_t cut = Utf8SafeLength(std::string_view(buffer, capacity), length);
  buffer[cut] = '\0';
  buffer[capacity - 1] = '\0';
}

bool TextEqualPrefix(std::string_view a, std::string_view b, int n, CaseSensitivity sensitivity) {
  // substr clamps to each size: "ab" against "abc" is equal with n 2 but not with n 3.
  if (n <= 0) return false;
  const auto limit = static_cast<std::size_t>(n);
  return TextEqual(a.substr(0, limit), b.substr(0, limit), sensitivity);
}

char *UpperText(char *text) {
  for (char *p = text; p != nullptr && *p != '\0'; ++p) *p = FoldAscii(*p);
  return text;
}

char *LowerText(char *text) {
  for (char *p = text; p != nullptr && *p != '\0'; ++p) *p = FoldLower(*p);
  return text;
}

void UpperText(std::string &text) {
  for (char &c : text) c = FoldAscii(c);
}

void LowerText(std::string &text) {
  for (char &c : text) c = FoldLower(c);
}

std::string_view TrimLeftView(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsTextSpace(text[start])) ++start;
  return text.substr(start);
}

std::string_view TrimRightView(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && IsTextSpace(text[end - 1])) --end;
  return text.substr(0, end);
}

std::string_view TrimView(std::string_view text) { return TrimRightView(TrimLeftView(text)); }

char *TrimLeft(char *text) {
  if (text == nullptr) return text;
  const std::string_view whole(text);
  const std::string_view kept = TrimLeftView(whole);
  // The size plus one moves the NUL along; source and destination overlap, hence memmove.
  std::memmove(text, kept.data(), kept.size() + 1);
  return text;
}

char *TrimRight(char *text) {
  if (text == nullptr) return text;
  text[TrimRightView(text).size()] = '\0';
  return text;
}

// Trimming the right first shortens what TrimLeft has to move.
char *Trim(char *text) { return TrimLeft(TrimRight(text)); }

char *ReplaceQuotes(char *text) {
  for (char *p = text; p != nullptr && *p != '\0'; ++p) {
    if (*p == '"') *p = ' ';
  }
  return text;
}

void ReplaceQuotes(std::string &text) {
  for (char &c : text) {
    if (c == '"') c = ' ';
  }
}

}  // namespace ordwright
