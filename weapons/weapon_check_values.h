#pragma once

#include <string>
#include <string_view>

#include "weapons/weapon_fields.h"

namespace ordwright {

// `text` between backquotes, as messages quote keys and values.
[[nodiscard]] std::string Backquoted(std::string_view text);

// What the reader changes in `value` when it takes it as `field` says, in
// words ("the text `,5` after the number is ignored: read as 12"); empty when
// it takes the value as written.
[[nodiscard]] std::string DescribeValueChange(const WeaponField &field, std::string_view value);

}  // namespace ordwright
