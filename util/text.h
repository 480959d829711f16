#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "util/text_equal.h"

namespace ordwright {

// Helpers for NUL-terminated texts in fixed character arrays and for
// std::string. Texts are bytes in no particular encoding; they are never
// re-encoded. A missing text (nullptr) counts as empty everywhere: functions
// taking `char *` accept nullptr, and `TextOrEmpty` turns a possibly missing
// `const char *` into a view before it is passed where a std::string_view is
// expected (a string_view must never be built from nullptr).

constexpr std::string_view TextOrEmpty(const char *text) {
  return text == nullptr ? std::string_view() : std::string_view(text);
}

// True when `text` is missing or its first character is NUL.
[[nodiscard]] constexpr bool IsEmptyText(const char *text) { return text == nullptr || *text == '\0'; }

// Sets the first character to NUL (when there is a buffer); returns `buffer`.
char *ClearText(char *buffer);

// A heap copy of `text` that the caller owns: a 1-byte block holding NUL for
// an empty text, nullptr for a missing one. Resetting the pointer frees it.
[[nodiscard]] std::unique_ptr<char[]> HeapCopy(const char *text);

// The length, at most `limit`, at which `text` may be cut without splitting a
// UTF-8 multi-byte sequence: when `limit` falls inside a well-formed
// sequence, the cut moves to just before its lead byte. Bytes that do not form
// UTF-8 (a Windows-1252 text, say) are cut exactly at `limit`.
[[nodiscard]] std::size_t Utf8SafeLength(std::string_view text, std::size_t limit);

// `bytes` as text safe to quote in a message or print on a terminal: each
// well-formed UTF-8 character stays, except the control characters (C0, DEL,
// C1); those and every byte that does not form UTF-8 (overlong, surrogate,
// cut sequence, a Windows-1252 byte) are written as "\xNN". Backslashes stay:
// names in these files use them as folder separators.
[[nodiscard]] std::string PrintableText(std::string_view bytes);

// Bounded copy: copies at most capacity - 1 bytes of `source` into `output`
// (never splitting a UTF-8 sequence), terminates after them and at
// capacity - 1. Does nothing when `output` is nullptr or `capacity` is 0.
// Returns true when all of `source` fit, false when it was cut or nothing
// could be written.
bool CopyText(char *output, std::string_view source, std::size_t capacity);
template <std::size_t N>
bool CopyText(char (&output)[N], std::string_view source) {
  return CopyText(output, source, N);
}

// Bounded append: appends as much of `source` as fits behind the text already
// in `output` so that the result, terminated, stays within `capacity` bytes
// (never splitting a UTF-8 sequence). An `output` with no NUL inside its
// capacity is first terminated at capacity - 1. Returns true when all of
// `source` was appended.
bool AppendText(char *output, std::string_view source, std::size_t capacity);
template <std::size_t N>
bool AppendText(char (&output)[N], std::string_view source) {
  return AppendText(output, source, N);
}

// Stores NUL at capacity - 1 (moved earlier when that would split a UTF-8
// sequence at the end of the text). Does nothing for nullptr or capacity 0.
void TerminateText(char *buffer, std::size_t capacity);

// Equality over at most the first `n` bytes of each text, as strncmp counts
// them (a text shorter than `n` compares whole). `n` <= 0 gives false.
[[nodiscard]] bool TextEqualPrefix(std::string_view a, std::string_view b, int n,
                                   CaseSensitivity sensitivity = CaseSensitivity::kInsensitive);

// In place: ASCII letters change case; every other byte, including every byte
// of a multi-byte sequence, stays. The `char *` forms return `text`.
char *UpperText(char *text);
char *LowerText(char *text);
void UpperText(std::string &text);
void LowerText(std::string &text);

// White space is the C locale's: blank, tab, CR, LF, vertical tab and form
// feed. Bytes of multi-byte sequences are never white space.
[[nodiscard]] constexpr bool IsTextSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
[[nodiscard]] std::string_view TrimLeftView(std::string_view text);
[[nodiscard]] std::string_view TrimRightView(std::string_view text);
[[nodiscard]] std::string_view TrimView(std::string_view text);

// In place; each returns `text`.
char *TrimLeft(char *text);
char *TrimRight(char *text);
char *Trim(char *text);

// Replaces every double quote with a blank, in place; returns `text`.
char *ReplaceQuotes(char *text);
void ReplaceQuotes(std::string &text);

}  // namespace ordwright
