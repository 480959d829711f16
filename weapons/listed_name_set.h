#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ordwright {

// A set of names of a list's weapons, each known by its section number, in
// 16 bytes a name or less: the set holds a name's hash and number only, and
// asks for the text of a name it holds only when a new name has the same
// hash. Names compare as WeaponNameIndex compares them (ASCII letters
// without regard to case, two empty names equal).
class ListedNameSet {
 public:
  // `name_of(number)` gives the name of the list's weapon `number` again.
  explicit ListedNameSet(std::function<std::string(std::int32_t)> name_of) : name_of_(std::move(name_of)) {}

  // Adds `name`, the name of weapon `number` (1 or more), unless the set
  // holds an equal name. True when it was added.
  [[nodiscard]] bool Insert(std::string_view name, std::int32_t number);

 private:
  std::function<std::string(std::int32_t)> name_of_;
  // Open addressing: the name's hash in the high half, its number in the
  // low half; 0 for an empty slot.
  std::vector<std::uint64_t> slots_;
  std::size_t count_ = 0;
};

}  // namespace ordwright
