/*
 * Applies a change file to a weapon list in two phases: each Apply checks one change against the
 * list as it was read and only records its effect (removal marks, pending placements, edited key
 * lines), and Finish builds the new list. Finish places moved and added weapons with PlaceWeapons,
 * rebuilds each weapon whose keys changed from its edited key lines, then assembles the records in
 * the new order. A conflict at either stage returns the result with no weapons. Finish moves
 * records out of the held list, so it runs once, after every Apply.
 */
#include "weapons/weapon_patch.h"

#include "util/text_equal.h"
#include "weapons/weapon_order.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

std::string NameOf(const WeaponRecord &record) { return std::string(TextOf(record.header().TypeName)); }

// Turns a found view into an owned string, so ChangeKey can compare it with the change's expected
// and new values; a missing key stays nothing.
std::optional<std::string> Owned(std::optional<std::string_view> text) {
  return text ? std::optional<std::string>(std::string(*text)) : std::nullopt;
}

// The list being changed: its weapons by name, the key lines of the ones
// that change, and what happens to each.
class Patch {
 public:
  // The three vectors are indexed by list position. Add refuses a name already recorded, so with
  // two weapons of one name, Find gives the first.
  explicit Patch(WeaponRecords list) : list_(std::move(list)), lines_(list_.size()), removed_(list_.size(), false), out_of_place_(list_.size(), false) {
    names_.Reserve(list_.size());
    for (std::size_t i = 0; i < list_.size(); ++i) (void)names_.Add(NameOf(*list_[i]), i);
  }

  // Changes act in order on the state left by earlier ones: after a removal, a later key change or
  // move of that weapon is a conflict, while a second removal is only skipped.
  void Apply(const WeaponDifference &change) {
    const std::optional<std::size_t> at = names_.Find(change.weapon);
    switch (change.kind) {
      case DifferenceKind::kKeyChanged:
        if (!at || removed_[*at]) return Conflict(change, "a change of a weapon the file does not hold");
        return ChangeKey(change, *at);
      case DifferenceKind::kRemoved:
        if (!at || removed_[*at]) return Skip(change);
        removed_[*at] = true;
        ++result_.applied;
        return;
      case DifferenceKind::kMoved:
        if (!at || removed_[*at]) return Conflict(change, "a move of a weapon the file does not hold");
        // A move to where the weapon already stands counts as already applied. The position
        // checked is its place in the list as read, not after other changes.
        if (Follows(*at, change.after)) return Skip(change);
        // moved_ and placed_lines_ grow together, so one index names both the placement and its
        // change's line.
        moved_.push_back({std::string(change.weapon), change.after});
        placed_lines_.push_back(change.line);
        out_of_place_[*at] = true;
        ++result_.applied;
        return;
      case DifferenceKind::kAdded:
        return Add(change, at);
    }
  }

  ApplyResult Finish() {
    // The kept weapons in order, then the moved and added ones placed.
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < list_.size(); ++i) {
      if (!removed_[i] && !out_of_place_[i]) kept.push_back(NameOf(*list_[i]));
    }
    std::vector<std::size_t> unplaced;
    const std::vector<std::string> order = PlaceWeapons(kept, moved_, unplaced);
    for (const std::size_t i : unplaced) {
      ApplyConflict conflict;
      conflict.weapon = moved_[i].name;
      // PlaceWeapons leaves a placement out when its weapon is neither kept nor placed, or when
      // placements follow each other in a loop; a missing after reads as empty text here.
      conflict.why = "goes after " + moved_[i].after.value_or("") + ", which the file does not hold";
      conflict.line = placed_lines_[i];
      result_.conflicts.push_back(std::move(conflict));
    }
    // Records are rebuilt only when every placement succeeded, so no record is replaced in a
    // result that will be thrown away.
    if (!result_.conflicts.empty()) return std::move(result_);
    for (std::size_t i = 0; i < list_.size(); ++i) {
      if (!lines_[i]) continue;
      // WeaponFromKeyLines gives nullptr when the edited lines lack a valid data type, for example
      // after a change to WeaponDataType.
      std::unique_ptr<WeaponRecord> changed = WeaponFromKeyLines(*lines_[i]);
      if (changed == nullptr) {
        ApplyConflict conflict;
        conflict.weapon = NameOf(*list_[i]);
        conflict.why = "its changed keys give no WeaponDataType of 0 to 6";
        result_.conflicts.push_back(std::move(conflict));
        continue;
      }
      changed->comments() = list_[i]->comments();  // the file's own words stay with its weapon
      list_[i] = std::move(changed);
    }
    if (!result_.conflicts.empty()) return std::move(result_);
    NamePositions added_names;
    // Add refuses a name the list already holds, so each name in order is either an added weapon
    // or a list weapon, never both.
    for (std::size_t i = 0; i < added_.size(); ++i) (void)added_names.Add(NameOf(*added_[i]), i);
    result_.weapons.reserve(order.size());
    for (const std::string &name : order) {
      if (const std::optional<std::size_t> added = added_names.Find(name)) {
        result_.weapons.push_back(std::move(added_[*added]));
      } else {
        result_.weapons.push_back(std::move(list_[*names_.Find(name)]));
      }
    }
    return std::move(result_);
  }

 private:
  // Key lines are taken once per weapon, so several key changes to one weapon build on each other.
  // Example: a change from 120 to 140 applies when the list holds 120, is skipped at 140, and is a
  // conflict at 130 (expected 120, found 130, wanted 140). A missing key reads as nothing, which
  // matches a change whose old value is nothing.
  void ChangeKey(const WeaponDifference &change, std::size_t at) {
    if (!lines_[at]) lines_[at] = WeaponKeyLines(*list_[at]);
    const std::optional<std::string> found = Owned(FindKeyValue(*lines_[at], change.key));
    if (found == change.old_value) {
      SetKeyValue(*lines_[at], change.key, change.new_value);
      ++result_.applied;
    } else if (found == change.new_value) {
      Skip(change);
    } else {
      ApplyConflict conflict;
      conflict.weapon = change.weapon;
      conflict.key = change.key;
      conflict.expected = change.old_value;
      conflict.found = found;
      conflict.wanted = change.new_value;
      conflict.line = change.line;
      result_.conflicts.push_back(std::move(conflict));
    }
  }

  void Add(const WeaponDifference &change, std::optional<std::size_t> at) {
    // The weapon is built before the name check, so a malformed addition is a conflict even when
    // the list holds that name.
    std::unique_ptr<WeaponRecord> weapon = WeaponFromKeyLines(change.keys);
    if (weapon == nullptr) return Conflict(change, "an added weapon without a WeaponDataType of 0 to 6");
    if (at) {
      if (SameWrittenWeapon(*list_[*at], *weapon)) return Skip(change);
      return Conflict(change, "added, but the file holds a different weapon of that name");
    }
    // Added weapons share moved_ with moved ones, so PlaceWeapons places both, and a weapon can
    // follow one added earlier in the change file.
    moved_.push_back({std::string(change.weapon), change.after});
    placed_lines_.push_back(change.line);
    added_.push_back(std::move(weapon));
    ++result_.applied;
  }

  // True when the weapon at `at` already stands right after `after`.
  bool Follows(std::size_t at, const std::optional<std::string> &after) const {
    // No after means the end, so only the last weapon qualifies; an empty after means the first
    // place.
    if (!after) return at + 1 == list_.size();
    if (after->empty()) return at == 0;
    return at > 0 && TextEqual(TextOf(list_[at - 1]->header().TypeName), *after);
  }

  void Skip(const WeaponDifference &change) { result_.skipped.push_back(DescribeDifference(change)); }

  void Conflict(const WeaponDifference &change, std::string why) {
    ApplyConflict conflict;
    conflict.weapon = change.weapon;
    conflict.why = std::move(why);
    conflict.line = change.line;
    result_.conflicts.push_back(std::move(conflict));
  }

  WeaponRecords list_;
  NamePositions names_;
  // The key lines of each weapon of the list that has a key change.
  std::vector<std::optional<std::vector<KeyLine>>> lines_;
  std::vector<bool> removed_;
  // Moved: out of its place, and back where it is placed.
  std::vector<bool> out_of_place_;
  std::vector<Placement> moved_;
  std::vector<std::int32_t> placed_lines_;
  WeaponRecords added_;
  ApplyResult result_;
};

}  // namespace

// Each change goes through Apply in the given order before Finish, so the order of changes decides
// which are skipped or in conflict.
ApplyResult ApplyDifferences(const std::vector<WeaponDifference> &changes, WeaponRecords list) {
  Patch patch(std::move(list));
  for (const WeaponDifference &change : changes) patch.Apply(change);
  return patch.Finish();
}

std::string DescribeConflict(const ApplyConflict &conflict) {
  // An empty key marks a conflict about the weapon as a whole, which is shown only by its reason.
  if (conflict.key.empty()) return conflict.weapon + ": " + conflict.why;
  return conflict.weapon + ": " + conflict.key + " expected " + conflict.expected.value_or("(none)") + ", found " +
         conflict.found.value_or("(none)") + ", new " + conflict.wanted.value_or("(none)");
}

}  // namespace ordwright
