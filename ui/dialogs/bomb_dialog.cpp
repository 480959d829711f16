/*
 * Builds the Edit Bomb Data dialog on the EditDialog base. The constructor binds each template
 * control to a field of values_, then attaches combo and check handlers that enable or disable
 * dependent boxes. ApplyOpeningRules runs the same rules once from the current selections, so the
 * boxes start in the state a user's choice would leave them. The guidance combo drives both the
 * seeker boxes and the display boxes, the warhead combo drives the cluster boxes, Retarded drives
 * the drag multiplier, and the mission's exported box drives the export boxes.
 */
#include "ui/dialogs/bomb_dialog.h"

#include <array>

#include "ui/resources/bomb_dialog_template.h"

namespace ordwright {

namespace {

using namespace bomb_ids;

// The combo's selected index is stored in values_.guidance_item, which BombGuidanceCode maps
// through kBombGuidanceTypes, so this order must follow that table.
inline constexpr std::array<std::string_view, 5> kGuidanceItems = {"None", "Laser Guided", "TV Homing",
                                                                   "IIR Homing", "GPS Homing"};
// One id set is shared by BindWarhead and EnableClusterBoxes, so binding and enabling address the
// same controls.
inline constexpr WarheadIds kWarheadIds{kWarheadType,     kExplosives,      kFusingDistance,
                                        kEffectClassName, kClusterBomblets, kClusterDispersion};
inline constexpr DisplayIds kDisplayIds{kTrackingGateDisplay, kGimbleAngleDisplay, kBypassTvFilter};

}  // namespace

BombDialog::BombDialog(QWidget *parent) : EditDialog(kBombDialogTemplate, WeaponDataType::kBomb, parent) {
  BindWeaponData(values_.weapon);
  BindCheck(kRetarded, values_.retarded);
  BindNumber(kDragAreaMultiplier, values_.drag_area_multiplier);
  BindCheck(kRailLaunched, values_.rail_launched);
  BindCheck(kFinStabilized, values_.fin_stabilized);
  BindCheck(kStreamlined, values_.streamlined);

  BindWarhead(values_.warhead, kWarheadIds);

  // The seeker boxes in the order of the Bomb dialog's layout.
  BindCombo(kGuidanceType, values_.guidance_item, kGuidanceItems);
  BindShortInteger(kAccuracy, values_.seeker.accuracy);
  BindNumber(kMaxTurnRate, values_.seeker.max_turn_rate);
  BindNumber(kMaxLaunchG, values_.seeker.max_launch_g);
  BindNumber(kSeekerFov, values_.seeker.seeker_fov);
  BindShortInteger(kLaunchReliability, values_.seeker.launch_reliability);
  BindNumber(kSeekerGimbleLimit, values_.seeker.seeker_gimble_limit);
  BindShortInteger(kLockonChance, values_.seeker.lockon_chance);
  BindNumber(kSeekerTrackRate, values_.seeker.seeker_track_rate);
  BindNumber(kArmingTime, values_.seeker.arming_time);
  BindNumber(kSeekerRange, values_.seeker.seeker_range_km, NumberUnit::kKilometres);
  BindDisplay(values_.display, kDisplayIds);

  BindReleaseAnimation(values_.release_animation);
  BindAttachment(values_.attachment, kBombAttachmentIds);
  BindMissionData(values_.mission, kBombMissionIds);

  // A guidance change runs the same two rules, in the same order, as ApplyOpeningRules.
  OnComboSelected(kGuidanceType, [this](int item) {
    ApplyGuidanceRule(item);
    ApplyDisplayRule(item);
  });
  OnComboSelected(kWarheadType, [this](int item) { EnableClusterBoxes(kWarheadIds, item); });
  // ApplyDragRule reads values_.retarded, not the box, so it relies on the bound field already
  // holding the click's state.
  OnCheckClicked(kRetarded, [this] { ApplyDragRule(); });
  OnCheckClicked(kBombMissionIds.exported, [this] { ApplyExportRule(); });
}

void BombDialog::ApplyOpeningRules() {
  const int guidance = ComboSelection(kGuidanceType);
  ApplyGuidanceRule(guidance);
  ApplyDisplayRule(guidance);
  EnableClusterBoxes(kWarheadIds, ComboSelection(kWarheadType));
  ApplyDragRule();
  ApplyExportRule();
}

void BombDialog::ApplyGuidanceRule(int item) {
  // Seeker Gimble Limit and Lock-on Chance stay enabled for every guidance.
  for (const int id : {kAccuracy, kMaxLaunchG, kLaunchReliability, kMaxTurnRate, kSeekerFov, kSeekerTrackRate,
                       kSeekerRange, kArmingTime}) {
    // Item 0 is "None", which disables these eight boxes. Any other item, such as Laser Guided
    // (1), enables them all.
    EnableControl(id, item != 0);
  }
}

void BombDialog::ApplyDisplayRule(int item) {
  // The Bomb list's own items for TV Homing and IIR Homing, not the guidance codes.
  EnableDisplayBoxes(kDisplayIds, item == 2 || item == 3);
}

// The multiplier only applies to a Retarded bomb. StoreBombValues writes it only when retarded is
// set.
void BombDialog::ApplyDragRule() { EnableControl(kDragAreaMultiplier, values_.retarded != 0); }

void BombDialog::ApplyExportRule() { EnableExportBoxes(kBombMissionIds, values_.mission.exported != 0); }

}  // namespace ordwright
