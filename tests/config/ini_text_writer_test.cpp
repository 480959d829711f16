#include "config/ini_text_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "config/ini_file.h"
#include "config/ini_values.h"
#include "config/number_text.h"
#include "tests/support/temporary_folder.h"

namespace ordwright {
namespace {

// The same keys written once through a document and its save, and once
// through the text writer, must give the same bytes.
void WriteBoth(IniFile &ini, IniTextWriter &out, int section_number) {
  const std::string section = "S" + std::to_string(section_number);
  out.BeginSection(section);
  ASSERT_TRUE(WriteInt(ini, section, "Int", -2147483647 - 1));
  out.Int("Int", -2147483647 - 1);
  ASSERT_TRUE(WriteReal(ini, section, "Real", 0.1f));
  out.Real("Real", 0.1f);
  ASSERT_TRUE(WriteReal(ini, section, "Huge", -3.4e38f));
  out.Real("Huge", -3.4e38f);
  ASSERT_TRUE(WriteReal(ini, section, "NotANumber", std::nanf("")));
  out.Real("NotANumber", std::nanf(""));
  ASSERT_TRUE(WriteBool(ini, section, "Yes", true));
  out.Bool("Yes", true);
  ASSERT_TRUE(WriteBool(ini, section, "No", false));
  out.Bool("No", false);
  ASSERT_TRUE(WriteHex(ini, section, "Hex", 0xF000001Fu));
  out.Hex("Hex", 0xF000001Fu);
  ASSERT_TRUE(WriteText(ini, section, "Padded", "  two words \t"));
  out.Text("Padded", "  two words \t");
  ASSERT_TRUE(WriteText(ini, section, "Empty", ""));
  out.Text("Empty", "");
  ASSERT_TRUE(WriteFloatTriple(ini, section, "Triple", {1.0f, 2.5f, -3.0f}));
  out.Reals("Triple", 1.0f, 2.5f, -3.0f);
  ASSERT_TRUE(WriteOrientation(ini, section, "Angle", {0.1f, 0.2f, 0.3f}));
  out.Orientation("Angle", 0.1f, 0.2f, 0.3f);
  // Names that may repeat one already written.
  const char *const kMerged[][2] = {
      {"PADDED", " replaced, not trimmed "},  // present: keeps its place
      {" Added ", " trimmed "},               // new: name and value trimmed
      {"added", ""},                          // present again, now empty
      {"", "no name"},                        // an empty name never matches
      {"", "again"},
  };
  for (const auto &[key, value] : kMerged) {
    ASSERT_TRUE(WriteText(ini, section, key, value));
    out.MergeText(key, value);
  }
}

TEST(IniTextWriter, WritesWhatADocumentSaves) {
  testing::TemporaryFolder folder;
  IniFile ini(folder / "document.ini", IniAutoAdd::kOff, IniLoad::kSkip);
  std::string text;
  int pieces = 0;
  IniTextWriter out([&](std::string_view piece) {
    text += piece;
    ++pieces;
    return true;
  });
  // Enough sections that the text is handed over in several pieces.
  for (int i = 1; i <= 6000; ++i) WriteBoth(ini, out, i);
  ASSERT_TRUE(out.Finish());
  ASSERT_TRUE(ini.Save());

  EXPECT_GT(pieces, 1);
  EXPECT_TRUE(text == folder.Read("document.ini"));
}

// Six decimals where they read back to the value held; else the nearest
// six-decimal text that does; else more decimals.
TEST(IniTextWriter, RealsAreWrittenInTextsThatReadBack) {
  const auto radians = [](const char *degrees) {
    return NarrowToFloat(static_cast<double>(LeadingFloat(degrees)) * kDegreesToRadians);
  };
  struct Case {
    const char *name;
    std::function<void(IniTextWriter &)> write;
    const char *expected;
  };
  const Case cases[] = {
      {"six decimals read back", [](IniTextWriter &out) { out.Real("K", 2.5f); }, "K=2.500000"},
      {"more decimals", [](IniTextWriter &out) { out.Real("K", 1.0f / 3.0f); }, "K=0.33333334"},
      {"triple", [](IniTextWriter &out) { out.Reals("K", 1e-7f, -0.0f, 250.0f); },
       "K=0.0000001,-0.000000,250.000000"},
      // "%f" of these degrees gives -13.520002, which reads back one
      // float lower, and so on with every save.
      {"angle that walked", [&](IniTextWriter &out) { out.Orientation("K", radians("-18.979999"), radians("-67.470002"), radians("-13.520001")); },
       "K=-67.470002,-18.979999,-13.520001"},
      {"not a number", [](IniTextWriter &out) { out.Real("K", std::nanf("")); }, "K=nan"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::string text;
    IniTextWriter out([&](std::string_view piece) {
      text += piece;
      return true;
    });
    out.BeginSection("S");
    c.write(out);
    ASSERT_TRUE(out.Finish());
    EXPECT_EQ(text, std::string("[S]\r\n") + c.expected + "\r\n\r\n");
  }
}

// A section of many keys, merges among them: into the first, the last and
// a middle key, twice into one, and keys that are new, before and after the
// plain writes go on, as a document's text writes do.
TEST(IniTextWriter, MergesIntoALargeSectionAsADocumentDoes) {
  testing::TemporaryFolder folder;
  IniFile ini(folder / "document.ini", IniAutoAdd::kOff, IniLoad::kSkip);
  std::string text;
  IniTextWriter out([&](std::string_view piece) {
    text += piece;
    return true;
  });
  out.BeginSection("Big");
  const auto plain = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      const std::string key = "Key" + std::to_string(i);
      ASSERT_TRUE(WriteInt(ini, "Big", key, i));
      out.Int(key, i);
    }
  };
  const auto merge = [&](std::string_view key, std::string_view value) {
    ASSERT_TRUE(WriteText(ini, "Big", key, value));
    out.MergeText(key, value);
  };
  plain(0, 3000);
  merge("key0", " first ");
  merge("KEY2999", "last");
  merge("Key1500", "middle, once");
  merge("key1500", "middle, twice");
  merge(" New ", " new ");
  merge("", "no name");
  plain(3000, 3010);
  merge("KEY3005", "");
  merge("new", "again");
  out.BeginSection("Next");
  ASSERT_TRUE(WriteInt(ini, "Next", "Key0", 1));
  out.Int("Key0", 1);
  ASSERT_TRUE(out.Finish());
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(text, folder.Read("document.ini"));
}

TEST(IniTextWriter, NothingIsHandedOverAfterTheSinkFailed) {
  int calls = 0;
  IniTextWriter out([&calls](std::string_view) {
    ++calls;
    return false;
  });
  for (int i = 0; i < 100000; ++i) {
    out.BeginSection("Section");
    out.Text("Key", "a value long enough to fill a piece before long");
  }
  EXPECT_FALSE(out.Finish());
  EXPECT_EQ(calls, 1);
}

TEST(IniTextWriter, EmptyWhenNothingWasWritten) {
  std::vector<std::string> pieces;
  IniTextWriter out([&pieces](std::string_view piece) {
    pieces.emplace_back(piece);
    return true;
  });
  EXPECT_TRUE(out.Finish());
  EXPECT_TRUE(pieces.empty());
}

}  // namespace
}  // namespace ordwright
