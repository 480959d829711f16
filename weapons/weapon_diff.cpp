/*
 * Compares two weapon lists by weapon name. An index maps each old name to its position. The
 * weapons both lists hold are then gathered in new-list order with their old positions, and
 * MovedPositions picks out the ones that moved. One pass over the new list emits added or moved
 * entries and then key changes for each weapon, and a last pass emits removed weapons in old
 * order.
 */
#include "weapons/weapon_diff.h"

#include "weapons/weapon_order.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

std::string NameOf(const WeaponRecord &record) { return std::string(TextOf(record.header().TypeName)); }

// The changed keys of a weapon both lists hold, in the new weapon's key
// order, then the keys only the old one has.
void AddKeyChanges(const WeaponRecord &old_weapon, const WeaponRecord &new_weapon,
                   std::vector<WeaponDifference> &differences) {
  // Returns before formatting key lines when SameRecord holds. Weapons whose key lines then match
  // exactly report nothing.
  if (SameRecord(old_weapon, new_weapon)) return;
  const std::vector<KeyLine> old_lines = WeaponKeyLines(old_weapon);
  const std::vector<KeyLine> new_lines = WeaponKeyLines(new_weapon);
  if (old_lines == new_lines) return;
  const std::string name = NameOf(new_weapon);
  const auto add = [&](const std::string &key, std::optional<std::string_view> before,
                       std::optional<std::string_view> after) {
    WeaponDifference difference;
    difference.weapon = name;
    difference.key = key;
    if (before) difference.old_value = std::string(*before);
    if (after) difference.new_value = std::string(*after);
    differences.push_back(std::move(difference));
  };
  for (const KeyLine &line : new_lines) {
    const std::optional<std::string_view> before = FindKeyValue(old_lines, line.key);
    // A key the old weapon lacks gives nullopt, which never equals a value, so it is reported with
    // no old value.
    if (before != std::optional<std::string_view>(line.value)) add(line.key, before, line.value);
  }
  for (const KeyLine &line : old_lines) {
    // Keys only the old weapon has are reported with no new value.
    if (!FindKeyValue(new_lines, line.key)) add(line.key, line.value, std::nullopt);
  }
}

}  // namespace

std::vector<WeaponDifference> DiffWeapons(const WeaponRecords &old_list, const WeaponRecords &new_list) {
  NamePositions old_names;
  old_names.Reserve(old_list.size());
  // The result of Add is discarded, so each list must hold every name only once for the positions
  // to match.
  for (std::size_t i = 0; i < old_list.size(); ++i) (void)old_names.Add(TextOf(old_list[i]->header().TypeName), i);

  // Weapons of both lists, in the new order, with their old positions.
  std::vector<std::size_t> old_positions;
  std::vector<std::size_t> new_positions;
  std::vector<bool> in_new(old_list.size(), false);
  for (std::size_t i = 0; i < new_list.size(); ++i) {
    if (const std::optional<std::size_t> old = old_names.Find(TextOf(new_list[i]->header().TypeName))) {
      old_positions.push_back(*old);
      new_positions.push_back(i);
      in_new[*old] = true;
    }
  }
  // Holds one flag per common weapon, aligned with old_positions and new_positions by index.
  const std::vector<bool> moved = MovedPositions(old_positions);

  std::vector<WeaponDifference> differences;
  std::size_t common = 0;
  for (std::size_t i = 0; i < new_list.size(); ++i) {
    const WeaponRecord &weapon = *new_list[i];
    // Names the weapon just before this one in the new list. The first weapon gets "", which is
    // read as the top.
    const std::string after = i == 0 ? std::string() : NameOf(*new_list[i - 1]);
    // new_positions is ascending, so `common` advances in step with `i` and meets each shared
    // weapon exactly once.
    if (common < new_positions.size() && new_positions[common] == i) {
      if (moved[common]) {
        WeaponDifference difference;
        difference.kind = DifferenceKind::kMoved;
        difference.weapon = NameOf(weapon);
        difference.after = after;
        differences.push_back(std::move(difference));
      }
      AddKeyChanges(*old_list[old_positions[common]], weapon, differences);
      ++common;
    } else {
      WeaponDifference difference;
      difference.kind = DifferenceKind::kAdded;
      difference.weapon = NameOf(weapon);
      difference.after = after;
      difference.keys = WeaponKeyLines(weapon);
      differences.push_back(std::move(difference));
    }
  }
  // Old weapons no new weapon matched, in old order, with no `after`.
  for (std::size_t i = 0; i < old_list.size(); ++i) {
    if (in_new[i]) continue;
    WeaponDifference difference;
    difference.kind = DifferenceKind::kRemoved;
    difference.weapon = NameOf(*old_list[i]);
    differences.push_back(std::move(difference));
  }
  return differences;
}

std::string DescribeDifference(const WeaponDifference &difference) {
  const auto where = [](const std::optional<std::string> &after) {
    // A missing `after` means the end of the list, and "" means the first place.
    if (!after) return std::string(" at the end");
    return after->empty() ? std::string(" to the top") : " after " + *after;
  };
  std::string text = difference.weapon + ": ";
  switch (difference.kind) {
    case DifferenceKind::kAdded:
      // An added weapon with "" reads "at the top", while a moved one reads "moved to the top".
      return text + "added" + (difference.after && difference.after->empty() ? " at the top" : where(difference.after));
    case DifferenceKind::kRemoved:
      return text + "removed";
    case DifferenceKind::kMoved:
      return text + "moved" + where(difference.after);
    case DifferenceKind::kKeyChanged:
      break;
  }
  // kKeyChanged lands here, e.g. "GP500: Explosives 120 -> (none)" when the new side lacks the
  // key.
  return text + difference.key + " " + difference.old_value.value_or("(none)") + " -> " +
         difference.new_value.value_or("(none)");
}

}  // namespace ordwright
