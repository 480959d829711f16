#include "ui/dialogs/store_values.h"

#include <gtest/gtest.h>

#include <cstring>

#include "weapons/weapon_finalize.h"

namespace ordwright {
namespace {

using namespace eo_display_flags;

// A finalized store of `storeType` as a weapon data file gives it: only the values of
// its own group are set.
MiscStoreData SampleStore(std::int32_t storeType) {
  MiscStoreData store{};
  store.handle_slot_764 = -1;
  SetText(store.header.TypeName, "POD-1");
  SetText(store.header.FullName, "Sample pod");
  SetText(store.header.NationName, "Sweden");
  SetText(store.header.ModelName, "pod1");
  store.header.StartYear = 1980;
  store.header.EndYear = 2000;
  store.header.Availability = 1;
  store.header.BaseQuantity = 4;
  store.header.AttachmentType = 0x1 | 0x40;
  store.header.Mass = 250.0f;
  store.header.Diameter = 0.3f;
  store.header.Length = 3.5f;
  store.header.drag_area = 1.0f;
  store.header.effective_drag_area = 1.0f;
  store.StoreType = storeType;
  if (IsJammerStore(storeType)) {
    store.JammerStrength = 0.75f;
  } else if (IsDecoyStore(storeType)) {
    store.NumChaff = 60;
    store.NumFlare = 30;
    store.EjectPosition = {0.1f, -0.2f, 0.3f};
    store.EjectVelocity = {0.0f, -5.0f, 0.0f};
  } else if (IsCameraStore(storeType)) {
    store.CameraPosition = {0.0f, -0.1f, 1.2f};
    store.CameraYaw = 0.5f;
    store.CameraPitch = -0.25f;
    store.CameraRoll = 0.125f;
    store.CameraFOV = 20.0f;
    SetText(store.SightTexture, "sight_tv");
    store.EODisplayFlags = kBypassTvFilter | kIrImage;
    if (HasSeekerStore(storeType)) {
      store.EODisplayFlags |= kFourCorners | kNoseIndexMarker | kDualFov;
      store.SeekerRange = 12.0f;
      store.SeekerGimbleLimit = 40.0f;
      SetText(store.SeekerNodeName, "seeker");
      store.SearchFOV = 45.0f;
      SetText(store.SearchTexture, "search_wide");
    }
  }
  FinalizeMiscStore(store);
  return store;
}

bool SameBytes(const MiscStoreData &a, const MiscStoreData &b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(MiscStoreValues, UntouchedValuesWriteBackTheSameRecordForEveryStoreType) {
  for (std::int32_t storeType = 0; storeType <= 6; ++storeType) {
    SCOPED_TRACE(kStoreTypeTexts[static_cast<std::size_t>(storeType)]);
    const MiscStoreData original = SampleStore(storeType);
    MiscStoreData written = original;
    StoreMiscStoreValues(LoadMiscStoreValues(original), written);
    EXPECT_TRUE(SameBytes(written, original));
  }
}

TEST(MiscStoreValues, OnlyTheGroupOfTheStoreTypeIsShown) {
  // A record that holds values in every group, as a store whose type was changed does.
  MiscStoreData everything = SampleStore(3);
  everything.JammerStrength = 0.5f;
  everything.NumChaff = 10;
  everything.EjectVelocity = {1.0f, 2.0f, 3.0f};

  struct Case {
    std::int32_t storeType;
    bool jammer, decoys, camera, seeker;
  };
  const Case cases[] = {{0, true, false, false, false}, {1, true, false, false, false},
                        {2, false, true, false, false}, {3, false, false, true, true},
                        {4, false, false, true, true},  {5, false, false, true, false},
                        {6, false, false, true, false}, {9, false, false, false, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.storeType);
    everything.StoreType = c.storeType;
    const MiscStoreValues values = LoadMiscStoreValues(everything);
    EXPECT_EQ(values.storeTypeItem, c.storeType);
    EXPECT_EQ(values.weapon.typeName, "POD-1");
    EXPECT_EQ(values.jammerStrength, c.jammer ? 0.5f : 0.0f);
    EXPECT_EQ(values.numChaff, c.decoys ? 10 : 0);
    EXPECT_EQ(values.ejectVelocity.z, c.decoys ? 3.0f : 0.0f);
    EXPECT_EQ(values.cameraFov, c.camera ? 20.0f : 0.0f);
    EXPECT_EQ(values.cameraYaw, c.camera ? 0.5f : 0.0f);
    EXPECT_EQ(values.sightTexture, c.camera ? "sight_tv" : "");
    EXPECT_EQ(values.bypassTvFilter, c.camera ? 1 : 0);
    EXPECT_EQ(values.irImage, c.camera ? 1 : 0);
    EXPECT_EQ(values.trackingGateItem, c.seeker ? 2 : 0);
    EXPECT_EQ(values.gimbleAngleItem, c.seeker ? 2 : 0);
    EXPECT_EQ(values.seekerRange, c.seeker ? 12.0f : 0.0f);
    EXPECT_EQ(values.seekerGimbleLimit, c.seeker ? 40.0f : 0.0f);
    EXPECT_EQ(values.seekerNodeName, c.seeker ? "seeker" : "");
    EXPECT_EQ(values.dualFov, c.seeker ? 1 : 0);
    EXPECT_EQ(values.searchFov, c.seeker ? 45.0f : 0.0f);
    EXPECT_EQ(values.searchTexture, c.seeker ? "search_wide" : "");
  }
}

TEST(MiscStoreValues, DisplayListsShowTheFirstBitThatIsSet) {
  struct Case {
    std::uint32_t flags;
    std::int32_t gate, gimbal;
  };
  const Case cases[] = {{0, 0, 0},
                        {kCrosshair | kDoubleLines, 1, 0},
                        {kFourCorners | kDoubleLines, 2, 0},
                        {kDoubleLines, 3, 0},
                        {kPointingCross | kNoseIndexMarker, 0, 1},
                        {kNoseIndexMarker | kCameraStore, 0, 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.flags);
    MiscStoreData store = SampleStore(4);
    store.EODisplayFlags = c.flags;
    const MiscStoreValues values = LoadMiscStoreValues(store);
    EXPECT_EQ(values.trackingGateItem, c.gate);
    EXPECT_EQ(values.gimbleAngleItem, c.gimbal);
    EXPECT_EQ(values.dualFov, 0);
    EXPECT_EQ(values.searchFov, 0.0f);  // no Dual FOV bit: the search values stay hidden
  }
}

TEST(MiscStoreValues, SeekerRangeIsStoredAsTyped) {
  MiscStoreData store = SampleStore(3);
  MiscStoreValues values = LoadMiscStoreValues(store);
  values.seekerRange = 12.0f;
  StoreMiscStoreValues(values, store);
  EXPECT_EQ(store.SeekerRange, 12.0f);
  EXPECT_EQ(LoadMiscStoreValues(store).seekerRange, 12.0f);
}

TEST(MiscStoreValues, StoresWithoutSeekerKeepNoSeekerOrSearchValues) {
  for (const std::int32_t storeType : {5, 6}) {
    SCOPED_TRACE(storeType);
    MiscStoreData store = SampleStore(4);
    MiscStoreValues values = LoadMiscStoreValues(store);  // seeker and Dual FOV values of a Data Link
    values.storeTypeItem = storeType;
    values.searchFov = 90.0f;
    values.searchTexture = "other";
    values.cameraFov = 30.0f;
    StoreMiscStoreValues(values, store);
    EXPECT_EQ(store.StoreType, storeType);
    EXPECT_EQ(store.SeekerRange, 0.0f);
    EXPECT_EQ(store.SeekerGimbleLimit, 0.0f);
    EXPECT_EQ(store.EODisplayFlags, kBypassTvFilter | kIrImage);  // no gate, gimbal or Dual FOV bits
    EXPECT_EQ(store.SearchFOV, 45.0f);                            // left as the record held it
    EXPECT_EQ(TextOf(store.SearchTexture), "search_wide");
    EXPECT_EQ(store.CameraFOV, 30.0f);
    EXPECT_EQ(store.header.weapon_class,
              storeType == 5 ? weapon_class::kNavigationStore : weapon_class::kReconCameraStore);
  }
}

TEST(MiscStoreValues, ChangingTheTypeWritesOnlyTheNewGroup) {
  MiscStoreData store = SampleStore(2);
  MiscStoreValues values = LoadMiscStoreValues(store);
  values.storeTypeItem = 0;  // Decoy Dispenser to Noise Jammer
  values.jammerStrength = 0.9f;
  values.numChaff = 5;
  StoreMiscStoreValues(values, store);
  EXPECT_EQ(store.StoreType, 0);
  EXPECT_EQ(store.JammerStrength, 0.9f);
  EXPECT_EQ(store.NumChaff, 60);
  EXPECT_EQ(store.NumFlare, 30);
  EXPECT_EQ(store.EODisplayFlags, 0u);
  EXPECT_EQ(store.header.weapon_class, weapon_class::kCountermeasureStore);
}

TEST(MiscStoreValues, DecoyCountsKeepTheirLowSixteenBits) {
  MiscStoreData store = SampleStore(2);
  MiscStoreValues values = LoadMiscStoreValues(store);
  values.numChaff = 70000;
  values.numFlares = -3;
  StoreMiscStoreValues(values, store);
  EXPECT_EQ(store.NumChaff, 70000 - 65536);
  EXPECT_EQ(store.NumFlare, -3);
}

TEST(MiscStoreValues, DisplayItemsAndChecksBecomeBits) {
  struct Case {
    std::int32_t gate, gimbal, bypass, ir, dual;
    std::uint32_t flags;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0},
      {1, 1, 0, 0, 0, kCrosshair | kPointingCross},
      {3, 2, 1, 1, 1, kDoubleLines | kNoseIndexMarker | kBypassTvFilter | kIrImage | kDualFov},
      {-1, -1, 0, 1, 0, kIrImage}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.flags);
    MiscStoreData store = SampleStore(3);
    MiscStoreValues values = LoadMiscStoreValues(store);
    values.trackingGateItem = c.gate;
    values.gimbleAngleItem = c.gimbal;
    values.bypassTvFilter = c.bypass;
    values.irImage = c.ir;
    values.dualFov = c.dual;
    StoreMiscStoreValues(values, store);
    EXPECT_EQ(store.EODisplayFlags, c.flags);
  }
}

TEST(MiscStoreValues, TypedStoreTypeThatNamesNoItemKeepsTheStoredType) {
  const MiscStoreData original = SampleStore(2);
  MiscStoreData store = original;
  MiscStoreValues values = LoadMiscStoreValues(store);
  values.storeTypeItem = -1;
  values.numChaff = 1;
  values.weapon.mass = 300.0f;
  StoreMiscStoreValues(values, store);
  EXPECT_EQ(store.StoreType, 2);
  EXPECT_EQ(store.NumChaff, 60);
  EXPECT_EQ(store.header.Mass, 300.0f);
  EXPECT_EQ(store.header.weapon_class, weapon_class::kCountermeasureStore);
}

TEST(MiscStoreValues, NewStoreIsANoiseJammer) {
  auto record = WeaponRecord::Create(WeaponDataType::kMiscStore);
  MiscStoreData &store = record->As<MiscStoreData>();
  MiscStoreValues values = NewMiscStoreValues();
  values.weapon.typeName = "ALQ-X";
  StoreMiscStoreValues(values, store);
  EXPECT_EQ(store.StoreType, 0);
  EXPECT_EQ(store.header.WeaponDataType, ToCode(WeaponDataType::kMiscStore));
  EXPECT_EQ(store.header.weapon_class, weapon_class::kCountermeasureStore);
  EXPECT_EQ(store.handle_slot_764, -1);
}

}  // namespace
}  // namespace ordwright
