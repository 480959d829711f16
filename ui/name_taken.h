#pragma once

#include <functional>
#include <string_view>

namespace ordwright {

// Asked by New Weapon and Edit Weapon before their dialog closes: true when a weapon
// other than the one being made or edited already has the name.
using NameTaken = std::function<bool(std::string_view name)>;

}  // namespace ordwright
