/*
 * Tests the typed reads and writes on a document by section and key name: integers, reals,
 * booleans, hexadecimal, bounded text, pairs, triples, colours, orientations and real lists. A
 * fixture writes a one-section file and loads it, and Saved() saves it and returns its bytes, so
 * each test can check how reads, writes and auto-add change what is written. A read of a missing
 * key returns the default, and with auto-add on it also stores it; a typed read of a present key
 * chooses the form its value is saved in.
 */
#include "config/ini_values.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace ordwright {
namespace {

using testing::TemporaryWorkingFolder;

// A document holding [S] with the given "key=value" lines, in a temp folder.
class IniValues : public ::testing::Test {
 protected:
  // Each call rewrites v.ini and replaces the held document, so a test can load several texts in
  // turn; Saved() works on the latest one.
  IniFile &Load(const std::string &lines, IniAutoAdd auto_add = IniAutoAdd::kOff) {
    folder_.Write("v.ini", "[S]\n" + lines);
    ini_ = std::make_unique<IniFile>("v.ini", auto_add);
    return *ini_;
  }
  std::string Saved() {
    EXPECT_TRUE(ini_->Save());
    return folder_.Read("v.ini");
  }

  TemporaryWorkingFolder folder_;
  std::unique_ptr<IniFile> ini_;
};

TEST_F(IniValues, IntegerAndRealReadsChooseTheSavedForm) {
  IniFile &ini = Load("i=7.9\nr=7.9\nt=7.9\n");
  EXPECT_EQ(ReadInt(ini, "S", "i", -1), 7);
  EXPECT_FLOAT_EQ(ReadReal(ini, "S", "r", -1), 7.9f);
  EXPECT_EQ(ReadText(ini, "S", "t", ""), "7.9");
  EXPECT_EQ(ReadInt(ini, "S", "missing", 42), 42);
  // i, read as an integer, saves as 7; r, read as a real, saves as 7.900000; t, read only as text,
  // keeps 7.9.
  EXPECT_EQ(Saved(), "[S]\r\ni=7\r\nr=7.900000\r\nt=7.9\r\n\r\n");
}

TEST_F(IniValues, IntegerWriteLeavesTheTextAsItWas) {
  IniFile &ini = Load("k=abc\n");
  ASSERT_TRUE(WriteInt(ini, "S", "k", 5));
  ASSERT_TRUE(WriteInt(ini, "S", "new", 6));
  // WriteInt sets the number but not the text: k still reads abc, and a key made by WriteInt has
  // empty text.
  EXPECT_EQ(ReadText(ini, "S", "k", "x"), "abc");
  EXPECT_EQ(ReadText(ini, "S", "new", "x"), "");
  ASSERT_TRUE(WriteReal(ini, "S", "real", 2.75f));
  // A real of 2.75 gives an integer of 2, cut toward zero.
  EXPECT_EQ(ini.FindKey("S", "real")->integer(), 2);
}

TEST_F(IniValues, BooleanReads) {
  struct Case {
    const char *text;
    bool expected;
    const char *saved_with_auto_add;
  };
  // Without auto-add nothing is rewritten. With it, a text spelled true or false in any case is
  // saved as it was, and any other text is saved as TRUE or FALSE by its value: 2 reads true and
  // saves TRUE, yes reads false and saves FALSE.
  const std::vector<Case> cases = {
      {"true", true, "true"},  {"True", true, "True"},    {"TRUE", true, "TRUE"}, {"false", false, "false"},
      {"yes", false, "FALSE"}, {"2", true, "TRUE"},       {"0", false, "FALSE"},  {"", false, "FALSE"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    IniFile &plain = Load(std::string("b=") + c.text + "\n");
    EXPECT_EQ(ReadBool(plain, "S", "b", true), c.expected);
    IniFile &rewriting = Load(std::string("b=") + c.text + "\n", IniAutoAdd::kOn);
    EXPECT_EQ(ReadBool(rewriting, "S", "b", true), c.expected);
    EXPECT_EQ(Saved(), std::string("[S]\r\nb=") + c.saved_with_auto_add + "\r\n\r\n");
  }
  IniFile &plain = Load("b=1\n");
  EXPECT_TRUE(ReadBool(plain, "S", "b", false));
  EXPECT_TRUE(ReadBool(plain, "S", "missing", true));
  // Reading 1 as true without auto-add leaves 1 in the saved text, and the missing key returns the
  // default true.
  EXPECT_EQ(Saved(), "[S]\r\nb=1\r\n\r\n");
}

TEST_F(IniValues, HexadecimalReadTakesTheBaseFromThePrefix) {
  struct Case {
    const char *text;
    std::uint32_t expected;
  };
  // A 0x or 0X prefix reads base 16 and a leading 0 base 8 (017 is 15, 019 stops at the 9 and
  // gives 1), else base 10. -1 wraps to 0xFFFFFFFF, a value too large stops there, leading spaces
  // are skipped, and z gives 0 rather than the default 7 because the key is present.
  const std::vector<Case> cases = {{"0x1F", 31},         {"0X1f", 31},         {"017", 15},
                                   {"17", 17},           {"019", 1},           {"0x", 0},
                                   {"-1", 0xFFFFFFFFu},  {"0x1FFFFFFFF", 0xFFFFFFFFu},
                                   {"  12z", 12},        {"z", 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    IniFile &ini = Load(std::string("h=") + c.text + "\n");
    EXPECT_EQ(ReadHex(ini, "S", "h", 7), c.expected);
  }
  IniFile &ini = Load("");
  ASSERT_TRUE(WriteHex(ini, "S", "h", 31));
  // Writes use 0x and eight lowercase hex digits.
  EXPECT_EQ(Saved(), "[S]\r\nh=0x0000001f\r\n\r\n");
}

TEST_F(IniValues, AutoAddStoresTheDefaultsOfMissingKeys) {
  TemporaryWorkingFolder folder;
  // The name auto saves as auto.ini, and kSkip starts from an empty document.
  IniFile ini("auto", IniAutoAdd::kOn, IniLoad::kSkip);
  EXPECT_EQ(ReadInt(ini, "S", "K", 5), 5);
  EXPECT_FLOAT_EQ(ReadReal(ini, "S", "R", 2.5f), 2.5f);
  // The default comes back untrimmed but is stored trimmed, as T=padded.
  EXPECT_EQ(ReadText(ini, "S", "T", " padded "), " padded ");
  EXPECT_TRUE(ReadBool(ini, "S", "B", true));
  EXPECT_EQ(ReadHex(ini, "S", "H", 255), 255u);
  // ReadTextCopy finds no value and returns nullopt, yet with auto-add it still adds section T
  // with an empty key Empty.
  EXPECT_EQ(ReadTextCopy(ini, "T", "Empty"), std::nullopt);
  // Holds only if SetAutoAdd(false) returns true here; afterwards NotAdded is not stored, so it is
  // missing from the save.
  EXPECT_FALSE(ini.SetAutoAdd(false) == false);
  EXPECT_EQ(ReadInt(ini, "S", "NotAdded", 1), 1);
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(folder.Read("auto.ini"),
            "[S]\r\nK=5\r\nR=2.500000\r\nT=padded\r\nB=TRUE\r\nH=0x000000ff\r\n\r\n[T]\r\nEmpty=\r\n\r\n");
}

TEST_F(IniValues, TextReadsAreBoundedAndCaseMapped) {
  IniFile &ini = Load("t=Mixed Case\nu=\xC3\xA9t\xC3\xA9\n");
  // Six bytes hold five characters and the NUL, so Mixed Case upper-cased is cut to MIXED.
  char buffer[6] = "zzzzz";
  ReadText(ini, "S", "t", "", buffer, TextCase::kUpper);
  EXPECT_STREQ(buffer, "MIXED");
  ReadText(ini, "S", "missing", "Default", buffer, TextCase::kLower);
  EXPECT_STREQ(buffer, "Defau");  // defaults are not case mapped
  char two[3];
  // two has room for two bytes and the NUL, enough for the whole leading two-byte sequence; one
  // has room for a single byte, which would split it, so it gets nothing.
  ReadText(ini, "S", "u", "", two);
  EXPECT_STREQ(two, "\xC3\xA9");  // never half of a UTF-8 sequence
  char one[2];
  ReadText(ini, "S", "u", "", one);
  EXPECT_STREQ(one, "");
  EXPECT_EQ(ReadTextCopy(ini, "S", "t", TextCase::kLower), "mixed case");
  EXPECT_TRUE(HasText(ini, "S", "t"));
  EXPECT_FALSE(HasText(ini, "S", "missing"));
}

TEST_F(IniValues, TextWrites) {
  IniFile &ini = Load("k=old\n");
  // K matches the present key k, which keeps its spelling and takes the value untrimmed. The new
  // key gets its name and value trimmed, so its integer is 7 from "7 trimmed", and writing to
  // Other creates that section.
  ASSERT_TRUE(WriteText(ini, "S", "K", "  kept as given "));
  ASSERT_TRUE(WriteText(ini, "S", " New ", "  7 trimmed "));
  ASSERT_TRUE(WriteText(ini, "S", "Empty", ""));
  ASSERT_TRUE(WriteText(ini, "Other", "E", ""));
  EXPECT_EQ(ini.FindKey("S", "New")->integer(), 7);
  EXPECT_EQ(Saved(), "[S]\r\nk=  kept as given \r\nNew=7 trimmed\r\nEmpty=\r\n\r\n[Other]\r\nE=\r\n\r\n");
}

TEST_F(IniValues, VectorReads) {
  IniFile &ini = Load(
      "pair=3, -4\none=5\nquad=1,2,3,4\nshort_quad=1,2,3\ncolour=300,-4,128\nshort_colour=12,34\n"
      "triple=1.5,2.5,-3.5\ntwo=1.5,2.5\norient=90,180,45\n");
  // Spaces after commas are skipped. Pairs and quads need all their numbers or read as zeros; a
  // colour clamps each part to 0..255, so 300,-4,128 packs as 0xFF0080, and two parts give 0.
  EXPECT_EQ(ReadIntPair(ini, "S", "pair"), (IniIntPair{3, -4}));
  EXPECT_EQ(ReadIntPair(ini, "S", "one"), (IniIntPair{0, 0}));
  EXPECT_EQ(ReadIntQuad(ini, "S", "quad"), (IniIntQuad{{1, 2, 3, 4}}));
  EXPECT_EQ(ReadIntQuad(ini, "S", "short_quad"), (IniIntQuad{}));
  EXPECT_EQ(ReadColour(ini, "S", "colour"), 0xFF0080u);
  EXPECT_EQ(ReadColour(ini, "S", "short_colour"), 0u);
  EXPECT_EQ(ReadFloatTriple(ini, "S", "triple"), (IniRealTriple<float>{1.5f, 2.5f, -3.5f}));
  // A double triple from two numbers fills the third with 0, while a float triple from the single
  // number 5 reads as a default triple.
  EXPECT_EQ(ReadDoubleTriple(ini, "S", "two"), (IniRealTriple<double>{1.5, 2.5, 0}));
  EXPECT_EQ(ReadFloatTriple(ini, "S", "one"), (IniRealTriple<float>{}));
  EXPECT_EQ(ReadDoublePair(ini, "S", "two"), (IniRealPair<double>{1.5, 2.5}));
  // Orientation text is in degrees with its first two numbers swapped: 90,180,45 gives first pi
  // (180), second pi/2 (90), third pi/4 (45).
  const IniOrientation orientation = ReadOrientation(ini, "S", "orient");
  EXPECT_FLOAT_EQ(orientation.first, 3.14159265f);
  EXPECT_FLOAT_EQ(orientation.second, 1.57079633f);
  EXPECT_FLOAT_EQ(orientation.third, 0.78539816f);
  // Reading a key as a vector leaves its kind as text.
  EXPECT_EQ(ini.FindKey("S", "pair")->kind(), IniValueKind::kText);
}

TEST_F(IniValues, RealListFillsInOrderAndReportsWhetherAllWereFound) {
  struct Case {
    const char *text;
    std::vector<float> expected;
    bool complete;
  };
  // Values fill in order. Missing ones become 0 and make the result false, extra ones are ignored,
  // and a number ends at the first character that cannot continue it, so 7x gives 7.
  const std::vector<Case> cases = {
      {"1,2", {1, 2, 0}, false},
      {"1,2,3,4", {1, 2, 3}, true},
      {"", {0, 0, 0}, false},
      {"0.5, -1e2 ,7x", {0.5f, -100, 7}, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    IniFile &ini = Load(std::string("l=") + c.text + "\n");
    std::vector<float> values(3, 99.0f);
    EXPECT_EQ(ReadRealList(ini, "S", "l", values), c.complete);
    EXPECT_EQ(values, c.expected);
  }
  IniFile &ini = Load("l=1\n");
  // An empty list reports false even though the key is present.
  EXPECT_FALSE(ReadRealList(ini, "S", "l", {}));
}

TEST_F(IniValues, VectorWrites) {
  IniFile &ini = Load("");
  ASSERT_TRUE(WriteIntPair(ini, "S", "pair", {3, -4}));
  ASSERT_TRUE(WriteIntQuad(ini, "S", "quad", {{1, 2, 3, 4}}));
  // The colour's top byte 0x12 is dropped, and the other three are written as 255,0,128.
  ASSERT_TRUE(WriteColour(ini, "S", "colour", 0x12FF0080u));
  ASSERT_TRUE(WriteFloatPair(ini, "S", "fpair", {0.5f, 2}));
  ASSERT_TRUE(WriteFloatTriple(ini, "S", "triple", {1, 2.5f, -3}));
  // Doubles get six decimals, so -0.0000004 saves as -0.000000.
  ASSERT_TRUE(WriteDoubleTriple(ini, "S", "dtriple", {0.1, 1e6, -0.0000004}));
  // Radians are written as degrees with the first two swapped: 0.2 gives 11.459156 first, 0.1
  // gives 5.729578 and 0.3 gives 17.188735.
  ASSERT_TRUE(WriteOrientation(ini, "S", "angle", {0.1f, 0.2f, 0.3f}));
  EXPECT_EQ(Saved(),
            "[S]\r\npair=3,-4\r\nquad=1,2,3,4\r\ncolour=255,0,128\r\nfpair=0.500000,2.000000\r\n"
            "triple=1.000000,2.500000,-3.000000\r\ndtriple=0.100000,1000000.000000,-0.000000\r\n"
            "angle=11.459156,5.729578,17.188735\r\n\r\n");
}

TEST_F(IniValues, NumbersIgnoreTheProcessLocale) {
  const char *previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved_locale = previous != nullptr ? previous : "C";
  // Tries two locales with a decimal comma; if neither is installed, setlocale leaves the locale
  // as it was and the test is skipped.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr && std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") == nullptr) {
    GTEST_SKIP() << "no locale with a decimal comma installed";
  }
  IniFile &ini = Load("r=1.5\nlist=0.25,4\n");
  EXPECT_FLOAT_EQ(ReadReal(ini, "S", "r", 0), 1.5f);
  float list[2];
  EXPECT_TRUE(ReadRealList(ini, "S", "list", list));
  EXPECT_FLOAT_EQ(list[0], 0.25f);
  // The save runs under the comma locale, and the previous locale is restored before the bytes are
  // compared.
  const std::string saved = Saved();
  std::setlocale(LC_NUMERIC, saved_locale.c_str());
  // r, read as a real, saves with a point; list, read only as a real list, keeps its text.
  EXPECT_EQ(saved, "[S]\r\nr=1.500000\r\nlist=0.25,4\r\n\r\n");
}

}  // namespace
}  // namespace ordwright
