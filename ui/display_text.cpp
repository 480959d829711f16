/*
 * Turns stored bytes into display text and back. Bytes that pass IsValidUtf8 are shown as UTF-8;
 * any others go through Windows-1252, where each byte maps to exactly one character. StoredText
 * reverses this and returns the original bytes when the text is unchanged, so untouched fields
 * keep their encoding.
 */
#include "ui/display_text.h"

#include <array>

#include "util/text.h"

namespace ordwright {
namespace {

// Windows-1252 at 0x80..0x9F; the five unassigned bytes map to the C1
// controls of the same value so that every byte survives a round trip.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Bytes below 0x80 and from 0xA0 up become the code point of equal value; only 0x80..0x9F go
// through the table.
QString FromCp1252(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    text.append(QChar(byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : char16_t{byte}));
  }
  return text;
}

// Empty when some character has no Windows-1252 byte.
bool ToCp1252(const QString &text, std::string &out) {
  out.clear();
  out.reserve(static_cast<std::size_t>(text.size()));
  // Iterates UTF-16 units, so a character outside the BMP arrives as two surrogate units. Neither
  // unit is in the table, so the conversion fails.
  for (const QChar ch : text) {
    const char16_t unit = ch.unicode();
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
      out.push_back(static_cast<char>(unit));
      continue;
    }
    bool found = false;
    for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
      if (kCp1252High[i] == unit) {
        // Table index i stands for byte 0x80 + i, the inverse of FromCp1252.
        out.push_back(static_cast<char>(0x80 + i));
        found = true;
        break;
      }
    }
    if (!found) return false;
  }
  return true;
}

}  // namespace

// Lead ranges exclude 0xC0, 0xC1 and 0xF5 up, which removes 2-byte overlongs and most out-of-range
// starts before any decoding.
bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07;
    } else {
      return false;
    }
    // A sequence cut off by the end of the input is invalid.
    if (i + length > bytes.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Rejects overlong 3- and 4-byte forms, values above U+10FFFF and surrogates. For example, E0
    // 80 80 decodes to 0, which is below 0x800, so it fails.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

QString DisplayText(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return FromCp1252(bytes);
}

QString QuotedText(std::string_view bytes) { return QString::fromStdString(PrintableText(bytes)); }

std::string StoredText(const QString &shown, std::string_view original) {
  // Comparing against the decoded original keeps even bytes that neither encoder would reproduce,
  // such as invalid UTF-8 shown through the Windows-1252 path.
  if (shown == DisplayText(original)) return std::string(original);
  if (!IsValidUtf8(original)) {
    std::string cp1252;
    if (ToCp1252(shown, cp1252)) return cp1252;
  }
  // Reached for valid-UTF-8 originals and for text holding a character with no Windows-1252 byte.
  return shown.toStdString();
}

}  // namespace ordwright
