#include "config/ini_section.h"

#include <cstdio>
#include <cstring>

#include "config/ini_file.h"

namespace ordwright {

IniKey *IniSection::FindKey(std::string_view key_name) { return document_->FindKeyIn(*this, key_name); }

void IniSection::RewindKeys() { cursor_ = keys_.empty() ? -1 : 0; }

void IniSection::NextKey() {
  if (IsCurrent(cursor_)) ++cursor_;
}

IniKey *IniSection::CurrentKey() const { return IsCurrent(cursor_) ? keys_[static_cast<std::size_t>(cursor_)] : nullptr; }

std::int32_t IniSection::CountNumberedKeys(const char *pattern) {
  // Every counted name is a distinct key, so the run is at most that many
  // long; a name that repeats (a pattern without a conversion) ends it too.
  char previous[260] = "";
  for (std::int32_t n = 1; n <= KeyCount(); ++n) {
    char name[260];
    std::snprintf(name, sizeof name, pattern, n);
    if (n > 1 && std::strcmp(name, previous) == 0) return n - 1;
    if (FindKey(name) == nullptr) return n - 1;
    std::memcpy(previous, name, sizeof name);
  }
  return KeyCount();
}

}  // namespace ordwright
