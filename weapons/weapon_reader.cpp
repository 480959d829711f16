#include "weapons/weapon_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/ini_file.h"
#include "config/ini_values.h"
#include "util/text_equal.h"
#include "weapons/weapon_file_keys.h"
#include "weapons/weapon_file_source.h"
#include "weapons/weapon_finalize.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

// Nation lists and rack codes are read into a path-sized buffer.
constexpr std::size_t kListTextCapacity = 260;

// Typed reads of one section, each with the default a missing key takes.
// The section is found once; every key is then looked up in it directly.
class SectionReader {
 public:
  explicit SectionReader(IniSection &section) : section_(section) {}

  std::int32_t Int(std::string_view key, std::int32_t fallback = 0) { return ReadInt(section_, key, fallback); }
  // 16-bit fields keep the low 16 bits of the number.
  std::int16_t Short(std::string_view key) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(Int(key)));
  }
  float Real(std::string_view key, float fallback = 0.0f) { return ReadReal(section_, key, fallback); }
  bool Bool(std::string_view key) { return ReadBool(section_, key, false); }
  std::uint32_t Hex(std::string_view key) { return ReadHex(section_, key, 0); }
  template <std::size_t N>
  void Text(std::string_view key, char (&field)[N]) {
    ReadText(section_, key, "", std::span<char>(field, N));
  }
  // The text as a path-sized buffer holds it.
  template <typename Parse>
  auto BoundedText(std::string_view key, Parse parse) {
    char buffer[kListTextCapacity] = {};
    ReadText(section_, key, "", std::span<char>(buffer));
    return parse(std::string_view(buffer));
  }
  Vec3 Triple(std::string_view key) {
    const IniRealTriple<float> value = ReadFloatTriple(section_, key);
    return Vec3{value.x, value.y, value.z};
  }
  Vec3 Orientation(std::string_view key) {
    const IniOrientation value = ReadOrientation(section_, key);
    return Vec3{value.first, value.second, value.third};
  }
  bool Has(std::string_view key) { return HasText(section_, key); }
  void Flag(std::string_view key, std::uint32_t bit, std::uint32_t &flags) {
    if (Bool(key)) flags |= bit;
  }

 private:
  IniSection &section_;
};

// Warhead through release animation, shared by Bomb and Missile.
void ReadMunition(SectionReader &in, MunitionFields &m) {
  m.WarheadType = in.Int("WarheadType");
  m.Explosives = in.Real("Explosives");
  m.FusingDistance = in.Real("FusingDistance");
  m.ClusterBomblets = in.Int("ClusterBomblets");
  m.ClusterDispersion = in.Real("ClusterDispersion");
  m.GuidanceType = in.Short("GuidanceType");
  m.Accuracy = in.Short("Accuracy");
  m.MaxTurnRate = in.Real("MaxTurnRate");
  m.MaxLaunchG = in.Real("MaxLaunchG");
  m.LaunchReliability = in.Short("LaunchReliability");
  m.LockonChance = in.Short("LockonChance");
  m.ArmingTime = in.Real("ArmingTime");
  m.SeekerFOV = in.Real("SeekerFOV");
  m.SeekerGimbleLimit = in.Real("SeekerGimbleLimit");
  m.SeekerTrackRate = in.Real("SeekerTrackRate");
  m.SeekerRange = in.Real("SeekerRange");
  // The file counts animations from 1; 0 or a missing key means none (-1).
  // The lowest number stays the lowest (none either way, and written back as
  // -1) rather than wrapping round to the highest animation.
  const std::int32_t release_animation = in.Int("ReleaseAnimationID");
  m.ReleaseAnimationID = release_animation == INT32_MIN ? INT32_MIN : release_animation - 1;
  m.ReleaseAnimationTime = in.Real("ReleaseAnimationTime");
  m.ReleaseAnimationDelay = in.Real("ReleaseAnimationDelay");
}

void ReadBomb(SectionReader &in, BombData &bomb) {
  std::uint32_t &flags = bomb.header.weapon_flags;
  in.Flag("RailLaunched", weapon_flags::kRailLaunched, flags);
  in.Flag("Streamlined", weapon_flags::kStreamlined, flags);
  in.Flag("Retarded", weapon_flags::kRetarded, flags);
  in.Flag("FinStabilized", weapon_flags::kFinStabilized, flags);
  in.Flag("SpinStabilized", weapon_flags::kSpinStabilized, flags);
  ReadMunition(in, bomb.munition);
  bomb.munition.EODisplayFlags = static_cast<std::uint32_t>(in.Int("EODisplayFlags"));
}

void ReadMissile(SectionReader &in, MissileData &missile) {
  std::uint32_t &flags = missile.header.weapon_flags;
  in.Flag("RailLaunched", weapon_flags::kRailLaunched, flags);
  in.Flag("RocketPod", weapon_flags::kRocketPod, flags);
  in.Flag("Retarded", weapon_flags::kRetarded, flags);
  in.Flag("FinStabilized", weapon_flags::kFinStabilized, flags);
  in.Flag("SpinStabilized", weapon_flags::kSpinStabilized, flags);
  in.Flag("Streamlined", weapon_flags::kStreamlined, flags);
  in.Flag("HasGrowl", weapon_flags::kHasGrowl, flags);
  missile.header.ReleaseDelay = in.Real("ReleaseDelay");
  ReadMunition(in, missile.munition);
  missile.MinLaunchRange = in.Real("MinLaunchRange");
  missile.MaxLaunchRange = in.Real("MaxLaunchRange");
  missile.Duration = in.Real("Duration");
  missile.CounterCountermeasure = in.Real("CounterCountermeasure");
  missile.NoiseRejection = in.Real("NoiseRejection");
  missile.CapabilityFlags = in.Hex("CapabilityFlags");
  missile.BoosterStart = in.Real("BoosterStart");
  missile.BoosterDuration = in.Real("BoosterDuration");
  missile.BoosterAccel = in.Real("BoosterAccel");
  in.Text("BoosterEffectName", missile.BoosterEffectName);
  in.Text("BoosterSoundName", missile.BoosterSoundName);
  in.Text("BoosterNodeName", missile.BoosterNodeName);
  missile.BoosterPosition = in.Triple("BoosterPosition");
  missile.SustainerPosition = missile.BoosterPosition;
  // Without a sustainer stage the sustainer keys do not count.
  if ((missile.CapabilityFlags & capability_flags::kSustainer) != 0) {
    missile.SustainerDuration = in.Real("SustainerDuration");
    missile.SustainerAccel = in.Real("SustainerAccel");
    in.Text("SustainerEffectName", missile.SustainerEffectName);
    in.Text("SustainerSoundName", missile.SustainerSoundName);
    if (in.Has("SustainerPosition")) missile.SustainerPosition = in.Triple("SustainerPosition");
  }
  in.Text("InFlightEffectName", missile.InFlightEffectName);
  in.Text("InFlightSoundName", missile.InFlightSoundName);
  missile.munition.EODisplayFlags = static_cast<std::uint32_t>(in.Int("EODisplayFlags"));
}

// Below 1 gives none; `limit` or more gives `limit`.
std::int32_t ClampCount(std::int32_t value, std::int32_t limit) {
  if (value < 1) return 0;
  return value >= limit ? limit : value;
}

void ReadRocketPod(SectionReader &in, RocketPodData &pod) {
  in.Flag("RailLaunched", weapon_flags::kRailLaunched, pod.header.weapon_flags);
  in.Text("RocketTypeName", pod.RocketTypeName);
  pod.NumRockets = ClampCount(in.Int("NumRockets"), kMaxRockets);
  pod.ROF = in.Real("ROF");
  in.Text("FireEffectName", pod.FireEffectName);
  pod.FireEffectTime = in.Real("FireEffectTime");
  in.Text("FrontCoverNodeName", pod.FrontCoverNodeName);
  in.Text("RearCoverNodeName", pod.RearCoverNodeName);
  in.Flag("ShowRockets", weapon_flags::kShowRockets, pod.header.weapon_flags);
  char name[64];
  for (int k = 1; k <= pod.NumRockets; ++k) {
    pod.RocketPosition[k - 1] = in.Triple(NumberedKey(name, "Rocket%02dPosition", k));
  }
}

void ReadGunPod(SectionReader &in, GunPodData &pod) {
  in.Text("GunTypeName", pod.GunTypeName);
  pod.MaxRounds = in.Int("MaxRounds");
  pod.MuzzlePosition = in.Triple("MuzzlePosition");
  pod.LightPosition = in.Triple("LightPosition");
  pod.AimDirection = in.Triple("AimDirection");
  pod.EjectShells = in.Int("EjectShells");
  if (pod.EjectShells != 0) {
    pod.EjectPosition = in.Triple("EjectPosition");
    pod.EjectVelocity = in.Triple("EjectVelocity");
  }
}

void ReadMiscStore(SectionReader &in, MiscStoreData &store) {
  store.StoreType = in.Int("StoreType");
  const std::int32_t code = store.StoreType;
  if (IsJammerStore(code)) {
    store.JammerStrength = in.Real("JammerStrength");
  } else if (IsDecoyStore(code)) {
    store.NumChaff = in.Short("NumChaff");
    store.NumFlare = in.Short("NumFlare");
    store.EjectPosition = in.Triple("EjectPosition");
    store.EjectVelocity = in.Triple("EjectVelocity");
  } else if (IsCameraStore(code)) {
    store.CameraFOV = in.Real("CameraFOV");
    store.CameraPosition = in.Triple("CameraPosition");
    store.CameraYaw = in.Real("CameraYaw");
    store.CameraPitch = in.Real("CameraPitch");
    store.CameraRoll = in.Real("CameraRoll");
    in.Text("SightTexture", store.SightTexture);
    store.EODisplayFlags = static_cast<std::uint32_t>(in.Int("EODisplayFlags"));
    if (HasSeekerStore(code)) {
      store.SeekerRange = in.Real("SeekerRange");
      store.SeekerGimbleLimit = in.Real("SeekerGimbleLimit");
      in.Text("SeekerNodeName", store.SeekerNodeName);
      if ((store.EODisplayFlags & eo_display_flags::kDualFov) != 0) {
        store.SearchFOV = in.Real("SearchFOV");
        in.Text("SearchTexture", store.SearchTexture);
      }
    }
  }
}

void ReadFuelTank(SectionReader &in, FuelTankData &tank) {
  tank.MaxFuelAmount = in.Real("MaxFuelAmount");
  tank.Asymmetrical = in.Bool("Asymmetrical") ? 1 : 0;
  if (tank.Asymmetrical != 0) in.Text("RightModelName", tank.RightModelName);
}

void ReadWeaponsRack(SectionReader &in, WeaponsRackData &rack) {
  rack.header.weapon_class = in.BoundedText("WeaponsRackType", ParseRackCode);
  rack.NumWeapons = ClampCount(in.Int("NumWeapons"), kMaxRackWeapons);
  rack.LoadLimit = in.Real("LoadLimit");
  rack.LengthLimit = in.Real("LengthLimit");
  rack.MaxFuelAmount = in.Real("MaxFuelAmount");
  char name[64];
  for (int k = 1; k <= rack.NumWeapons; ++k) {
    rack.AttachmentPosition[k - 1] = in.Triple(NumberedKey(name, "Attachment%02dPosition", k));
    rack.AttachmentAngle[k - 1] = in.Orientation(NumberedKey(name, "Attachment%02dAngle", k));
  }
}

void ReadTypeKeys(SectionReader &in, WeaponRecord &record) {
  switch (record.data_type()) {
    case WeaponDataType::kBomb: return ReadBomb(in, record.As<BombData>());
    case WeaponDataType::kMissile: return ReadMissile(in, record.As<MissileData>());
    case WeaponDataType::kRocketPod: return ReadRocketPod(in, record.As<RocketPodData>());
    case WeaponDataType::kGunPod: return ReadGunPod(in, record.As<GunPodData>());
    case WeaponDataType::kMiscStore: return ReadMiscStore(in, record.As<MiscStoreData>());
    case WeaponDataType::kFuelTank: return ReadFuelTank(in, record.As<FuelTankData>());
    case WeaponDataType::kWeaponsRack: return ReadWeaponsRack(in, record.As<WeaponsRackData>());
  }
}

void ReadCommonKeys(SectionReader &in, WeaponHeader &header) {
  in.Text("TypeName", header.TypeName);
  in.Text("FullName", header.FullName);
  in.Text("ModelName", header.ModelName);
  header.Mass = in.Real("Mass");
  header.Diameter = in.Real("Diameter");
  header.Length = in.Real("Length");
  in.Text("EffectClassName", header.EffectClassName);
  header.AttachmentType = in.BoundedText("AttachmentType", ParseNationList);
  in.Text("NationName", header.NationName);
  header.StartYear = in.Short("StartYear");
  header.EndYear = in.Short("EndYear");
  header.Availability = in.Short("Availability");
  header.BaseQuantity = in.Short("BaseQuantity");
  header.Exported = in.Bool("Exported") ? 1 : 0;
  if (header.Exported != 0) {
    header.ExportStartYear = in.Short("ExportStartYear");
    header.ExportEndYear = static_cast<std::int16_t>(
        static_cast<std::uint16_t>(in.Int("ExportEndYear", header.EndYear)));
    header.ExportAvailability = in.Short("ExportAvailability");
  }
  // The derivation takes the multiplier from the effective drag area.
  header.drag_area = 1.0f;
  header.effective_drag_area =
      (header.weapon_flags & weapon_flags::kRetarded) != 0 ? in.Real("DragAreaMultiplier", 8.0f) : 1.0f;
}

// Keys of the section that no read step names travel with the weapon.
void KeepOtherKeys(const IniSection &section, WeaponRecord &record) {
  for (const IniKey *key : section.Keys()) {
    if (IsWeaponFileKey(record.data_type(), key->name())) continue;
    record.kept_keys().push_back(KeptKey{std::string(key->name()), std::string(key->text())});
  }
}

}  // namespace

std::unique_ptr<WeaponRecord> ReadWeapon(IniSection &section) {
  SectionReader in(section);
  // A missing WeaponDataType reads as 0, a Bomb; a code without a data type
  // skips the section.
  std::unique_ptr<WeaponRecord> record = WeaponRecord::Create(in.Int("WeaponDataType"));
  if (record == nullptr) return nullptr;
  ReadTypeKeys(in, *record);
  FinalizeRecord(*record);
  ReadCommonKeys(in, record->header());
  DeriveAerodynamics(record->header());
  KeepOtherKeys(section, *record);
  return record;
}

bool ReadWeaponDataFile(std::string_view path, WeaponList &list, WeaponReadReport *report) {
  WeaponReadReport local;
  WeaponReadReport &out = report != nullptr ? *report : local;
  out = WeaponReadReport();
  const std::int32_t count_before = list.Count();
  try {
    WeaponFileSource source(path);
    out = source.Report();
    for (std::unique_ptr<WeaponRecord> &record : source.ReadAll()) {
      if (record == nullptr) continue;
      list.Add(std::move(record));
      ++out.weapons;
    }
    out.skipped = source.Skipped();
  } catch (const std::bad_alloc &) {
    // Part of a file is not the file: take back what was appended.
    while (list.Count() > count_before) {
      list.Seek(list.Count() - 1);
      (void)list.DeleteCurrent();
    }
    out = WeaponReadReport();
    out.error = ENOMEM;
    out.failure = std::string(path) + ": " + std::strerror(ENOMEM);
  }
  return !list.Empty();
}

}  // namespace ordwright
