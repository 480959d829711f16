#include "ui/weapon_filter.h"

#include <algorithm>
#include <utility>

#include "ui/display_text.h"

namespace ordwright {
namespace {

bool IsAscii(std::string_view bytes) {
  return std::ranges::all_of(bytes, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// `lower` is in lower case already.
bool ContainsAsciiLower(std::string_view bytes, std::string_view lower) {
  return !std::ranges::search(bytes, lower, {}, AsciiLower).empty();
}

}  // namespace

WeaponFilter::WeaponFilter(QString text, std::optional<WeaponDataType> type)
    : text_(std::move(text)), type_(type) {
  const QByteArray bytes = text_.toUtf8();
  const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (IsAscii(view)) {
    ascii_lower_.emplace();
    std::ranges::transform(view, std::back_inserter(*ascii_lower_), AsciiLower);
  }
}

bool WeaponFilter::Matches(const WeaponRecord &record) const {
  const WeaponHeader &header = record.header();
  if (type_ && header.WeaponDataType != ToCode(*type_)) return false;
  if (text_.isEmpty()) return true;
  return Contains(TextOf(header.TypeName)) || Contains(TextOf(header.FullName));
}

bool WeaponFilter::Contains(std::string_view bytes) const {
  // Unicode case folding takes a few non-ASCII letters to ASCII ones (the
  // Kelvin sign to k), so only an ASCII name is searched as bytes.
  if (ascii_lower_ && IsAscii(bytes)) return ContainsAsciiLower(bytes, *ascii_lower_);
  return DisplayText(bytes).contains(text_, Qt::CaseInsensitive);
}

bool WeaponFilter::Narrows(const WeaponFilter &wider) const {
  return (!wider.type_ || wider.type_ == type_) && text_.contains(wider.text_, Qt::CaseInsensitive);
}

}  // namespace ordwright
