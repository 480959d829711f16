/*
 * Copies a Misc. Store record into the dialog's values and back, using StoreType to choose which
 * group is transferred: jammer, decoy dispenser or camera. Seeker and Dual FOV values are moved
 * only for seeker stores. The helpers here translate EODisplayFlags bits to combo indexes and
 * back. Storing writes the shared groups, resets the weapon flags and drag areas, then writes only
 * the chosen group and ends with FinalizeMiscStore on every path.
 */
#include "ui/dialogs/store_values.h"

#include "weapons/weapon_finalize.h"

namespace ordwright {

namespace {

using namespace eo_display_flags;

// "Tracking Gate Display": None, Crosshair, Four Corners, Double Lines.
std::int32_t TrackingGateItem(std::uint32_t flags) {
  // The order sets priority: with several gate bits set, Crosshair wins, then Four Corners.
  // Example: Four Corners plus Double Lines give item 2.
  if (flags & kCrosshair) return 1;
  if (flags & kFourCorners) return 2;
  if (flags & kDoubleLines) return 3;
  return 0;
}

// Any item other than 1 to 3, including -1 for no selection, gives no bits, which is None.
std::uint32_t TrackingGateBits(std::int32_t item) {
  switch (item) {
    case 1:
      return kCrosshair;
    case 2:
      return kFourCorners;
    case 3:
      return kDoubleLines;
    default:
      return 0;
  }
}

// "Gimble Angle Display": None, Pointing Cross, Nose Index Marker.
std::int32_t GimbleAngleItem(std::uint32_t flags) {
  // Pointing Cross wins over Nose Index Marker when both bits are set.
  if (flags & kPointingCross) return 1;
  if (flags & kNoseIndexMarker) return 2;
  return 0;
}

// Any item other than 1 or 2 gives no bits.
std::uint32_t GimbleAngleBits(std::int32_t item) {
  switch (item) {
    case 1:
      return kPointingCross;
    case 2:
      return kNoseIndexMarker;
    default:
      return 0;
  }
}

}  // namespace

// Value-initialization leaves store_type_item at 0 and every other field at 0 or empty.
MiscStoreValues NewMiscStoreValues() { return MiscStoreValues{}; }

MiscStoreValues LoadMiscStoreValues(const MiscStoreData &store) {
  const WeaponHeader &header = store.header;
  MiscStoreValues values;
  values.weapon = LoadWeaponData(header);
  values.mission = LoadMissionData(header);
  values.attachment = LoadAttachment(header);

  const std::int32_t item = store.StoreType;
  values.store_type_item = item;
  // The branches are exclusive and tested in this order, so a type that more than one predicate
  // accepts loads only the first matching group.
  if (StoreItemUsesJammer(item)) {
    values.jammer_strength = store.JammerStrength;
  } else if (StoreItemUsesDecoys(item)) {
    values.num_chaff = store.NumChaff;
    values.num_flares = store.NumFlare;
    values.eject_position = store.EjectPosition;
    values.eject_velocity = store.EjectVelocity;
  } else if (StoreItemUsesCamera(item)) {
    const std::uint32_t flags = store.EODisplayFlags;
    values.camera_fov = store.CameraFOV;
    values.camera_position = store.CameraPosition;
    values.camera_yaw = store.CameraYaw;
    values.camera_pitch = store.CameraPitch;
    values.camera_roll = store.CameraRoll;
    values.sight_texture = TextOf(store.SightTexture);
    values.bypass_tv_filter = (flags & kBypassTvFilter) != 0 ? 1 : 0;
    values.ir_image = (flags & kIrImage) != 0 ? 1 : 0;
    // The seeker test sits inside the camera branch, so a type that is not a camera type loads no
    // seeker values.
    if (StoreItemUsesSeeker(item)) {
      values.tracking_gate_item = TrackingGateItem(flags);
      values.gimble_angle_item = GimbleAngleItem(flags);
      values.seeker_range = store.SeekerRange;
      values.seeker_gimble_limit = store.SeekerGimbleLimit;
      values.seeker_node_name = TextOf(store.SeekerNodeName);
      // Search FOV and texture are read only when the record's Dual FOV bit is set; otherwise they
      // stay 0 and empty.
      if (flags & kDualFov) {
        values.dual_fov = 1;
        values.search_fov = store.SearchFOV;
        values.search_texture = TextOf(store.SearchTexture);
      }
    }
  }
  return values;
}

void StoreMiscStoreValues(const MiscStoreValues &values, MiscStoreData &store) {
  WeaponHeader &header = store.header;
  StoreWeaponData(values.weapon, header);
  StoreMissionData(values.mission, header);
  StoreAttachment(values.attachment, header);
  // Every store gets cleared weapon flags and drag areas of 1.0, whatever the record held.
  header.weapon_flags = 0;
  header.drag_area = 1.0f;
  header.effective_drag_area = 1.0f;

  const std::int32_t item = values.store_type_item;
  // No store type selected: the record keeps the type it had, rather than one the file
  // cannot hold, which would drop the store's values on the next save.
  if (item < 0) {
    FinalizeMiscStore(store);
    return;
  }
  store.StoreType = item;
  // Bits the dialog has no box for (the camera store mark among them) stay as they were.
  constexpr std::uint32_t kShownBits = kCrosshair | kFourCorners | kDoubleLines | kPointingCross |
                                       kNoseIndexMarker | kIrImage | kBypassTvFilter | kDualFov;
  const std::uint32_t kept_bits = store.EODisplayFlags & ~kShownBits;
  // Zeroed here so jammer and decoy stores end with 0; only the camera branch writes flags back.
  store.EODisplayFlags = 0;
  if (StoreItemUsesJammer(item)) {
    store.JammerStrength = values.jammer_strength;
  } else if (StoreItemUsesDecoys(item)) {
    store.NumChaff = LowBits16(values.num_chaff);
    store.NumFlare = LowBits16(values.num_flares);
    store.EjectPosition = values.eject_position;
    store.EjectVelocity = values.eject_velocity;
  } else if (StoreItemUsesCamera(item)) {
    store.CameraFOV = values.camera_fov;
    store.CameraPosition = values.camera_position;
    store.CameraYaw = values.camera_yaw;
    store.CameraPitch = values.camera_pitch;
    store.CameraRoll = values.camera_roll;
    SetText(store.SightTexture, values.sight_texture);
    // Starting from kept_bits keeps unshown bits. Example: a kept unshown bit with IR Image
    // checked gives that bit plus kIrImage.
    std::uint32_t flags = kept_bits;
    if (values.bypass_tv_filter != 0) flags |= kBypassTvFilter;
    if (values.ir_image != 0) flags |= kIrImage;
    // Only stores with a seeker have one; the others keep no seeker values.
    store.SeekerRange = 0.0f;
    store.SeekerGimbleLimit = 0.0f;
    if (StoreItemUsesSeeker(item)) {
      flags |= TrackingGateBits(values.tracking_gate_item) | GimbleAngleBits(values.gimble_angle_item);
      store.SeekerRange = values.seeker_range;
      store.SeekerGimbleLimit = values.seeker_gimble_limit;
      SetText(store.SeekerNodeName, values.seeker_node_name);
      // Without Dual FOV the bit stays clear, and SearchFOV and SearchTexture are not written, so
      // they keep what the record had.
      if (values.dual_fov != 0) {
        flags |= kDualFov;
        store.SearchFOV = values.search_fov;
        SetText(store.SearchTexture, values.search_texture);
      }
    }
    store.EODisplayFlags = flags;
  }
  // Finalization runs here and on the early return, so every stored record is finalized.
  FinalizeMiscStore(store);
}

}  // namespace ordwright
