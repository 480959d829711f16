#include "ui/dialogs/store_values.h"

#include "weapons/weapon_finalize.h"

namespace ordwright {

namespace {

using namespace eo_display_flags;

// "Tracking Gate Display": None, Crosshair, Four Corners, Double Lines.
std::int32_t TrackingGateItem(std::uint32_t flags) {
  if (flags & kCrosshair) return 1;
  if (flags & kFourCorners) return 2;
  if (flags & kDoubleLines) return 3;
  return 0;
}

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
  if (flags & kPointingCross) return 1;
  if (flags & kNoseIndexMarker) return 2;
  return 0;
}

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

MiscStoreValues NewMiscStoreValues() { return MiscStoreValues{}; }

MiscStoreValues LoadMiscStoreValues(const MiscStoreData &store) {
  const WeaponHeader &header = store.header;
  MiscStoreValues values;
  values.weapon = LoadWeaponData(header);
  values.mission = LoadMissionData(header);
  values.attachment = LoadAttachment(header);

  const std::int32_t item = store.StoreType;
  values.storeTypeItem = item;
  if (StoreItemUsesJammer(item)) {
    values.jammerStrength = store.JammerStrength;
  } else if (StoreItemUsesDecoys(item)) {
    values.numChaff = store.NumChaff;
    values.numFlares = store.NumFlare;
    values.ejectPosition = store.EjectPosition;
    values.ejectVelocity = store.EjectVelocity;
  } else if (StoreItemUsesCamera(item)) {
    const std::uint32_t flags = store.EODisplayFlags;
    values.cameraFov = store.CameraFOV;
    values.cameraPosition = store.CameraPosition;
    values.cameraYaw = store.CameraYaw;
    values.cameraPitch = store.CameraPitch;
    values.cameraRoll = store.CameraRoll;
    values.sightTexture = TextOf(store.SightTexture);
    values.bypassTvFilter = (flags & kBypassTvFilter) != 0 ? 1 : 0;
    values.irImage = (flags & kIrImage) != 0 ? 1 : 0;
    if (StoreItemUsesSeeker(item)) {
      values.trackingGateItem = TrackingGateItem(flags);
      values.gimbleAngleItem = GimbleAngleItem(flags);
      values.seekerRange = store.SeekerRange;
      values.seekerGimbleLimit = store.SeekerGimbleLimit;
      values.seekerNodeName = TextOf(store.SeekerNodeName);
      if (flags & kDualFov) {
        values.dualFov = 1;
        values.searchFov = store.SearchFOV;
        values.searchTexture = TextOf(store.SearchTexture);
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
  header.weapon_flags = 0;
  header.drag_area = 1.0f;
  header.effective_drag_area = 1.0f;

  const std::int32_t item = values.storeTypeItem;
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
  const std::uint32_t keptBits = store.EODisplayFlags & ~kShownBits;
  store.EODisplayFlags = 0;
  if (StoreItemUsesJammer(item)) {
    store.JammerStrength = values.jammerStrength;
  } else if (StoreItemUsesDecoys(item)) {
    store.NumChaff = LowBits16(values.numChaff);
    store.NumFlare = LowBits16(values.numFlares);
    store.EjectPosition = values.ejectPosition;
    store.EjectVelocity = values.ejectVelocity;
  } else if (StoreItemUsesCamera(item)) {
    store.CameraFOV = values.cameraFov;
    store.CameraPosition = values.cameraPosition;
    store.CameraYaw = values.cameraYaw;
    store.CameraPitch = values.cameraPitch;
    store.CameraRoll = values.cameraRoll;
    SetText(store.SightTexture, values.sightTexture);
    std::uint32_t flags = keptBits;
    if (values.bypassTvFilter != 0) flags |= kBypassTvFilter;
    if (values.irImage != 0) flags |= kIrImage;
    // Only stores with a seeker have one; the others keep no seeker values.
    store.SeekerRange = 0.0f;
    store.SeekerGimbleLimit = 0.0f;
    if (StoreItemUsesSeeker(item)) {
      flags |= TrackingGateBits(values.trackingGateItem) | GimbleAngleBits(values.gimbleAngleItem);
      store.SeekerRange = values.seekerRange;
      store.SeekerGimbleLimit = values.seekerGimbleLimit;
      SetText(store.SeekerNodeName, values.seekerNodeName);
      if (values.dualFov != 0) {
        flags |= kDualFov;
        store.SearchFOV = values.searchFov;
        SetText(store.SearchTexture, values.searchTexture);
      }
    }
    store.EODisplayFlags = flags;
  }
  FinalizeMiscStore(store);
}

}  // namespace ordwright
