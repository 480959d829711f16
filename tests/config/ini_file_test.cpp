/*
 * Tests IniFile by writing small files into a temporary working folder, loading them and comparing
 * the result, mostly through Describe, which flattens a document into one line in file order. The
 * groups cover parsing and line ends, duplicate and empty names, missing and included files and
 * the failures these record, and the CR LF form a save writes. They also cover how a save treats
 * names, links and permissions, as well as storage growth, numbered counts, cursors, renaming,
 * copying and reloading. Section and key lookups match names in any case, and several tests
 * capture debug messages to check what loading reports.
 */
#include "config/ini_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "config/ini_values.h"
#include "tests/support/temporary_folder.h"
#include "util/debug_message.h"

namespace ordwright {
namespace {

using testing::TemporaryWorkingFolder;

// "section: key=text, key=text | section: ..." in file order, for comparing
// a whole document at once.
std::string Describe(const IniFile &ini) {
  // A section name is followed by a colon and each key by a leading blank, so a section without
  // keys shows as just its name and a colon.
  std::string out;
  for (const IniSection *section : ini.Sections()) {
    if (!out.empty()) out += " | ";
    out += std::string(section->name()) + ":";
    for (const IniKey *key : section->Keys()) out += " " + std::string(key->name()) + "=" + std::string(key->text());
  }
  return out;
}

TEST(IniFileLoad, ParsesSectionsKeysAndCommentsInFileOrder) {
  struct Case {
    const char *name;
    std::string text;
    std::string expected;
  };
  // Only the first equals sign splits a line, and key names and values are trimmed, while a
  // section name keeps the blanks inside its brackets. A line starting with # ends the current
  // section's keys until the next header. The NUL case gives its length, 12, so that the string
  // keeps its NUL byte.
  const std::vector<Case> cases = {
      {"split at the first equals sign", "[S]\nk = a = b\n", "S: k=a = b"},
      {"comment after a value stays in it", "[S]\nk=1 ; note\n", "S: k=1 ; note"},
      {"empty name is kept", "[S]\n=5\nx=1\n", "S: =5 x=1"},
      {"empty section name is kept", "[]\na=1\n", ": a=1"},
      {"blanks inside brackets stay", "[ A ]\n  b  =  c  \n", " A : b=c"},
      {"header without closing bracket", "[Open\na=1\n", "Open: a=1"},
      {"comments, blank lines and lines without equals skipped", "[S]\n; c\n\n  \nstray\na=1\n", "S: a=1"},
      {"keys before the first section ignored", "early=1\n[S]\na=1\n", "S: a=1"},
      {"a # line ends the section's keys", "[S]\na=1\n# note\nb=2\n[T]\nc=3\n", "S: a=1 | T: c=3"},
      {"CR LF line ends", "[S]\r\na=1\r\nb=2\r\n", "S: a=1 b=2"},
      {"LF line ends", "[S]\na=1\nb=2\n", "S: a=1 b=2"},
      {"CR line ends", "[S]\ra=1\rb=2\r", "S: a=1 b=2"},
      {"no line end at the end", "[S]\na=1", "S: a=1"},
      {"embedded NUL splits a line", std::string("[S]\na=1\0b=2\n", 12), "S: a=1 b=2"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryWorkingFolder folder;
    folder.Write("t.ini", c.text);
    IniFile ini("t.ini");
    EXPECT_FALSE(ini.NotLoaded());
    EXPECT_EQ(Describe(ini), c.expected);
  }
}

TEST(IniFileLoad, ValuesCarryTheirLeadingNumbers) {
  TemporaryWorkingFolder folder;
  folder.Write("t.ini", "[S]\nk=1 ; note\nr=12.7\nneg=-3x\ntext=abc\nempty=\n");
  IniFile ini("t.ini");
  // The section and key are named here in the other case from the file.
  const IniKey *k = ini.FindKey("s", "K");
  ASSERT_NE(k, nullptr);
  // A value's integer is its leading number, so "1 ; note" gives 1, while the kind stays text
  // because nothing has read it as a number.
  EXPECT_EQ(k->integer(), 1);
  EXPECT_EQ(k->kind(), IniValueKind::kText);
  EXPECT_EQ(ini.FindKey("S", "r")->integer(), 12);
  EXPECT_FLOAT_EQ(ini.FindKey("S", "r")->real(), 12.7f);
  EXPECT_EQ(ini.FindKey("S", "neg")->integer(), -3);
  EXPECT_EQ(ini.FindKey("S", "text")->integer(), 0);
  // An empty value has no text at all, not an empty string.
  EXPECT_EQ(ini.FindKey("S", "empty")->raw_text(), nullptr);
}

TEST(IniFileLoad, DuplicateSectionKeepsFirstWithAllItsKeys) {
  TemporaryWorkingFolder folder;
  // [a] duplicates [A] without regard to case and is dropped with every key under it, even y,
  // which appears nowhere else; the second z is dropped as a duplicate key.
  folder.Write("dup.ini", "[A]\nx=1\n[a]\nx=2\ny=3\n[B]\nz=4\nz=5\n");
  ScopedDebugCapture capture;
  IniFile ini("dup.ini");
  EXPECT_EQ(Describe(ini), "A: x=1 | B: z=4");
  EXPECT_EQ(capture.messages(), (std::vector<std::string>{"Deleting duplicate section a from ./dup.ini...",
                                                          "Deleting duplicate key z from ./dup.ini..."}));
}

TEST(IniFileLoad, EmptyNamesAreNeverFoundNorDuplicates) {
  TemporaryWorkingFolder folder;
  folder.Write("t.ini", "[]\n=1\n=2\n[]\n=3\n");
  ScopedDebugCapture capture;
  IniFile ini("t.ini");
  // Both [] sections and both empty-named keys survive: an empty name never matches anything, not
  // even another empty name, so no duplicate is found and nothing is reported.
  EXPECT_EQ(ini.SectionCount(), 2);
  EXPECT_EQ(ini.Sections()[0]->KeyCount(), 2);
  EXPECT_FALSE(ini.HasSection(""));
  EXPECT_FALSE(ini.Sections()[0]->HasKey(""));
  EXPECT_TRUE(capture.messages().empty());
}

TEST(IniFileLoad, MissingOrEmptyFileIsNotLoaded) {
  TemporaryWorkingFolder folder;
  folder.Write("empty.ini", "");
  folder.Write("folder.ini/x", "");
  struct Case {
    const char *name;
    int error;
  };
  // An empty file is not loaded yet has no error number, unlike a missing file or a folder.
  for (const Case c : {Case{"missing.ini", ENOENT}, Case{"empty.ini", 0}, Case{"folder.ini", EISDIR}}) {
    SCOPED_TRACE(c.name);
    IniFile ini(c.name);
    EXPECT_TRUE(ini.NotLoaded());
    EXPECT_EQ(ini.LoadError(), c.error);
    EXPECT_TRUE(ini.LoadedOnlyBlanks());
    EXPECT_EQ(ini.SectionCount(), 0);
  }
  IniFile skipped("empty", IniAutoAdd::kOff, IniLoad::kSkip);
  EXPECT_TRUE(skipped.NotLoaded());
  EXPECT_EQ(skipped.file_name(), "./empty.ini");
}

TEST(IniFileLoad, SectionsKnowTheLineAndFileOfTheirHeader) {
  TemporaryWorkingFolder folder;
  // Line ends of every kind; CR LF counts once.
  folder.Write("top.ini", "; c\r\n[A]\r\nk=1\r\n\r\n[B]\nk=2\r[C]\r\n#include inc.ini\n  [D]\n");
  folder.Write("inc.ini", "\n\n[E]\n");
  folder.Write("blanks.ini", " \r\n\t\n");
  IniFile ini("top.ini");
  std::string lines;
  for (const IniSection *section : ini.Sections()) {
    lines += std::string(section->name()) + ":" + std::to_string(section->source()) + ":" +
             std::to_string(section->line()) + " ";
  }
  EXPECT_EQ(lines, "A:0:2 B:0:5 C:0:7 D:0:9 E:1:3 ");
  // The top file is listed with ./ added, while an include is listed as its directive wrote it.
  EXPECT_EQ(ini.LoadedFiles(), (std::vector<std::string>{"./top.ini", "inc.ini"}));
  EXPECT_FALSE(ini.LoadedOnlyBlanks());
  EXPECT_EQ(ini.LoadError(), 0);

  IniFile blanks("blanks.ini");
  EXPECT_FALSE(blanks.NotLoaded());
  // A file of only blanks and tabs still counts as loaded.
  EXPECT_TRUE(blanks.LoadedOnlyBlanks());
}

TEST(IniFileInclude, PlainAndQuotedIncludesLoadDepthFirstAfterTheIncludingFile) {
  TemporaryWorkingFolder folder;
  folder.Write("top.ini",
               "[Top]\na=1\n#INCLUDE first.ini\n[Shared]\ns=top\n#include \"second file.ini\"\n"
               "#include\n#include \n#includes nothing.ini\n");
  folder.Write("first.ini", "[First]\nb=2\n#Include nested.ini\n[Shared]\ns=first\nt=2\n");
  folder.Write("nested.ini", "[Nested]\nc=3\n");
  folder.Write("second file.ini", "[Second]\nd=4\n");
  folder.Write("nothing.ini", "[Nothing]\n");
  IniFile ini("top.ini");
  // The sections of an included file follow all those of the file that includes it, depth first,
  // so First and Nested come after top's Shared. first.ini's [Shared] duplicates top's and is
  // dropped along with s and t. The directive word matches in any case, while the bare #include
  // lines and #includes load nothing.
  EXPECT_EQ(Describe(ini), "Top: a=1 | Shared: s=top | First: b=2 | Nested: c=3 | Second: d=4");

  // A save writes one flat file: no include lines, the included sections inline, CR LF line ends
  // and a blank line after each section.
  ASSERT_TRUE(ini.Save("flat.ini"));
  EXPECT_EQ(folder.Read("flat.ini"),
            "[Top]\r\na=1\r\n\r\n[Shared]\r\ns=top\r\n\r\n[First]\r\nb=2\r\n\r\n[Nested]\r\nc=3\r\n\r\n"
            "[Second]\r\nd=4\r\n\r\n");
}

TEST(IniFileInclude, IncludeLoopsEnd) {
  TemporaryWorkingFolder folder;
  folder.Write("self.ini", "[Self]\na=1\n#include self.ini\n#include ./SELF.INI\n");
  folder.Write("a.ini", "[A]\n#include b.ini\n");
  folder.Write("b.ini", "[B]\n#include a.ini\n#include .\\a.ini\n");
  ScopedDebugCapture capture;
  // A file already being loaded is skipped when included again, even when named in another case or
  // with a backslash, so loops stop without messages or failure entries.
  IniFile self("self.ini");
  EXPECT_EQ(Describe(self), "Self: a=1");
  IniFile pair("a.ini");
  // a.ini includes b.ini, whose includes of a.ini are skipped, so both sections stay empty.
  EXPECT_EQ(Describe(pair), "A: | B:");
  EXPECT_TRUE(capture.messages().empty());
  // A file already loaded adds nothing that is missing.
  EXPECT_TRUE(self.FailedIncludes().empty());
  EXPECT_TRUE(pair.FailedIncludes().empty());
}

TEST(IniFileInclude, NestingStopsAtThirtyTwoLevels) {
  TemporaryWorkingFolder folder;
  // Each of n0 to n40 includes the next, a chain deeper than the limit.
  for (int i = 0; i <= 40; ++i) {
    folder.Write("n" + std::to_string(i) + ".ini",
                 "[N" + std::to_string(i) + "]\n#include n" + std::to_string(i + 1) + ".ini\n");
  }
  ScopedDebugCapture capture;
  IniFile ini("n0.ini");
  EXPECT_EQ(ini.SectionCount(), 33);
  EXPECT_TRUE(capture.Contains("Include n33.ini in n32.ini nested too deep, not loaded!"));
  ASSERT_EQ(ini.FailedIncludes().size(), 1u);
  const IniIncludeFailure &failure = ini.FailedIncludes().front();
  EXPECT_EQ(failure.file, "n32.ini");
  EXPECT_EQ(failure.line, 2);
  EXPECT_EQ(failure.name, "n33.ini");
  EXPECT_EQ(failure.looked_up, folder / "n33.ini");
  EXPECT_EQ(failure.error, ELOOP);
  EXPECT_EQ(failure.reason, "included more than 32 levels deep");
}

// What an include that does not load holds is missing from the document, so
// each one is listed, depth first, with its directive's place, where it was
// looked for and why; the files around it load as before.
TEST(IniFileInclude, IncludesThatDoNotLoadAreListed) {
  TemporaryWorkingFolder folder;
  folder.Write("top.ini",
               "[Top]\n#include missing.ini\n#include empty.ini\n#include folder.ini\n"
               "#include pipe.ini\n#include \"inner file.ini\"\n#include /no/such/place.ini\n");
  folder.Write("empty.ini", "");
  folder.Write("inner file.ini", "[Inner]\n\n#include gone.ini\n");
  ASSERT_TRUE(std::filesystem::create_directory(folder / "folder.ini"));
  ASSERT_EQ(::mkfifo((folder / "pipe.ini").c_str(), 0600), 0);
  IniFile ini("top.ini");
  // empty.ini loads nothing yet is not listed as a failure; only Inner's section joins Top.
  EXPECT_EQ(Describe(ini), "Top: | Inner:");
  struct Expected {
    const char *file;
    std::int32_t line;
    const char *name;
    std::string looked_up;
    int error;
    const char *reason;
  };
  const std::vector<Expected> expected = {
      {"./top.ini", 2, "missing.ini", folder / "missing.ini", ENOENT, "No such file or directory"},
      {"./top.ini", 4, "folder.ini", folder / "folder.ini", EISDIR, "is a folder, not a regular file"},
      {"./top.ini", 5, "pipe.ini", folder / "pipe.ini", ENOENT, "is a FIFO (named pipe), not a regular file"},
      {"inner file.ini", 3, "gone.ini", folder / "gone.ini", ENOENT, "No such file or directory"},
      {"./top.ini", 7, "/no/such/place.ini", "/no/such/place.ini", ENOENT, "No such file or directory"},
  };
  ASSERT_EQ(ini.FailedIncludes().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    const IniIncludeFailure &failure = ini.FailedIncludes()[i];
    EXPECT_EQ(failure.file, expected[i].file);
    EXPECT_EQ(failure.line, expected[i].line);
    EXPECT_EQ(failure.name, expected[i].name);
    EXPECT_EQ(failure.looked_up, expected[i].looked_up);
    EXPECT_EQ(failure.error, expected[i].error);
    EXPECT_EQ(failure.reason, expected[i].reason);
  }
  // A load of the document's own file starts the list afresh.
  folder.Write("missing.ini", "[Missing]\n");
  folder.Write("gone.ini", "[Gone]\n");
  ASSERT_TRUE(ini.Reload());
  // Now that missing.ini and gone.ini exist, only the folder, the pipe and the absolute path
  // remain.
  EXPECT_EQ(ini.FailedIncludes().size(), 3u);
}

TEST(IniFileSave, WritesEachKeyInTheFormOfItsValueKindWithCrLf) {
  TemporaryWorkingFolder folder;
  // The key before the first section is dropped on load.
  folder.Write("in.ini", "junk=1\n[A]\ni=12.7\nr=12.7\nt=12.7\nrr=250\nempty=\n=5\n[]\n[B]\n");
  IniFile ini("in.ini");
  // Reading a key as a number sets its kind, and a save writes each key in that kind: i as the
  // integer 12, r and rr as reals with six decimals, and t, never read, as its original text.
  // Empty key and section names are written back as they are.
  EXPECT_EQ(ReadInt(ini, "A", "i", 0), 12);
  EXPECT_FLOAT_EQ(ReadReal(ini, "A", "r", 0), 12.7f);
  EXPECT_FLOAT_EQ(ReadReal(ini, "A", "rr", 0), 250.0f);
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(folder.Read("in.ini"),
            "[A]\r\ni=12\r\nr=12.700000\r\nt=12.7\r\nrr=250.000000\r\nempty=\r\n=5\r\n\r\n"
            "[]\r\n\r\n"
            "[B]\r\n\r\n");
}

TEST(IniFileSave, NewNameGetsTheDefaultExtensionAndBecomesTheDocumentsName) {
  TemporaryWorkingFolder folder;
  IniFile ini("doc", IniAutoAdd::kOff, IniLoad::kSkip);
  ASSERT_TRUE(WriteInt(ini, "S", "k", 1));
  ASSERT_TRUE(std::filesystem::create_directory(folder / "sub"));
  // Backslashes become slashes, a name without an extension gets .ini, and the document takes the
  // new name.
  ASSERT_TRUE(ini.Save("sub\\..\\other"));
  EXPECT_EQ(ini.file_name(), "sub/../other.ini");
  EXPECT_EQ(folder.Read("other.ini"), "[S]\r\nk=1\r\n\r\n");
  // An extension that is already given is kept in its own case.
  ASSERT_TRUE(ini.Save("sub\\Upper.INI"));
  EXPECT_EQ(ini.file_name(), "sub/Upper.INI");
  EXPECT_EQ(folder.Read("sub/Upper.INI"), "[S]\r\nk=1\r\n\r\n");
}

TEST(IniFileSave, ANameThatFindsAFileInOtherCaseWritesThatFile) {
  TemporaryWorkingFolder folder;
  folder.Write("settings.ini", "[S]\nk=1\n");
  // Settings finds settings.ini in another case, and the save writes back into that file, so the
  // folder still holds just one file.
  IniFile ini("Settings");
  ASSERT_FALSE(ini.NotLoaded());
  ASSERT_TRUE(WriteInt(ini, "S", "k", 2));
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(folder.Read("settings.ini"), "[S]\r\nk=2\r\n\r\n");
  std::size_t files = 0;
  for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator(folder.path())) ++files;
  EXPECT_EQ(files, 1u);
}

TEST(IniFileSave, FailedSaveReportsFalseAndKeepsOldFileAndName) {
  TemporaryWorkingFolder folder;
  folder.Write("keep.ini", "[Old]\na=1\n");
  IniFile ini("keep.ini");
  ASSERT_TRUE(WriteInt(ini, "New", "b", 2));
  ASSERT_TRUE(std::filesystem::create_directory(folder / "taken.ini"));
  ScopedDebugCapture capture;
  // Each failed save returns false and gives one debug message, and it keeps both the document's
  // name and the old file's text.
  EXPECT_FALSE(ini.Save("missing_folder/x.ini"));
  EXPECT_FALSE(ini.Save("taken.ini"));  // a folder stands in the way of the rename
  EXPECT_EQ(ini.file_name(), "./keep.ini");
  EXPECT_EQ(capture.messages().size(), 2u);
  EXPECT_EQ(folder.Read("keep.ini"), "[Old]\na=1\n");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "taken.ini"));
  std::size_t files = 0;
  for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator(folder.path())) ++files;
  EXPECT_EQ(files, 2u);  // no temporary file left behind
}

TEST(IniFileSave, KeepsPermissionsAndFollowsSymbolicLinks) {
  TemporaryWorkingFolder folder;
  folder.Write("real.ini", "[S]\n");
  std::filesystem::permissions(folder / "real.ini", std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_write |
                                                        std::filesystem::perms::group_read);
  std::filesystem::create_symlink("real.ini", folder / "link.ini");
  IniFile ini("link.ini");
  ASSERT_TRUE(WriteInt(ini, "S", "k", 3));
  ASSERT_TRUE(ini.Save());
  // The save writes through the link into real.ini, the link stays a link, and real.ini keeps its
  // owner and group permissions.
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.ini"));
  EXPECT_EQ(folder.Read("real.ini"), "[S]\r\nk=3\r\n\r\n");
  EXPECT_EQ(std::filesystem::status(folder / "real.ini").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
}

TEST(IniFileStorage, GrowsBeyondItsFirstCapacity) {
  TemporaryWorkingFolder folder;
  folder.Write("small.ini", "[S]\na=1\n");
  IniFile ini("small.ini");
  const std::size_t first = ini.StorageCapacity();
  const IniKey *a = ini.FindKey("S", "a");
  // The address of a's name is kept to check that growing the storage never moves text that is
  // already stored.
  const char *a_name = a->name_text();
  const std::string long_text(100000, 'x');
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(WriteText(ini, "S", "k" + std::to_string(i), long_text));
  EXPECT_GT(ini.StorageCapacity(), first + 50 * long_text.size());
  EXPECT_EQ(ini.FindKey("S", "a")->name_text(), a_name);  // nothing moved
  EXPECT_EQ(ini.FindKey("S", "k49")->text(), long_text);
}

TEST(IniFileSections, CountNumberedStopsAtTheFirstGap) {
  TemporaryWorkingFolder folder;
  folder.Write("w.ini", "[WeaponData001]\n[weapondata002]\n[WeaponData004]\n[S]\nA01=1\nA02=2\n");
  IniFile ini("w.ini");
  // Counting starts at 1 and stops at the first missing number: 001, and 002 found in lower case,
  // count, while the gap at 003 hides 004.
  EXPECT_EQ(ini.CountNumberedSections("WeaponData%03d"), 2);
  EXPECT_EQ(ini.CountNumberedKeys("S", "A%02d"), 2);
  // A missing section counts no keys.
  EXPECT_EQ(ini.CountNumberedKeys("Missing", "A%02d"), 0);
  EXPECT_EQ(ini.CountNumberedSections("S"), 1);  // no conversion: the name repeats
}

TEST(IniFileSections, CursorsWalkInFileOrderAndFollowFinds) {
  TemporaryWorkingFolder folder;
  folder.Write("c.ini", "[A]\n[B]\nx=1\ny=2\nz=3\n[C]\n");
  IniFile ini("c.ini");
  std::vector<std::string> names;
  char name[8] = "unset";
  // The loop ends when CurrentSectionName finds no current section after the last NextSection.
  for (ini.RewindSections(); ini.CurrentSectionName(name); ini.NextSection()) names.emplace_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_FALSE(ini.CurrentSectionName(name));
  EXPECT_STREQ(name, "C");  // unchanged without a current section

  ASSERT_NE(ini.FindKey("B", "y"), nullptr);
  // The find left y as the current key, so NextKey moves on to z.
  EXPECT_TRUE(ini.NextKey("B"));
  EXPECT_EQ(ini.CurrentKey("B")->name(), "z");
  EXPECT_FALSE(ini.NextKey("Missing"));
  EXPECT_EQ(ini.FindKey("B", "w"), nullptr);
  EXPECT_EQ(ini.CurrentKey("B"), nullptr);  // a failed find leaves no current key
  // KeyCount matches the section name in any case and gives 0 for a missing section.
  EXPECT_EQ(ini.KeyCount("b"), 3);
  EXPECT_EQ(ini.KeyCount("Missing"), 0);
}

// Small sections are searched from the key cursor, large ones through an
// index; either way every key is found in any order and spelling, a
// duplicate in the file is dropped, and the cursor follows the finds.
TEST(IniFileKeys, FoundInAnyOrderWhateverTheSectionSize) {
  // The counts run from a single key to hundreds, so that finds are made both from the cursor and
  // through the index.
  for (const int count : {1, 3, 64, 65, 300}) {
    SCOPED_TRACE(count);
    TemporaryWorkingFolder folder;
    std::string text = "[S]\n";
    for (int i = 0; i < count; ++i) text += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    // KEY0 repeats Key0 in another case, so it is dropped and the key count stays at count.
    text += "KEY0=duplicate\n[T]\n";
    folder.Write("k.ini", text);
    IniFile ini("k.ini");
    IniSection &section = *ini.FindSection("S");
    ASSERT_EQ(section.KeyCount(), count);
    // Searching backwards and in a different spelling checks each key by name, not by the cursor's
    // position, and that each find becomes the current key.
    for (int i = count - 1; i >= 0; --i) {
      const IniKey *key = section.FindKey("kEY" + std::to_string(i));
      ASSERT_NE(key, nullptr) << i;
      EXPECT_EQ(key->text(), std::to_string(i));
      EXPECT_EQ(section.CurrentKey(), key);
    }
    EXPECT_EQ(section.FindKey("Key" + std::to_string(count)), nullptr);
    EXPECT_EQ(section.CurrentKey(), nullptr);

    // Writes that take the section past the size where it is indexed (and
    // its keys elsewhere, as another section follows it), and a removal that
    // moves the keys after it.
    for (int i = count; i < count + 70; ++i) ASSERT_TRUE(WriteInt(ini, "S", "Key" + std::to_string(i), i));
    ini.RemoveKey("S", "Key0");
    EXPECT_EQ(ini.FindKey("S", "Key0"), nullptr);
    const std::span<IniKey *const> keys = ini.FindSection("S")->Keys();
    // After 70 writes and the removal of Key0, the section holds count + 69 keys in their original
    // order, and each is still found.
    ASSERT_EQ(keys.size(), static_cast<std::size_t>(count + 69));
    for (int i = 1; i < count + 70; ++i) {
      EXPECT_EQ(keys[static_cast<std::size_t>(i - 1)]->name(), "Key" + std::to_string(i));
      const IniKey *key = ini.FindKey("S", "KEY" + std::to_string(i));
      ASSERT_NE(key, nullptr) << i;
      EXPECT_EQ(key->integer(), i);
    }
  }
}

TEST(IniFileSections, RenameRemoveAndCopy) {
  TemporaryWorkingFolder folder;
  folder.Write("src.ini", "[Src]\na=1\nb=x y\n[Other]\nc=3\n");
  IniFile source("src.ini");
  EXPECT_EQ(ReadInt(source, "Src", "a", 0), 1);
  IniFile target("dst", IniAutoAdd::kOff, IniLoad::kSkip);
  ASSERT_TRUE(WriteInt(target, "Src", "a", 9));
  // CopySection matches the source name in any case and replaces the target's own Src, so a=9 is
  // gone; a missing source section returns false and adds nothing.
  EXPECT_TRUE(target.CopySection(source, "SRC"));
  EXPECT_FALSE(target.CopySection(source, "Missing"));
  EXPECT_EQ(Describe(target), "Src: a=1 b=x y");
  EXPECT_EQ(source.FindKey("Src", "a")->kind(), IniValueKind::kText);  // read as text by the copy

  EXPECT_TRUE(target.RenameSection("src", "Renamed"));
  // Renaming fails once the old name is gone, and the renamed section's keys are found in any
  // case.
  EXPECT_FALSE(target.RenameSection("src", "Again"));
  EXPECT_TRUE(target.HasKey("renamed", "B"));
  target.RemoveKey("Renamed", "a");
  // Removing a key or a section that is not there does nothing.
  target.RemoveKey("Renamed", "missing");
  target.RemoveSection("Missing");
  EXPECT_EQ(Describe(target), "Renamed: b=x y");
  target.RemoveSection("Renamed");
  EXPECT_EQ(target.SectionCount(), 0);
  // Once the section is removed, its keys go with it.
  EXPECT_FALSE(target.HasKey("Renamed", "b"));
}

TEST(IniFileSections, RenameOntoAPresentNameFindsFromTheCursor) {
  IniFile ini("r", IniAutoAdd::kOff, IniLoad::kSkip);
  ASSERT_TRUE(WriteInt(ini, "A", "k", 1));
  ASSERT_TRUE(WriteInt(ini, "B", "k", 2));
  // Renaming onto a name already present is allowed and leaves two sections called A.
  ASSERT_TRUE(ini.RenameSection("B", "a"));
  EXPECT_EQ(ReadInt(ini, "A", "k", 0), 2);  // the renamed one is current, so found first
  ini.RewindSections();
  // After rewinding, the search starts from the first section and finds the original A.
  EXPECT_EQ(ReadInt(ini, "A", "k", 0), 1);
  ini.RemoveSection("A");
  // The removal takes the original A, so the renamed one is found afterwards.
  EXPECT_EQ(ReadInt(ini, "A", "k", 0), 2);
}

TEST(IniFileReload, ReadsTheFileAgainIntoAnEmptyDocument) {
  TemporaryWorkingFolder folder;
  folder.Write("r.ini", "[S]\na=1\n");
  IniFile ini("r.ini");
  ASSERT_TRUE(WriteInt(ini, "T", "b", 2));
  folder.Write("r.ini", "[U]\nc=3\n");
  // Reload drops the unsaved T section and reads only the file's new text.
  EXPECT_TRUE(ini.Reload());
  EXPECT_EQ(Describe(ini), "U: c=3");
  std::filesystem::remove(folder / "r.ini");
  // With the file removed, Reload fails and leaves an empty document, yet NotLoaded stays false.
  EXPECT_FALSE(ini.Reload());
  EXPECT_EQ(ini.SectionCount(), 0);
  EXPECT_FALSE(ini.NotLoaded());
}

}  // namespace
}  // namespace ordwright
