/*
 * Tests WeaponRecord, which holds one weapon as a fixed-length byte image of its data type, with
 * struct views over it and a list of kept text keys. Create takes a type code from 0 to 6 and
 * gives a fresh image of that type's length; the out-of-range codes tried give null. As, TryAs and
 * munition() view the image as a type's struct or as its munition part. Copying and assignment
 * carry over the type, the image and the keys. SetText and TextOf write and read the fixed text
 * fields, keeping a terminating zero and whole UTF-8 sequences.
 */
#include "weapons/weapon_record.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ordwright {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Little-endian, low byte first, so 0x10101 gives 01 01 01 00.
Bytes Le32(std::uint32_t value) {
  return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
          static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}
Bytes Le16(std::uint16_t value) { return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)}; }
// Takes the float's bit pattern by memcpy and lays it out like any 32-bit value.
Bytes F32(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return Le32(bits);
}
// No terminating zero is added; the zeroed rest of the expected image checks for it.
Bytes Text(const std::string &text) { return Bytes(text.begin(), text.end()); }

// Bytes expected at an offset of the record image.
struct Expected {
  std::size_t offset;
  Bytes bytes;
};

TEST(WeaponRecord, CreateByTypeCode) {
  struct Case {
    std::int64_t code;
    std::int32_t length;
    std::string_view name;
  };
  // Each type code gives an image of its own fixed length, reported alike by length() and bytes().
  const Case cases[] = {{0, 588, "Bomb"},        {1, 1132, "Missile"},  {2, 1176, "Rocket Pod"},
                        {3, 640, "Gun Pod"},     {4, 780, "Misc. Store"}, {5, 576, "Fuel Tank"},
                        {6, 664, "Weapons Rack"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.name));
    auto record = WeaponRecord::Create(c.code);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(ToCode(record->data_type()), c.code);
    EXPECT_EQ(record->length(), c.length);
    EXPECT_EQ(record->bytes().size(), static_cast<std::size_t>(c.length));
    EXPECT_EQ(WeaponDataTypeName(record->data_type()), c.name);
    EXPECT_TRUE(record->kept_keys().empty());
  }
  // The low 32 bits of 0x100000000 are 0, so null here shows that Create checks the full value,
  // not just the bomb code those bits would give.
  for (std::int64_t code : {-1LL, 7LL, 9LL, 0x100000000LL}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(WeaponRecord::Create(code), nullptr);
  }
}

// One record of each data type, filled through its struct: the image holds
// each value at its documented offset, and every byte not set is zero.
TEST(WeaponRecord, ByteImageAtKnownOffsets) {
  struct Case {
    WeaponDataType type;
    std::function<void(WeaponRecord &)> fill;
    std::vector<Expected> expected;
  };
  const std::vector<Case> cases = {
      {WeaponDataType::kBomb,
       [](WeaponRecord &r) {
         BombData &b = r.As<BombData>();
         SetText(b.header.TypeName, "MK82");
         SetText(b.header.FullName, "Mk 82 500 lb");
         b.header.Exported = 1;
         b.header.EndYear = 1999;
         b.header.ExportAvailability = 3;
         SetText(b.header.ModelName, "mk82");
         b.header.AttachmentType = 0x5;
         b.header.Length = 2.2f;
         SetText(b.header.EffectClassName, "HE");
         b.munition.WarheadType = 10;
         b.munition.ClusterBomblets = 247;
         b.munition.GuidanceType = 4;
         b.munition.LaunchReliability = 95;
         b.munition.EODisplayFlags = 0x10101;
         // Stored as the 32-bit pattern 0xFFFFFFFF at offset 576.
         b.munition.ReleaseAnimationID = -1;
         b.munition.ReleaseAnimationDelay = 0.25f;
       },
       {{0, Text("MK82")}, {64, Text("Mk 82 500 lb")}, {256, Le16(1)}, {262, Le16(1999)}, {270, Le16(3)},
        {276, Text("mk82")}, {356, Le32(5)}, {376, F32(2.2f)}, {432, Text("HE")}, {500, Le32(10)},
        {516, Le32(247)}, {524, Le16(4)}, {558, Le16(95)}, {560, Le32(0x10101)}, {576, Le32(0xFFFFFFFF)},
        {584, F32(0.25f)}}},
      {WeaponDataType::kMissile,
       [](WeaponRecord &r) {
         MissileData &m = r.As<MissileData>();
         SetText(m.header.TypeName, "AIM9");
         m.munition.SeekerRange = 18000.0f;
         m.MinLaunchRange = 500.0f;
         m.CapabilityFlags = 0x10000001;
         SetText(m.InFlightSoundName, "whoosh");
         SetText(m.BoosterNodeName, "nozzle");
         SetText(m.SustainerSoundName, "roar");
         m.BoosterPosition.z = -1.5f;
         m.SustainerPosition.z = 2.0f;
       },
       {{0, Text("AIM9")}, {552, F32(18000.0f)}, {588, F32(500.0f)}, {608, Le32(0x10000001)},
        {688, Text("whoosh")}, {888, Text("nozzle")}, {1036, Text("roar")}, {1116, F32(-1.5f)},
        {1128, F32(2.0f)}}},
      {WeaponDataType::kRocketPod,
       [](WeaponRecord &r) {
         RocketPodData &p = r.As<RocketPodData>();
         SetText(p.header.TypeName, "LAU61");
         SetText(p.RocketTypeName, "FFAR");
         p.NumRockets = 19;
         p.ROF = 12.5f;
         SetText(p.RearCoverNodeName, "rear");
         p.RocketPosition[0].x = 0.1f;
         // RocketPosition starts at 720 with 12-byte vectors, so slot 31's z lands at 720 + 31 ×
         // 12 + 8 = 1100.
         p.RocketPosition[31].z = -0.2f;
         SetText(p.FireEffectName, "flash");
         p.FireEffectTime = 0.3f;
       },
       {{0, Text("LAU61")}, {500, Text("FFAR")}, {572, Le32(19)}, {576, F32(12.5f)}, {648, Text("rear")},
        {720, F32(0.1f)}, {1100, F32(-0.2f)}, {1104, Text("flash")}, {1172, F32(0.3f)}}},
      {WeaponDataType::kGunPod,
       [](WeaponRecord &r) {
         GunPodData &g = r.As<GunPodData>();
         SetText(g.GunTypeName, "M61");
         g.MaxRounds = 1200;
         g.MuzzlePosition.y = 0.5f;
         g.AimDirection.z = 1.0f;
         g.LightPosition.x = 2.0f;
         g.EjectShells = 1;
         g.EjectVelocity.z = -3.0f;
       },
       {{500, Text("M61")}, {572, Le32(1200)}, {580, F32(0.5f)}, {596, F32(1.0f)}, {600, F32(2.0f)},
        {612, Le32(1)}, {636, F32(-3.0f)}}},
      {WeaponDataType::kMiscStore,
       [](WeaponRecord &r) {
         MiscStoreData &s = r.As<MiscStoreData>();
         s.StoreType = 4;
         s.NumChaff = 30;
         s.NumFlare = 15;
         s.EODisplayFlags = 0x40000;
         s.CameraPitch = -10.0f;
         s.CameraFOV = 30.0f;
         s.SearchFOV = 5.0f;
         SetText(s.SightTexture, "sight");
         SetText(s.SearchTexture, "search");
         SetText(s.SeekerNodeName, "seeker");
         // The expected 0xFFFFFFFF at offset 764 is not written here, so Create puts it in a fresh
         // misc store image.
         s.SeekerRange = 12.0f;
       },
       {{500, Le32(4)}, {508, Le16(30)}, {510, Le16(15)}, {536, Le32(0x40000)}, {552, F32(-10.0f)},
        {564, F32(30.0f)}, {568, F32(5.0f)}, {572, Text("sight")}, {636, Text("search")},
        {700, Text("seeker")}, {764, Le32(0xFFFFFFFF)}, {772, F32(12.0f)}}},
      {WeaponDataType::kFuelTank,
       [](WeaponRecord &r) {
         FuelTankData &t = r.As<FuelTankData>();
         t.MaxFuelAmount = 1000.0f;
         t.Asymmetrical = 1;
         SetText(t.RightModelName, "tank_r");
       },
       {{500, F32(1000.0f)}, {504, Le32(1)}, {508, Text("tank_r")}}},
      {WeaponDataType::kWeaponsRack,
       [](WeaponRecord &r) {
         WeaponsRackData &k = r.As<WeaponsRackData>();
         k.header.weapon_class = 0x20000000;
         k.carried_classes = 3;
         k.NumWeapons = 6;
         k.LengthLimit = 4.5f;
         k.AttachmentPosition[5].z = 0.75f;
         k.AttachmentAngle[0].x = 0.1f;
         // AttachmentPosition starts at 516 and AttachmentAngle at 588, right after six 12-byte
         // vectors; slot 5's z is 588 + 60 + 8 = 656.
         k.AttachmentAngle[5].z = -0.5f;
         k.MaxFuelAmount = 800.0f;
       },
       {{348, Le32(0x20000000)}, {500, Le32(3)}, {504, Le32(6)}, {512, F32(4.5f)}, {584, F32(0.75f)},
        {588, F32(0.1f)}, {656, F32(-0.5f)}, {660, F32(800.0f)}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(WeaponDataTypeName(c.type)));
    auto record = WeaponRecord::Create(c.type);
    c.fill(*record);
    const std::span<const std::byte> image = record->bytes();
    // The expected image starts all zero, so any byte the record sets but the table omits fails
    // the test.
    Bytes want(image.size(), 0);
    for (const Expected &e : c.expected) {
      // Keeps a mistyped offset from writing past the buffer.
      ASSERT_LE(e.offset + e.bytes.size(), want.size());
      std::memcpy(want.data() + e.offset, e.bytes.data(), e.bytes.size());
    }
    Bytes got(image.size());
    std::memcpy(got.data(), image.data(), image.size());
    // Every mismatching byte is reported, not just the first.
    for (std::size_t i = 0; i < got.size(); ++i) {
      // The int conversions print bytes as numbers rather than characters.
      if (got[i] != want[i]) ADD_FAILURE() << "byte " << i << ": got " << int{got[i]} << ", want " << int{want[i]};
    }
  }
}

TEST(WeaponRecord, CopyIsByteForByteAndIndependent) {
  auto original = WeaponRecord::Create(WeaponDataType::kMissile);
  SetText(original->header().TypeName, "AGM65");
  original->As<MissileData>().BoosterPosition = {1.0f, 2.0f, 3.0f};
  original->kept_keys().push_back({"CustomKey", "7"});

  // The copy shares no storage: renaming it leaves the original's TypeName as it was.
  auto copy = std::make_unique<WeaponRecord>(*original);
  ASSERT_EQ(copy->bytes().size(), original->bytes().size());
  EXPECT_EQ(std::memcmp(copy->bytes().data(), original->bytes().data(), original->bytes().size()), 0);
  // The kept keys come along with the bytes.
  ASSERT_EQ(copy->kept_keys().size(), 1u);
  EXPECT_EQ(copy->kept_keys()[0].name, "CustomKey");

  SetText(copy->header().TypeName, "Copy of AGM65");
  EXPECT_EQ(TextOf(original->header().TypeName), "AGM65");
}

// Records of different data types have images of different lengths; an
// assignment takes the other's data type, length and bytes.
TEST(WeaponRecord, AssignmentAcrossDataTypes) {
  auto bomb = WeaponRecord::Create(WeaponDataType::kBomb);
  auto pod = WeaponRecord::Create(WeaponDataType::kRocketPod);
  SetText(bomb->header().TypeName, "MK82");
  SetText(pod->header().TypeName, "LAU61");
  pod->As<RocketPodData>().NumRockets = 19;
  const auto bomb_copy = std::make_unique<WeaponRecord>(*bomb);

  *bomb = *pod;  // a shorter image takes a longer one
  EXPECT_EQ(bomb->data_type(), WeaponDataType::kRocketPod);
  ASSERT_EQ(bomb->bytes().size(), pod->bytes().size());
  EXPECT_EQ(std::memcmp(bomb->bytes().data(), pod->bytes().data(), pod->bytes().size()), 0);
  EXPECT_EQ(bomb->As<RocketPodData>().NumRockets, 19);

  *pod = *bomb_copy;  // and a longer one a shorter one
  EXPECT_EQ(pod->data_type(), WeaponDataType::kBomb);
  EXPECT_EQ(pod->bytes().size(), bomb_copy->bytes().size());
  EXPECT_EQ(TextOf(pod->header().TypeName), "MK82");
  // The record assigned from earlier is untouched by the later assignment: bomb still reads LAU61.
  EXPECT_EQ(TextOf(bomb->header().TypeName), "LAU61");
}

TEST(WeaponRecord, MunitionViewOnlyForBombAndMissile) {
  for (int code = 0; code < kWeaponDataTypeCount; ++code) {
    SCOPED_TRACE(code);
    auto record = WeaponRecord::Create(code);
    // Only codes 0 and 1, bomb and missile, have the munition part; TryAs gives null unless the
    // type matches.
    EXPECT_EQ(record->munition() != nullptr, code <= 1);
    EXPECT_EQ(record->TryAs<GunPodData>() != nullptr, code == 3);
  }
}

TEST(WeaponRecord, CopyTextTruncatesWithoutSplittingCharacters) {
  const std::string a62(62, 'a');
  const std::string a61(61, 'a');
  const std::string a60(60, 'a');
  struct Case {
    const char *name;
    std::string text;
    std::string stored;
  };
  // TypeName holds 63 bytes. A UTF-8 lead byte C3, E2 or F0 starts a two-, three- or four-byte
  // sequence, and one that would not fit whole is dropped with all its bytes. E9 with no
  // continuation bytes after it is no sequence and counts as one byte, so the cut falls after it,
  // at 63.
  const Case cases[] = {
      {"short", "MK82", "MK82"},
      {"63 bytes fit", std::string(63, 'x'), std::string(63, 'x')},
      {"70 bytes keep the first 63", std::string(63, 'y') + "zzzzzzz", std::string(63, 'y')},
      {"two-byte sequence across the limit", a62 + "\xC3\xA9", a62},
      {"three-byte sequence across the limit", a61 + "\xE2\x82\xAC", a61},
      {"four-byte sequence across the limit", a60 + "\xF0\x9F\x98\x80", a60},
      {"sequence ending at the limit", a61 + "\xC3\xA9" + "b", a61 + "\xC3\xA9"},
      {"single-byte code page is cut at the limit", a62 + "\xE9\xE8\xE7", a62 + "\xE9"},
      {"stops at an embedded zero", std::string("AB\0CD", 5), "AB"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    WeaponHeader header{};
    // Filling with # first lets the loop below prove that SetText zeroes the whole tail, not just
    // one byte.
    std::memset(header.TypeName, '#', sizeof header.TypeName);
    SetText(header.TypeName, c.text);
    // TextOf reads up to the first zero, so the stored text is compared without the zero tail.
    EXPECT_EQ(std::string(TextOf(header.TypeName)), c.stored);
    for (std::size_t i = c.stored.size(); i < sizeof header.TypeName; ++i) {
      ASSERT_EQ(header.TypeName[i], '\0') << "byte " << i;
    }
  }
}

TEST(WeaponRecord, FullNameHolds127Bytes) {
  WeaponHeader header{};
  SetText(header.FullName, std::string(200, 'n'));
  EXPECT_EQ(TextOf(header.FullName).size(), 127u);
}

TEST(WeaponRecord, TextOfUnterminatedFieldStaysInside) {
  WeaponHeader header{};
  std::memset(header.TypeName, 'x', sizeof header.TypeName);
  // With no zero inside, TextOf stops at the field's 64th byte.
  EXPECT_EQ(TextOf(header.TypeName), std::string(64, 'x'));
}

}  // namespace
}  // namespace ordwright
