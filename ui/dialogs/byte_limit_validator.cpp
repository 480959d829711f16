#include "ui/dialogs/byte_limit_validator.h"

#include <algorithm>

#include "ui/display_text.h"

namespace ordwright {

ByteLimitValidator::ByteLimitValidator(const std::string &stored, std::size_t max_bytes, QObject *parent)
    : QValidator(parent), stored_(stored), maxBytes_(max_bytes) {}

QValidator::State ByteLimitValidator::validate(QString &input, int &pos) const {
  for (;;) {
    const std::size_t bytes = StoredText(input, stored_).size();
    if (bytes <= maxBytes_) return Acceptable;
    // A character takes at most four bytes, so at least this many must go; removing
    // them at once keeps a long paste from being cut one character at a time.
    qsizetype remove = static_cast<qsizetype>((bytes - maxBytes_ + 3) / 4);
    qsizetype at = pos > 0 ? pos : input.size();
    remove = std::min(remove, at);
    qsizetype from = at - remove;
    // Never leave half of a surrogate pair.
    if (from > 0 && input.at(from).isLowSurrogate() && input.at(from - 1).isHighSurrogate()) --from;
    input.remove(from, at - from);
    if (pos > 0) pos = static_cast<int>(from);
  }
}

}  // namespace ordwright
