/*
 * Converts a key's text to its leading integer or real on demand, then clears that number's
 * pending flag.
 */
#include "config/ini_key.h"

#include "config/number_text.h"

namespace ordwright {

void IniKey::ParseInteger() const {
  integer_ = LeadingInt(text());
  integer_pending_ = false;
}

void IniKey::ParseReal() const {
  real_ = LeadingFloat(text());
  real_pending_ = false;
}

}  // namespace ordwright
