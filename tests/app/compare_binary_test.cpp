// --diff, --apply and --merge run by the real program on files in a
// temporary folder.
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/weapons/weapon_file_test_support.h"

namespace ordwright {
namespace {

using testing::FolderListing;
using testing::ReadFileBytes;
using testing::SourceDir;
using testing::TemporaryFolder;
using testing::WriteFileBytes;

// Exit status of the shell command, or -1 when popen fails or the shell did not exit normally; out
// collects both streams, because RunProgram appends 2>&1 to the command.
struct Result {
  int status = -1;
  std::string out;  // standard output and standard error together
};

// Runs the program through the shell in the test folder, with the display variables removed from
// its environment; the folder path sits in single quotes, while the arguments go in as plain shell
// words.
Result RunProgram(const TemporaryFolder &folder, const std::string &arguments) {
  const std::string command = "cd '" + folder.path() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                              ORDWRIGHT_BINARY + " " + arguments + " 2>&1";
  Result result;
  std::FILE *pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  // fread returns 0 at the end of the output; pclose then waits for the shell and hands back its
  // wait status.
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, got);
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// The example file with every `from` replaced by `to`, in order.
std::string Edited(std::vector<std::pair<std::string, std::string>> edits) {
  // Each edit replaces only the first occurrence of `from`, and the edits run in order, so a later
  // edit sees the text that earlier ones produced; a `from` that is not found fails the test
  // without stopping it and leaves the text as it was.
  std::string text = ReadFileBytes(SourceDir() + "/examples/weapons.ini");
  for (const auto &[from, to] : edits) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  return text;
}

// The text with its weapon sections numbered again in the order they stand.
std::string Renumbered(std::string text) {
  int number = 1;
  // The search resumes one past the header just written, so each header is visited once; the
  // replaced span runs to the next ']', so [WeaponData017] standing first becomes [WeaponData001].
  for (std::size_t at = text.find("[WeaponData"); at != std::string::npos; at = text.find("[WeaponData", at + 1)) {
    char name[32];
    std::snprintf(name, sizeof name, "[WeaponData%03d]", number++);
    text.replace(at, text.find(']', at) + 1 - at, name);
  }
  return text;
}

// One weapon section of the example, as it stands, by its name.
std::string Section(const std::string &text, const std::string &name) {
  // The LF right after the name keeps GP250 from matching GP250R, and the name must be present;
  // the section runs from the nearest header before the name to the next header, or to the end of
  // the text for the last section.
  const std::size_t name_at = text.find("TypeName=" + name + "\n");
  const std::size_t begin = text.rfind("[WeaponData", name_at);
  const std::size_t end = text.find("[WeaponData", name_at);
  return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// Each test gets its own temporary folder holding old.ini, a copy of the example; Write and Read
// take names relative to that folder.
class CompareBinary : public ::testing::Test {
 protected:
  void SetUp() override { WriteFileBytes(folder_ / "old.ini", ReadFileBytes(SourceDir() + "/examples/weapons.ini")); }
  void Write(const std::string &name, const std::string &text) { WriteFileBytes(folder_ / name, text); }
  std::string Read(const std::string &name) { return ReadFileBytes(folder_ / name); }
  TemporaryFolder folder_;
};

TEST_F(CompareBinary, FileAndItsResaveHaveNoDifferences) {
  // A file compared with itself prints nothing and exits 0.
  Result result = RunProgram(folder_, "--diff old.ini old.ini");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "");
  // The re-save writes every number in the writer's own form.
  Write("hand.ini", Edited({{"Mass=241.000000", "Mass=241"}, {"BaseQuantity=240", "BaseQuantity = 240"}}));
  Write("empty.ini", "");
  // Deleting the weapons of an empty list is a plain save, so resaved differs from hand only in
  // spelling (241 against 241.000000, spaces around '='); the empty diff shows that values are
  // compared, not their spellings.
  ASSERT_EQ(RunProgram(folder_, "hand -d:empty -o:resaved").status, 0);
  result = RunProgram(folder_, "--diff hand resaved");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "");
}

TEST_F(CompareBinary, PrintsEveryKindOfDifference) {
  std::string text = Edited({{"Explosives=87.000000", "Explosives=120"},
                             {"TypeName=GP250R\n", "TypeName=GP250R\nModNote=first\n"}});
  // RP19 moves to the top; BFT2 is removed.
  const std::string moved = Section(text, "RP19");
  // RP19 leaves its place and goes first; the one-argument erase then cuts from BFT2's header to
  // the end of the text, and the expected output names only BFT2 as removed, so BFT2 is the last
  // section.
  text.erase(text.find(moved), moved.size());
  text.insert(0, moved);
  text.erase(text.find(Section(text, "BFT2")));
  // old.ini is rewritten with ModNote=old so that both files hold the key and its change prints as
  // old -> first.
  Write("old.ini", Edited({{"TypeName=GP250R\n", "TypeName=GP250R\nModNote=old\n"}}));
  // A new weapon at the end, copied from another.
  std::string added = Section(text, "TER9");
  // 13 is the length of TypeName=TER9; the copy lands after LAU2IR, and renumbering replaces the
  // header number it shares with TER9.
  added.replace(added.find("TypeName=TER9"), 13, "TypeName=TER12");
  text += added;
  Write("new.ini", Renumbered(text));
  const Result result = RunProgram(folder_, "--diff old new");
  // Differences exit 1; in this expected text the move comes first, then the key changes, the
  // addition and the removal.
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out,
            "RP19: moved to the top\n"
            "GP250: Explosives 87.000000 -> 120.000000\n"
            "GP250R: ModNote old -> first\n"
            "TER12: added after LAU2IR\n"
            "BFT2: removed\n");
}

TEST_F(CompareBinary, ApplyingOldToNewOnOldSavesNewByteForByte) {
  std::string text = Edited({{"Explosives=87.000000", "Explosives=120"}, {"TypeName=GP250R\n", "TypeName=GP250R\nModNote=x\n"}});
  const std::string moved = Section(text, "TANK1400");
  text.erase(text.find(moved), moved.size());
  // TANK1400 goes in front of the second header and so becomes the second section; with ECM1
  // removed and the two key edits, these are the four changes that the second apply counts.
  text.insert(text.find("[WeaponData002]"), moved);
  text.erase(text.find(Section(text, "ECM1")), Section(text, "ECM1").size());
  // NEW as a save writes it.
  Write("raw.ini", Renumbered(text));
  Write("empty.ini", "");
  // new is the raw edit passed through a plain save, so it is in the writer's own form, which the
  // applied output must match byte for byte in both its .ini and its .dat.
  ASSERT_EQ(RunProgram(folder_, "raw -d:empty -o:new").status, 0);
  // -o:changes names changes.ini; the diff still exits 1 because the files differ.
  Result result = RunProgram(folder_, "--diff old new -o:changes");
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("Changes saved as changes.ini."), std::string::npos);
  result = RunProgram(folder_, "--apply changes old -o:applied");
  EXPECT_EQ(result.status, 0) << result.out;
  EXPECT_EQ(Read("applied.ini"), Read("new.ini"));
  EXPECT_EQ(Read("applied.dat"), Read("new.dat"));
  // Applied again, every change is already made.
  result = RunProgram(folder_, "--apply changes applied");
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("Applied 0 changes, 4 already made."), std::string::npos) << result.out;
  EXPECT_EQ(Read("applied.ini"), Read("new.ini"));
}

TEST_F(CompareBinary, ApplyKeepsTheOtherChangesOfAThirdFile) {
  // Only Explosives differs between old and new, so the change file touches that key alone; the
  // BaseQuantity=999 of third must survive the apply, and the diff against old shows both.
  Write("new.ini", Edited({{"Explosives=87.000000", "Explosives=120.000000"}}));
  ASSERT_EQ(RunProgram(folder_, "--diff old new -o:changes").status, 1);
  Write("third.ini", Edited({{"BaseQuantity=240", "BaseQuantity=999"}}));
  const Result result = RunProgram(folder_, "--apply changes third");
  EXPECT_EQ(result.status, 0) << result.out;
  EXPECT_EQ(RunProgram(folder_, "--diff old third").out,
            "GP250: BaseQuantity 240 -> 999\nGP250: Explosives 87.000000 -> 120.000000\n");
}

// The output of apply and merge is the target's (mine's) own file: its
// comments, also those of a weapon that changed, and its LF line ends stay.
TEST_F(CompareBinary, ApplyAndMergeKeepTheCommentsAndLineEndsOfTheirFile) {
  // mine has a leading comment line and a comment just above the Explosives line that the change
  // file alters; theirs changes a different key, so the merge has nothing to refuse.
  Write("new.ini", Edited({{"Explosives=87.000000", "Explosives=120.000000"}}));
  ASSERT_EQ(RunProgram(folder_, "--diff old new -o:changes").status, 1);
  const std::string commented =
      "; Pack notes\n" + Edited({{"Explosives=87.000000", "; raised for the new model\nExplosives=87.000000"}});
  Write("mine.ini", commented);
  ASSERT_EQ(RunProgram(folder_, "--apply changes mine -o:applied").status, 0);
  Write("theirs.ini", Edited({{"BaseQuantity=240", "BaseQuantity=300"}}));
  ASSERT_EQ(RunProgram(folder_, "--merge old mine theirs -o:merged").status, 0);
  for (const std::string output : {"applied.ini", "merged.ini"}) {
    SCOPED_TRACE(output);
    const std::string text = Read(output);
    // Both outputs must begin with mine's leading comment and keep the comment above the changed
    // key, with no CR anywhere.
    EXPECT_EQ(text.rfind("; Pack notes\n[WeaponData001]\n", 0), 0u);
    EXPECT_NE(text.find("; raised for the new model\nExplosives="), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
  }
}

TEST_F(CompareBinary, EveryConflictRefusesAndWritesNothing) {
  struct Case {
    const char *name;
    std::string changes;
    std::string conflict;
  };
  // Each case names a change that old.ini cannot take, with CR LF line ends; a '-' line gives the
  // value expected before the change and a '+' line the value after it, so 87.000000 found where 1
  // is expected is a conflict.
  const std::string header = "[Ordwright Changes]\r\n";
  const std::vector<Case> cases = {
      {"a key holds a third value", header + "[Change GP250]\r\n-Explosives=1\r\n+Explosives=2\r\n",
       "CONFLICT! changes.ini:3: GP250: Explosives expected 1, found 87.000000, new 2\n"},
      {"a change of a missing weapon", header + "[Change NOPE]\r\n+Mass=1\r\n",
       "CONFLICT! changes.ini:3: NOPE: a change of a weapon the file does not hold\n"},
      {"an added weapon the file holds otherwise",
       header + "[Add GP250]\r\n+TypeName=GP250\r\n+WeaponDataType=5\r\n",
       "CONFLICT! changes.ini:2: GP250: added, but the file holds a different weapon of that name\n"},
      {"a move after a missing weapon", header + "[Change GP250]\r\nAfter=NOPE\r\n",
       "CONFLICT! changes.ini:2: GP250: goes after NOPE, which the file does not hold\n"},
  };
  // Kept to show that a refused apply leaves old.ini byte for byte as it was.
  const std::string before = Read("old.ini");
  for (const Case &test : cases) {
    SCOPED_TRACE(test.name);
    Write("changes.ini", test.changes);
    const Result result = RunProgram(folder_, "--apply changes old -o:out");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, test.conflict + "1 conflict with old.ini; nothing was written.\n");
    // Nothing may be written: no out.ini or out.dat appears beside the two inputs.
    EXPECT_EQ(FolderListing(folder_.path()), "changes.ini,old.ini");
    EXPECT_EQ(Read("old.ini"), before);
  }
}

TEST_F(CompareBinary, BadInputIsRefusedWithFileAndLine) {
  struct Case {
    const char *arguments;
    std::string file;
    std::string error;
  };
  // gp250 clashes with the GP250 of the first section, so weapon names are compared without regard
  // to case; the same holds for [Change A] and [Change a].
  const std::string twice = Edited({{"TypeName=LGB1000", "TypeName=gp250"}});
  const std::vector<Case> cases = {
      {"--apply old old", {}, "old.ini:1: error: not a change file: it must start with [Ordwright Changes]\n"},
      {"--apply bad old", "[Ordwright Changes]\r\n[Change A]\r\n[Change a]\r\n",
       "bad.ini:3: error: weapon a is named twice (also on line 2)\n"},
      {"--diff bad old", twice, "bad.ini:91: error: weapon gp250 is named twice (also on line 1)\n"},
      {"--diff old bad", "[WeaponData001]\nTypeName=A\nWeaponDataType=5\n[Extra]\n",
       "bad.ini: error: holds sections that would be dropped:\n  [Extra] line 4: not a weapon section\n"},
      {"--merge old old old", {}, "ordwright: --merge needs -o:OUT\n"},
      {"--diff old", {}, "ordwright: --diff takes 2 file names\n"},
  };
  // Bad input and bad arguments exit 2, unlike the 1 of differences and conflicts, and only the
  // start of the output is compared; cases with no file of their own use what the folder already
  // holds.
  for (const Case &test : cases) {
    SCOPED_TRACE(test.arguments);
    if (!test.file.empty()) Write("bad.ini", test.file);
    const Result result = RunProgram(folder_, test.arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out.substr(0, test.error.size()), test.error);
  }
}

TEST_F(CompareBinary, MergeJoinsDifferentKeysAndRefusesConflicts) {
  Write("mine.ini", Edited({{"Explosives=87.000000", "Explosives=95"}}));
  Write("theirs.ini", Edited({{"BaseQuantity=240", "BaseQuantity=300"}}));
  // mine and theirs change different keys of GP250, so the merge keeps both changes.
  Result result = RunProgram(folder_, "--merge old mine theirs -o:merged");
  EXPECT_EQ(result.status, 0) << result.out;
  EXPECT_EQ(RunProgram(folder_, "--diff old merged").out,
            "GP250: BaseQuantity 240 -> 300\nGP250: Explosives 87.000000 -> 95.000000\n");

  // Now both sides change Explosives to different values: the merge exits 1, prints all three
  // values and writes no conflict files, while merged remains in the listing from the first run.
  Write("theirs.ini", Edited({{"Explosives=87.000000", "Explosives=99"}}));
  result = RunProgram(folder_, "--merge old mine theirs -o:conflict");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out,
            "CONFLICT! GP250: Explosives base 87.000000, mine 95.000000, theirs 99.000000\n"
            "1 conflict; nothing was written.\n");
  EXPECT_EQ(FolderListing(folder_.path()), "merged.dat,merged.ini,mine.ini,old.ini,theirs.ini");
}

TEST_F(CompareBinary, CheckerReadsChangeFiles) {
  Write("new.ini", Edited({{"Explosives=87.000000", "Explosives=120.000000"}}));
  ASSERT_EQ(RunProgram(folder_, "--diff old new -o:changes").status, 1);
  // --check reads a change file that --diff wrote and finds nothing.
  Result result = RunProgram(folder_, "--check changes.ini");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "changes.ini: no findings\n");
  Write("changes.ini", "; mine\n[Ordwright Changes]\n[Change GP250]\n+Explosives\n");
  result = RunProgram(folder_, "--check changes.ini");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "changes.ini:4: error: a line without '=': +Explosives\nchanges.ini: 1 error, 0 warnings\n");
}

}  // namespace
}  // namespace ordwright
