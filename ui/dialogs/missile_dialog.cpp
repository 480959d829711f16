/*
 * Builds the Missile edit dialog by binding every template control to a field of values_, then
 * wires enable rules to the guidance and warhead combos and to the Sustainer, Rocket Pod and
 * Exported check boxes. ApplyOpeningRules sets the starting state by applying every rule, reading
 * the combo selections from the controls. After that, each selection or click re-runs only the
 * rules it affects.
 */
#include "ui/dialogs/missile_dialog.h"

#include <array>

#include "ui/resources/missile_dialog_template.h"

namespace ordwright {

namespace {

using namespace missile_ids;

// An item's position in each list is the combo selection, and StoreMissileValues turns that
// position into the bit at the same index of kFrequencyCoverageBits or kTargetAspectBits, so the
// two orders must match.
inline constexpr std::array<std::string_view, 5> kFrequencyCoverageItems = {
    "Low Freq.", "Mid Freq.", "High Freq.", "Very High Freq.", "Microwave Freq."};
inline constexpr std::array<std::string_view, 3> kTargetAspectItems = {"Rear 60 Aspect", "Rear 180 Aspect",
                                                                       "All Aspect"};
// Gathers the warhead controls so BindWarhead and EnableClusterBoxes address the same ids.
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
  BindWeaponData(values_.weapon);
  BindNumber(kReleaseDelay, values_.release_delay);
  BindCheck(kRailLaunched, values_.rail_launched);
  BindCheck(kRocketPod, values_.rocket_pod);
  BindCheck(kSpinStabilized, values_.spin_stabilized);
  BindCheck(kHasGrowl, values_.has_growl);
  BindCheck(kFinStabilized, values_.fin_stabilized);
  BindCheck(kStreamlined, values_.streamlined);

  // The selected index is stored as guidance_item and compared with GuidanceType codes in the
  // rules and in StoreMissileValues, so each item index must equal its code.
  BindCombo(kGuidanceType, values_.guidance_item, kGuidanceTypeTexts);
  // The seeker boxes in the order of the Missile dialog's layout.
  BindShortInteger(kAccuracy, values_.seeker.accuracy);
  BindNumber(kMaxLaunchG, values_.seeker.max_launch_g);
  BindShortInteger(kLaunchReliability, values_.seeker.launch_reliability);
  BindShortInteger(kLockonChance, values_.seeker.lockon_chance);
  BindNumber(kArmingTime, values_.seeker.arming_time);
  BindNumber(kNoiseRejection, values_.noise_rejection);
  BindNumber(kCounterCountermeasure, values_.counter_countermeasure);
  BindNumber(kMaxTurnRate, values_.seeker.max_turn_rate);
  BindNumber(kSeekerFov, values_.seeker.seeker_fov);
  BindNumber(kSeekerGimbleLimit, values_.seeker.seeker_gimble_limit);
  BindNumber(kSeekerTrackRate, values_.seeker.seeker_track_rate);
  // Ranges are typed in kilometres; the record transfers convert them to and from metres.
  BindNumber(kSeekerRange, values_.seeker.seeker_range_km, NumberUnit::kKilometres);
  BindNumber(kMinLaunchRange, values_.min_launch_range_km, NumberUnit::kKilometres);
  BindNumber(kMaxLaunchRange, values_.max_launch_range_km, NumberUnit::kKilometres);
  BindNumber(kDuration, values_.duration);
  // Box i binds to capabilities[i], which the store maps to kMissileCapabilityBits[i], so the two
  // arrays share one order.
  for (std::size_t i = 0; i < kCapabilityIds.size(); ++i)
    BindCheck(kCapabilityIds[i], values_.capabilities[i]);
  BindCombo(kFrequencyCoverage, values_.frequency_coverage_item, kFrequencyCoverageItems);
  BindCombo(kTargetAspect, values_.target_aspect_item, kTargetAspectItems);
  BindDisplay(values_.display, kDisplayIds);

  BindWarhead(values_.warhead, kWarheadIds);

  BindNumber(kBoosterStart, values_.booster_start);
  BindNumber(kBoosterDuration, values_.booster_duration);
  BindNumber(kBoosterAccel, values_.booster_accel);
  BindText(kBoosterEffectName, values_.booster_effect_name);
  BindText(kBoosterSoundName, values_.booster_sound_name);
  BindNumber(kBoosterPositionX, values_.booster_position.x);
  BindNumber(kBoosterPositionY, values_.booster_position.y);
  BindNumber(kBoosterPositionZ, values_.booster_position.z);
  BindText(kBoosterNodeName, values_.booster_node_name);
  BindCheck(kSustainer, values_.sustainer);
  BindNumber(kSustainerDuration, values_.sustainer_duration);
  BindNumber(kSustainerAccel, values_.sustainer_accel);
  BindText(kSustainerEffectName, values_.sustainer_effect_name);
  BindText(kSustainerSoundName, values_.sustainer_sound_name);
  BindNumber(kSustainerPositionX, values_.sustainer_position.x);
  BindNumber(kSustainerPositionY, values_.sustainer_position.y);
  BindNumber(kSustainerPositionZ, values_.sustainer_position.z);
  BindText(kInFlightEffectName, values_.in_flight_effect_name);
  BindText(kInFlightSoundName, values_.in_flight_sound_name);

  BindAttachment(values_.attachment, kMissileAttachmentIds);
  BindReleaseAnimation(values_.release_animation);
  BindMissionData(values_.mission, kMissileMissionIds);

  // Both the guidance rules and the display rule depend on the selected item, so a change re-runs
  // both.
  OnComboSelected(kGuidanceType, [this](int item) {
    ApplyGuidanceRules(item);
    ApplyDisplayRule(item);
  });
  OnComboSelected(kWarheadType, [this](int item) { EnableClusterBoxes(kWarheadIds, item); });
  OnCheckClicked(kSustainer, [this] { ApplySustainerRule(); });
  // The export rule runs after the pod rule so the export boxes end in the state that both Rocket
  // Pod and Exported allow.
  OnCheckClicked(kRocketPod, [this] {
    ApplyRocketPodRule();
    ApplyExportRule();
  });
  OnCheckClicked(kMissileMissionIds.exported, [this] { ApplyExportRule(); });
}

// The guidance selection is read once from the combo and passed to both the guidance and display
// rules; the export rule follows the pod rule.
void MissileDialog::ApplyOpeningRules() {
  ApplyRocketPodRule();
  ApplyExportRule();
  const int guidance = ComboSelection(kGuidanceType);
  ApplyGuidanceRules(guidance);
  ApplySustainerRule();
  ApplyExportRule();
  EnableClusterBoxes(kWarheadIds, ComboSelection(kWarheadType));
  ApplyDisplayRule(guidance);
}

void MissileDialog::ApplyRocketPodRule() {
  // A rocket fired from a pod is never attached or issued on its own.
  const bool enable = values_.rocket_pod == 0;
  EnableAttachmentBoxes(kMissileAttachmentIds, enable);
  EnableMissionBoxes(kMissileMissionIds, enable);
}

// Export boxes need both conditions: for example, rocket_pod 1 with exported 1 leaves them
// disabled.
void MissileDialog::ApplyExportRule() {
  EnableExportBoxes(kMissileMissionIds, values_.rocket_pod == 0 && values_.mission.exported != 0);
}

// Item 0 counts as unguided and disables every seeker, range and capability control. The frequency
// list is enabled only for anti-radiation guidance and the aspect list only for heat-seeking, so
// any other guided item leaves both lists disabled.
void MissileDialog::ApplyGuidanceRules(int item) {
  const bool guided = item != 0;
  for (const int id : {kAccuracy, kMaxLaunchG, kLockonChance, kLaunchReliability, kMaxTurnRate, kSeekerFov,
                       kSeekerGimbleLimit, kSeekerTrackRate, kSeekerRange, kArmingTime, kNoiseRejection,
                       kCounterCountermeasure, kMinLaunchRange, kMaxLaunchRange, kDuration, kHasGrowl}) {
    EnableControl(id, guided);
  }
  for (const int id : kCapabilityIds) EnableControl(id, guided);
  EnableControl(kFrequencyCoverage, item == ToCode(GuidanceType::kAntiRadiation));
  EnableControl(kTargetAspect, item == ToCode(GuidanceType::kHeatSeeking));
}

// UsesDisplaySettings decides from the guidance item whether the three display controls are
// enabled.
void MissileDialog::ApplyDisplayRule(int item) { EnableDisplayBoxes(kDisplayIds, UsesDisplaySettings(item)); }

// The seven sustainer boxes follow the Sustainer check box.
void MissileDialog::ApplySustainerRule() {
  const bool enable = values_.sustainer != 0;
  for (const int id : {kSustainerDuration, kSustainerAccel, kSustainerEffectName, kSustainerSoundName,
                       kSustainerPositionX, kSustainerPositionY, kSustainerPositionZ}) {
    EnableControl(id, enable);
  }
}

}  // namespace ordwright
