#include "ui/dialogs/bomb_dialog.h"

#include <array>

#include "ui/resources/bomb_dialog_template.h"

namespace ordwright {

namespace {

using namespace bomb_ids;

inline constexpr std::array<std::string_view, 5> kGuidanceItems = {"None", "Laser Guided", "TV Homing",
                                                                   "IIR Homing", "GPS Homing"};
inline constexpr WarheadIds kWarheadIds{kWarheadType,     kExplosives,      kFusingDistance,
                                        kEffectClassName, kClusterBomblets, kClusterDispersion};
inline constexpr DisplayIds kDisplayIds{kTrackingGateDisplay, kGimbleAngleDisplay, kBypassTvFilter};

}  // namespace

BombDialog::BombDialog(QWidget *parent) : EditDialog(kBombDialogTemplate, WeaponDataType::kBomb, parent) {
  bindWeaponData(values_.weapon);
  bindCheck(kRetarded, values_.retarded);
  bindNumber(kDragAreaMultiplier, values_.dragAreaMultiplier);
  bindCheck(kRailLaunched, values_.railLaunched);
  bindCheck(kFinStabilized, values_.finStabilized);
  bindCheck(kStreamlined, values_.streamlined);

  bindWarhead(values_.warhead, kWarheadIds);

  // The seeker boxes in the order of the Bomb dialog's layout.
  bindCombo(kGuidanceType, values_.guidanceItem, kGuidanceItems);
  bindInteger(kAccuracy, values_.seeker.accuracy);
  bindNumber(kMaxTurnRate, values_.seeker.maxTurnRate);
  bindNumber(kMaxLaunchG, values_.seeker.maxLaunchG);
  bindNumber(kSeekerFov, values_.seeker.seekerFov);
  bindInteger(kLaunchReliability, values_.seeker.launchReliability);
  bindNumber(kSeekerGimbleLimit, values_.seeker.seekerGimbleLimit);
  bindInteger(kLockonChance, values_.seeker.lockonChance);
  bindNumber(kSeekerTrackRate, values_.seeker.seekerTrackRate);
  bindNumber(kArmingTime, values_.seeker.armingTime);
  bindNumber(kSeekerRange, values_.seeker.seekerRangeKm);
  bindDisplay(values_.display, kDisplayIds);

  bindReleaseAnimation(values_.releaseAnimation);
  bindAttachment(values_.attachment, kBombAttachmentIds);
  bindMissionData(values_.mission, kBombMissionIds);

  onComboSelected(kGuidanceType, [this](int item) {
    applyGuidanceRule(item);
    applyDisplayRule(item);
  });
  onComboSelected(kWarheadType, [this](int item) { enableClusterBoxes(kWarheadIds, item); });
  onCheckClicked(kRetarded, [this] { applyDragRule(); });
  onCheckClicked(kBombMissionIds.exported, [this] { applyExportRule(); });
}

void BombDialog::applyOpeningRules() {
  const int guidance = comboSelection(kGuidanceType);
  applyGuidanceRule(guidance);
  applyDisplayRule(guidance);
  enableClusterBoxes(kWarheadIds, comboSelection(kWarheadType));
  applyDragRule();
  applyExportRule();
}

void BombDialog::applyGuidanceRule(int item) {
  // Seeker Gimble Limit and Lock-on Chance stay enabled for every guidance.
  for (const int id : {kAccuracy, kMaxLaunchG, kLaunchReliability, kMaxTurnRate, kSeekerFov, kSeekerTrackRate,
                       kSeekerRange, kArmingTime}) {
    enableControl(id, item != 0);
  }
}

void BombDialog::applyDisplayRule(int item) {
  // The Bomb list's own items for TV Homing and IIR Homing, not the guidance codes.
  enableDisplayBoxes(kDisplayIds, item == 2 || item == 3);
}

void BombDialog::applyDragRule() { enableControl(kDragAreaMultiplier, values_.retarded != 0); }

void BombDialog::applyExportRule() { enableExportBoxes(kBombMissionIds, values_.mission.exported != 0); }

}  // namespace ordwright
