#include "ui/dialogs/missile_dialog.h"

#include <array>

#include "ui/resources/missile_dialog_template.h"

namespace ordwright {

namespace {

using namespace missile_ids;

inline constexpr std::array<std::string_view, 5> kFrequencyCoverageItems = {
    "Low Freq.", "Mid Freq.", "High Freq.", "Very High Freq.", "Microwave Freq."};
inline constexpr std::array<std::string_view, 3> kTargetAspectItems = {"Rear 60 Aspect", "Rear 180 Aspect",
                                                                       "All Aspect"};
inline constexpr WarheadIds kWarheadIds{kWarheadType,     kExplosives,      kFusingDistance,
                                        kEffectClassName, kClusterBomblets, kClusterDispersion};
inline constexpr DisplayIds kDisplayIds{kTrackingGateDisplay, kGimbleAngleDisplay, kBypassTvFilter};

// The capability check boxes, in the order of kMissileCapabilityBits.
inline constexpr std::array<int, 10> kCapabilityIds = {
    kTerminalGuidance, kMidCourseCorrection, kTargetMemory, kHomeOnJam,   kOpticalBackup,
    kIffInterrogator,  kSeekerUncage,        kSeekerSlave,  kSeaSkimming, kTerminalPopUp};

}  // namespace

MissileDialog::MissileDialog(QWidget *parent)
    : EditDialog(kMissileDialogTemplate, WeaponDataType::kMissile, parent) {
  bindWeaponData(values_.weapon);
  bindNumber(kReleaseDelay, values_.releaseDelay);
  bindCheck(kRailLaunched, values_.railLaunched);
  bindCheck(kRocketPod, values_.rocketPod);
  bindCheck(kSpinStabilized, values_.spinStabilized);
  bindCheck(kHasGrowl, values_.hasGrowl);
  bindCheck(kFinStabilized, values_.finStabilized);
  bindCheck(kStreamlined, values_.streamlined);

  bindCombo(kGuidanceType, values_.guidanceItem, kGuidanceTypeTexts);
  // The seeker boxes in the order of the Missile dialog's layout.
  bindInteger(kAccuracy, values_.seeker.accuracy);
  bindNumber(kMaxLaunchG, values_.seeker.maxLaunchG);
  bindInteger(kLaunchReliability, values_.seeker.launchReliability);
  bindInteger(kLockonChance, values_.seeker.lockonChance);
  bindNumber(kArmingTime, values_.seeker.armingTime);
  bindNumber(kNoiseRejection, values_.noiseRejection);
  bindNumber(kCounterCountermeasure, values_.counterCountermeasure);
  bindNumber(kMaxTurnRate, values_.seeker.maxTurnRate);
  bindNumber(kSeekerFov, values_.seeker.seekerFov);
  bindNumber(kSeekerGimbleLimit, values_.seeker.seekerGimbleLimit);
  bindNumber(kSeekerTrackRate, values_.seeker.seekerTrackRate);
  bindNumber(kSeekerRange, values_.seeker.seekerRangeKm);
  bindNumber(kMinLaunchRange, values_.minLaunchRangeKm);
  bindNumber(kMaxLaunchRange, values_.maxLaunchRangeKm);
  bindNumber(kDuration, values_.duration);
  for (std::size_t i = 0; i < kCapabilityIds.size(); ++i)
    bindCheck(kCapabilityIds[i], values_.capabilities[i]);
  bindCombo(kFrequencyCoverage, values_.frequencyCoverageItem, kFrequencyCoverageItems);
  bindCombo(kTargetAspect, values_.targetAspectItem, kTargetAspectItems);
  bindDisplay(values_.display, kDisplayIds);

  bindWarhead(values_.warhead, kWarheadIds);

  bindNumber(kBoosterStart, values_.boosterStart);
  bindNumber(kBoosterDuration, values_.boosterDuration);
  bindNumber(kBoosterAccel, values_.boosterAccel);
  bindText(kBoosterEffectName, values_.boosterEffectName);
  bindText(kBoosterSoundName, values_.boosterSoundName);
  bindNumber(kBoosterPositionX, values_.boosterPosition.x);
  bindNumber(kBoosterPositionY, values_.boosterPosition.y);
  bindNumber(kBoosterPositionZ, values_.boosterPosition.z);
  bindText(kBoosterNodeName, values_.boosterNodeName);
  bindCheck(kSustainer, values_.sustainer);
  bindNumber(kSustainerDuration, values_.sustainerDuration);
  bindNumber(kSustainerAccel, values_.sustainerAccel);
  bindText(kSustainerEffectName, values_.sustainerEffectName);
  bindText(kSustainerSoundName, values_.sustainerSoundName);
  bindNumber(kSustainerPositionX, values_.sustainerPosition.x);
  bindNumber(kSustainerPositionY, values_.sustainerPosition.y);
  bindNumber(kSustainerPositionZ, values_.sustainerPosition.z);
  bindText(kInFlightEffectName, values_.inFlightEffectName);
  bindText(kInFlightSoundName, values_.inFlightSoundName);

  bindAttachment(values_.attachment, kMissileAttachmentIds);
  bindReleaseAnimation(values_.releaseAnimation);
  bindMissionData(values_.mission, kMissileMissionIds);

  onComboSelected(kGuidanceType, [this](int item) {
    applyGuidanceRules(item);
    applyDisplayRule(item);
  });
  onComboSelected(kWarheadType, [this](int item) { enableClusterBoxes(kWarheadIds, item); });
  onCheckClicked(kSustainer, [this] { applySustainerRule(); });
  onCheckClicked(kRocketPod, [this] {
    applyRocketPodRule();
    applyExportRule();
  });
  onCheckClicked(kMissileMissionIds.exported, [this] { applyExportRule(); });
}

void MissileDialog::applyOpeningRules() {
  applyRocketPodRule();
  applyExportRule();
  const int guidance = comboSelection(kGuidanceType);
  applyGuidanceRules(guidance);
  applySustainerRule();
  applyExportRule();
  enableClusterBoxes(kWarheadIds, comboSelection(kWarheadType));
  applyDisplayRule(guidance);
}

void MissileDialog::applyRocketPodRule() {
  // A rocket fired from a pod is never attached or issued on its own.
  const bool enable = values_.rocketPod == 0;
  enableAttachmentBoxes(kMissileAttachmentIds, enable);
  enableMissionBoxes(kMissileMissionIds, enable);
}

void MissileDialog::applyExportRule() {
  enableExportBoxes(kMissileMissionIds, values_.rocketPod == 0 && values_.mission.exported != 0);
}

void MissileDialog::applyGuidanceRules(int item) {
  const bool guided = item != 0;
  for (const int id : {kAccuracy, kMaxLaunchG, kLockonChance, kLaunchReliability, kMaxTurnRate, kSeekerFov,
                       kSeekerGimbleLimit, kSeekerTrackRate, kSeekerRange, kArmingTime, kNoiseRejection,
                       kCounterCountermeasure, kMinLaunchRange, kMaxLaunchRange, kDuration, kHasGrowl}) {
    enableControl(id, guided);
  }
  for (const int id : kCapabilityIds) enableControl(id, guided);
  enableControl(kFrequencyCoverage, item == ToCode(GuidanceType::kAntiRadiation));
  enableControl(kTargetAspect, item == ToCode(GuidanceType::kHeatSeeking));
}

void MissileDialog::applyDisplayRule(int item) { enableDisplayBoxes(kDisplayIds, UsesDisplaySettings(item)); }

void MissileDialog::applySustainerRule() {
  const bool enable = values_.sustainer != 0;
  for (const int id : {kSustainerDuration, kSustainerAccel, kSustainerEffectName, kSustainerSoundName,
                       kSustainerPositionX, kSustainerPositionY, kSustainerPositionZ}) {
    enableControl(id, enable);
  }
}

}  // namespace ordwright
