#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace ordwright {

// Texts in records and files are bytes. The UI shows them as UTF-8 when they
// are valid UTF-8, otherwise as Windows-1252, and writes an edited text back
// in the same encoding, so a field the user did not touch keeps its bytes.

// True when `bytes` is well-formed UTF-8 (no overlongs, no surrogates).
[[nodiscard]] bool IsValidUtf8(std::string_view bytes);

// The text to show for `bytes`.
[[nodiscard]] QString DisplayText(std::string_view bytes);

// Bytes quoted from a file in a message or a finding, as PrintableText shows
// them: control characters and bytes that are not UTF-8 as "\xNN".
[[nodiscard]] QString QuotedText(std::string_view bytes);

// The bytes to store for `shown`. When `shown` equals DisplayText(original)
// the result is `original` exactly. Otherwise the text is written as
// Windows-1252 if `original` was not valid UTF-8 and every character has a
// Windows-1252 byte, and as UTF-8 in every other case.
[[nodiscard]] std::string StoredText(const QString &shown, std::string_view original);

}  // namespace ordwright
