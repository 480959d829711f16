#pragma once

// The weapon record: one weapon as the fixed-layout byte image that the weapon
// image file holds, plus the keys of its section that the editor does not model.
//
// Every data type has one plain struct that begins with the common header
// (`WeaponHeader`, offsets 0 to 499) followed by its tail. Field names are the
// keys of the weapon data file; fields without a key have plain names. The
// offsets are a file format, so each one is checked below.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "weapons/weapon_enums.h"

namespace ordwright {

static_assert(std::endian::native == std::endian::little,
              "the record image is written as it lies in memory and must be little-endian");

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

inline constexpr std::size_t kWeaponTextCapacity = 64;
inline constexpr std::size_t kFullNameCapacity = 128;

// Offsets 0 to 499, shared by every data type.
struct WeaponHeader {
  char TypeName[kWeaponTextCapacity];     // 0: identifies the weapon within a list
  char FullName[kFullNameCapacity];       // 64
  char NationName[kWeaponTextCapacity];   // 192
  std::int16_t Exported;                  // 256: 0 or 1
  std::int16_t BaseQuantity;              // 258
  std::int16_t StartYear;                 // 260
  std::int16_t EndYear;                   // 262
  std::int16_t ExportStartYear;           // 264: only when Exported is 1
  std::int16_t ExportEndYear;             // 266: only when Exported is 1
  std::int16_t Availability;              // 268: Availability code
  std::int16_t ExportAvailability;        // 270: only when Exported is 1
  std::uint8_t reserved_272[4];           // 272
  char ModelName[kWeaponTextCapacity];    // 276
  std::int32_t handle_slot_340;           // 340: -1 for Bomb and Missile, else 0
  std::int32_t WeaponDataType;            // 344: 0 to 6
  std::uint32_t weapon_class;             // 348: one weapon_class bit; a rack's code for a Weapons Rack
  std::uint32_t weapon_flags;             // 352: weapon_flags bits
  std::uint32_t AttachmentType;           // 356: nation bits
  float ReleaseDelay;                     // 360: s; 0 for Bomb, Rocket Pod and Gun Pod
  float Mass;                             // 364: kg
  float reserved_368;                     // 368: forced to 0 by some finalizations
  float Diameter;                         // 372: m
  float Length;                           // 376: m
  float drag_area;                        // 380: derived
  float effective_drag_area;              // 384: derived; holds the DragAreaMultiplier before derivation
  float area_term1;                       // 388: derived
  float area_term2;                       // 392: derived
  float area_term3;                       // 396: derived
  float spin_marker;                      // 400: derived, 1.0 or 0.0
  std::int32_t handle_slot_404;           // 404: -1 for Bomb and Missile, else 0
  std::int32_t handle_slot_408;           // 408: -1 for Bomb and Missile, else 0
  std::uint8_t reserved_412[20];          // 412
  char EffectClassName[kWeaponTextCapacity];  // 432
  std::uint8_t reserved_496[4];           // 496
};

// Offsets 500 to 587, the same for Bomb and Missile.
struct MunitionFields {
  std::int32_t WarheadType;        // 500: WarheadType code
  float Explosives;                // 504: kg
  float FusingDistance;            // 508: m
  float explosive_root;            // 512: derived
  std::int32_t ClusterBomblets;    // 516: cluster warheads (8 to 13) only
  float ClusterDispersion;         // 520: cluster warheads (8 to 13) only
  std::int16_t GuidanceType;       // 524: GuidanceType code
  std::int16_t Accuracy;           // 526
  float ArmingTime;                // 528: s
  float MaxTurnRate;               // 532: g
  float MaxLaunchG;                // 536: g
  float SeekerFOV;                 // 540
  float SeekerGimbleLimit;         // 544
  float SeekerTrackRate;           // 548
  float SeekerRange;               // 552: m
  std::int16_t LockonChance;       // 556
  std::int16_t LaunchReliability;  // 558
  std::uint32_t EODisplayFlags;    // 560: eo_display_flags bits
  std::uint8_t reserved_564[12];   // 564
  std::int32_t ReleaseAnimationID; // 576: zero-based; -1 = none (the file holds it one-based)
  float ReleaseAnimationTime;      // 580: s
  float ReleaseAnimationDelay;     // 584: s
};

struct BombData {
  static constexpr WeaponDataType kDataType = WeaponDataType::kBomb;
  WeaponHeader header;
  MunitionFields munition;  // 500
};

struct MissileData {
  static constexpr WeaponDataType kDataType = WeaponDataType::kMissile;
  WeaponHeader header;
  MunitionFields munition;                         // 500
  float MinLaunchRange;                            // 588: m
  float MaxLaunchRange;                            // 592: m
  float Duration;                                  // 596: s
  float CounterCountermeasure;                     // 600
  float NoiseRejection;                            // 604
  std::uint32_t CapabilityFlags;                   // 608: capability_flags bits
  float BoosterStart;                              // 612: s
  float BoosterDuration;                           // 616: s
  float BoosterAccel;                              // 620: g
  char InFlightEffectName[kWeaponTextCapacity];    // 624
  char InFlightSoundName[kWeaponTextCapacity];     // 688
  std::int32_t handle_slot_752;                    // 752: -1
  std::int32_t handle_slot_756;                    // 756: -1
  char BoosterEffectName[kWeaponTextCapacity];     // 760
  char BoosterSoundName[kWeaponTextCapacity];      // 824
  char BoosterNodeName[kWeaponTextCapacity];       // 888
  std::int32_t handle_slot_952;                    // 952: -1
  std::int32_t handle_slot_956;                    // 956: -1
  std::uint8_t reserved_960[4];                    // 960
  float SustainerDuration;                         // 964: s; with the sustainer bit only
  float SustainerAccel;                            // 968: g; likewise
  char SustainerEffectName[kWeaponTextCapacity];   // 972: likewise
  char SustainerSoundName[kWeaponTextCapacity];    // 1036: likewise
  std::int32_t handle_slot_1100;                   // 1100: -1
  std::int32_t handle_slot_1104;                   // 1104: -1
  Vec3 BoosterPosition;                            // 1108
  Vec3 SustainerPosition;                          // 1120: BoosterPosition unless the file gives its own
};

inline constexpr int kMaxRockets = 32;

struct RocketPodData {
  static constexpr WeaponDataType kDataType = WeaponDataType::kRocketPod;
  WeaponHeader header;
  char RocketTypeName[kWeaponTextCapacity];      // 500: TypeName of the rocket fired
  std::int32_t handle_slot_564;                  // 564: -1
  float reserved_568;                            // 568: forced to 0
  std::int32_t NumRockets;                       // 572: 0 to 32
  float ROF;                                     // 576: rate of fire
  float fire_interval;                           // 580: derived, 1 / ROF
  char FrontCoverNodeName[kWeaponTextCapacity];  // 584
  char RearCoverNodeName[kWeaponTextCapacity];   // 648
  std::int32_t handle_slot_712;                  // 712: -1
  std::int32_t handle_slot_716;                  // 716: -1
  Vec3 RocketPosition[kMaxRockets];              // 720: key "Rocket%02dPosition" with index + 1
  char FireEffectName[kWeaponTextCapacity];      // 1104
  std::int32_t handle_slot_1168;                 // 1168: -1
  float FireEffectTime;                          // 1172: s
};

struct GunPodData {
  static constexpr WeaponDataType kDataType = WeaponDataType::kGunPod;
  WeaponHeader header;
  char GunTypeName[kWeaponTextCapacity];  // 500
  std::int32_t handle_slot_564;           // 564: -1
  float reserved_568;                     // 568: forced to 0
  std::int32_t MaxRounds;                 // 572
  Vec3 MuzzlePosition;                    // 576
  Vec3 AimDirection;                      // 588
  Vec3 LightPosition;                     // 600
  std::int32_t EjectShells;               // 612: nonzero = eject
  Vec3 EjectPosition;                     // 616: only when EjectShells is nonzero
  Vec3 EjectVelocity;                     // 628: likewise
};

struct MiscStoreData {
  static constexpr WeaponDataType kDataType = WeaponDataType::kMiscStore;
  WeaponHeader header;
  std::int32_t StoreType;                    // 500: StoreType code
  float JammerStrength;                      // 504: jammers (0, 1)
  std::int16_t NumChaff;                     // 508: decoy dispenser (2)
  std::int16_t NumFlare;                     // 510: decoy dispenser (2)
  Vec3 EjectPosition;                        // 512: decoy dispenser (2)
  Vec3 EjectVelocity;                        // 524: decoy dispenser (2)
  std::uint32_t EODisplayFlags;              // 536: camera stores (3 to 6)
  Vec3 CameraPosition;                       // 540: camera stores
  float CameraPitch;                         // 552: camera stores
  float CameraYaw;                           // 556: camera stores
  float CameraRoll;                          // 560: camera stores
  float CameraFOV;                           // 564: camera stores
  float SearchFOV;                           // 568: stores 3, 4 with the Dual FOV bit
  char SightTexture[kWeaponTextCapacity];    // 572: camera stores
  char SearchTexture[kWeaponTextCapacity];   // 636: as SearchFOV
  char SeekerNodeName[kWeaponTextCapacity];  // 700: stores 3 and 4
  std::int32_t handle_slot_764;              // 764: -1 from creation on
  float SeekerGimbleLimit;                   // 768: stores 3 and 4
  float SeekerRange;                         // 772: stores 3 and 4; the dialog's number, unconverted
  std::uint8_t reserved_776[4];              // 776
};

struct FuelTankData {
  static constexpr WeaponDataType kDataType = WeaponDataType::kFuelTank;
  WeaponHeader header;
  float MaxFuelAmount;                       // 500
  std::int32_t Asymmetrical;                 // 504: 0 or 1
  char RightModelName[kWeaponTextCapacity];  // 508: only when Asymmetrical is 1
  std::uint8_t reserved_572[4];              // 572
};

inline constexpr int kMaxRackWeapons = 6;

struct WeaponsRackData {
  static constexpr WeaponDataType kDataType = WeaponDataType::kWeaponsRack;
  WeaponHeader header;                       // header.weapon_class holds the rack code
  std::uint32_t carried_classes;             // 500: derived from the rack code
  std::int32_t NumWeapons;                   // 504: 0 to 6
  float LoadLimit;                           // 508
  float LengthLimit;                         // 512
  Vec3 AttachmentPosition[kMaxRackWeapons];  // 516: key "Attachment%02dPosition" with index + 1
  Vec3 AttachmentAngle[kMaxRackWeapons];     // 588: radians (pitch, yaw, roll); "Attachment%02dAngle"
  float MaxFuelAmount;                       // 660: fuel carried by the rack itself
};

// Record lengths, by data type.
inline constexpr std::array<std::int32_t, kWeaponDataTypeCount> kRecordLengths = {588, 1132, 1176, 640,
                                                                                  780, 576,  664};
inline constexpr std::size_t kMaxRecordLength = 1176;

// The record length of a data type: 588 to 1176 bytes.
[[nodiscard]] constexpr std::int32_t RecordLength(WeaponDataType type) {
  return kRecordLengths[static_cast<std::size_t>(ToCode(type))];
}

// The display name ("Bomb", ..., "Weapons Rack").
[[nodiscard]] constexpr std::string_view WeaponDataTypeName(WeaponDataType type) {
  return kWeaponDataTypeNames[static_cast<std::size_t>(ToCode(type))];
}

// Copies `text` into a fixed text field: at most N - 1 bytes, never ending in
// the middle of a UTF-8 multi-byte sequence, then zero bytes up to the end of
// the field (the image's unused bytes are always zero). Text after an
// embedded zero byte is dropped.
void CopyText(std::span<char> field, std::string_view text);
template <std::size_t N>
void SetText(char (&field)[N], std::string_view text) {
  CopyText(std::span<char>(field, N), text);
}

// The text of a fixed text field, up to its first zero byte (or the whole
// field should it hold none).
template <std::size_t N>
[[nodiscard]] std::string_view TextOf(const char (&field)[N]) {
  const void *end = std::memchr(field, 0, N);
  return std::string_view(field, end != nullptr ? static_cast<const char *>(end) - field : N);
}

// A key of a weapon's section that no read step names; kept so that a save
// writes it back after the keys the editor writes.
struct KeptKey {
  std::string name;
  std::string value;
};

// The comment lines of a weapon's section, each ended with '\n', by their
// place: before the header, before a key line (`name` the key that
// followed, `value` the lines), and at the end of the section.
struct WeaponComments {
  std::string before_header;
  std::vector<KeptKey> before_keys;
  std::string at_end;

  [[nodiscard]] bool empty() const { return before_header.empty() && before_keys.empty() && at_end.empty(); }
};

// One weapon of any data type. The data type is fixed at creation because the
// record length depends on it. The image is plain bytes (no pointers), held
// in a block of exactly that length: copying a record copies its image byte
// for byte together with its kept keys.
class WeaponRecord {
 public:
  // A zero-filled record of `type` (a Misc. Store also gets its handle slot
  // at 764 set to -1). Returns nullptr for a code outside 0 to 6.
  [[nodiscard]] static std::unique_ptr<WeaponRecord> Create(std::int64_t type_code);
  [[nodiscard]] static std::unique_ptr<WeaponRecord> Create(WeaponDataType type);

  // Only Create makes records, so a record never has a data type outside 0 to 6.
  class CreateKey {
    friend class WeaponRecord;
    explicit CreateKey() = default;
  };
  WeaponRecord(CreateKey, WeaponDataType type);
  WeaponRecord(const WeaponRecord &other);
  WeaponRecord &operator=(const WeaponRecord &other);

  [[nodiscard]] WeaponDataType data_type() const { return data_type_; }
  [[nodiscard]] std::int32_t length() const { return RecordLength(data_type_); }

  [[nodiscard]] WeaponHeader &header() { return *Image<WeaponHeader>(); }
  [[nodiscard]] const WeaponHeader &header() const { return *Image<WeaponHeader>(); }

  // The tail-typed view; the record must be of T's data type (checked in
  // debug builds). TryAs gives nullptr on a mismatch.
  template <typename T>
  [[nodiscard]] T &As() {
    AssertType(T::kDataType);
    return *Image<T>();
  }
  template <typename T>
  [[nodiscard]] const T &As() const {
    AssertType(T::kDataType);
    return *Image<T>();
  }
  template <typename T>
  [[nodiscard]] T *TryAs() {
    return T::kDataType == data_type_ ? Image<T>() : nullptr;
  }
  template <typename T>
  [[nodiscard]] const T *TryAs() const {
    return T::kDataType == data_type_ ? Image<T>() : nullptr;
  }

  // Bomb and Missile share offsets 500 to 587; nullptr for every other type.
  [[nodiscard]] MunitionFields *munition();
  [[nodiscard]] const MunitionFields *munition() const;

  // The record image: exactly length() bytes, as the weapon image file holds them.
  [[nodiscard]] std::span<const std::byte> bytes() const {
    return std::span<const std::byte>(storage_.get(), static_cast<std::size_t>(length()));
  }
  [[nodiscard]] std::span<std::byte> mutable_bytes() {
    return std::span<std::byte>(storage_.get(), static_cast<std::size_t>(length()));
  }

  // Keys of the weapon's section that no read step names, in file order.
  [[nodiscard]] std::vector<KeptKey> &kept_keys() { return kept_keys_; }
  [[nodiscard]] const std::vector<KeptKey> &kept_keys() const { return kept_keys_; }

  // The comments of the weapon's section, written back with it. A copy of
  // the record keeps them; a copied or imported weapon drops them.
  [[nodiscard]] WeaponComments &comments() { return comments_; }
  [[nodiscard]] const WeaponComments &comments() const { return comments_; }

 private:
  template <typename T>
  T *Image() {
    return std::launder(reinterpret_cast<T *>(storage_.get()));
  }
  template <typename T>
  const T *Image() const {
    return std::launder(reinterpret_cast<const T *>(storage_.get()));
  }
  void AssertType(WeaponDataType expected) const;

  WeaponDataType data_type_;
  // length() bytes: a list of many small records takes no more than it needs.
  std::unique_ptr<std::byte[]> storage_;
  std::vector<KeptKey> kept_keys_;
  WeaponComments comments_;
};

// ---- Layout checks ------------------------------------------------------------

#define ORDWRIGHT_CHECK_OFFSET(type, field, offset) \
  static_assert(offsetof(type, field) == (offset), #type "::" #field " must lie at offset " #offset)

template <typename T>
inline constexpr bool kIsRecordImage = std::is_standard_layout_v<T> && std::is_trivially_copyable_v<T>;

static_assert(sizeof(Vec3) == 12);
static_assert(kIsRecordImage<WeaponHeader> && sizeof(WeaponHeader) == 500);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, TypeName, 0);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, FullName, 64);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, NationName, 192);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, Exported, 256);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, BaseQuantity, 258);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, StartYear, 260);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, EndYear, 262);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, ExportStartYear, 264);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, ExportEndYear, 266);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, Availability, 268);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, ExportAvailability, 270);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, reserved_272, 272);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, ModelName, 276);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, handle_slot_340, 340);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, WeaponDataType, 344);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, weapon_class, 348);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, weapon_flags, 352);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, AttachmentType, 356);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, ReleaseDelay, 360);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, Mass, 364);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, reserved_368, 368);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, Diameter, 372);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, Length, 376);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, drag_area, 380);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, effective_drag_area, 384);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, area_term1, 388);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, area_term2, 392);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, area_term3, 396);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, spin_marker, 400);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, handle_slot_404, 404);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, handle_slot_408, 408);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, reserved_412, 412);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, EffectClassName, 432);
ORDWRIGHT_CHECK_OFFSET(WeaponHeader, reserved_496, 496);

static_assert(kIsRecordImage<MunitionFields> && sizeof(MunitionFields) == 88);
ORDWRIGHT_CHECK_OFFSET(BombData, munition.WarheadType, 500);
ORDWRIGHT_CHECK_OFFSET(BombData, munition.Explosives, 504);
ORDWRIGHT_CHECK_OFFSET(BombData, munition.FusingDistance, 508);
ORDWRIGHT_CHECK_OFFSET(BombData, munition.explosive_root, 512);
ORDWRIGHT_CHECK_OFFSET(BombData, munition.ClusterBomblets, 516);
ORDWRIGHT_CHECK_OFFSET(BombData, munition.ClusterDispersion, 520);
ORDWRIGHT_CHECK_OFFSET(BombData, munition.GuidanceType, 524);
ORDWRIGHT_CHECK_OFFSET(BombData, munition.Accuracy, 526);
ORDWRIGHT_CHECK_OFFSET(BombData, munition.ArmingTime, 528);
ORDWRIGHT_CHECK_OFFSET(BombData, munition.MaxTurnRate, 532);
ORDWRIGHT_CHECK_OFFSET(BombData, munition.MaxLaunchG, 536);
ORDWRIGHT_CHECK_OFFSET(BombData, munition.SeekerFOV, 540);
ORDWRIGHT_CHECK_OFFSET(BombData, munition.SeekerGimbleLimit, 544);
ORDWRIGHT_CHECK_OFFSET(BombData, munition.SeekerTrackRate, 548);
ORDWRIGHT_CHECK_OFFSET(BombData, munition.SeekerRange, 552);
ORDWRIGHT_CHECK_OFFSET(BombData, munition.LockonChance, 556);
ORDWRIGHT_CHECK_OFFSET(BombData, munition.LaunchReliability, 558);
ORDWRIGHT_CHECK_OFFSET(BombData, munition.EODisplayFlags, 560);
ORDWRIGHT_CHECK_OFFSET(BombData, munition.reserved_564, 564);
ORDWRIGHT_CHECK_OFFSET(BombData, munition.ReleaseAnimationID, 576);
ORDWRIGHT_CHECK_OFFSET(BombData, munition.ReleaseAnimationTime, 580);
ORDWRIGHT_CHECK_OFFSET(BombData, munition.ReleaseAnimationDelay, 584);
static_assert(kIsRecordImage<BombData> && sizeof(BombData) == 588);

ORDWRIGHT_CHECK_OFFSET(MissileData, munition, 500);
ORDWRIGHT_CHECK_OFFSET(MissileData, MinLaunchRange, 588);
ORDWRIGHT_CHECK_OFFSET(MissileData, MaxLaunchRange, 592);
ORDWRIGHT_CHECK_OFFSET(MissileData, Duration, 596);
ORDWRIGHT_CHECK_OFFSET(MissileData, CounterCountermeasure, 600);
ORDWRIGHT_CHECK_OFFSET(MissileData, NoiseRejection, 604);
ORDWRIGHT_CHECK_OFFSET(MissileData, CapabilityFlags, 608);
ORDWRIGHT_CHECK_OFFSET(MissileData, BoosterStart, 612);
ORDWRIGHT_CHECK_OFFSET(MissileData, BoosterDuration, 616);
ORDWRIGHT_CHECK_OFFSET(MissileData, BoosterAccel, 620);
ORDWRIGHT_CHECK_OFFSET(MissileData, InFlightEffectName, 624);
ORDWRIGHT_CHECK_OFFSET(MissileData, InFlightSoundName, 688);
ORDWRIGHT_CHECK_OFFSET(MissileData, handle_slot_752, 752);
ORDWRIGHT_CHECK_OFFSET(MissileData, handle_slot_756, 756);
ORDWRIGHT_CHECK_OFFSET(MissileData, BoosterEffectName, 760);
ORDWRIGHT_CHECK_OFFSET(MissileData, BoosterSoundName, 824);
ORDWRIGHT_CHECK_OFFSET(MissileData, BoosterNodeName, 888);
ORDWRIGHT_CHECK_OFFSET(MissileData, handle_slot_952, 952);
ORDWRIGHT_CHECK_OFFSET(MissileData, handle_slot_956, 956);
ORDWRIGHT_CHECK_OFFSET(MissileData, reserved_960, 960);
ORDWRIGHT_CHECK_OFFSET(MissileData, SustainerDuration, 964);
ORDWRIGHT_CHECK_OFFSET(MissileData, SustainerAccel, 968);
ORDWRIGHT_CHECK_OFFSET(MissileData, SustainerEffectName, 972);
ORDWRIGHT_CHECK_OFFSET(MissileData, SustainerSoundName, 1036);
ORDWRIGHT_CHECK_OFFSET(MissileData, handle_slot_1100, 1100);
ORDWRIGHT_CHECK_OFFSET(MissileData, handle_slot_1104, 1104);
ORDWRIGHT_CHECK_OFFSET(MissileData, BoosterPosition, 1108);
ORDWRIGHT_CHECK_OFFSET(MissileData, SustainerPosition, 1120);
static_assert(kIsRecordImage<MissileData> && sizeof(MissileData) == 1132);

ORDWRIGHT_CHECK_OFFSET(RocketPodData, RocketTypeName, 500);
ORDWRIGHT_CHECK_OFFSET(RocketPodData, handle_slot_564, 564);
ORDWRIGHT_CHECK_OFFSET(RocketPodData, reserved_568, 568);
ORDWRIGHT_CHECK_OFFSET(RocketPodData, NumRockets, 572);
ORDWRIGHT_CHECK_OFFSET(RocketPodData, ROF, 576);
ORDWRIGHT_CHECK_OFFSET(RocketPodData, fire_interval, 580);
ORDWRIGHT_CHECK_OFFSET(RocketPodData, FrontCoverNodeName, 584);
ORDWRIGHT_CHECK_OFFSET(RocketPodData, RearCoverNodeName, 648);
ORDWRIGHT_CHECK_OFFSET(RocketPodData, handle_slot_712, 712);
ORDWRIGHT_CHECK_OFFSET(RocketPodData, handle_slot_716, 716);
ORDWRIGHT_CHECK_OFFSET(RocketPodData, RocketPosition, 720);
ORDWRIGHT_CHECK_OFFSET(RocketPodData, FireEffectName, 1104);
ORDWRIGHT_CHECK_OFFSET(RocketPodData, handle_slot_1168, 1168);
ORDWRIGHT_CHECK_OFFSET(RocketPodData, FireEffectTime, 1172);
static_assert(kIsRecordImage<RocketPodData> && sizeof(RocketPodData) == 1176);

ORDWRIGHT_CHECK_OFFSET(GunPodData, GunTypeName, 500);
ORDWRIGHT_CHECK_OFFSET(GunPodData, handle_slot_564, 564);
ORDWRIGHT_CHECK_OFFSET(GunPodData, reserved_568, 568);
ORDWRIGHT_CHECK_OFFSET(GunPodData, MaxRounds, 572);
ORDWRIGHT_CHECK_OFFSET(GunPodData, MuzzlePosition, 576);
ORDWRIGHT_CHECK_OFFSET(GunPodData, AimDirection, 588);
ORDWRIGHT_CHECK_OFFSET(GunPodData, LightPosition, 600);
ORDWRIGHT_CHECK_OFFSET(GunPodData, EjectShells, 612);
ORDWRIGHT_CHECK_OFFSET(GunPodData, EjectPosition, 616);
ORDWRIGHT_CHECK_OFFSET(GunPodData, EjectVelocity, 628);
static_assert(kIsRecordImage<GunPodData> && sizeof(GunPodData) == 640);

ORDWRIGHT_CHECK_OFFSET(MiscStoreData, StoreType, 500);
ORDWRIGHT_CHECK_OFFSET(MiscStoreData, JammerStrength, 504);
ORDWRIGHT_CHECK_OFFSET(MiscStoreData, NumChaff, 508);
ORDWRIGHT_CHECK_OFFSET(MiscStoreData, NumFlare, 510);
ORDWRIGHT_CHECK_OFFSET(MiscStoreData, EjectPosition, 512);
ORDWRIGHT_CHECK_OFFSET(MiscStoreData, EjectVelocity, 524);
ORDWRIGHT_CHECK_OFFSET(MiscStoreData, EODisplayFlags, 536);
ORDWRIGHT_CHECK_OFFSET(MiscStoreData, CameraPosition, 540);
ORDWRIGHT_CHECK_OFFSET(MiscStoreData, CameraPitch, 552);
ORDWRIGHT_CHECK_OFFSET(MiscStoreData, CameraYaw, 556);
ORDWRIGHT_CHECK_OFFSET(MiscStoreData, CameraRoll, 560);
ORDWRIGHT_CHECK_OFFSET(MiscStoreData, CameraFOV, 564);
ORDWRIGHT_CHECK_OFFSET(MiscStoreData, SearchFOV, 568);
ORDWRIGHT_CHECK_OFFSET(MiscStoreData, SightTexture, 572);
ORDWRIGHT_CHECK_OFFSET(MiscStoreData, SearchTexture, 636);
ORDWRIGHT_CHECK_OFFSET(MiscStoreData, SeekerNodeName, 700);
ORDWRIGHT_CHECK_OFFSET(MiscStoreData, handle_slot_764, 764);
ORDWRIGHT_CHECK_OFFSET(MiscStoreData, SeekerGimbleLimit, 768);
ORDWRIGHT_CHECK_OFFSET(MiscStoreData, SeekerRange, 772);
ORDWRIGHT_CHECK_OFFSET(MiscStoreData, reserved_776, 776);
static_assert(kIsRecordImage<MiscStoreData> && sizeof(MiscStoreData) == 780);

ORDWRIGHT_CHECK_OFFSET(FuelTankData, MaxFuelAmount, 500);
ORDWRIGHT_CHECK_OFFSET(FuelTankData, Asymmetrical, 504);
ORDWRIGHT_CHECK_OFFSET(FuelTankData, RightModelName, 508);
ORDWRIGHT_CHECK_OFFSET(FuelTankData, reserved_572, 572);
static_assert(kIsRecordImage<FuelTankData> && sizeof(FuelTankData) == 576);

ORDWRIGHT_CHECK_OFFSET(WeaponsRackData, carried_classes, 500);
ORDWRIGHT_CHECK_OFFSET(WeaponsRackData, NumWeapons, 504);
ORDWRIGHT_CHECK_OFFSET(WeaponsRackData, LoadLimit, 508);
ORDWRIGHT_CHECK_OFFSET(WeaponsRackData, LengthLimit, 512);
ORDWRIGHT_CHECK_OFFSET(WeaponsRackData, AttachmentPosition, 516);
ORDWRIGHT_CHECK_OFFSET(WeaponsRackData, AttachmentAngle, 588);
ORDWRIGHT_CHECK_OFFSET(WeaponsRackData, MaxFuelAmount, 660);
static_assert(kIsRecordImage<WeaponsRackData> && sizeof(WeaponsRackData) == 664);

#undef ORDWRIGHT_CHECK_OFFSET

static_assert(kRecordLengths[0] == sizeof(BombData) && kRecordLengths[1] == sizeof(MissileData) &&
              kRecordLengths[2] == sizeof(RocketPodData) && kRecordLengths[3] == sizeof(GunPodData) &&
              kRecordLengths[4] == sizeof(MiscStoreData) && kRecordLengths[5] == sizeof(FuelTankData) &&
              kRecordLengths[6] == sizeof(WeaponsRackData));

}  // namespace ordwright
