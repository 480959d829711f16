#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "weapons/weapon_enums.h"

namespace ordwright {

// How the reader takes a key's text.
enum class KeyForm {
  kInteger,      // 32-bit decimal
  kShort,        // decimal kept in a 16-bit field
  kReal,         // 32-bit float
  kBoolean,      // TRUE/FALSE, else a number tested for nonzero
  kHexadecimal,  // unsigned, 0x hexadecimal, leading 0 octal, else decimal
  kText,         // cut to the field's capacity - 1 bytes
  kTriple,       // "x,y,z"
  kNations,      // nation names separated by commas
  kRackCode,     // a rack code name
};

struct KeyFormEntry {
  std::string_view name;
  KeyForm form;
  std::size_t capacity = 0;  // kText: bytes of the field, terminator included
};

// A key some data type reads: its form and the data types that read it.
struct KnownKey {
  const KeyFormEntry *entry = nullptr;
  std::uint32_t data_types = 0;  // bit n: data type n reads the key
};

// The form of a key some data type reads and which data types read it (the
// name compared without regard to case; numbered keys such as
// "Rocket07Position" included); an entry of nullptr for a key no data type
// reads.
[[nodiscard]] KnownKey FindKnownKey(std::string_view key);

// The key `type` reads that is spelled most like `key` (without regard to
// case) when the difference is small enough to be a likely misspelling; empty
// when there is none.
[[nodiscard]] std::string ClosestKey(WeaponDataType type, std::string_view key);

}  // namespace ordwright
