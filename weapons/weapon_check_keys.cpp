#include "weapons/weapon_check_keys.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <vector>

#include "util/text_equal.h"
#include "weapons/weapon_check_scan.h"
#include "weapons/weapon_file_keys.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

constexpr std::size_t kWeaponText = kWeaponTextCapacity;

// Every key a read step names, with its form.
constexpr KeyFormEntry kKeyForms[] = {
    {"TypeName", KeyForm::kText, kWeaponText},
    {"FullName", KeyForm::kText, kFullNameCapacity},
    {"ModelName", KeyForm::kText, kWeaponText},
    {"Mass", KeyForm::kReal},
    {"Diameter", KeyForm::kReal},
    {"Length", KeyForm::kReal},
    {"EffectClassName", KeyForm::kText, kWeaponText},
    {"AttachmentType", KeyForm::kNations},
    {"NationName", KeyForm::kText, kWeaponText},
    {"StartYear", KeyForm::kShort},
    {"EndYear", KeyForm::kShort},
    {"Availability", KeyForm::kShort},
    {"BaseQuantity", KeyForm::kShort},
    {"Exported", KeyForm::kBoolean},
    {"ExportStartYear", KeyForm::kShort},
    {"ExportEndYear", KeyForm::kShort},
    {"ExportAvailability", KeyForm::kShort},
    {"WeaponDataType", KeyForm::kInteger},
    {"DragAreaMultiplier", KeyForm::kReal},
    {"RailLaunched", KeyForm::kBoolean},
    {"RocketPod", KeyForm::kBoolean},
    {"Retarded", KeyForm::kBoolean},
    {"FinStabilized", KeyForm::kBoolean},
    {"SpinStabilized", KeyForm::kBoolean},
    {"Streamlined", KeyForm::kBoolean},
    {"HasGrowl", KeyForm::kBoolean},
    {"ReleaseDelay", KeyForm::kReal},
    {"WarheadType", KeyForm::kInteger},
    {"Explosives", KeyForm::kReal},
    {"FusingDistance", KeyForm::kReal},
    {"ClusterBomblets", KeyForm::kInteger},
    {"ClusterDispersion", KeyForm::kReal},
    {"GuidanceType", KeyForm::kShort},
    {"Accuracy", KeyForm::kShort},
    {"MaxTurnRate", KeyForm::kReal},
    {"MaxLaunchG", KeyForm::kReal},
    {"LaunchReliability", KeyForm::kShort},
    {"LockonChance", KeyForm::kShort},
    {"ArmingTime", KeyForm::kReal},
    {"SeekerFOV", KeyForm::kReal},
    {"SeekerGimbleLimit", KeyForm::kReal},
    {"SeekerTrackRate", KeyForm::kReal},
    {"SeekerRange", KeyForm::kReal},
    {"ReleaseAnimationID", KeyForm::kInteger},
    {"ReleaseAnimationTime", KeyForm::kReal},
    {"ReleaseAnimationDelay", KeyForm::kReal},
    {"EODisplayFlags", KeyForm::kInteger},
    {"MinLaunchRange", KeyForm::kReal},
    {"MaxLaunchRange", KeyForm::kReal},
    {"Duration", KeyForm::kReal},
    {"CounterCountermeasure", KeyForm::kReal},
    {"NoiseRejection", KeyForm::kReal},
    {"CapabilityFlags", KeyForm::kHexadecimal},
    {"BoosterStart", KeyForm::kReal},
    {"BoosterDuration", KeyForm::kReal},
    {"BoosterAccel", KeyForm::kReal},
    {"BoosterEffectName", KeyForm::kText, kWeaponText},
    {"BoosterSoundName", KeyForm::kText, kWeaponText},
    {"BoosterNodeName", KeyForm::kText, kWeaponText},
    {"BoosterPosition", KeyForm::kTriple},
    {"SustainerDuration", KeyForm::kReal},
    {"SustainerAccel", KeyForm::kReal},
    {"SustainerEffectName", KeyForm::kText, kWeaponText},
    {"SustainerSoundName", KeyForm::kText, kWeaponText},
    {"SustainerPosition", KeyForm::kTriple},
    {"InFlightEffectName", KeyForm::kText, kWeaponText},
    {"InFlightSoundName", KeyForm::kText, kWeaponText},
    {"RocketTypeName", KeyForm::kText, kWeaponText},
    {"NumRockets", KeyForm::kInteger},
    {"ROF", KeyForm::kReal},
    {"FireEffectName", KeyForm::kText, kWeaponText},
    {"FireEffectTime", KeyForm::kReal},
    {"FrontCoverNodeName", KeyForm::kText, kWeaponText},
    {"RearCoverNodeName", KeyForm::kText, kWeaponText},
    {"ShowRockets", KeyForm::kBoolean},
    {"GunTypeName", KeyForm::kText, kWeaponText},
    {"MaxRounds", KeyForm::kInteger},
    {"MuzzlePosition", KeyForm::kTriple},
    {"LightPosition", KeyForm::kTriple},
    {"AimDirection", KeyForm::kTriple},
    {"EjectShells", KeyForm::kInteger},
    {"EjectPosition", KeyForm::kTriple},
    {"EjectVelocity", KeyForm::kTriple},
    {"StoreType", KeyForm::kInteger},
    {"JammerStrength", KeyForm::kReal},
    {"NumChaff", KeyForm::kShort},
    {"NumFlare", KeyForm::kShort},
    {"CameraFOV", KeyForm::kReal},
    {"CameraPosition", KeyForm::kTriple},
    {"CameraYaw", KeyForm::kReal},
    {"CameraPitch", KeyForm::kReal},
    {"CameraRoll", KeyForm::kReal},
    {"SightTexture", KeyForm::kText, kWeaponText},
    {"SeekerNodeName", KeyForm::kText, kWeaponText},
    {"SearchFOV", KeyForm::kReal},
    {"SearchTexture", KeyForm::kText, kWeaponText},
    {"MaxFuelAmount", KeyForm::kReal},
    {"Asymmetrical", KeyForm::kBoolean},
    {"RightModelName", KeyForm::kText, kWeaponText},
    {"WeaponsRackType", KeyForm::kRackCode},
    {"NumWeapons", KeyForm::kInteger},
    {"LoadLimit", KeyForm::kReal},
    {"LengthLimit", KeyForm::kReal},
};

// Numbered rows: "Rocket01Position" to "Rocket32Position", ...
struct NumberedForm {
  const char *pattern;
  int count;
  KeyFormEntry entry;
};
constexpr NumberedForm kNumberedForms[] = {
    {"Rocket%02dPosition", kMaxRockets, {"Rocket%02dPosition", KeyForm::kTriple}},
    {"Attachment%02dPosition", kMaxRackWeapons, {"Attachment%02dPosition", KeyForm::kTriple}},
    // An orientation is a triple of degrees in the file.
    {"Attachment%02dAngle", kMaxRackWeapons, {"Attachment%02dAngle", KeyForm::kTriple}},
};

// Edit distance without regard to case.
std::size_t Distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const std::size_t change = FoldAscii(a[i - 1]) == FoldAscii(b[j - 1]) ? 0 : 1;
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + change});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

KnownKey FindKnownKey(std::string_view key) {
  // Every name once, the numbered ones spelled out.
  struct Index {
    std::deque<std::string> numbered_names;
    std::unordered_map<std::string_view, KnownKey, FoldedNameHash, FoldedNameEqual> keys;
    void Add(std::string_view name, const KeyFormEntry &entry) {
      KnownKey known{&entry, 0};
      for (int code = 0; code < kWeaponDataTypeCount; ++code) {
        if (IsWeaponFileKey(static_cast<WeaponDataType>(code), name)) known.data_types |= 1u << code;
      }
      keys.emplace(name, known);
    }
    Index() {
      for (const KeyFormEntry &entry : kKeyForms) Add(entry.name, entry);
      char name[64];
      for (const NumberedForm &numbered : kNumberedForms) {
        for (int k = 1; k <= numbered.count; ++k) {
          Add(numbered_names.emplace_back(NumberedKey(name, numbered.pattern, k)), numbered.entry);
        }
      }
    }
  };
  static const Index index;
  const auto found = index.keys.find(key);
  return found != index.keys.end() ? found->second : KnownKey{};
}

std::string ClosestKey(WeaponDataType type, std::string_view key) {
  const std::size_t limit = std::max<std::size_t>(1, std::min<std::size_t>(2, key.size() / 4));
  std::string best;
  std::size_t best_distance = limit + 1;
  auto consider = [&](std::string_view candidate) {
    if (!IsWeaponFileKey(type, candidate)) return;
    const std::size_t distance = Distance(key, candidate);
    if (distance < best_distance) {
      best_distance = distance;
      best = std::string(candidate);
    }
  };
  for (const KeyFormEntry &entry : kKeyForms) consider(entry.name);
  char name[64];
  for (const NumberedForm &numbered : kNumberedForms) {
    for (int k = 1; k <= numbered.count; ++k) consider(NumberedKey(name, numbered.pattern, k));
  }
  return best;
}

}  // namespace ordwright
