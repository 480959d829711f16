#include "weapons/weapon_writer.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/ini_text_writer.h"
#include "files/file_manager_disk_path.h"
#include "util/atomic_file.h"
#include "util/path.h"
#include "weapons/weapon_file_keys.h"
#include "weapons/weapon_image_file.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

// Written for a Retarded weapon whose multiplier cannot be recovered (no drag
// area to divide by); it is also what a missing key reads as.
constexpr float kDefaultDragAreaMultiplier = 8.0f;

// Typed writes of the keys of one weapon section.
class SectionWriter {
 public:
  explicit SectionWriter(IniTextWriter &out) : out_(out) {}

  void Int(std::string_view key, std::int32_t value) { out_.Int(key, value); }
  void Real(std::string_view key, float value) { out_.Real(key, value); }
  void Bool(std::string_view key, bool value) { out_.Bool(key, value); }
  void Hex(std::string_view key, std::uint32_t value) { out_.Hex(key, value); }
  void Text(std::string_view key, std::string_view value) { out_.Text(key, value); }
  template <std::size_t N>
  void Text(std::string_view key, const char (&field)[N]) {
    Text(key, TextOf(field));
  }
  void Triple(std::string_view key, const Vec3 &v) { out_.Reals(key, v.x, v.y, v.z); }
  void Orientation(std::string_view key, const Vec3 &v) { out_.Orientation(key, v.x, v.y, v.z); }
  void Flag(std::string_view key, std::uint32_t flags, std::uint32_t bit) { Bool(key, (flags & bit) != 0); }
  // A kept key; should its name be one written above, that key takes its
  // value in place.
  void Kept(const KeptKey &key) { out_.MergeText(key.name.c_str(), key.value.c_str()); }

 private:
  IniTextWriter &out_;
};

bool IsRetarded(const WeaponHeader &header) { return (header.weapon_flags & weapon_flags::kRetarded) != 0; }

float DragAreaMultiplier(const WeaponHeader &header) {
  if (!IsRetarded(header)) return 1.0f;
  // With no drag area the quotient is undefined; the default keeps the
  // weapon retarded as it was read.
  if (header.drag_area == 0.0f) return kDefaultDragAreaMultiplier;
  const float multiplier =
      static_cast<float>(static_cast<double>(header.effective_drag_area) / static_cast<double>(header.drag_area));
  return std::isfinite(multiplier) ? multiplier : kDefaultDragAreaMultiplier;
}

void WriteCommonKeys(SectionWriter &out, const WeaponHeader &h, WeaponDataType type) {
  out.Text("TypeName", h.TypeName);
  out.Text("FullName", h.FullName);
  out.Text("ModelName", h.ModelName);
  out.Real("Mass", h.Mass);
  out.Real("Diameter", h.Diameter);
  out.Real("Length", h.Length);
  out.Text("AttachmentType", FormatNationList(h.AttachmentType));
  out.Text("NationName", h.NationName);
  out.Int("StartYear", h.StartYear);
  out.Int("EndYear", h.EndYear);
  out.Int("Availability", h.Availability);
  out.Int("BaseQuantity", h.BaseQuantity);
  out.Bool("Exported", h.Exported != 0);
  out.Int("ExportStartYear", h.ExportStartYear);
  out.Int("ExportEndYear", h.ExportEndYear);
  out.Int("ExportAvailability", h.ExportAvailability);
  // The record's own data type, also for a record not yet finalized.
  out.Int("WeaponDataType", ToCode(type));
}

// WarheadType through SeekerRange, shared by Bomb and Missile.
void WriteMunitionKeys(SectionWriter &out, const MunitionFields &m) {
  out.Int("WarheadType", m.WarheadType);
  out.Real("Explosives", m.Explosives);
  out.Real("FusingDistance", m.FusingDistance);
  out.Int("ClusterBomblets", m.ClusterBomblets);
  out.Real("ClusterDispersion", m.ClusterDispersion);
  out.Int("GuidanceType", m.GuidanceType);
  out.Int("Accuracy", m.Accuracy);
  out.Real("MaxTurnRate", m.MaxTurnRate);
  out.Real("MaxLaunchG", m.MaxLaunchG);
  out.Int("LockonChance", m.LockonChance);
  out.Int("LaunchReliability", m.LaunchReliability);
  out.Real("ArmingTime", m.ArmingTime);
  out.Real("SeekerFOV", m.SeekerFOV);
  out.Real("SeekerGimbleLimit", m.SeekerGimbleLimit);
  out.Real("SeekerTrackRate", m.SeekerTrackRate);
  out.Real("SeekerRange", m.SeekerRange);
}

void WriteReleaseAnimation(SectionWriter &out, const MunitionFields &m) {
  if (m.ReleaseAnimationID >= 0) {
    // The largest held number has no file number above it; the largest the
    // file can hold is the nearest (it reads back one lower).
    out.Int("ReleaseAnimationID", m.ReleaseAnimationID == INT32_MAX ? INT32_MAX : m.ReleaseAnimationID + 1);
    out.Real("ReleaseAnimationTime", m.ReleaseAnimationTime);
    out.Real("ReleaseAnimationDelay", m.ReleaseAnimationDelay);
  } else {
    out.Int("ReleaseAnimationID", -1);
  }
}

void WriteBomb(SectionWriter &out, const BombData &bomb) {
  const std::uint32_t flags = bomb.header.weapon_flags;
  out.Flag("RailLaunched", flags, weapon_flags::kRailLaunched);
  out.Flag("Retarded", flags, weapon_flags::kRetarded);
  out.Flag("Streamlined", flags, weapon_flags::kStreamlined);
  out.Flag("FinStabilized", flags, weapon_flags::kFinStabilized);
  out.Flag("SpinStabilized", flags, weapon_flags::kSpinStabilized);
  out.Text("EffectClassName", bomb.header.EffectClassName);
  out.Real("DragAreaMultiplier", DragAreaMultiplier(bomb.header));
  WriteMunitionKeys(out, bomb.munition);
  WriteReleaseAnimation(out, bomb.munition);
  out.Int("EODisplayFlags", static_cast<std::int32_t>(bomb.munition.EODisplayFlags));
}

void WriteMissile(SectionWriter &out, const MissileData &missile) {
  const std::uint32_t flags = missile.header.weapon_flags;
  out.Flag("RailLaunched", flags, weapon_flags::kRailLaunched);
  out.Flag("RocketPod", flags, weapon_flags::kRocketPod);
  out.Flag("Retarded", flags, weapon_flags::kRetarded);
  out.Flag("Streamlined", flags, weapon_flags::kStreamlined);
  out.Flag("FinStabilized", flags, weapon_flags::kFinStabilized);
  out.Flag("SpinStabilized", flags, weapon_flags::kSpinStabilized);
  out.Flag("HasGrowl", flags, weapon_flags::kHasGrowl);
  out.Text("EffectClassName", missile.header.EffectClassName);
  // A Retarded Missile reads its multiplier like a Bomb, so it is written
  // too; otherwise it would come back as the default.
  if (IsRetarded(missile.header)) out.Real("DragAreaMultiplier", DragAreaMultiplier(missile.header));
  out.Real("ReleaseDelay", missile.header.ReleaseDelay);
  WriteMunitionKeys(out, missile.munition);
  out.Real("MinLaunchRange", missile.MinLaunchRange);
  out.Real("MaxLaunchRange", missile.MaxLaunchRange);
  out.Real("Duration", missile.Duration);
  out.Real("CounterCountermeasure", missile.CounterCountermeasure);
  out.Real("NoiseRejection", missile.NoiseRejection);
  out.Hex("CapabilityFlags", missile.CapabilityFlags);
  out.Real("BoosterStart", missile.BoosterStart);
  out.Real("BoosterDuration", missile.BoosterDuration);
  out.Real("BoosterAccel", missile.BoosterAccel);
  out.Text("BoosterEffectName", missile.BoosterEffectName);
  out.Text("BoosterSoundName", missile.BoosterSoundName);
  out.Text("BoosterNodeName", missile.BoosterNodeName);
  out.Triple("BoosterPosition", missile.BoosterPosition);
  out.Real("SustainerDuration", missile.SustainerDuration);
  out.Real("SustainerAccel", missile.SustainerAccel);
  out.Text("SustainerEffectName", missile.SustainerEffectName);
  out.Text("SustainerSoundName", missile.SustainerSoundName);
  out.Triple("SustainerPosition", missile.SustainerPosition);
  out.Text("InFlightEffectName", missile.InFlightEffectName);
  out.Text("InFlightSoundName", missile.InFlightSoundName);
  WriteReleaseAnimation(out, missile.munition);
  out.Int("EODisplayFlags", static_cast<std::int32_t>(missile.munition.EODisplayFlags));
}

void WriteRocketPod(SectionWriter &out, const RocketPodData &pod) {
  out.Flag("RailLaunched", pod.header.weapon_flags, weapon_flags::kRailLaunched);
  out.Text("RocketTypeName", pod.RocketTypeName);
  out.Int("NumRockets", pod.NumRockets);
  out.Real("ROF", pod.ROF);
  out.Text("FireEffectName", pod.FireEffectName);
  out.Real("FireEffectTime", pod.FireEffectTime);
  out.Text("FrontCoverNodeName", pod.FrontCoverNodeName);
  out.Text("RearCoverNodeName", pod.RearCoverNodeName);
  out.Flag("ShowRockets", pod.header.weapon_flags, weapon_flags::kShowRockets);
  // The count is clamped when read, but a record may come from elsewhere.
  const int rockets = pod.NumRockets < kMaxRockets ? pod.NumRockets : kMaxRockets;
  char name[64];
  for (int k = 1; k <= rockets; ++k) out.Triple(NumberedKey(name, "Rocket%02dPosition", k), pod.RocketPosition[k - 1]);
}

void WriteGunPod(SectionWriter &out, const GunPodData &pod) {
  out.Text("GunTypeName", pod.GunTypeName);
  out.Int("MaxRounds", pod.MaxRounds);
  out.Triple("MuzzlePosition", pod.MuzzlePosition);
  out.Triple("LightPosition", pod.LightPosition);
  out.Triple("AimDirection", pod.AimDirection);
  out.Int("EjectShells", pod.EjectShells);
  if (pod.EjectShells != 0) {
    out.Triple("EjectPosition", pod.EjectPosition);
    out.Triple("EjectVelocity", pod.EjectVelocity);
  }
}

void WriteMiscStore(SectionWriter &out, MiscStoreData &store) {
  out.Int("StoreType", store.StoreType);
  const std::int32_t code = store.StoreType;
  if (IsJammerStore(code)) {
    out.Real("JammerStrength", store.JammerStrength);
  } else if (IsDecoyStore(code)) {
    out.Int("NumChaff", store.NumChaff);
    out.Int("NumFlare", store.NumFlare);
    out.Triple("EjectPosition", store.EjectPosition);
    out.Triple("EjectVelocity", store.EjectVelocity);
  } else if (IsCameraStore(code)) {
    // The game tells camera stores by this bit. The record keeps it, so the
    // image file holds it from the next save on.
    store.EODisplayFlags |= eo_display_flags::kCameraStore;
    out.Real("CameraFOV", store.CameraFOV);
    out.Triple("CameraPosition", store.CameraPosition);
    out.Real("CameraYaw", store.CameraYaw);
    out.Real("CameraPitch", store.CameraPitch);
    out.Real("CameraRoll", store.CameraRoll);
    out.Text("SightTexture", store.SightTexture);
    out.Int("EODisplayFlags", static_cast<std::int32_t>(store.EODisplayFlags));
    if (HasSeekerStore(code)) {
      out.Real("SeekerRange", store.SeekerRange);
      out.Real("SeekerGimbleLimit", store.SeekerGimbleLimit);
      out.Text("SeekerNodeName", store.SeekerNodeName);
      if ((store.EODisplayFlags & eo_display_flags::kDualFov) != 0) {
        out.Real("SearchFOV", store.SearchFOV);
        out.Text("SearchTexture", store.SearchTexture);
      }
    }
  }
}

void WriteFuelTank(SectionWriter &out, const FuelTankData &tank) {
  out.Real("MaxFuelAmount", tank.MaxFuelAmount);
  out.Bool("Asymmetrical", tank.Asymmetrical != 0);
  if (tank.Asymmetrical != 0) out.Text("RightModelName", tank.RightModelName);
}

void WriteWeaponsRack(SectionWriter &out, const WeaponsRackData &rack) {
  // A code outside the table has no name; the key is left out and the rack
  // reads back with code 0.
  if (const RackTypeEntry *entry = FindRackType(rack.header.weapon_class)) {
    out.Text("WeaponsRackType", entry->short_name);
  }
  out.Int("NumWeapons", rack.NumWeapons);
  out.Real("LoadLimit", rack.LoadLimit);
  out.Real("LengthLimit", rack.LengthLimit);
  out.Real("MaxFuelAmount", rack.MaxFuelAmount);
  const int weapons = rack.NumWeapons < kMaxRackWeapons ? rack.NumWeapons : kMaxRackWeapons;
  char name[64];
  for (int k = 1; k <= weapons; ++k) {
    out.Triple(NumberedKey(name, "Attachment%02dPosition", k), rack.AttachmentPosition[k - 1]);
    out.Orientation(NumberedKey(name, "Attachment%02dAngle", k), rack.AttachmentAngle[k - 1]);
  }
}

void WriteWeapon(SectionWriter &out, WeaponRecord &record) {
  WriteCommonKeys(out, record.header(), record.data_type());
  switch (record.data_type()) {
    case WeaponDataType::kBomb: WriteBomb(out, record.As<BombData>()); break;
    case WeaponDataType::kMissile: WriteMissile(out, record.As<MissileData>()); break;
    case WeaponDataType::kRocketPod: WriteRocketPod(out, record.As<RocketPodData>()); break;
    case WeaponDataType::kGunPod: WriteGunPod(out, record.As<GunPodData>()); break;
    case WeaponDataType::kMiscStore: WriteMiscStore(out, record.As<MiscStoreData>()); break;
    case WeaponDataType::kFuelTank: WriteFuelTank(out, record.As<FuelTankData>()); break;
    case WeaponDataType::kWeaponsRack: WriteWeaponsRack(out, record.As<WeaponsRackData>()); break;
  }
  // Every data type reads an effect class; Bomb and Missile write theirs
  // above, the others only when they have one, so that it is not lost.
  const bool munition = record.data_type() == WeaponDataType::kBomb || record.data_type() == WeaponDataType::kMissile;
  if (!munition && !TextOf(record.header().EffectClassName).empty()) {
    out.Text("EffectClassName", record.header().EffectClassName);
  }
  for (const KeptKey &key : record.kept_keys()) out.Kept(key);
}

// `path` with `extension`, as the file to write: an existing file that
// matches it without regard to case is that file, so a save never creates a
// second file beside the one the same name reads.
std::string TargetPath(std::string_view path, std::string_view extension) {
  return ResolvePathForCreate(ReplaceExtension(ToSlashes(path), extension));
}

}  // namespace

// The image file follows the text file's spelling as found on disk.
std::string WeaponImageFilePath(std::string_view path) { return TargetPath(WeaponDataFilePath(path), "dat"); }
std::string WeaponDataFilePath(std::string_view path) { return TargetPath(path, "ini"); }

namespace {

void WriteSection(IniTextWriter &ini, std::int32_t number, WeaponRecord &record) {
  char section[32];
  std::snprintf(section, sizeof section, kWeaponSectionPattern, number);
  ini.BeginSection(section);
  SectionWriter out(ini);
  WriteWeapon(out, record);
}

Status WriteBothFiles(std::string_view path, WeaponList &list) {
  WeaponFileWriter writer;
  if (Status opened = writer.Open(path, list.Count()); !opened) return opened;
  for (list.Rewind(); list.Current() != nullptr; list.Next()) {
    if (Status added = writer.Add(*list.Current()); !added) return added;
  }
  return writer.Commit();
}

}  // namespace

bool WriteWeaponText(WeaponList &list, const std::function<bool(std::string_view)> &sink) {
  IniTextWriter ini(sink);
  std::int32_t number = 1;
  for (list.Rewind(); list.Current() != nullptr; list.Next()) WriteSection(ini, number++, *list.Current());
  return ini.Finish();
}

WeaponFileWriter::WeaponFileWriter() = default;
WeaponFileWriter::~WeaponFileWriter() = default;

Status WeaponFileWriter::Open(std::string_view path, std::int32_t count) {
  count_ = count;
  // The image before the text, as their commit goes the other way round.
  if (status_ = image_.Open(WeaponImageFilePath(path)); !status_) return status_;
  if (status_ = text_.Open(WeaponDataFilePath(path)); !status_) return status_;
  image_piece_.reserve(kWeaponImagePieceSize + sizeof(std::int32_t) + kMaxRecordLength);
  AppendWeaponImageCount(image_piece_, count);
  ini_ = std::make_unique<IniTextWriter>([this](std::string_view piece) {
    if (Status written = text_.Write(piece); !written) {
      if (status_) status_ = written;
      return false;
    }
    return true;
  });
  return status_;
}

Status WeaponFileWriter::FlushImage() {
  if (status_ && !image_piece_.empty()) status_ = image_.Write(image_piece_.data(), image_piece_.size());
  image_piece_.clear();
  return status_;
}

Status WeaponFileWriter::Add(WeaponRecord &record) {
  if (!status_ || ini_ == nullptr) return status_;
  ++added_;
  // The image is taken before the text marks a camera store.
  AppendWeaponImage(image_piece_, record);
  if (image_piece_.size() >= kWeaponImagePieceSize && !FlushImage()) return status_;
  WriteSection(*ini_, added_, record);
  return status_;
}

Status WeaponFileWriter::Commit() {
  if (!status_ || ini_ == nullptr) return status_;
  if (added_ != count_) return Status::SystemError(text_.target(), EINVAL);
  if (!FlushImage()) return status_;
  if (!ini_->Finish()) return status_;
  if (status_ = image_.Finish(); !status_) return status_;
  if (status_ = text_.Finish(); !status_) return status_;
  // The text is the document and the image is derived from it: the text goes
  // first, so a save cut short leaves at worst a new text beside an old
  // image, which the next save rewrites.
  AtomicFile *const files[] = {&text_, &image_};
  return status_ = CommitFiles(files);
}

Status WriteWeaponDataFile(std::string_view path, WeaponList &list) {
  try {
    return WriteBothFiles(path, list);
  } catch (const std::bad_alloc &) {
    // Running out of memory while formatting is a failed save like any
    // other: the temporaries are gone and both old files stay.
    return Status::SystemError(std::string(path), ENOMEM);
  }
}

}  // namespace ordwright
