#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ordwright {

// Weapon names to list positions, for the name searches of batch work. Names
// compare as two texts do: ASCII letters without regard to case, every other
// byte as it stands, and two empty names are equal (a nameless weapon is
// found by another nameless one). Because positions are kept in the order
// they were added (callers add them in list order), the first position of a
// name is exactly the element a walk from the first element would find, at
// constant cost instead of a walk.
class WeaponNameIndex {
 public:
  // Records `name` at `position`. Positions of one name must be added in
  // ascending order.
  void Add(std::string_view name, std::size_t position);
  // True when some position with this name remains.
  [[nodiscard]] bool Contains(std::string_view name) const;
  // The first remaining position with this name, which is removed from the
  // index; std::nullopt when none remains.
  [[nodiscard]] std::optional<std::size_t> TakeFirst(std::string_view name);

 private:
  struct Positions {
    std::vector<std::size_t> positions;
    std::size_t next = 0;  // positions before it were taken
  };
  static std::string Fold(std::string_view name);

  std::unordered_map<std::string, Positions> names_;
};

}  // namespace ordwright
