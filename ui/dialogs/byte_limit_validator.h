#pragma once

#include <cstddef>
#include <string>

#include <QValidator>

namespace ordwright {

// Keeps a text box within the bytes its record field holds. The bytes are those the
// text will be stored as (UTF-8, or Windows-1252 for a text that was so): a box for a
// 64-byte field takes 63 bytes, so one more character is refused, and a paste or a set
// text is cut at the insertion point, never inside a character.
class ByteLimitValidator : public QValidator {
 public:
  // `stored` is the box's value as the record holds it (it decides the encoding); it
  // must outlive the validator.
  ByteLimitValidator(const std::string &stored, std::size_t max_bytes, QObject *parent);

  // Always Acceptable: a text too long loses the characters just before `pos` (where
  // they were inserted), then from its end, until it fits.
  State validate(QString &input, int &pos) const override;

 private:
  const std::string &stored_;
  std::size_t maxBytes_;
};

}  // namespace ordwright
