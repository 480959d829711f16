#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "weapons/weapon_enums.h"
#include "weapons/weapon_fields.h"

namespace ordwright {

// A key some data type reads.
struct KnownKey {
  // Its row in the table of the data type asked about, else in the first data
  // type that reads it; nullptr for a key no data type reads.
  const WeaponField *field = nullptr;
  std::int32_t row = 0;          // of a numbered key such as "Rocket07Position"; 0 for the others
  std::uint32_t data_types = 0;  // bit n: data type n reads the key
};

// The key `key` (compared without regard to case; numbered keys included) as
// a weapon of `type` reads it, and which data types read it at all.
// `key_hash` is FoldedNameHash of `key`, which the scan has already taken.
[[nodiscard]] KnownKey FindKnownKey(WeaponDataType type, std::string_view key, std::size_t key_hash);

// The key `type` reads that is spelled most like `key` (without regard to
// case) when the difference is small enough to be a likely misspelling; empty
// when there is none.
[[nodiscard]] std::string ClosestKey(WeaponDataType type, std::string_view key);

// The weapon section name that a header name not read as one most likely
// means ("WeaponData47" or "WeaponDta047": "WeaponData047"); empty when none.
[[nodiscard]] std::string ClosestWeaponSection(std::string_view name);

}  // namespace ordwright
