#pragma once

#include <optional>
#include <string>

#include <QString>

#include "weapons/weapon_record.h"

namespace ordwright {

// What the main window's filter asks of a weapon: that its TypeName or
// FullName contains the text, without regard to case, as the row shows it,
// and that it is of the data type when one is given. An empty text and no
// data type let every weapon through.
class WeaponFilter {
 public:
  WeaponFilter() = default;
  WeaponFilter(QString text, std::optional<WeaponDataType> type);

  // True when the filter lets every weapon through.
  [[nodiscard]] bool Empty() const { return text_.isEmpty() && !type_; }
  [[nodiscard]] bool Matches(const WeaponRecord &record) const;
  // True when every weapon this filter lets through `wider` lets through as
  // well (a letter typed onto its text, a data type chosen after any), so
  // that only the rows `wider` shows need a look.
  [[nodiscard]] bool Narrows(const WeaponFilter &wider) const;

  friend bool operator==(const WeaponFilter &a, const WeaponFilter &b) {
    return a.text_ == b.text_ && a.type_ == b.type_;
  }

 private:
  [[nodiscard]] bool Contains(std::string_view bytes) const;

  QString text_;
  std::optional<WeaponDataType> type_;
  // The text in lower case when it is all ASCII: a name of ASCII bytes shows
  // as the same characters, so it is searched as bytes without a conversion.
  std::optional<std::string> ascii_lower_;
};

}  // namespace ordwright
