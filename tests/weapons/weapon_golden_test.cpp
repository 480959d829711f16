// Files read and written back must stay byte-identical to what this program
// has always written: the expected .ini and .dat of each input were made once
// by the writer and are kept as they are, so any change to the reader, the
// writer or the configuration document beneath them that alters a byte shows
// here.
#include <string>

#include <gtest/gtest.h>

#include "tests/weapons/weapon_file_test_support.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_writer.h"

namespace ordwright {
namespace {

using testing::CrLf;
using testing::WriteFileBytes;
using testing::ReadFileBytes;
using testing::SourceDir;
using testing::TemporaryFolder;

struct GoldenCase {
  const char *input;  // from the repository's root
  const char *saved;  // tests/weapons/golden/<saved>.ini and .dat
};

constexpr GoldenCase kGoldenCases[] = {
    {"examples/weapons.ini", "examples_saved"},
    {"tests/weapons/fixtures/one_of_each.ini", "one_of_each_saved"},
    // Hand-written sections for every rule of the reader and the writer.
    {"tests/weapons/golden/edges.ini", "edges_saved"},
    // 140 generated weapons, twenty of every data type.
    {"tests/weapons/golden/generated.ini", "generated_saved"},
};

TEST(WeaponGolden, ReadAndWrittenBackByteForByte) {
  TemporaryFolder folder;
  for (const GoldenCase &golden : kGoldenCases) {
    SCOPED_TRACE(golden.input);
    // The saved files are in CR LF, as a file in CR LF saves.
    const std::string input = ReadFileBytes(SourceDir() + "/" + golden.input);
    WriteFileBytes(folder / "in.ini", input.find('\r') == std::string::npos ? CrLf(input) : input);
    WeaponList list;
    ASSERT_TRUE(ReadWeaponDataFile(folder / "in.ini", list));
    ASSERT_TRUE(WriteWeaponDataFile(folder / "out.ini", list));
    const std::string expected = SourceDir() + "/tests/weapons/golden/" + golden.saved;
    EXPECT_TRUE(ReadFileBytes(folder / "out.ini") == ReadFileBytes(expected + ".ini"));
    EXPECT_TRUE(ReadFileBytes(folder / "out.dat") == ReadFileBytes(expected + ".dat"));
  }
}

}  // namespace
}  // namespace ordwright
