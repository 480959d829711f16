// A file the writer wrote saves again to the same bytes, however often.
#include <cstdio>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "tests/weapons/weapon_file_test_support.h"
#include "weapons/weapon_enums.h"
#include "weapons/weapon_fields.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_writer.h"

namespace ordwright {
namespace {

using testing::ReadFileBytes;
using testing::TemporaryFolder;
using testing::WriteFileBytes;

// Generated weapon sections with every key of their data type in use and
// values with more digits than the file keeps: angles, drag multipliers and
// small reals are where six decimals do not read back.
class WeaponTextGenerator {
 public:
  // Seeding the Mersenne Twister with a fixed number makes every run generate the same text, so a
  // failure repeats with the same input.
  explicit WeaponTextGenerator(unsigned seed) : random_(seed) {}

  // Appends one section, numbered from 001 upward. A numbered key's text is a printf pattern
  // expanded once for each row, from 1 to options.rows. Any other key appears once, under its own
  // text.
  void Add(WeaponDataType type, int variant) {
    char header[32];
    std::snprintf(header, sizeof header, "[WeaponData%03d]\n", ++number_);
    text_ += header;
    for (const WeaponField &field : WeaponFields(type)) {
      const int rows = field.numbered() ? field.options.rows : 1;
      for (int k = 1; k <= rows; ++k) {
        char key[64];
        // Only the expansion of a numbered key is used below; for other keys this buffer is
        // formatted but ignored.
        std::snprintf(key, sizeof key, std::string(field.key).c_str(), k);
        text_ += std::string(field.numbered() ? key : field.key) + "=" + Value(field, type, variant) + "\n";
      }
    }
    // Every section ends with a nine-decimal DragAreaMultiplier, whatever keys its type lists, so
    // the writer's rules for keeping or replacing that value are always exercised.
    text_ += "DragAreaMultiplier=" + Real(0.5, 20.0, 9) + "\n\n";
  }

  [[nodiscard]] const std::string &text() const { return text_; }

 private:
  std::string Real(double low, double high, int decimals) {
    char text[64];
    // "%.*f" takes the decimal count as an argument, so Real(0.5, 20.0, 9) gives a value in that
    // range with nine digits after the point.
    std::snprintf(text, sizeof text, "%.*f", decimals, std::uniform_real_distribution<double>(low, high)(random_));
    return text;
  }
  std::string Small() { return Real(-4.0, 4.0, 9); }
  std::string Triple() { return Small() + "," + Real(-200, 200, 7) + "," + Small(); }

  // Keys that switch other keys on get fixed values, so every dependent key is in use. The
  // remaining keys get random values chosen by their form.
  std::string Value(const WeaponField &field, WeaponDataType type, int variant) {
    const std::string_view key = field.key;
    // The keys that switch other keys on.
    if (key == "WeaponDataType") return std::to_string(ToCode(type));
    if (key == "Exported" || key == "Asymmetrical" || key == "Retarded") return "TRUE";
    // variant is round % 7, so variant 3 gives "0x10003a5f"; each round writes a different flag
    // word.
    if (key == "CapabilityFlags") return "0x1000" + std::to_string(variant) + "a5f";
    if (key == "EjectShells") return "1";
    // The store code follows the variant, so the rounds cover store codes 0 to 6.
    if (key == "StoreType") return std::to_string(variant);
    // With the camera store bit, which a save sets, and the search bit.
    if (key == "EODisplayFlags") return "268697601";
    if (key == "NumRockets") return "32";
    if (key == "NumWeapons") return "6";
    if (key == "ReleaseAnimationID") return "3";
    if (key == "WeaponsRackType") return "2IR";
    if (key == "AttachmentType") return "NATO,USAF";
    switch (field.form) {
      case FieldForm::kInteger:
      case FieldForm::kShort:
        return std::to_string(std::uniform_int_distribution<int>(-30000, 30000)(random_));
      case FieldForm::kReal:
        // Even variants give small reals with nine decimals, odd ones large reals with eight;
        // either has more digits than a save keeps.
        return variant % 2 == 0 ? Small() : Real(-5000, 5000, 8);
      case FieldForm::kBoolean:
      case FieldForm::kFlag:
        return std::uniform_int_distribution<int>(0, 1)(random_) != 0 ? "TRUE" : "FALSE";
      case FieldForm::kHexadecimal:
        return "0x12345678";
      case FieldForm::kText:
      case FieldForm::kNations:
      case FieldForm::kRackCode:
        return "t" + std::to_string(std::uniform_int_distribution<int>(0, 99999)(random_));
      case FieldForm::kTriple:
        return Triple();
      case FieldForm::kOrientation:
        return Real(-180, 180, 6) + "," + Real(-90, 90, 6) + "," + Real(-1, 1, 8);
    }
    // Reached only if field.form holds a value outside the listed cases.
    return {};
  }

  std::mt19937 random_;
  std::string text_;
  int number_ = 0;
};

// Builds 40 rounds of one section per data type. Each save reads the file the previous save wrote,
// and saves 2 and 3 are compared with save 1 rather than with the generated input, because the
// first save rounds the values.
TEST(WeaponSaveStability, SecondAndThirdSavesAreByteIdenticalToTheFirst) {
  WeaponTextGenerator generator(20261213);
  for (int round = 0; round < 40; ++round) {
    for (int type = 0; type < kWeaponDataTypeCount; ++type) generator.Add(static_cast<WeaponDataType>(type), round % 7);
  }
  TemporaryFolder folder;
  WriteFileBytes(folder / "generated.ini", generator.text());

  std::string previous = folder / "generated.ini";
  std::string first_ini;
  std::string first_dat;
  for (int save = 1; save <= 3; ++save) {
    SCOPED_TRACE("save " + std::to_string(save));
    WeaponList list;
    ASSERT_TRUE(ReadWeaponDataFile(previous, list));
    const std::string target = folder / ("save" + std::to_string(save) + ".ini");
    ASSERT_TRUE(WriteWeaponDataFile(target, list));
    const std::string ini = ReadFileBytes(target);
    // The writer leaves an image file beside the text, under the same name with .dat in place of
    // .ini.
    const std::string dat = ReadFileBytes(folder / ("save" + std::to_string(save) + ".dat"));
    if (save == 1) {
      first_ini = ini;
      first_dat = dat;
    } else {
      EXPECT_EQ(ini, first_ini);
      EXPECT_EQ(dat, first_dat);
    }
    previous = target;
  }
}

}  // namespace
}  // namespace ordwright
