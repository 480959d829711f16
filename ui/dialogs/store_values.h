#pragma once

// The Misc. Store dialog's values and the two transfers between them and a Misc. Store
// record. One record type covers jammers, decoy dispensers and camera pods; the Store
// Type item decides which group of values is read from and written to the record.

#include <cstdint>
#include <string>

#include "ui/dialogs/shared_values.h"
#include "weapons/weapon_record.h"

namespace ordwright {

struct MiscStoreValues {
  WeaponDataValues weapon;
  std::int32_t storeTypeItem = 0;  // = StoreType; -1 when no item is selected

  // "ECM Data" (store types 0 and 1).
  float jammerStrength = 0.0f;

  // "Decoy Dispenser Data" (store type 2).
  std::int32_t numChaff = 0;
  std::int32_t numFlares = 0;
  Vec3 ejectPosition;
  Vec3 ejectVelocity;

  // Camera pod data (store types 3 to 6).
  Vec3 cameraPosition;
  float cameraYaw = 0.0f;  // "Camera Aim Angle", left to right: yaw, pitch, roll
  float cameraPitch = 0.0f;
  float cameraRoll = 0.0f;
  float cameraFov = 0.0f;
  std::string sightTexture;
  std::int32_t bypassTvFilter = 0;  // check boxes hold 0 or 1
  std::int32_t irImage = 0;
  // Seeker and display settings (store types 3 and 4 only).
  std::int32_t trackingGateItem = 0;
  std::int32_t gimbleAngleItem = 0;
  float seekerGimbleLimit = 0.0f;
  float seekerRange = 0.0f;  // stored exactly as typed, although the label says km
  std::string seekerNodeName;
  std::int32_t dualFov = 0;
  float searchFov = 0.0f;  // only with "Dual FOV"
  std::string searchTexture;

  AttachmentValues attachment;
  MissionDataValues mission;
};

// Which groups of the dialog count for a store type item.
[[nodiscard]] constexpr bool StoreItemUsesJammer(std::int32_t item) { return IsJammerStore(item); }
[[nodiscard]] constexpr bool StoreItemUsesDecoys(std::int32_t item) { return IsDecoyStore(item); }
[[nodiscard]] constexpr bool StoreItemUsesCamera(std::int32_t item) { return IsCameraStore(item); }
[[nodiscard]] constexpr bool StoreItemUsesSeeker(std::int32_t item) { return HasSeekerStore(item); }

// Defaults of a new Misc. Store dialog (New Weapon): a Noise Jammer, everything else 0
// or empty.
[[nodiscard]] MiscStoreValues NewMiscStoreValues();

// Transfer into the dialog: only the group of the record's `StoreType` is filled; the
// other groups keep their defaults.
[[nodiscard]] MiscStoreValues LoadMiscStoreValues(const MiscStoreData &store);

// Transfer back into the record, ending with the store finalization. Writes only the
// group of the chosen store type; the fields of the other groups keep what `store`
// held. A camera store's `EODisplayFlags` is rebuilt from the check boxes and lists
// (bits without a box keep their value); other stores get 0. A store type item of
// -1 (no item selected) keeps the record's `StoreType` and writes no group.
void StoreMiscStoreValues(const MiscStoreValues &values, MiscStoreData &store);

}  // namespace ordwright
