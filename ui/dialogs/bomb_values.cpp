/*
 * Moves values between a Bomb record and the dialog's BombValues, and maps Guidance Type items to
 * record codes through kBombGuidanceTypes. LoadBombValues reads the header and munition fields,
 * turns flag bits into 0 or 1 check values, and derives the drag multiplier from the two drag
 * areas. StoreBombValues writes the values back, rebuilds the flags, and ends with FinalizeBomb.
 */
#include "ui/dialogs/bomb_values.h"

#include "weapons/weapon_finalize.h"

namespace ordwright {

std::int32_t BombGuidanceItem(std::int32_t guidance_code) {
  // The loop never matches item 0. Item 0 is returned only for code 0, and a code matching no
  // later item gives -1.
  for (std::size_t item = 1; item < kBombGuidanceTypes.size(); ++item) {
    if (ToCode(kBombGuidanceTypes[item]) == guidance_code) return static_cast<std::int32_t>(item);
  }
  return guidance_code == 0 ? 0 : -1;
}

std::int16_t BombGuidanceCode(std::int32_t item) {
  // Both -1 and indexes past the table give code 0.
  if (item < 0 || item >= static_cast<std::int32_t>(kBombGuidanceTypes.size())) return 0;
  return ToCode(kBombGuidanceTypes[static_cast<std::size_t>(item)]);
}

BombValues NewBombValues() {
  BombValues values;
  values.release_animation.id = -1;
  return values;
}

BombValues LoadBombValues(const BombData &bomb) {
  const WeaponHeader &header = bomb.header;
  const MunitionFields &munition = bomb.munition;
  BombValues values;
  values.weapon = LoadWeaponData(header);
  values.mission = LoadMissionData(header);
  values.attachment = LoadAttachment(header);
  values.release_animation = LoadReleaseAnimation(munition);

  const std::uint32_t flags = header.weapon_flags;
  values.rail_launched = (flags & weapon_flags::kRailLaunched) != 0;
  values.fin_stabilized = (flags & weapon_flags::kFinStabilized) != 0;
  values.streamlined = (flags & weapon_flags::kStreamlined) != 0;
  values.retarded = (flags & weapon_flags::kRetarded) != 0;
  // For drag area 2 and effective drag area 16, the multiplier is 8. Drag area 0 takes the default
  // instead of dividing by zero. Records that are not Retarded keep 0.
  if (values.retarded) {
    values.drag_area_multiplier =
        header.drag_area != 0.0f ? header.effective_drag_area / header.drag_area : kDefaultDragAreaMultiplier;
  }

  values.warhead = LoadWarhead(header, munition);
  // If this yields -1, StoreBombValues leaves the record's code untouched.
  values.guidance_item = BombGuidanceItem(munition.GuidanceType);
  values.seeker = LoadSeeker(munition);
  values.display = LoadDisplay(munition);
  return values;
}

void StoreBombValues(const BombValues &values, BombData &bomb) {
  WeaponHeader &header = bomb.header;
  MunitionFields &munition = bomb.munition;
  StoreWeaponData(values.weapon, header);
  StoreMissionData(values.mission, header);
  StoreAttachment(values.attachment, header);
  StoreReleaseAnimation(values.release_animation, munition);

  // The finalization takes a Retarded bomb's multiplier from the effective drag area.
  header.weapon_flags = 0;
  // The flags were just cleared, so any bit without a check box here is dropped.
  if (values.rail_launched) header.weapon_flags |= weapon_flags::kRailLaunched;
  // Both areas reset to 1, so a Retarded bomb's multiplier, say 8, is stored as 8 over 1, and
  // LoadBombValues divides it back to 8.
  header.drag_area = 1.0f;
  header.effective_drag_area = 1.0f;
  if (values.retarded) {
    header.weapon_flags |= weapon_flags::kRetarded;
    header.effective_drag_area = values.drag_area_multiplier;
  }
  if (values.fin_stabilized) header.weapon_flags |= weapon_flags::kFinStabilized;
  if (values.streamlined) header.weapon_flags |= weapon_flags::kStreamlined;

  StoreWarhead(values.warhead, header, munition);
  // The display bits follow the guidance just stored.
  // No item (a code a bomb does not use, left as it was) keeps the record's code.
  if (values.guidance_item >= 0) munition.GuidanceType = BombGuidanceCode(values.guidance_item);
  StoreSeeker(values.seeker, munition);
  StoreDisplay(values.display, munition);

  // Finalization runs last, after every field above is stored.
  FinalizeBomb(bomb);
}

}  // namespace ordwright
