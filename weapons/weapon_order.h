#pragma once

// The order side of compare, apply and merge: which weapons moved, and
// placing weapons after the ones they follow.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ordwright {

// Names to positions without regard to case (ASCII letters fold).
class NamePositions {
 public:
  // Records `name` at `position`; false (and nothing recorded) when the name
  // is already there.
  bool Add(std::string_view name, std::size_t position);
  [[nodiscard]] std::optional<std::size_t> Find(std::string_view name) const;
  void Reserve(std::size_t count) { positions_.reserve(count); }

 private:
  std::unordered_map<std::string, std::size_t> positions_;
};

// The folded form two names share when they are equal without regard to case.
[[nodiscard]] std::string FoldedName(std::string_view name);

// Given, in the new order, each kept weapon's position in the old order,
// marks the ones that moved: the fewest whose removal leaves the others in
// their old order (all but a longest increasing run). O(n log n).
[[nodiscard]] std::vector<bool> MovedPositions(const std::vector<std::size_t> &old_positions);

// One weapon to place: its name and the name of the weapon it goes after
// ("" for the first place; nothing for the end).
struct Placement {
  std::string name;
  std::optional<std::string> after;
};

// The order `kept` (names, in order) takes when every placement is inserted
// right after its weapon, in the order given; a weapon placed after another
// placed one follows it. Placements whose weapon is neither kept nor placed
// (or that follow each other in a loop) are left out and returned in
// `unplaced` as indices into `placements`.
[[nodiscard]] std::vector<std::string> PlaceWeapons(const std::vector<std::string> &kept,
                                                    const std::vector<Placement> &placements,
                                                    std::vector<std::size_t> &unplaced);

}  // namespace ordwright
