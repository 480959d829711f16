#include "ui/dialogs/bomb_dialog.h"

#include <array>

#include "ui/resources/bomb_dialog_template.h"

namespace ordwright {

namespace {

using namespace bomb_ids;

inline constexpr std::array<std::string_view, 5> kGuidanceItems = {"None", "Laser Guided", "TV Homing",
                                                                   "IIR Homing", "GPS Homing"};
inline constexpr std::array<std::string_view, 4> kTrackingGateItems = {"None", "Crosshair", "Four Corners",
                                                                       "Double Lines"};
inline constexpr std::array<std::string_view, 3> kGimbleAngleItems = {"None", "Pointing Cross",
                                                                      "Nose Index Marker"};

}  // namespace

BombDialog::BombDialog(QWidget *parent) : EditDialog(kBombDialogTemplate, WeaponDataType::kBomb, parent) {
  bindWeaponData(values_.weapon);
  bindCheck(kRetarded, values_.retarded);
  bindNumber(kDragAreaMultiplier, values_.dragAreaMultiplier);
  bindCheck(kRailLaunched, values_.railLaunched);
  bindCheck(kFinStabilized, values_.finStabilized);
  bindCheck(kStreamlined, values_.streamlined);

  bindCombo(kWarheadType, values_.warheadItem, kWarheadTypeTexts);
  bindNumber(kExplosives, values_.explosives);
  bindNumber(kFusingDistance, values_.fusingDistance);
  bindText(kEffectClassName, values_.effectClassName);
  bindInteger(kClusterBomblets, values_.clusterBomblets);
  bindNumber(kClusterDispersion, values_.clusterDispersion);

  bindCombo(kGuidanceType, values_.guidanceItem, kGuidanceItems);
  bindInteger(kAccuracy, values_.accuracy);
  bindNumber(kMaxTurnRate, values_.maxTurnRate);
  bindNumber(kMaxLaunchG, values_.maxLaunchG);
  bindNumber(kSeekerFov, values_.seekerFov);
  bindInteger(kLaunchReliability, values_.launchReliability);
  bindNumber(kSeekerGimbleLimit, values_.seekerGimbleLimit);
  bindInteger(kLockonChance, values_.lockonChance);
  bindNumber(kSeekerTrackRate, values_.seekerTrackRate);
  bindNumber(kArmingTime, values_.armingTime);
  bindNumber(kSeekerRange, values_.seekerRangeKm);
  bindCombo(kTrackingGateDisplay, values_.display.trackingGateItem, kTrackingGateItems);
  bindCombo(kGimbleAngleDisplay, values_.display.gimbleAngleItem, kGimbleAngleItems);
  bindCheck(kBypassTvFilter, values_.display.bypassTvFilter);

  bindReleaseAnimation(values_.releaseAnimation);
  bindAttachment(values_.attachment, kBombAttachmentIds);
  bindMissionData(values_.mission, kBombMissionIds);

  onComboSelected(kGuidanceType, [this](int item) {
    applyGuidanceRule(item);
    applyDisplayRule(item);
  });
  onComboSelected(kWarheadType, [this](int item) { applyClusterRule(item); });
  onCheckClicked(kRetarded, [this] { applyDragRule(); });
  onCheckClicked(kBombMissionIds.exported, [this] { applyExportRule(); });
}

void BombDialog::applyOpeningRules() {
  const int guidance = comboSelection(kGuidanceType);
  applyGuidanceRule(guidance);
  applyDisplayRule(guidance);
  applyClusterRule(comboSelection(kWarheadType));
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
  const bool enable = item == 2 || item == 3;  // TV Homing, IIR Homing
  for (const int id : {kTrackingGateDisplay, kGimbleAngleDisplay, kBypassTvFilter}) enableControl(id, enable);
}

void BombDialog::applyClusterRule(int item) {
  const bool enable = IsClusterWarhead(item);
  enableControl(kClusterBomblets, enable);
  enableControl(kClusterDispersion, enable);
}

void BombDialog::applyDragRule() { enableControl(kDragAreaMultiplier, values_.retarded != 0); }

void BombDialog::applyExportRule() { enableExportBoxes(kBombMissionIds, values_.mission.exported != 0); }

}  // namespace ordwright
