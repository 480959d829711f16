#pragma once

// Codes, bit tables and their texts for the weapon record. The codes are kept
// as plain integers in the record (a file may hold any number), so every
// table here also answers for codes it does not know: a text look-up outside
// the table gives an empty text.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace ordwright {

// The integer a code enumeration stands for, as stored in the record.
template <typename Enum>
  requires std::is_enum_v<Enum>
[[nodiscard]] constexpr std::underlying_type_t<Enum> ToCode(Enum value) {
  return static_cast<std::underlying_type_t<Enum>>(value);
}

// Returns texts[code], or an empty text when the code is outside the table.
template <std::size_t N>
[[nodiscard]] constexpr std::string_view TextForCode(const std::array<std::string_view, N> &texts,
                                                     std::int64_t code) {
  return code >= 0 && code < static_cast<std::int64_t>(N) ? texts[static_cast<std::size_t>(code)]
                                                          : std::string_view{};
}

// ---- Data type --------------------------------------------------------------

enum class WeaponDataType : std::int32_t {
  kBomb = 0,
  kMissile = 1,
  kRocketPod = 2,
  kGunPod = 3,
  kMiscStore = 4,
  kFuelTank = 5,
  kWeaponsRack = 6,
};

inline constexpr int kWeaponDataTypeCount = 7;

// Display names: the texts of the main window's "Data Type" column.
inline constexpr std::array<std::string_view, kWeaponDataTypeCount> kWeaponDataTypeNames = {
    "Bomb", "Missile", "Rocket Pod", "Gun Pod", "Misc. Store", "Fuel Tank", "Weapons Rack"};

// The data type of a stored code; std::nullopt outside 0 to 6 (such a code has no record).
[[nodiscard]] constexpr std::optional<WeaponDataType> ToWeaponDataType(std::int64_t code) {
  if (code < 0 || code >= kWeaponDataTypeCount) return std::nullopt;
  return static_cast<WeaponDataType>(code);
}

// ---- Guidance (Bomb and Missile share one value space) ----------------------

enum class GuidanceType : std::int16_t {
  kNone = 0,
  kWireGuided = 1,
  kRadioCommandGuided = 2,
  kSemiAutoCommandGuided = 3,
  kLaserGuided = 4,
  kTvHoming = 5,
  kIirHoming = 6,
  kInertialHoming = 7,
  kGpsHoming = 8,
  kAntiRadiation = 9,
  kHeatSeeking = 10,
  kBeamRider = 11,
  kSemiActiveRadarHoming = 12,
  kActiveRadarHoming = 13,
};

inline constexpr std::array<std::string_view, 14> kGuidanceTypeTexts = {
    "None",           "Wire Guided",     "Radio Command Guided", "Semi-Auto Command Guided",
    "Laser Guided",   "TV Homing",       "IIR Homing",           "Inertial Homing",
    "GPS Homing",     "Anti-Radiation",  "Heat Seeking",         "Beam Rider",
    "Semi-Active Radar Homing", "Active Radar Homing"};

// The only guidance codes a Bomb uses, in the order its edit dialog offers them.
inline constexpr std::array<GuidanceType, 5> kBombGuidanceTypes = {
    GuidanceType::kNone, GuidanceType::kLaserGuided, GuidanceType::kTvHoming, GuidanceType::kIirHoming,
    GuidanceType::kGpsHoming};

// ---- Warhead (Bomb and Missile) ---------------------------------------------

enum class WarheadType : std::int32_t {
  kHighExplosives = 0,
  kArmorPiercing = 1,
  kHeat = 2,
  kIncendiary = 3,
  kNapalm = 4,
  kFuelAirExplosives = 5,
  kPenetrator = 6,
  kRunwayCratering = 7,
  kClusterAntiPersonnel = 8,
  kClusterAntiTank = 9,
  kClusterMixed = 10,
  kClusterIncendiary = 11,
  kClusterRunwayCratering = 12,
  kAreaWeaponDispenser = 13,
  kNuclearFission = 14,
  kNuclearFusion = 15,
};

inline constexpr std::array<std::string_view, 16> kWarheadTypeTexts = {
    "High Explosives",         "Armor Piercing",          "HEAT",
    "Incendiary",              "Napalm",                  "Fuel Air Explosives",
    "Penetrator",              "Runway Cratering",        "Cluster: Anti-Personnel",
    "Cluster: Anti-Tank",      "Cluster: Mixed AP/AT",    "Cluster: Incendiary",
    "Cluster: Runway Cratering", "Area Weapon Dispenser", "Nuclear Fission",
    "Nuclear Fusion"};

// Codes 8 to 13: only these use `ClusterBomblets` and `ClusterDispersion`.
[[nodiscard]] constexpr bool IsClusterWarhead(std::int64_t warhead_code) {
  return warhead_code >= ToCode(WarheadType::kClusterAntiPersonnel) &&
         warhead_code <= ToCode(WarheadType::kAreaWeaponDispenser);
}

// ---- Availability (`Availability`, `ExportAvailability`) --------------------

enum class Availability : std::int16_t { kVeryRare = 0, kRare = 1, kCommon = 2, kVeryCommon = 3 };

inline constexpr std::array<std::string_view, 4> kAvailabilityTexts = {"Very Rare", "Rare", "Common",
                                                                       "Very Common"};

// ---- Misc. Store type -------------------------------------------------------

enum class StoreType : std::int32_t {
  kNoiseJammer = 0,
  kDeceptiveJammer = 1,
  kDecoyDispenser = 2,
  kLaserDesignator = 3,
  kDataLink = 4,
  kNavigation = 5,
  kReconCamera = 6,
};

inline constexpr std::array<std::string_view, 7> kStoreTypeTexts = {
    "Noise Jammer", "Deceptive Jammer", "Decoy Dispenser", "Laser Designator",
    "Data Link",    "Navigation",       "Recon Camera"};

[[nodiscard]] constexpr bool IsJammerStore(std::int64_t store_code) { return store_code == 0 || store_code == 1; }
[[nodiscard]] constexpr bool IsDecoyStore(std::int64_t store_code) { return store_code == 2; }
// Camera stores: codes 3 to 6.
[[nodiscard]] constexpr bool IsCameraStore(std::int64_t store_code) { return store_code >= 3 && store_code <= 6; }
// Camera stores that also have a seeker: codes 3 and 4.
[[nodiscard]] constexpr bool HasSeekerStore(std::int64_t store_code) { return store_code == 3 || store_code == 4; }

// ---- Nation table (`AttachmentType` bits) -----------------------------------

struct NationEntry {
  std::string_view file_name;  // what the weapon data file holds
  std::string_view caption;    // the edit dialogs' check box
};

// Entry i stands for bit 1 << i.
inline constexpr std::array<NationEntry, 19> kNations = {{
    {"NATO", "NATO"},
    {"WP", "Warsaw Pact"},
    {"USAF", "USAF"},
    {"USN", "USN"},
    {"SOVIET", "Soviet Union"},
    {"UK", "UK"},
    {"SWEDEN", "Sweden"},
    {"ITALY", "Italy"},
    {"ISRAEL", "Israel"},
    {"FRANCE", "France"},
    {"CHINA", "China"},
    {"BRAZIL", "Brazil"},
    {"S_AFRICA", "South Africa"},
    {"TAIWAN", "Taiwan"},
    {"ARGENTINA", "Argentina"},
    {"W_GERMANY", "West Germany"},
    {"NORWAY", "Norway"},
    {"JAPAN", "Japan"},
    {"YUGOSLAVIA", "Yugoslavia"},
}};

[[nodiscard]] constexpr std::uint32_t NationBit(std::size_t index) { return std::uint32_t{1} << index; }

// ---- Weapon class (offset 348) ----------------------------------------------

// One bit per class; set by the type finalization. Values 0x800 and 0x400000
// are never assigned. For a Weapons Rack the field holds the rack code instead.
namespace weapon_class {
inline constexpr std::uint32_t kUnguidedBomb = 0x1;           // warhead < 13, guidance 0
inline constexpr std::uint32_t kLaserGuidedBomb = 0x2;        // warhead < 13, guidance 4
inline constexpr std::uint32_t kHomingBomb = 0x4;             // warhead < 13, guidance 5, 6 or 8
inline constexpr std::uint32_t kDispenserBomb = 0x8;          // warhead 13
inline constexpr std::uint32_t kNuclearBomb = 0x10;           // warhead 14 or higher
inline constexpr std::uint32_t kUnguidedMissile = 0x20;       // guidance 0 or outside 1 to 13
inline constexpr std::uint32_t kWireGuidedMissile = 0x40;     // guidance 1
inline constexpr std::uint32_t kCommandGuidedMissile = 0x80;  // guidance 2 or 3
inline constexpr std::uint32_t kLaserGuidedMissile = 0x100;   // guidance 4
inline constexpr std::uint32_t kHomingGroundMissile = 0x200;  // guidance 5 to 8
inline constexpr std::uint32_t kAntiRadiationMissile = 0x400; // guidance 9
inline constexpr std::uint32_t kHeatSeekingMissile = 0x1000;  // guidance 10
inline constexpr std::uint32_t kBeamRadarMissile = 0x2000;    // guidance 11 or 12
inline constexpr std::uint32_t kActiveRadarMissile = 0x4000;  // guidance 13
inline constexpr std::uint32_t kRocketPod = 0x8000;
inline constexpr std::uint32_t kGunPod = 0x10000;
inline constexpr std::uint32_t kCountermeasureStore = 0x20000;  // store 0, 1 or 2
inline constexpr std::uint32_t kLaserDesignatorStore = 0x40000; // store 3
inline constexpr std::uint32_t kDataLinkStore = 0x80000;        // store 4
inline constexpr std::uint32_t kNavigationStore = 0x100000;     // store 5
inline constexpr std::uint32_t kReconCameraStore = 0x200000;    // store 6
inline constexpr std::uint32_t kFuelTank = 0x800000;
}  // namespace weapon_class

// ---- Weapons Rack type (held in the weapon class field) ---------------------

struct RackTypeEntry {
  std::uint32_t code;               // 1 << (24 + table index)
  std::string_view short_name;      // written to the file
  std::string_view long_name;       // also accepted when reading; empty when there is none
  std::string_view dialog_text;     // the edit dialog's list entry
  std::uint32_t carried_classes;    // weapon class bits the rack carries
};

inline constexpr std::array<RackTypeEntry, 8> kRackTypes = {{
    {0x01000000u, "2BR", "TWIN_BOMB", "2BR (BOMB,LGB)", 0x3},
    {0x02000000u, "2IR", "TWIN_IRM", "2IR (IRM)", 0x1000},
    {0x04000000u, "2AR", "TWIN_AHM", "2AR (ARM)", 0x4000},
    {0x08000000u, "TER", "TRIPLE_BOMB", "TER (BOMB,LGB)", 0x3},
    {0x10000000u, "TLR", "TRIPLE_EOGR", "TLR (EOGR)", 0x200},
    {0x20000000u, "MER", "MULTIPLE_BOMB", "MER (BOMB,LGB)", 0x3},
    {0x40000000u, "BFT", "", "BFT (BOMB+Fuel)", 0x1},
    {0x80000000u, "ATR", "", "ATR (WGR,LGR)", 0x140},
}};

// The only rack whose edit dialog offers `MaxFuelAmount`.
inline constexpr std::uint32_t kFuelRackCode = 0x40000000u;

// The table entry of a rack code, or nullptr for a code outside the table.
[[nodiscard]] constexpr const RackTypeEntry *FindRackType(std::uint32_t code) {
  for (const RackTypeEntry &entry : kRackTypes) {
    if (entry.code == code) return &entry;
  }
  return nullptr;
}

// ---- Weapon flags (offset 352) ----------------------------------------------

namespace weapon_flags {
// Role bits, set by the type finalization only.
inline constexpr std::uint32_t kRoleAirToAir = 0x1;     // Missile 10 to 13 or unguided, Gun Pod
inline constexpr std::uint32_t kRoleAirToGround = 0x2;  // Bomb, pods, Missile 1 to 9 or unguided
inline constexpr std::uint32_t kRoleBomb = 0x10;        // Bomb
// Bits that come from boolean keys of the file and check boxes of the dialogs.
inline constexpr std::uint32_t kRailLaunched = 0x20;
inline constexpr std::uint32_t kRocketPod = 0x40;
inline constexpr std::uint32_t kShowRockets = 0x80;
inline constexpr std::uint32_t kHasGrowl = 0x200;
inline constexpr std::uint32_t kStreamlined = 0x20000;
inline constexpr std::uint32_t kRetarded = 0x40000;
inline constexpr std::uint32_t kFinStabilized = 0x80000;
inline constexpr std::uint32_t kSpinStabilized = 0x100000;
}  // namespace weapon_flags

struct FlagKeyEntry {
  std::uint32_t bit;
  std::string_view key;      // boolean key of the weapon data file
  std::string_view caption;  // the edit dialogs' check box
};

inline constexpr std::array<FlagKeyEntry, 8> kWeaponFlagKeys = {{
    {weapon_flags::kRailLaunched, "RailLaunched", "Use Missile Rail"},
    {weapon_flags::kRocketPod, "RocketPod", "Rocket Pod"},
    {weapon_flags::kShowRockets, "ShowRockets", "Show Rockets in Pod"},
    {weapon_flags::kHasGrowl, "HasGrowl", "Seeker Growl"},
    {weapon_flags::kStreamlined, "Streamlined", "Streamlined"},
    {weapon_flags::kRetarded, "Retarded", "Retarded"},
    {weapon_flags::kFinStabilized, "FinStabilized", "Stabilizing Fins"},
    {weapon_flags::kSpinStabilized, "SpinStabilized", "Spin Stabilized"},
}};

// ---- `CapabilityFlags` (Missile; written in hexadecimal) --------------------

namespace capability_flags {
inline constexpr std::uint32_t kTerminalGuidance = 0x1;
inline constexpr std::uint32_t kMidCourseCorrection = 0x2;
inline constexpr std::uint32_t kTargetMemory = 0x4;
inline constexpr std::uint32_t kHomeOnJam = 0x8;
inline constexpr std::uint32_t kOpticalBackup = 0x10;
inline constexpr std::uint32_t kIffInterrogator = 0x20;
inline constexpr std::uint32_t kSeekerUncage = 0x40;
inline constexpr std::uint32_t kSeekerSlave = 0x80;
// Target aspect (Heat Seeking only).
inline constexpr std::uint32_t kRear60Aspect = 0x100;
inline constexpr std::uint32_t kRear180Aspect = 0x200;
inline constexpr std::uint32_t kAllAspect = 0x400;
// Frequency coverage (Anti-Radiation only).
inline constexpr std::uint32_t kLowFrequency = 0x1000;
inline constexpr std::uint32_t kMidFrequency = 0x2000;
inline constexpr std::uint32_t kHighFrequency = 0x4000;
inline constexpr std::uint32_t kVeryHighFrequency = 0x8000;
inline constexpr std::uint32_t kMicrowaveFrequency = 0x10000;
inline constexpr std::uint32_t kSeaSkimming = 0x100000;
inline constexpr std::uint32_t kTerminalPopUp = 0x200000;
// The missile has a sustainer stage; only then do the `Sustainer...` keys count when read.
inline constexpr std::uint32_t kSustainer = 0x10000000;
}  // namespace capability_flags

struct FlagCaptionEntry {
  std::uint32_t bit;
  std::string_view caption;
};

inline constexpr std::array<FlagCaptionEntry, 19> kCapabilityFlagCaptions = {{
    {capability_flags::kTerminalGuidance, "Terminal Guidance"},
    {capability_flags::kMidCourseCorrection, "Mid-course Correction"},
    {capability_flags::kTargetMemory, "Target Memory"},
    {capability_flags::kHomeOnJam, "Home on Jam"},
    {capability_flags::kOpticalBackup, "Optical Backup"},
    {capability_flags::kIffInterrogator, "IFF Interrogator"},
    {capability_flags::kSeekerUncage, "Seeker Uncage"},
    {capability_flags::kSeekerSlave, "Seeker Slave"},
    {capability_flags::kRear60Aspect, "Rear 60 Aspect"},
    {capability_flags::kRear180Aspect, "Rear 180 Aspect"},
    {capability_flags::kAllAspect, "All Aspect"},
    {capability_flags::kLowFrequency, "Low Freq."},
    {capability_flags::kMidFrequency, "Mid Freq."},
    {capability_flags::kHighFrequency, "High Freq."},
    {capability_flags::kVeryHighFrequency, "Very High Freq."},
    {capability_flags::kMicrowaveFrequency, "Microwave Freq."},
    {capability_flags::kSeaSkimming, "Sea-skimming"},
    {capability_flags::kTerminalPopUp, "Terminal Pop-up"},
    {capability_flags::kSustainer, "Sustainer Motor"},
}};

// ---- `EODisplayFlags` (Bomb, Missile, camera stores) ------------------------

namespace eo_display_flags {
// Tracking gate: at most one of these.
inline constexpr std::uint32_t kCrosshair = 0x1;
inline constexpr std::uint32_t kFourCorners = 0x2;
inline constexpr std::uint32_t kDoubleLines = 0x4;
// Gimbal angle display: at most one of these.
inline constexpr std::uint32_t kPointingCross = 0x100;
inline constexpr std::uint32_t kNoseIndexMarker = 0x200;
// Set whenever `GuidanceType` is 6 (Bomb, Missile); a check box on camera stores.
inline constexpr std::uint32_t kIrImage = 0x10000;
inline constexpr std::uint32_t kBypassTvFilter = 0x20000;
// Search mode: the store has `SearchFOV` and `SearchTexture` (Misc. Store 3 and 4).
inline constexpr std::uint32_t kDualFov = 0x40000;
// Set on every camera store (codes 3 to 6) when the file is written.
inline constexpr std::uint32_t kCameraStore = 0x10000000;
}  // namespace eo_display_flags

inline constexpr std::array<FlagCaptionEntry, 8> kEoDisplayFlagCaptions = {{
    {eo_display_flags::kCrosshair, "Crosshair"},
    {eo_display_flags::kFourCorners, "Four Corners"},
    {eo_display_flags::kDoubleLines, "Double Lines"},
    {eo_display_flags::kPointingCross, "Pointing Cross"},
    {eo_display_flags::kNoseIndexMarker, "Nose Index Marker"},
    {eo_display_flags::kIrImage, "IR Image"},
    {eo_display_flags::kBypassTvFilter, "Bypass TV Filer (Color)"},
    {eo_display_flags::kDualFov, "Dual FOV"},
}};

}  // namespace ordwright
