#include "weapons/weapon_name_index.h"

#include "util/text_equal.h"

namespace ordwright {

std::string WeaponNameIndex::Fold(std::string_view name) {
  std::string folded(name);
  for (char &c : folded) c = FoldAscii(c);
  return folded;
}

void WeaponNameIndex::Add(std::string_view name, std::size_t position) {
  names_[Fold(name)].positions.push_back(position);
}

bool WeaponNameIndex::Contains(std::string_view name) const {
  const auto found = names_.find(Fold(name));
  return found != names_.end() && found->second.next < found->second.positions.size();
}

std::optional<std::size_t> WeaponNameIndex::TakeFirst(std::string_view name) {
  const auto found = names_.find(Fold(name));
  if (found == names_.end()) return std::nullopt;
  Positions &entry = found->second;
  if (entry.next >= entry.positions.size()) return std::nullopt;
  return entry.positions[entry.next++];
}

}  // namespace ordwright
