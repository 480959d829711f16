#pragma once

#include <string>
#include <string_view>

#include "weapons/weapon_fields.h"

namespace ordwright {

// `bytes` as a message shows them: invisible and blank-looking characters
// named ("U+00A0"), control characters and bytes that are not UTF-8 as
// "\xNN", everything else as it is.
[[nodiscard]] std::string VisibleText(std::string_view bytes);

// `text` between backquotes, visible, as messages quote keys and values.
[[nodiscard]] std::string Backquoted(std::string_view text);

// Why the value at `member`, read through `field`, is one no weapon can
// mean (nan, infinity, outside the field's plausible range); empty when it
// is not.
[[nodiscard]] std::string DescribeImplausible(const WeaponField &field, const std::byte *member);

// What the reader changes in `value` when it takes it as `field` says, in
// words ("the text `,5` after the number is ignored: read as 12"); empty when
// it takes the value as written.
[[nodiscard]] std::string DescribeValueChange(const WeaponField &field, std::string_view value);

}  // namespace ordwright
