/*
 * Drives batch mode end to end. Each case starts the runtime in a fresh temporary folder and
 * writes small weapon data and list files. It then runs RunBatchMode with one stream standing in
 * for both output and error. Each case checks the printed report, the exit status, the folder
 * listing and the files written. Helpers build weapon files from name lists and read back the
 * names a file holds, which keeps the expectations short.
 */
#include "app/batch_mode.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "runtime/runtime_startup.h"
#include "tests/weapons/weapon_file_test_support.h"
#include "util/command_line.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_reader.h"

namespace ordwright {
namespace {

using testing::FolderListing;
using testing::ReadFileBytes;
using testing::SourceDir;
using testing::TemporaryFolder;
using testing::WriteFileBytes;

// The usage text that batch mode prints after an argument error, compared byte for byte.
constexpr const char *kUsage =
    "\n"
    "  Usage: ORDWRIGHT filename -a|d:infilename [-o:outfilename]\n"
    "\n"
    "         filename:       Name of the weapon data file to edit.\n"
    "\n"
    "         -a:infilename:  Add all the weapons listed in infilename.\n"
    "         -d:infilename:  Delete all the weapons listed in infilename.\n"
    "         -o:outfilename: Name of the output file (optional).\n"
    "\n";

// Sections for the named weapons, in order: "A,b" gives two Bombs.
std::string WeaponFile(std::string_view names, std::string_view extra_keys = "") {
  std::string text;
  int number = 1;
  while (!names.empty()) {
    const std::size_t comma = names.find(',');
    char header[32];
    // Sections are numbered from 001 in list order. For example, "A,b" with extra keys "Mass=1\n"
    // gives [WeaponData001], TypeName=A, Mass=1, then [WeaponData002], TypeName=b, Mass=1, each on
    // its own line.
    std::snprintf(header, sizeof header, "[WeaponData%03d]\n", number++);
    text += header;
    text += "TypeName=" + std::string(names.substr(0, comma)) + "\n" + std::string(extra_keys);
    // npos for the last name ends the loop, since substr(0, npos) has already taken the whole
    // remainder as that name.
    names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
  }
  return text;
}

std::string NamesIn(const std::string &path) {
  WeaponList list;
  (void)ReadWeaponDataFile(path, list);
  std::string names;
  list.ForEach([&names](const WeaponRecord &record) {
    // The read's result is ignored. The names are joined with commas in list order, so "x,Y" means
    // two records with x first.
    names += (names.empty() ? "" : ",") + std::string(TextOf(record.header().TypeName));
  });
  return names;
}

// Runs in a temporary working folder with the runtime started, as the
// program does, and captures what batch mode prints.
class BatchModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Relative names, both in batch mode and in these checks, all resolve inside the temporary
    // folder.
    ASSERT_EQ(::chdir(folder_.path().c_str()), 0);
    ASSERT_TRUE(StartRuntime());
  }
  void TearDown() override {
    StopRuntime();
    (void)::chdir("/");
  }

  // Batch mode over `arguments`; returns the exit status, output in out_.
  int Run(std::string_view arguments) {
    return Capture([&](std::FILE *out) { return RunBatchMode(CommandLine(arguments), out, out); });
  }
  template <typename Work>
  int Capture(Work work) {
    // One temporary file receives both streams, so error messages appear in out_ in the order they
    // were written.
    std::FILE *out = std::tmpfile();
    const int result = work(out);
    std::fflush(out);
    std::rewind(out);
    out_.clear();
    char buffer[4096];
    // Reads until fread returns 0, appending each chunk. out_ was cleared first, so it holds only
    // this run.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) out_.append(buffer, n);
    std::fclose(out);
    return result;
  }
  // Every run starts with this banner. The maker's notice comes from the running runtime, so it is
  // read at check time.
  std::string Banner() const { return "Ordwright\n" + RuntimeMakerNotice() + "\n"; }

  TemporaryFolder folder_;
  std::string out_;
};

TEST_F(BatchModeTest, AddReportsEveryListedWeaponAndSavesOverTheDataFile) {
  WriteFileBytes("base.ini", WeaponFile("x"));
  WriteFileBytes("extra.ini", WeaponFile("X,Y"));
  // The bare name "base" is taken as base.ini, and without -o the result is saved over it together
  // with a new base.dat image.
  EXPECT_EQ(Run("base -a:extra"), 0);
  // The x in the data refuses the X from the list, so adding compares names without regard to
  // case.
  EXPECT_EQ(out_, Banner() +
                      "\nEditing weapon data file base.ini...\n"
                      "Adding weapons listed in file extra.ini...\n"
                      "...reading weapon 001: X... Failed! Already exists!\n"
                      "...reading weapon 002: Y... Successfully added!\n"
                      "Added 1 weapons from the list.\n"
                      "Output saved as base.ini.\n\n");
  EXPECT_EQ(NamesIn("base.ini"), "x,Y");
  EXPECT_EQ(FolderListing("."), "base.dat,base.ini,extra.ini");
}

TEST_F(BatchModeTest, DeleteReadsIniNamesAndWritesTheOutputFile) {
  WriteFileBytes("base.ini", WeaponFile("A,b,B,C"));
  WriteFileBytes("list.ini", WeaponFile("B,Z,b,b"));
  // The .dat and .txt extensions are both replaced by .ini when the files are looked up. With -o
  // the data file is left as it was and no base.dat is made.
  EXPECT_EQ(Run("base.dat -d:list.txt -o:out"), 0);
  EXPECT_EQ(out_, Banner() +
                      "\nEditing weapon data file base.ini...\n"
                      "Deleting weapons listed in file list.ini...\n"
                      "...reading weapon 001: B... Successfully deleted!\n"
                      "...reading weapon 002: Z... Failed! Not found!\n"
                      "...reading weapon 003: b... Successfully deleted!\n"
                      "...reading weapon 004: b... Failed! Not found!\n"
                      "Deleted 2 weapons from the list.\n"
                      "Output saved as out.ini.\n\n");
  // B and the first b are deleted, the second b finds nothing left to match, and Z was never
  // there.
  EXPECT_EQ(NamesIn("out.ini"), "A,C");
  EXPECT_EQ(NamesIn("base.ini"), "A,b,B,C");
  EXPECT_EQ(FolderListing("."), "base.ini,list.ini,out.dat,out.ini");
}

TEST_F(BatchModeTest, ArgumentsThatStopBeforeAnyWork) {
  WriteFileBytes("base.ini", WeaponFile("A"));
  const std::string editing = "\nEditing weapon data file base.ini...\n";
  struct Case {
    const char *arguments;
    std::string output_after_banner;
  };
  // The cases are a missing data file, an upper-case option, -o with no action, an option without
  // a colon, an empty output name, and a missing list with either action. Every one exits with 1
  // and leaves only base.ini.
  const Case cases[] = {
      {"missing -a:base", kUsage},
      {"base -A:extra", editing + kUsage},
      {"base -o:out", editing + kUsage},
      {"base -a", editing + kUsage},
      {"base -a:base -o:", editing + "ERROR! -o: names no output file!\n" + kUsage},
      {"base -a:nothere", editing + "Adding weapons listed in file nothere.ini...\nERROR! nothere.ini not found!\n" + kUsage},
      {"base -d:nothere -o:x", editing + "Deleting weapons listed in file nothere.ini...\nERROR! nothere.ini not found!\n" + kUsage},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.arguments);
    EXPECT_EQ(Run(c.arguments), 1);
    EXPECT_EQ(out_, Banner() + c.output_after_banner);
    EXPECT_EQ(FolderListing("."), "base.ini");
  }
}

TEST_F(BatchModeTest, AddWinsOverDeleteAndEmptyListsStillSave) {
  WriteFileBytes("base.ini", WeaponFile("A"));
  WriteFileBytes("empty.ini", "[Nothing]\n");
  // With both -d and -a given, only adding runs. A list without weapon sections adds 0, yet the
  // data file is still saved, as base.dat shows.
  EXPECT_EQ(Run("base -d:empty -a:empty"), 0);
  EXPECT_NE(out_.find("Adding weapons listed in file empty.ini...\n"
                      "WARNING! These sections of empty.ini are not read:\n"
                      "  [Nothing] line 1: not a weapon section\n"
                      "Added 0 weapons from the list.\n"),
            std::string::npos)
      << out_;
  EXPECT_EQ(FolderListing("."), "base.dat,base.ini,empty.ini");
}

TEST_F(BatchModeTest, DataFileThatCannotBeCarriedOverWholeWritesNothing) {
  const std::string fixtures = SourceDir() + "/tests/weapons/fixtures/";
  const std::string dropped = "ERROR! base.ini holds sections that would be dropped:\n";
  struct Case {
    const char *label;
    std::string data;
    std::string refusal;
  };
  // Each fixture holds something that cannot be carried over: sections after a numbering gap, an
  // unknown data type, or sections that are not weapons. The plain text has no sections at all.
  const Case cases[] = {
      {"gap", ReadFileBytes(fixtures + "gap.ini"),
       dropped + "  [WeaponData004] line 13: after the gap in the numbering: WeaponData003 is missing\n"
                 "  [WeaponData005] line 17: after the gap in the numbering: WeaponData003 is missing\n"},
      {"unknown data type", ReadFileBytes(fixtures + "unknown_type.ini"),
       dropped + "  [WeaponData002] line 6: WeaponDataType 7 is not a data type (0 to 6)\n"},
      {"settings file", ReadFileBytes(fixtures + "not_weapons.ini"),
       dropped + "  [Ordwright] line 2: not a weapon section\n"},
      {"text without sections", "Fuel loads for the spring campaign\r\n",
       "ERROR! base.ini holds no weapon data!"},
  };
  WriteFileBytes("extra.ini", WeaponFile("NEW"));
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    WriteFileBytes("base.ini", c.data);
    for (const char *arguments : {"base -a:extra", "base -d:extra -o:out"}) {
      SCOPED_TRACE(arguments);
      EXPECT_EQ(Run(arguments), 1);
      // A refusal that lists sections ends in a newline, while a one-line refusal gets a space, as
      // in "ERROR! base.ini holds no weapon data! Nothing was written.".
      const std::string expected =
          c.refusal + (c.refusal.back() == '\n' ? "" : " ") + "Nothing was written.\n";
      ASSERT_GE(out_.size(), expected.size());
      EXPECT_EQ(out_.substr(out_.size() - expected.size()), expected);
      // No weapon of the list was read, and base.ini is byte for byte what was written.
      EXPECT_EQ(out_.find("...reading weapon"), std::string::npos);
      EXPECT_EQ(FolderListing("."), "base.ini,extra.ini");
      EXPECT_EQ(ReadFileBytes("base.ini"), c.data);
    }
  }
}

TEST_F(BatchModeTest, EmptyDataFileStillTakesTheWeapons) {
  WriteFileBytes("extra.ini", WeaponFile("NEW"));
  // Unlike text without sections, an empty or blank data file counts as holding no weapons yet,
  // and it takes the list's weapon.
  for (const char *data : {"", "\r\n  \r\n"}) {
    WriteFileBytes("base.ini", data);
    EXPECT_EQ(Run("base -a:extra"), 0) << out_;
    EXPECT_EQ(NamesIn("base.ini"), "NEW");
  }
}

TEST_F(BatchModeTest, FailedSaveNamesTheFileThatFailedAndKeepsTheOldPair) {
  WriteFileBytes("base.ini", WeaponFile("A"));
  WriteFileBytes("extra.ini", WeaponFile("B"));
  // The folder "missing" does not exist, so creating out.dat fails after the add succeeded, giving
  // exit status 1.
  EXPECT_EQ(Run("base -a:extra -o:missing/out"), 1);
  const std::string tail =
      "Added 1 weapons from the list.\n"
      "ERROR! Unable to create missing/out.dat for writing!\n\n";
  ASSERT_GE(out_.size(), tail.size());
  EXPECT_EQ(out_.substr(out_.find("Added ")).substr(0, tail.size()), tail);
  // The reason follows on the error stream (here the same file).
  EXPECT_NE(out_.find("missing/out.dat: No such file or directory\n"), std::string::npos) << out_;

  // The text could be replaced but the image cannot: the text is put back.
  out_.clear();
  // A directory named base.dat makes the image impossible to write, while base.ini itself could
  // still be replaced.
  ASSERT_EQ(::mkdir("base.dat", 0755), 0);
  WriteFileBytes("base.dat/inside", "x");
  EXPECT_EQ(Run("base -a:extra"), 1);
  EXPECT_NE(out_.find("ERROR! Unable to create base.dat for writing!\n\nbase.dat: Is a directory\n"),
            std::string::npos)
      << out_;
  EXPECT_EQ(ReadFileBytes("base.ini"), WeaponFile("A"));
  EXPECT_EQ(FolderListing("."), "base.dat,base.ini,extra.ini");
}

// The data files here end their lines with LF, which the output keeps.
TEST_F(BatchModeTest, AddKeepsUnknownKeysAndAddsARepeatedNameOnce) {
  WriteFileBytes("base.ini", WeaponFile("A", "WeaponDataType=5\nPaint=grey\n"));
  WriteFileBytes("extra.ini", WeaponFile("N,n", "WeaponDataType=5\nStencil=X1\n"));
  // BatchAdd is called directly. The status is the number added when saved and -1 otherwise, so 1
  // means one weapon was saved.
  const int status = Capture([](std::FILE *out) {
    const BatchReport report = BatchAdd("base.ini", "extra.ini", "out.ini", out);
    return report.saved ? report.count : -1;
  });
  EXPECT_EQ(status, 1);
  // n repeats the N earlier in the same list, so only N is added.
  EXPECT_NE(out_.find("002: n... Failed! Already exists!"), std::string::npos);
  const std::string saved = ReadFileBytes("out.ini");
  // Keys the writer does not know are kept after Asymmetrical=FALSE, both in the data file's
  // weapon and in the list's, with a blank line closing each section.
  EXPECT_NE(saved.find("Asymmetrical=FALSE\nPaint=grey\n\n[WeaponData002]"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Asymmetrical=FALSE\nStencil=X1\n\n"), std::string::npos) << saved;
}

// The list is read as the data file is: from its outline, or as a whole
// document when it includes another file; either way each weapon added is
// the list's weapon with all its keys, and a name taken in the data or
// earlier in the list is refused.
TEST_F(BatchModeTest, ListWeaponsAreAddedWholeFromEitherKindOfList) {
  WriteFileBytes("part.ini",
                 "[WeaponData003]\nTypeName=P\nWeaponDataType=5\nStencil=P3\n"
                 "[WeaponData004]\nTypeName=b\n");
  const std::string listed =
      "[WeaponData001]\nTypeName=B\nWeaponDataType=5\nStencil=B1\n"
      "[WeaponData002]\nTypeName=a\n";
  // The same four weapons are given once written out in full and once partly through #include, and
  // both must give the same report and the same save.
  for (const std::string &list : {listed + "[WeaponData003]\nTypeName=P\nWeaponDataType=5\nStencil=P3\n"
                                           "[WeaponData004]\nTypeName=b\n",
                                  listed + "#include part.ini\n"}) {
    SCOPED_TRACE(list);
    WriteFileBytes("base.ini", WeaponFile("A"));
    WriteFileBytes("list.ini", list);
    EXPECT_EQ(Run("base -a:list"), 0);
    // a clashes with the A in the data, and b clashes with the B added earlier from the list.
    EXPECT_NE(out_.find("...reading weapon 001: B... Successfully added!\n"
                        "...reading weapon 002: a... Failed! Already exists!\n"
                        "...reading weapon 003: P... Successfully added!\n"
                        "...reading weapon 004: b... Failed! Already exists!\n"
                        "Added 2 weapons from the list.\n"),
              std::string::npos)
        << out_;
    EXPECT_EQ(NamesIn("base.ini"), "A,B,P");
    const std::string saved = ReadFileBytes("base.ini");
    EXPECT_NE(saved.find("Stencil=B1\n\n[WeaponData003]"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Asymmetrical=FALSE\nStencil=P3\n\n"), std::string::npos) << saved;
  }
}

TEST_F(BatchModeTest, EmptyNamesAreEqualNames) {
  // An empty TypeName line and no TypeName key both give an empty name.
  WriteFileBytes("base.ini", "[WeaponData001]\nTypeName=A\n[WeaponData002]\nTypeName=\n");
  // The list's weapon has no TypeName key, so its name is empty and matches the data's second
  // weapon.
  WriteFileBytes("list.ini", "[WeaponData001]\nWeaponDataType=5\n");
  EXPECT_EQ(Run("base -a:list -o:added"), 0);
  EXPECT_NE(out_.find("...reading weapon 001: ... Failed! Already exists!\nAdded 0 weapons"), std::string::npos)
      << out_;
  // Adding refuses the empty name, so both weapons stay, and the second one shows as an empty name
  // after the comma.
  EXPECT_EQ(NamesIn("added.ini"), "A,");

  EXPECT_EQ(Run("base -d:list -o:deleted"), 0);
  EXPECT_NE(out_.find("...reading weapon 001: ... Successfully deleted!\nDeleted 1 weapons"), std::string::npos)
      << out_;
  EXPECT_EQ(NamesIn("deleted.ini"), "A");
}

TEST_F(BatchModeTest, NameFoundWithoutRegardToCaseIsTheFileWritten) {
  WriteFileBytes("weapons.ini", WeaponFile("A"));
  WriteFileBytes("weapons.dat", "old image");
  WriteFileBytes("list.ini", WeaponFile("B"));
  // Upper-case names find the lower-case files, and the output overwrites weapons.ini and
  // weapons.dat instead of making upper-case files beside them.
  EXPECT_EQ(Run("WEAPONS -a:LIST"), 0);
  EXPECT_NE(out_.find("Output saved as weapons.ini.\n"), std::string::npos) << out_;
  EXPECT_EQ(NamesIn("weapons.ini"), "A,B");
  EXPECT_NE(ReadFileBytes("weapons.dat"), "old image");
  EXPECT_EQ(FolderListing("."), "list.ini,weapons.dat,weapons.ini");
}

}  // namespace
}  // namespace ordwright

namespace ordwright {
namespace {

TEST_F(BatchModeTest, AddAndDeleteKeepTheCommentsOfTheWeaponsThatStay) {
  WriteFileBytes("base.ini",
                 "; pack notes\n[WeaponData001]\nTypeName=A\n; note on A\nMass=1\n"
                 "\n; before B\n[WeaponData002]\nTypeName=B\n; note on B\nMass=2\n");
  WriteFileBytes("extra.ini", "; list notes\n[WeaponData001]\n; note on C\nTypeName=C\n");
  WriteFileBytes("gone.ini", "[WeaponData001]\nTypeName=B\n");
  ASSERT_EQ(Run("base -a:extra -o:added"), 0);
  ASSERT_EQ(Run("base -d:gone -o:deleted"), 0);
  const std::string added = ReadFileBytes("added.ini");
  // The comment before the first section stays at the top of the output.
  EXPECT_EQ(added.rfind("; pack notes\n[WeaponData001]\nTypeName=A\n", 0), 0u) << added;
  // Comments inside kept sections stay, while known values such as Mass are written in the
  // writer's own form, so 1 becomes 1.000000.
  EXPECT_NE(added.find("; note on A\nMass=1.000000\n"), std::string::npos) << added;
  EXPECT_NE(added.find("; before B\n[WeaponData002]\nTypeName=B\n"), std::string::npos) << added;
  EXPECT_NE(added.find("[WeaponData003]\nTypeName=C\n"), std::string::npos) << added;
  // Comments from the list file, whether before its first section or inside the weapon, are not
  // carried into the output.
  EXPECT_EQ(added.find("; list notes"), std::string::npos) << added;
  EXPECT_EQ(added.find("; note on C"), std::string::npos) << added;

  const std::string deleted = ReadFileBytes("deleted.ini");
  EXPECT_NE(deleted.find("; note on A\nMass=1.000000\n"), std::string::npos) << deleted;
  EXPECT_EQ(deleted.find("TypeName=B"), std::string::npos) << deleted;
  // Deleting B also drops the comment just before its section header.
  EXPECT_EQ(deleted.find("; before B"), std::string::npos) << deleted;
  EXPECT_EQ(deleted.find("; note on B"), std::string::npos) << deleted;
}

TEST_F(BatchModeTest, IncludedFilesAreNamedAndWrittenIn) {
  WriteFileBytes("part.ini", "[WeaponData002]\nTypeName=P\n");
  WriteFileBytes("base.ini", "#include part.ini\n[WeaponData001]\nTypeName=A\n");
  WriteFileBytes("list.ini", "[WeaponData001]\nTypeName=N\n");
  EXPECT_EQ(Run("base -a:list -o:out"), 0);
  // The warning names each included file. The check is split in two, so the text before part.ini
  // is not compared.
  EXPECT_NE(out_.find("WARNING! base.ini pulls in "), std::string::npos) << out_;
  EXPECT_NE(out_.find("part.ini with #include; the output holds their weapons, without the #include lines.\n"),
            std::string::npos)
      << out_;
  // The included weapon P is written into out.ini, after A and before the added N.
  EXPECT_EQ(NamesIn("out.ini"), "A,P,N");
}

}  // namespace
}  // namespace ordwright
