#include "config/ini_name_index.h"

namespace ordwright {

std::uint64_t HashFoldedName(const IniSection *owner, std::string_view name) {
  // FNV-1a over the folded bytes, seeded with the owner so that equal key
  // names of different sections spread apart.
  std::uint64_t hash = 14695981039346656037ull ^ (reinterpret_cast<std::uintptr_t>(owner) * 0x9E3779B97F4A7C15ull);
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(FoldAscii(c));
    hash *= 1099511628211ull;
  }
  // Final mix so that the low bits used for the slot depend on every byte.
  hash ^= hash >> 32;
  hash *= 0xD6E8FEB86659FD93ull;
  hash ^= hash >> 32;
  return hash;
}

}  // namespace ordwright
