/*
 * A three-way merge of weapon lists, with weapons matched by name without regard to case.
 * Merge::Run first decides, for each weapon of mine and theirs, which record it takes or whether
 * it goes. Weapons held on both sides are merged key by key. Side::FindMoves then finds which base
 * weapons each side moved, and PlaceWeapons puts theirs' moves into mine's order. Every conflict
 * goes through Choose, which lists it and reads its answer from `choices` by position. Missing
 * answers count as mine, and the weapon list is built only when every listed conflict has an
 * answer.
 */
#include "weapons/weapon_merge.h"

#include "util/text_equal.h"
#include "weapons/weapon_order.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

std::string NameOf(const WeaponRecord &record) { return std::string(TextOf(record.header().TypeName)); }

// Copies the found value out of its line list so that it can be compared as
// std::optional<std::string> and stored in the merged lines.
std::optional<std::string> Owned(std::optional<std::string_view> text) {
  return text ? std::optional<std::string>(std::string(*text)) : std::nullopt;
}

std::unique_ptr<WeaponRecord> Copy(const WeaponRecord &record) { return std::make_unique<WeaponRecord>(record); }

// NamePositions::Add ignores a repeated name, so each name maps to its first position.
NamePositions IndexNames(const WeaponRecords &list) {
  NamePositions names;
  names.Reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) (void)names.Add(NameOf(*list[i]), i);
  return names;
}

// A list with its names, and which of its weapons a side moved: the fewest
// whose move explains its order of the base weapons it kept.
struct Side {
  // Holds a reference, so the list must outlive the Side.
  explicit Side(const WeaponRecords &list) : weapons(list), names(IndexNames(list)) {}
  const WeaponRecords &weapons;
  NamePositions names;
  // By position: moved, and the weapon it now follows among base weapons.
  std::vector<bool> moved;
  std::vector<std::string> after;

  // Only weapons whose base counterpart both sides kept are counted; `kept_in_base` must be filled
  // first. Those not on the longest run of ascending base positions count as moved. Example: with
  // base A B C and this side B C A, the base positions are [1,2,0]; the run [1,2] keeps B and C,
  // so A is moved and its `after` is "C". Uncounted weapons stay unmoved with an empty `after`.
  void FindMoves(const NamePositions &base_names, const std::vector<bool> &kept_in_base) {
    std::vector<std::size_t> base_positions;
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < weapons.size(); ++i) {
      const std::optional<std::size_t> in_base = base_names.Find(NameOf(*weapons[i]));
      if (in_base && kept_in_base[*in_base]) {
        base_positions.push_back(*in_base);
        positions.push_back(i);
      }
    }
    const std::vector<bool> run_moved = MovedPositions(base_positions);
    moved.assign(weapons.size(), false);
    after.assign(weapons.size(), std::string());
    for (std::size_t k = 0; k < positions.size(); ++k) {
      moved[positions[k]] = run_moved[k];
      after[positions[k]] = k == 0 ? std::string() : NameOf(*weapons[positions[k - 1]]);
    }
  }
};

class Merge {
 public:
  Merge(const WeaponRecords &base, const WeaponRecords &mine, const WeaponRecords &theirs,
        const std::vector<MergeSide> &choices)
      : base_(base), base_names_(IndexNames(base)), mine_(mine), theirs_(theirs), choices_(choices) {}

  MergeResult Run() {
    // What becomes of each weapon: the record it takes, or nullptr when it goes.
    std::vector<std::unique_ptr<WeaponRecord>> from_mine(mine_.weapons.size());
    std::vector<std::unique_ptr<WeaponRecord>> from_theirs(theirs_.weapons.size());
    // Indexed by base position; set only for base weapons that mine and theirs both hold.
    std::vector<bool> in_base_kept(base_.size(), false);  // held by both sides
    // True for a mine weapon whose name is not in base.
    std::vector<bool> mine_added(mine_.weapons.size(), false);
    for (std::size_t i = 0; i < mine_.weapons.size(); ++i) {
      const WeaponRecord &mine = *mine_.weapons[i];
      const std::optional<std::size_t> b = base_names_.Find(NameOf(mine));
      const std::optional<std::size_t> t = theirs_.names.Find(NameOf(mine));
      if (b && t) {
        in_base_kept[*b] = true;
        // A removal on one side with no change on the other drops the weapon silently. Because
        // SameWrittenWeapon is tested first, Choose is called only when the kept side really
        // changed the weapon.
        from_mine[i] = MergeWeapon(*base_[*b], mine, *theirs_.weapons[*t]);
      } else if (b) {
        // Removed by theirs.
        if (SameWrittenWeapon(*base_[*b], mine) ||
            Choose(WholeConflict(mine, "changed in mine, removed in theirs")) == MergeSide::kTheirs) {
          continue;
        }
        from_mine[i] = Copy(mine);
      } else {
        // When theirs also added this name, its copy is dealt with here and skipped in the loop
        // over theirs, because mine holds the name.
        mine_added[i] = true;
        if (t && !SameWrittenWeapon(mine, *theirs_.weapons[*t]) &&
            Choose(WholeConflict(mine, "added differently in mine and in theirs")) == MergeSide::kTheirs) {
          from_mine[i] = Copy(*theirs_.weapons[*t]);
        } else {
          from_mine[i] = Copy(mine);
        }
      }
    }
    for (std::size_t i = 0; i < theirs_.weapons.size(); ++i) {
      const WeaponRecord &theirs = *theirs_.weapons[i];
      // Names mine holds were settled in the loop above.
      if (mine_.names.Find(NameOf(theirs))) continue;
      const std::optional<std::size_t> b = base_names_.Find(NameOf(theirs));
      // Removed by mine, or added by theirs.
      if (b && (SameWrittenWeapon(*base_[*b], theirs) ||
                Choose(WholeConflict(theirs, "removed in mine, changed in theirs")) == MergeSide::kMine)) {
        continue;
      }
      // Weapons theirs added, and base weapons mine removed that theirs changed and the choice
      // kept, are taken from theirs.
      from_theirs[i] = Copy(theirs);
    }

    // The base weapons both sides hold, in mine's order with theirs' moves;
    // base weapons only theirs keeps go where theirs has them.
    mine_.FindMoves(base_names_, in_base_kept);
    theirs_.FindMoves(base_names_, in_base_kept);
    std::vector<bool> take_theirs_place(mine_.weapons.size(), false);
    for (std::size_t i = 0; i < theirs_.weapons.size(); ++i) {
      if (!theirs_.moved[i]) continue;
      // Theirs' moved weapons are ones both sides hold, so mine has the name.
      const std::size_t m = *mine_.names.Find(NameOf(*theirs_.weapons[i]));
      // When both sides moved a weapon after different neighbours, choosing mine keeps mine's
      // place. Otherwise theirs' place wins, including when mine moved it after the same
      // neighbour.
      if (mine_.moved[m] && !TextEqual(mine_.after[m], theirs_.after[i]) &&
          Choose(WholeConflict(*theirs_.weapons[i], "moved after " + mine_.after[m] + " in mine, after " +
                                                        theirs_.after[i] + " in theirs")) == MergeSide::kMine) {
        continue;
      }
      take_theirs_place[m] = true;
    }
    MergeResult result;
    result.conflicts = std::move(conflicts_);
    // The conflicts are still returned, so the caller can supply answers and run again.
    if (result.conflicts.size() > choices_.size()) return result;

    std::vector<std::string> kept;
    // These are the base weapons that stay where mine has them.
    for (std::size_t i = 0; i < mine_.weapons.size(); ++i) {
      if (from_mine[i] != nullptr && !mine_added[i] && !take_theirs_place[i]) kept.push_back(NameOf(*from_mine[i]));
    }
    // Each goes after the weapon before it in theirs that stays in the merge.
    std::vector<Placement> placements;
    std::string before;
    // `before` is the last base weapon seen in theirs that stays in the merge. It is empty at the
    // start, which places a weapon first.
    for (std::size_t i = 0; i < theirs_.weapons.size(); ++i) {
      const std::string name = NameOf(*theirs_.weapons[i]);
      if (!base_names_.Find(name)) continue;
      const std::optional<std::size_t> m = mine_.names.Find(name);
      if (m ? from_mine[*m] == nullptr : from_theirs[i] == nullptr) continue;
      // Base weapons held only by theirs have no place in mine, so they always take theirs' place.
      if (m ? take_theirs_place[*m] : true) placements.push_back({name, before});
      before = name;
    }
    std::vector<std::size_t> unplaced;
    std::vector<std::string> order = PlaceWeapons(kept, placements, unplaced);
    // A weapon whose neighbour in theirs is gone from the merge goes last
    // among the base weapons.
    for (const std::size_t i : unplaced) order.push_back(placements[i].name);

    NamePositions in_order;
    for (std::size_t i = 0; i < order.size(); ++i) (void)in_order.Add(order[i], i);
    result.weapons.resize(order.size());
    // Base weapons fill their slot in `order`. Added weapons are appended in call order, mine's
    // before theirs', so a mine addition resolved to theirs' record still keeps mine's turn.
    const auto take = [&](std::unique_ptr<WeaponRecord> &record, bool added) {
      if (record == nullptr) return;
      if (!added) {
        if (const std::optional<std::size_t> at = in_order.Find(NameOf(*record))) {
          result.weapons[*at] = std::move(record);
          return;
        }
      }
      result.weapons.push_back(std::move(record));
    };
    for (std::size_t i = 0; i < from_mine.size(); ++i) take(from_mine[i], mine_added[i]);
    for (std::size_t i = 0; i < from_theirs.size(); ++i) {
      // A weapon from theirs counts as added when base lacks its name.
      take(from_theirs[i], !base_names_.Find(NameOf(*theirs_.weapons[i])));
    }
    return result;
  }

 private:
  // The weapon both sides hold, merged key by key, with mine's comments: the
  // output is mine's file.
  std::unique_ptr<WeaponRecord> MergeWeapon(const WeaponRecord &base, const WeaponRecord &mine,
                                            const WeaponRecord &theirs) {
    std::unique_ptr<WeaponRecord> merged = MergeKeys(base, mine, theirs);
    merged->comments() = mine.comments();
    return merged;
  }

  std::unique_ptr<WeaponRecord> MergeKeys(const WeaponRecord &base, const WeaponRecord &mine,
                                          const WeaponRecord &theirs) {
    // These fast paths compare whole records, and the next ones compare written lines. If mine is
    // unchanged or equals theirs, theirs is taken; if theirs is unchanged, mine is taken.
    if (SameRecord(mine, base) || SameRecord(mine, theirs)) return Copy(theirs);
    if (SameRecord(theirs, base)) return Copy(mine);
    const std::vector<KeyLine> base_lines = WeaponKeyLines(base);
    const std::vector<KeyLine> mine_lines = WeaponKeyLines(mine);
    const std::vector<KeyLine> theirs_lines = WeaponKeyLines(theirs);
    if (mine_lines == base_lines || mine_lines == theirs_lines) return Copy(theirs);
    if (theirs_lines == base_lines) return Copy(mine);
    std::vector<KeyLine> merged;
    // Keys already merged are skipped, so a key present on both sides is decided once. Equal
    // values are kept. If mine is unchanged, theirs' value is taken, and a missing value removes
    // the key. If only mine changed, mine is kept. Example: base 120, mine 130, theirs 120 gives
    // 130.
    const auto merge_key = [&](const std::string &key) {
      if (FindKeyValue(merged, key)) return;
      const std::optional<std::string> b = Owned(FindKeyValue(base_lines, key));
      const std::optional<std::string> m = Owned(FindKeyValue(mine_lines, key));
      const std::optional<std::string> t = Owned(FindKeyValue(theirs_lines, key));
      std::optional<std::string> value = m;
      if (m != t) {
        if (m == b) {
          value = t;
        } else if (t != b) {
          MergeConflict conflict;
          conflict.weapon = NameOf(mine);
          conflict.key = key;
          conflict.base = b;
          conflict.mine = m;
          conflict.theirs = t;
          if (Choose(std::move(conflict)) == MergeSide::kTheirs) value = t;
        }
      }
      SetKeyValue(merged, key, value);
    };
    // Mine's keys come first in mine's order, then keys only theirs has, in theirs' order.
    for (const KeyLine &line : mine_lines) merge_key(line.key);
    for (const KeyLine &line : theirs_lines) merge_key(line.key);
    // When the merge equals one side, that side's record is copied instead of parsing the lines
    // again.
    if (merged == mine_lines) return Copy(mine);
    if (merged == theirs_lines) return Copy(theirs);
    std::unique_ptr<WeaponRecord> record = WeaponFromKeyLines(merged);
    if (record == nullptr) {
      (void)Choose(WholeConflict(mine, "its merged keys give no WeaponDataType of 0 to 6"));
      return Copy(mine);
    }
    return record;
  }

  // An empty key marks the conflict as being about the whole weapon.
  MergeConflict WholeConflict(const WeaponRecord &weapon, std::string why) const {
    MergeConflict conflict;
    conflict.weapon = NameOf(weapon);
    conflict.why = std::move(why);
    return conflict;
  }

  // Lists the conflict; the side chosen for it, mine until chosen.
  MergeSide Choose(MergeConflict conflict) {
    // A conflict's index is the number of conflicts listed before it.
    const std::size_t index = conflicts_.size();
    conflicts_.push_back(std::move(conflict));
    return index < choices_.size() ? choices_[index] : MergeSide::kMine;
  }

  const WeaponRecords &base_;
  NamePositions base_names_;
  Side mine_;
  Side theirs_;
  const std::vector<MergeSide> &choices_;
  std::vector<MergeConflict> conflicts_;
};

}  // namespace

// A fresh Merge is used per call, so nothing carries over between calls.
MergeResult MergeWeapons(const WeaponRecords &base, const WeaponRecords &mine, const WeaponRecords &theirs,
                         const std::vector<MergeSide> &choices) {
  return Merge(base, mine, theirs, choices).Run();
}

std::string DescribeConflict(const MergeConflict &conflict) {
  if (conflict.key.empty()) return conflict.weapon + ": " + conflict.why;
  return conflict.weapon + ": " + conflict.key + " base " + conflict.base.value_or("(none)") + ", mine " +
         conflict.mine.value_or("(none)") + ", theirs " + conflict.theirs.value_or("(none)");
}

}  // namespace ordwright
