/*
 * Tests LoadMiscStoreValues and StoreMiscStoreValues, which move a MiscStoreData record to and
 * from the MiscStoreValues that the store dialog edits. The store type picks one group of fields:
 * jammer, decoy, camera, or camera plus seeker. On load, the fields of other groups read as zero;
 * on store, those fields are left as the record held them. The EO display flag word is split into
 * list items and checks on load, and rebuilt from them on store. Storing also sets the store type
 * and the weapon class. SampleStore builds finalized records, and SameBytes compares them byte by
 * byte.
 */
#include "ui/dialogs/store_values.h"

#include <gtest/gtest.h>

#include <cstring>

#include "weapons/weapon_finalize.h"

namespace ordwright {
namespace {

using namespace eo_display_flags;

// A finalized store of `store_type` as a weapon data file gives it: only the values of
// its own group are set.
MiscStoreData SampleStore(std::int32_t store_type) {
  // Starting from a zeroed record leaves every field outside the type's group at zero.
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
  store.StoreType = store_type;
  // The type predicates pick which group gets sample values. Seeker fields are set only when the
  // camera store also has a seeker.
  if (IsJammerStore(store_type)) {
    store.JammerStrength = 0.75f;
  } else if (IsDecoyStore(store_type)) {
    store.NumChaff = 60;
    store.NumFlare = 30;
    store.EjectPosition = {0.1f, -0.2f, 0.3f};
    store.EjectVelocity = {0.0f, -5.0f, 0.0f};
  } else if (IsCameraStore(store_type)) {
    store.CameraPosition = {0.0f, -0.1f, 1.2f};
    store.CameraYaw = 0.5f;
    store.CameraPitch = -0.25f;
    store.CameraRoll = 0.125f;
    store.CameraFOV = 20.0f;
    SetText(store.SightTexture, "sight_tv");
    // BypassTvFilter and IrImage are check-box bits. The seeker branch adds one tracking gate bit,
    // one gimbal bit and Dual FOV.
    store.EODisplayFlags = kBypassTvFilter | kIrImage;
    if (HasSeekerStore(store_type)) {
      store.EODisplayFlags |= kFourCorners | kNoseIndexMarker | kDualFov;
      store.SeekerRange = 12.0f;
      store.SeekerGimbleLimit = 40.0f;
      SetText(store.SeekerNodeName, "seeker");
      store.SearchFOV = 45.0f;
      SetText(store.SearchTexture, "search_wide");
    }
  }
  // FinalizeMiscStore runs last, so the round-trip tests compare against a record in its finalized
  // form.
  FinalizeMiscStore(store);
  return store;
}

// memcmp over the whole struct compares every byte, padding included.
bool SameBytes(const MiscStoreData &a, const MiscStoreData &b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(MiscStoreValues, UntouchedValuesWriteBackTheSameRecordForEveryStoreType) {
  // Types 0 to 6 are every item of the store type list. For each one, loading and storing
  // unchanged values must rewrite the record byte for byte.
  for (std::int32_t store_type = 0; store_type <= 6; ++store_type) {
    SCOPED_TRACE(kStoreTypeTexts[static_cast<std::size_t>(store_type)]);
    const MiscStoreData original = SampleStore(store_type);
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
    std::int32_t store_type;
    bool jammer, decoys, camera, seeker;
  };
  // Type 9 lies past the list, so no group is shown for it.
  const Case cases[] = {{0, true, false, false, false}, {1, true, false, false, false},
                        {2, false, true, false, false}, {3, false, false, true, true},
                        {4, false, false, true, true},  {5, false, false, true, false},
                        {6, false, false, true, false}, {9, false, false, false, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.store_type);
    everything.StoreType = c.store_type;
    const MiscStoreValues values = LoadMiscStoreValues(everything);
    EXPECT_EQ(values.store_type_item, c.store_type);
    EXPECT_EQ(values.weapon.typeName, "POD-1");
    EXPECT_EQ(values.jammer_strength, c.jammer ? 0.5f : 0.0f);
    EXPECT_EQ(values.num_chaff, c.decoys ? 10 : 0);
    EXPECT_EQ(values.eject_velocity.z, c.decoys ? 3.0f : 0.0f);
    EXPECT_EQ(values.camera_fov, c.camera ? 20.0f : 0.0f);
    EXPECT_EQ(values.camera_yaw, c.camera ? 0.5f : 0.0f);
    EXPECT_EQ(values.sight_texture, c.camera ? "sight_tv" : "");
    EXPECT_EQ(values.bypass_tv_filter, c.camera ? 1 : 0);
    EXPECT_EQ(values.ir_image, c.camera ? 1 : 0);
    // Gate item 2 and gimbal item 2 come from the kFourCorners and kNoseIndexMarker bits that
    // SampleStore sets.
    EXPECT_EQ(values.tracking_gate_item, c.seeker ? 2 : 0);
    EXPECT_EQ(values.gimble_angle_item, c.seeker ? 2 : 0);
    EXPECT_EQ(values.seeker_range, c.seeker ? 12.0f : 0.0f);
    EXPECT_EQ(values.seeker_gimble_limit, c.seeker ? 40.0f : 0.0f);
    EXPECT_EQ(values.seeker_node_name, c.seeker ? "seeker" : "");
    EXPECT_EQ(values.dual_fov, c.seeker ? 1 : 0);
    EXPECT_EQ(values.search_fov, c.seeker ? 45.0f : 0.0f);
    EXPECT_EQ(values.search_texture, c.seeker ? "search_wide" : "");
  }
}

TEST(MiscStoreValues, DisplayListsShowTheFirstBitThatIsSet) {
  struct Case {
    std::uint32_t flags;
    std::int32_t gate, gimbal;
  };
  // kCrosshair with kDoubleLines shows item 1, not 3. kCameraStore alongside kNoseIndexMarker does
  // not change the gimbal item.
  const Case cases[] = {{0, 0, 0},
                        {kCrosshair | kDoubleLines, 1, 0},
                        {kFourCorners | kDoubleLines, 2, 0},
                        {kDoubleLines, 3, 0},
                        {kPointingCross | kNoseIndexMarker, 0, 1},
                        {kNoseIndexMarker | kCameraStore, 0, 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.flags);
    MiscStoreData store = SampleStore(4);
    // Replacing the flags drops the kDualFov bit that SampleStore set.
    store.EODisplayFlags = c.flags;
    const MiscStoreValues values = LoadMiscStoreValues(store);
    EXPECT_EQ(values.tracking_gate_item, c.gate);
    EXPECT_EQ(values.gimble_angle_item, c.gimbal);
    EXPECT_EQ(values.dual_fov, 0);
    EXPECT_EQ(values.search_fov, 0.0f);  // no Dual FOV bit: the search values stay hidden
  }
}

TEST(MiscStoreValues, SeekerRangeIsStoredAsTyped) {
  MiscStoreData store = SampleStore(3);
  MiscStoreValues values = LoadMiscStoreValues(store);
  // The 12 typed in the dialog must be stored and loaded back as 12, with no unit conversion.
  values.seeker_range = 12.0f;
  StoreMiscStoreValues(values, store);
  EXPECT_EQ(store.SeekerRange, 12.0f);
  EXPECT_EQ(LoadMiscStoreValues(store).seeker_range, 12.0f);
}

TEST(MiscStoreValues, StoresWithoutSeekerKeepNoSeekerOrSearchValues) {
  for (const std::int32_t store_type : {5, 6}) {
    SCOPED_TRACE(store_type);
    MiscStoreData store = SampleStore(4);
    MiscStoreValues values = LoadMiscStoreValues(store);  // seeker and Dual FOV values of a Data Link
    // Switching to Navigation (5) or Recon Camera (6) keeps the camera group but drops the seeker
    // group.
    values.store_type_item = store_type;
    values.search_fov = 90.0f;
    values.search_texture = "other";
    values.camera_fov = 30.0f;
    StoreMiscStoreValues(values, store);
    EXPECT_EQ(store.StoreType, store_type);
    // The seeker fields and the gate, gimbal and Dual FOV bits are cleared. The search FOV and
    // texture keep the record's 45 and search_wide even though new values were typed.
    EXPECT_EQ(store.SeekerRange, 0.0f);
    EXPECT_EQ(store.SeekerGimbleLimit, 0.0f);
    EXPECT_EQ(store.EODisplayFlags, kBypassTvFilter | kIrImage);  // no gate, gimbal or Dual FOV bits
    EXPECT_EQ(store.SearchFOV, 45.0f);                            // left as the record held it
    EXPECT_EQ(TextOf(store.SearchTexture), "search_wide");
    EXPECT_EQ(store.CameraFOV, 30.0f);
    // The weapon class follows the new store type.
    EXPECT_EQ(store.header.weapon_class,
              store_type == 5 ? weapon_class::kNavigationStore : weapon_class::kReconCameraStore);
  }
}

TEST(MiscStoreValues, ChangingTheTypeWritesOnlyTheNewGroup) {
  MiscStoreData store = SampleStore(2);
  MiscStoreValues values = LoadMiscStoreValues(store);
  values.store_type_item = 0;  // Decoy Dispenser to Noise Jammer
  values.jammer_strength = 0.9f;
  // num_chaff is set, but a jammer does not write the decoy group.
  values.num_chaff = 5;
  StoreMiscStoreValues(values, store);
  EXPECT_EQ(store.StoreType, 0);
  EXPECT_EQ(store.JammerStrength, 0.9f);
  EXPECT_EQ(store.NumChaff, 60);
  EXPECT_EQ(store.NumFlare, 30);
  // A jammer writes no camera bits, so the display flags are 0.
  EXPECT_EQ(store.EODisplayFlags, 0u);
  EXPECT_EQ(store.header.weapon_class, weapon_class::kCountermeasureStore);
}

TEST(MiscStoreValues, DecoyCountsKeepTheirLowSixteenBits) {
  MiscStoreData store = SampleStore(2);
  MiscStoreValues values = LoadMiscStoreValues(store);
  // 70000 keeps only its low 16 bits, 70000 - 65536 = 4464, while -3 fits and stays -3.
  values.num_chaff = 70000;
  values.num_flares = -3;
  StoreMiscStoreValues(values, store);
  EXPECT_EQ(store.NumChaff, 70000 - 65536);
  EXPECT_EQ(store.NumFlare, -3);
}

TEST(MiscStoreValues, DisplayItemsAndChecksBecomeBits) {
  struct Case {
    std::int32_t gate, gimbal, bypass, ir, dual;
    std::uint32_t flags;
  };
  // Items map to bits: gate 1 is kCrosshair and gate 3 is kDoubleLines; gimbal 1 is kPointingCross
  // and gimbal 2 is kNoseIndexMarker. Item -1 in either list sets no bit.
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0},
      {1, 1, 0, 0, 0, kCrosshair | kPointingCross},
      {3, 2, 1, 1, 1, kDoubleLines | kNoseIndexMarker | kBypassTvFilter | kIrImage | kDualFov},
      {-1, -1, 0, 1, 0, kIrImage}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.flags);
    MiscStoreData store = SampleStore(3);
    MiscStoreValues values = LoadMiscStoreValues(store);
    values.tracking_gate_item = c.gate;
    values.gimble_angle_item = c.gimbal;
    values.bypass_tv_filter = c.bypass;
    values.ir_image = c.ir;
    values.dual_fov = c.dual;
    StoreMiscStoreValues(values, store);
    EXPECT_EQ(store.EODisplayFlags, c.flags);
  }
}

TEST(MiscStoreValues, TypedStoreTypeThatNamesNoItemKeepsTheStoredType) {
  const MiscStoreData original = SampleStore(2);
  MiscStoreData store = original;
  MiscStoreValues values = LoadMiscStoreValues(store);
  // -1 stands for combo text that names no item. The stored type 2 and its decoy values stay, yet
  // header values such as the mass are still written.
  values.store_type_item = -1;
  values.num_chaff = 1;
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
  // NewMiscStoreValues gives store type item 0, the Noise Jammer.
  MiscStoreValues values = NewMiscStoreValues();
  values.weapon.typeName = "ALQ-X";
  StoreMiscStoreValues(values, store);
  EXPECT_EQ(store.StoreType, 0);
  EXPECT_EQ(store.header.WeaponDataType, ToCode(WeaponDataType::kMiscStore));
  EXPECT_EQ(store.header.weapon_class, weapon_class::kCountermeasureStore);
  // handle_slot_764 must be -1 after storing into a newly created record, the same value
  // SampleStore puts there by hand.
  EXPECT_EQ(store.handle_slot_764, -1);
}

}  // namespace
}  // namespace ordwright
