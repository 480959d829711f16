// The real program, run as a child process without a display: batch mode
// must need none.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

struct Result {
  int status = -1;
  std::string out;
  long peak_kib = 0;  // the child's peak resident memory
};

// A resource limit for the child; a value of 0 sets none.
struct Limit {
  int resource = RLIMIT_FSIZE;
  rlim_t value = 0;
};

// The unprivileged user and group the permission tests run as.
constexpr const char *kNobody = "65534";

// Runs the program in `folder` with `arguments`, the display variables
// removed, under `limit` and, with `prefix`, through that command (e.g.
// setpriv and its options).
Result RunProgram(const std::string &folder, std::vector<std::string> arguments, Limit limit = {},
                  std::vector<std::string> prefix = {}) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(pipe_ends[1], 1);
    ::close(pipe_ends[0]);
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("QT_QPA_PLATFORM");
    if (limit.value != 0) {
      const rlimit value{limit.value, limit.value};
      ::setrlimit(limit.resource, &value);
    }
    std::vector<char *> argv;
    std::string program = ORDWRIGHT_BINARY;
    for (auto &word : prefix) argv.push_back(word.data());
    argv.push_back(program.data());
    for (auto &argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipe_ends[1]);
  Result result;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) result.out.append(buffer, static_cast<std::size_t>(n));
  ::close(pipe_ends[0]);
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.peak_kib = usage.ru_maxrss;
  return result;
}

TEST(OrdwrightBinary, BatchAddOfTheExamplesWithoutADisplay) {
  TemporaryFolder folder;
  for (const char *name : {"weapons.ini", "add-list.ini"}) {
    WriteFileBytes(folder / name, ReadFileBytes(SourceDir() + "/examples/" + name));
  }
  const Result result = RunProgram(folder.path(), {"weapons", "-a:add-list", "-o:out"});
  EXPECT_EQ(result.status, 0);
  const std::string expected_tail =
      "\nEditing weapon data file weapons.ini...\n"
      "Adding weapons listed in file add-list.ini...\n"
      "...reading weapon 001: gp250... Failed! Already exists!\n"
      "...reading weapon 002: GP500... Successfully added!\n"
      "...reading weapon 003: TANK600... Successfully added!\n"
      "Added 2 weapons from the list.\n"
      "Output saved as out.ini.\n\n";
  ASSERT_GE(result.out.size(), expected_tail.size());
  EXPECT_EQ(result.out.substr(0, 10), "Ordwright\n");
  EXPECT_EQ(result.out.substr(result.out.size() - expected_tail.size()), expected_tail);
  EXPECT_FALSE(ReadFileBytes(folder / "out.dat").empty());
}

TEST(OrdwrightBinary, ExitStatusOfUsageErrorsAndFailedSaves) {
  TemporaryFolder folder;
  const std::string original = ReadFileBytes(SourceDir() + "/examples/weapons.ini");
  WriteFileBytes(folder / "weapons.ini", original);
  WriteFileBytes(folder / "weapons.dat", "old image");
  WriteFileBytes(folder / "list.ini", ReadFileBytes(SourceDir() + "/examples/add-list.ini"));

  EXPECT_EQ(RunProgram(folder.path(), {"nothere", "-a:list"}).status, 1);
  EXPECT_EQ(RunProgram(folder.path(), {"weapons", "-a:nothere"}).status, 1);

  // A file size limit stops the save half-way: reported, old files kept.
  const Result limited = RunProgram(folder.path(), {"weapons", "-a:list"}, {RLIMIT_FSIZE, 4096});
  EXPECT_EQ(limited.status, 1);
  EXPECT_NE(limited.out.find("ERROR! Unable to create weapons.dat for writing!\n"), std::string::npos)
      << limited.out;
  EXPECT_TRUE(ReadFileBytes(folder / "weapons.ini") == original);
  EXPECT_EQ(ReadFileBytes(folder / "weapons.dat"), "old image");
}

TEST(OrdwrightBinary, CheckPrintsFindingsAndTellsByItsExitStatus) {
  TemporaryFolder folder;
  for (const char *name : {"weapons.ini", "broken-weapons.ini"}) {
    WriteFileBytes(folder / name, ReadFileBytes(SourceDir() + "/examples/" + name));
  }
  const Result clean = RunProgram(folder.path(), {"--check", "weapons.ini"});
  EXPECT_EQ(clean.status, 0);
  EXPECT_EQ(clean.out, "weapons.ini: no findings\n");

  const Result broken = RunProgram(folder.path(), {"--check", "weapons.ini", "broken-weapons.ini"});
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.out.find("broken-weapons.ini:7: error: [WeaponData001 GBU12] `Explosive` is not read; did you "
                            "mean `Explosives`?\n"),
            std::string::npos)
      << broken.out;
  EXPECT_NE(broken.out.find("\nbroken-weapons.ini: 3 errors, 5 warnings, 1 note\n"), std::string::npos) << broken.out;

  // A file that cannot be read wins over findings; the others are checked.
  const Result missing = RunProgram(folder.path(), {"--check", "broken-weapons.ini", "nothere.ini"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.out.find("broken-weapons.ini: 3 errors"), std::string::npos);
  EXPECT_EQ(RunProgram(folder.path(), {"--check"}).status, 2);

  // Notes tell of values read as written: they leave the status at 0.
  WriteFileBytes(folder / "noted.ini", "[WeaponData001]\nTypeName=A\nWeaponDataType=0\nMass=-1\n");
  const Result noted = RunProgram(folder.path(), {"--check", "noted.ini"});
  EXPECT_EQ(noted.status, 0);
  EXPECT_NE(noted.out.find("noted.ini:4: note: "), std::string::npos) << noted.out;
  EXPECT_NE(noted.out.find("\nnoted.ini: 0 errors, 0 warnings, 1 note\n"), std::string::npos) << noted.out;
  EXPECT_EQ(FolderListing(folder.path()), "broken-weapons.ini,noted.ini,weapons.ini");
}

// Killed exactly as it replaces the first and then the second file, a save
// leaves the old pair, then the new text beside the old image (which the
// next save rewrites); never the old text beside a new image. The next save
// removes what the killed one left behind.
TEST(OrdwrightBinary, KilledAtEitherReplacementKeepsTheTextAheadOfTheImage) {
  if (std::system("strace -qq -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot run here";
  TemporaryFolder folder;
  const std::string original = ReadFileBytes(SourceDir() + "/examples/weapons.ini");
  WriteFileBytes(folder / "list.ini", ReadFileBytes(SourceDir() + "/examples/add-list.ini"));
  for (const char *when : {"1", "2"}) {
    SCOPED_TRACE(when);
    WriteFileBytes(folder / "weapons.ini", original);
    WriteFileBytes(folder / "weapons.dat", "old image");
    const std::string inject = std::string("inject=renameat2:signal=KILL:when=") + when;
    const Result killed =
        RunProgram(folder.path(), {"weapons", "-a:list"}, {}, {"strace", "-f", "-qq", "-o", "/dev/null", "-e", inject});
    EXPECT_NE(killed.status, 0);
    const std::string text = ReadFileBytes(folder / "weapons.ini");
    EXPECT_EQ(ReadFileBytes(folder / "weapons.dat"), "old image");
    if (std::string_view(when) == "1") {
      EXPECT_TRUE(text == original);
    } else {
      EXPECT_NE(text.find("TypeName=TANK600"), std::string::npos);
    }
  }
  EXPECT_EQ(RunProgram(folder.path(), {"weapons", "-a:list"}).status, 0);
  EXPECT_EQ(FolderListing(folder.path()), "list.ini,weapons.dat,weapons.ini");
  EXPECT_NE(ReadFileBytes(folder / "weapons.dat"), "old image");
}

TEST(OrdwrightBinary, EachArgumentIsOneWordAsTheShellPassedIt) {
  TemporaryFolder folder;
  WriteFileBytes(folder / "my weapons.ini", ReadFileBytes(SourceDir() + "/examples/weapons.ini"));
  WriteFileBytes(folder / "my list.ini", ReadFileBytes(SourceDir() + "/examples/add-list.ini"));
  WriteFileBytes(folder / "my.ini", "[WeaponData001]\nTypeName=DECOY\n");
  const Result result = RunProgram(folder.path(), {"my weapons", "-a:my list", "-o:new out"});
  EXPECT_EQ(result.status, 0) << result.out;
  EXPECT_NE(result.out.find("Added 2 weapons from the list.\nOutput saved as new out.ini.\n"), std::string::npos)
      << result.out;
  EXPECT_EQ(FolderListing(folder.path()), "my list.ini,my weapons.ini,my.ini,new out.dat,new out.ini");

  // An empty argument is a word that names no file; it does not let the next
  // word take its place.
  WriteFileBytes(folder / ".ini", "[WeaponData001]\nTypeName=HIDDEN\n");
  EXPECT_EQ(RunProgram(folder.path(), {"", "-a:my list"}).status, 1);
  EXPECT_EQ(ReadFileBytes(folder / ".ini"), "[WeaponData001]\nTypeName=HIDDEN\n");
  EXPECT_EQ(FolderListing(folder.path()), ".ini,my list.ini,my weapons.ini,my.ini,new out.dat,new out.ini");
}

TEST(OrdwrightBinary, EditorWithoutADisplayExplainsInsteadOfAborting) {
  if (!ORDWRIGHT_HAS_EDITOR) GTEST_SKIP() << "built without the editor";
  TemporaryFolder folder;
  const Result result = RunProgram(folder.path(), {});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(FolderListing(folder.path()), "") << "no settings file without an editor run";

  // A file to edit needs a display too; without one it is a batch-mode usage error.
  WriteFileBytes(folder / "weapons.ini", ReadFileBytes(SourceDir() + "/examples/weapons.ini"));
  const Result file_only = RunProgram(folder.path(), {"weapons.ini"});
  EXPECT_EQ(file_only.status, 1);
  EXPECT_NE(file_only.out.find("Usage: ORDWRIGHT filename -a|d:infilename [-o:outfilename]"), std::string::npos)
      << file_only.out;
  EXPECT_EQ(FolderListing(folder.path()), "weapons.ini");
}

// What must stay as it was of a file the program refused: its bytes (when
// given), size, modification time and inode.
struct FileState {
  std::string bytes;
  struct stat info {};
  explicit FileState(const std::string &path, bool with_bytes = true) {
    if (with_bytes) bytes = ReadFileBytes(path);
    ::stat(path.c_str(), &info);
  }
  bool operator==(const FileState &other) const {
    return bytes == other.bytes && info.st_size == other.info.st_size && info.st_ino == other.info.st_ino &&
           info.st_mtim.tv_sec == other.info.st_mtim.tv_sec &&
           info.st_mtim.tv_nsec == other.info.st_mtim.tv_nsec;
  }
};

// `count` weapons in the form the editor saves, about 700 bytes each.
std::string GeneratedWeapons(int count) {
  std::string text;
  text.reserve(static_cast<std::size_t>(count) * 720);
  char header[64];
  for (int i = 1; i <= count; ++i) {
    std::snprintf(header, sizeof header, "[WeaponData%03d]\r\nTypeName=GEN%06d\r\n", i, i);
    text += header;
    text +=
        "FullName=Generated practice bomb\r\nModelName=genbomb\r\nMass=250.000000\r\nDiameter=0.300000\r\n"
        "Length=2.200000\r\nAttachmentType=NATO,USAF\r\nNationName=\r\nStartYear=1970\r\nEndYear=2000\r\n"
        "Availability=2\r\nBaseQuantity=40\r\nExported=FALSE\r\nExportStartYear=0\r\nExportEndYear=0\r\n"
        "ExportAvailability=0\r\nWeaponDataType=0\r\nRailLaunched=FALSE\r\nRetarded=FALSE\r\n"
        "Streamlined=TRUE\r\nFinStabilized=TRUE\r\nSpinStabilized=FALSE\r\nEffectClassName=\r\n"
        "DragAreaMultiplier=1.000000\r\nWarheadType=1\r\nExplosives=90.000000\r\nFusingDistance=0.000000\r\n"
        "ClusterBomblets=0\r\nClusterDispersion=0.000000\r\nGuidanceType=0\r\nAccuracy=0\r\n"
        "MaxTurnRate=0.000000\r\nMaxLaunchG=0.000000\r\nLockonChance=0\r\nLaunchReliability=100\r\n"
        "ArmingTime=1.000000\r\nReleaseAnimationID=-1\r\nEODisplayFlags=0\r\n\r\n";
  }
  return text;
}

// AddressSanitizer reserves more address space than any useful limit.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

TEST(OrdwrightBinary, DataFileThatDoesNotFitInMemoryIsNotSavedOver) {
  if (kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer needs an unlimited address space";
  TemporaryFolder folder;
  WriteFileBytes(folder / "list.ini", ReadFileBytes(SourceDir() + "/examples/add-list.ini"));
  // The program starts in well under 128 MiB of address space; the file
  // cannot even be held.
  constexpr rlim_t kLimit = 160u << 20;
  const std::string data = folder / "data.ini";
  WriteFileBytes(data, GeneratedWeapons(1));
  ASSERT_EQ(::truncate(data.c_str(), off_t{1} << 30), 0);
  const FileState before(data, false);
  const Result result = RunProgram(folder.path(), {"data", "-a:list"}, {RLIMIT_AS, kLimit});
  EXPECT_EQ(result.status, 1) << result.out;
  EXPECT_NE(result.out.find("ERROR! Unable to read data.ini: Cannot allocate memory! Nothing was written.\n"),
            std::string::npos)
      << result.out;
  EXPECT_TRUE(FileState(data, false) == before);
  EXPECT_EQ(FolderListing(folder.path()), "data.ini,list.ini");
}

// A batch run holds the file's text and one weapon at a time, not every
// weapon: 100,000 weapons (72 MB of text, 65 MB of records) take less than
// one and a half times the text beyond what a run over one weapon takes.
TEST(OrdwrightBinary, BatchRunHoldsOneWeaponAtATime) {
  if (kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer keeps freed memory aside";
  TemporaryFolder folder;
  WriteFileBytes(folder / "list.ini", ReadFileBytes(SourceDir() + "/examples/add-list.ini"));
  WriteFileBytes(folder / "one.ini", GeneratedWeapons(1));
  const std::string text = GeneratedWeapons(100000);
  WriteFileBytes(folder / "data.ini", text);
  const Result small = RunProgram(folder.path(), {"one", "-a:list", "-o:one-out"});
  const Result large = RunProgram(folder.path(), {"data", "-a:list", "-o:out"});
  ASSERT_EQ(small.status, 0) << small.out;
  ASSERT_EQ(large.status, 0) << large.out;
  EXPECT_NE(large.out.find("Output saved as out.ini."), std::string::npos) << large.out;
  const double text_kib = static_cast<double>(text.size()) / 1024;
  EXPECT_LT(static_cast<double>(large.peak_kib - small.peak_kib), 1.5 * text_kib)
      << large.peak_kib << " KiB at most, " << small.peak_kib << " KiB for one weapon";
}

// Between "cannot be read" and "saved" lies "read, but the save runs out of
// memory": whichever the size, the program ends with a message, never with a
// signal, and a failed run leaves the file and the folder as they were.
TEST(OrdwrightBinary, RunningOutOfMemoryAnywhereFailsCleanly) {
  if (kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer needs an unlimited address space";
  TemporaryFolder folder;
  WriteFileBytes(folder / "list.ini", ReadFileBytes(SourceDir() + "/examples/add-list.ini"));
  constexpr rlim_t kLimit = 160u << 20;
  for (const int weapons : {10000, 20000, 30000, 40000, 60000}) {
    SCOPED_TRACE(weapons);
    const std::string data = folder / "data.ini";
    WriteFileBytes(data, GeneratedWeapons(weapons));
    const FileState before(data, true);
    const Result result = RunProgram(folder.path(), {"data", "-a:list"}, {RLIMIT_AS, kLimit});
    ASSERT_TRUE(result.status == 0 || result.status == 1) << result.out;
    if (result.status == 1) {
      EXPECT_NE(result.out.find("ERROR! Unable to "), std::string::npos) << result.out;
      EXPECT_TRUE(FileState(data, true) == before);
      EXPECT_EQ(FolderListing(folder.path()), "data.ini,list.ini");
    }
    std::filesystem::remove(folder / "data.dat");
  }
}

// Root reads any file: a prefix that runs the program as an unprivileged
// user then (empty when not root; empty too, with `available` false, when
// there is no setpriv).
std::vector<std::string> UnprivilegedPrefix(bool *available = nullptr) {
  if (available != nullptr) *available = true;
  if (::geteuid() != 0) return {};
  const char *setpriv = "/usr/bin/setpriv";
  if (!std::filesystem::exists(setpriv)) {
    if (available != nullptr) *available = false;
    return {};
  }
  return {setpriv, std::string("--reuid=") + kNobody, std::string("--regid=") + kNobody, "--clear-groups"};
}

TEST(OrdwrightBinary, UnreadableFilesAreNotSavedOver) {
  bool available = true;
  const std::vector<std::string> as_nobody = UnprivilegedPrefix(&available);
  if (!available) GTEST_SKIP() << "running as root without setpriv";
  TemporaryFolder folder;
  // Others may look into the folder, not write to it.
  ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
  const std::string weapons = ReadFileBytes(SourceDir() + "/examples/weapons.ini");
  const std::string list = ReadFileBytes(SourceDir() + "/examples/add-list.ini");
  WriteFileBytes(folder / "data.ini", weapons);
  WriteFileBytes(folder / "list.ini", list);
  for (const char *unreadable : {"data.ini", "list.ini"}) {
    SCOPED_TRACE(unreadable);
    ASSERT_EQ(::chmod((folder / "data.ini").c_str(), 0644), 0);
    ASSERT_EQ(::chmod((folder / "list.ini").c_str(), 0644), 0);
    ASSERT_EQ(::chmod((folder / unreadable).c_str(), 0), 0);
    const Result result = RunProgram(folder.path(), {"data", "-a:list", "-o:data"}, {}, as_nobody);
    EXPECT_EQ(result.status, 1) << result.out;
    EXPECT_NE(result.out.find(std::string("ERROR! Unable to read ") + unreadable +
                              ": Permission denied! Nothing was written.\n"),
              std::string::npos)
        << result.out;
    ASSERT_EQ(::chmod((folder / unreadable).c_str(), 0644), 0);
    EXPECT_EQ(ReadFileBytes(folder / "data.ini"), weapons);
    EXPECT_EQ(ReadFileBytes(folder / "list.ini"), list);
    EXPECT_EQ(FolderListing(folder.path()), "data.ini,list.ini");
  }
}

// --- Inputs that do not load, and inputs that are no files ---

// Runs the program with its standard error in its output, ended after a
// minute should it wait for ever (status 124).
const std::vector<std::string> kBoundedWithErrors = {"/usr/bin/timeout", "60", "/bin/sh", "-c",
                                                     "exec \"$0\" \"$@\" 2>&1"};

// `count` weapons numbered from `first`, each a few lines.
std::string NumberedWeapons(int first, int count) {
  std::string text;
  for (int i = first; i < first + count; ++i) {
    char section[96];
    std::snprintf(section, sizeof section, "[WeaponData%03d]\r\nTypeName=W%d\r\nWeaponDataType=0\r\n\r\n", i,
                  i);
    text += section;
  }
  return text;
}

// An include that does not load leaves out what it holds: the save would
// drop it, so batch mode writes nothing and names the include line, the
// file looked for and why; --check reports it at that line. Includes are
// looked for from the working folder, here the parent of the data file's.
TEST(OrdwrightBinary, AnIncludeThatDoesNotLoadIsARefusal) {
  TemporaryFolder folder;
  // Others may look into the folders, not write to them.
  ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
  ASSERT_TRUE(std::filesystem::create_directory(folder / "mods"));
  ASSERT_EQ(::chmod((folder / "mods").c_str(), 0755), 0);
  WriteFileBytes(folder / "mods/part.ini", NumberedWeapons(11, 10));
  WriteFileBytes(folder / "mods/list.ini", NumberedWeapons(1, 1));
  WriteFileBytes(folder / "locked.ini", NumberedWeapons(11, 10));
  ASSERT_EQ(::chmod((folder / "locked.ini").c_str(), 0), 0);
  ASSERT_TRUE(std::filesystem::create_directory(folder / "sub.ini"));
  // A chain of 40 includes, one weapon each after the data file's ten.
  for (int i = 1; i <= 40; ++i) {
    WriteFileBytes(folder / ("c" + std::to_string(i) + ".ini"),
                   "#include c" + std::to_string(i + 1) + ".ini\r\n" + NumberedWeapons(10 + i, 1));
  }
  bool can_lock = true;
  const std::vector<std::string> as_nobody = UnprivilegedPrefix(&can_lock);
  struct Case {
    const char *include;
    std::string listed;  // the line of the refusal that names it
    std::vector<std::string> prefix;
  };
  const Case cases[] = {
      {"part.ini",
       "  #include part.ini line 1: " + folder / "part.ini" + ": No such file or directory\n",
       {}},
      {"locked.ini", "  #include locked.ini line 1: " + folder / "locked.ini" + ": Permission denied\n",
       as_nobody},
      {"sub.ini",
       "  #include sub.ini line 1: " + folder / "sub.ini" + ": is a folder, not a regular file\n",
       {}},
      {"c1.ini",
       "  #include c33.ini in c32.ini line 1: " + folder / "c33.ini" +
           ": included more than 32 levels deep\n",
       {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.include);
    if (std::string_view(c.include) == "locked.ini" && !can_lock) continue;  // root without setpriv
    const std::string data = "#include " + std::string(c.include) + "\r\n" + NumberedWeapons(1, 10);
    WriteFileBytes(folder / "mods/data.ini", data);
    const Result result = RunProgram(folder.path(), {"mods/data", "-a:mods/list"}, {}, c.prefix);
    EXPECT_EQ(result.status, 1) << result.out;
    EXPECT_NE(
        result.out.find("ERROR! mods/data.ini holds includes that did not load or sections that would be "
                        "dropped:\n" +
                        c.listed + "Nothing was written.\n"),
        std::string::npos)
        << result.out;
    EXPECT_EQ(ReadFileBytes(folder / "mods/data.ini"), data);
    EXPECT_EQ(FolderListing(folder / "mods"), "data.ini,list.ini,part.ini");

    std::vector<std::string> check_prefix = c.prefix;
    check_prefix.insert(check_prefix.end(), kBoundedWithErrors.begin(), kBoundedWithErrors.end());
    const Result check = RunProgram(folder.path(), {"--check", "mods/data.ini"}, {}, check_prefix);
    EXPECT_EQ(check.status, 1) << check.out;
    const std::string at =
        c.listed.find(" in c32.ini") != std::string::npos ? "c32.ini:1" : "mods/data.ini:1";
    EXPECT_NE(check.out.find(at + ": error: `#include "), std::string::npos) << check.out;
  }
}

// A file that includes itself, or a file already loaded, adds nothing that
// is missing: it loads and saves as before.
TEST(OrdwrightBinary, AFileThatIncludesItselfIsAccepted) {
  TemporaryFolder folder;
  WriteFileBytes(folder / "data.ini", "#include data.ini\r\n#include other.ini\r\n" + NumberedWeapons(1, 10));
  WriteFileBytes(folder / "other.ini",
                 "#include DATA.INI\r\n#include other.ini\r\n" + NumberedWeapons(11, 2));
  WriteFileBytes(folder / "list.ini", "[WeaponData001]\r\nTypeName=NEW\r\nWeaponDataType=0\r\n");
  const Result result = RunProgram(folder.path(), {"data", "-a:list", "-o:out"});
  EXPECT_EQ(result.status, 0) << result.out;
  EXPECT_NE(result.out.find("Added 1 weapons from the list.\nOutput saved as out.ini.\n"), std::string::npos)
      << result.out;
  EXPECT_EQ(ReadFileBytes(folder / "out.ini").find("#include"), std::string::npos);
  EXPECT_NE(ReadFileBytes(folder / "out.ini").find("[WeaponData013]\r\nTypeName=NEW\r\n"), std::string::npos);
  const Result check = RunProgram(folder.path(), {"--check", "data.ini"}, {}, kBoundedWithErrors);
  EXPECT_EQ(check.out.find(": error:"), std::string::npos) << check.out;
}

TEST(OrdwrightBinary, AnIncludeThatDoesNotFitInMemoryIsARefusal) {
  if (kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer needs an unlimited address space";
  TemporaryFolder folder;
  const std::string data = "#include big.ini\r\n" + GeneratedWeapons(10);
  WriteFileBytes(folder / "data.ini", data);
  // 100,000 weapons after the data file's ten (their numbers do not matter:
  // they never load).
  WriteFileBytes(folder / "big.ini", GeneratedWeapons(100000));
  WriteFileBytes(folder / "list.ini", NumberedWeapons(1, 1));
  constexpr rlim_t kLimit = 90u << 20;
  const Result result = RunProgram(folder.path(), {"data", "-a:list"}, {RLIMIT_AS, kLimit});
  EXPECT_EQ(result.status, 1) << result.out;
  EXPECT_NE(result.out.find("  #include big.ini line 1: " + folder / "big.ini" +
                            ": Cannot allocate memory\nNothing was written.\n"),
            std::string::npos)
      << result.out;
  EXPECT_EQ(ReadFileBytes(folder / "data.ini"), data);
  EXPECT_EQ(FolderListing(folder.path()), "big.ini,data.ini,list.ini");

  // With room for the text but not for all it holds, the part read is taken
  // back and the include named the same way; with a little more, the run
  // runs out later and says so. Never a signal, never a file written.
  for (const rlim_t kib : {150000u, 154000u, 156000u, 160000u}) {
    SCOPED_TRACE(kib);
    const Result later = RunProgram(folder.path(), {"data", "-a:list"}, {RLIMIT_AS, kib << 10});
    EXPECT_EQ(later.status, 1) << later.out;
    EXPECT_TRUE(later.out.find(": Cannot allocate memory\nNothing was written.\n") != std::string::npos ||
                later.out.find("ERROR! Out of memory while editing data.ini") != std::string::npos)
        << later.out;
    EXPECT_EQ(ReadFileBytes(folder / "data.ini"), data);
    EXPECT_EQ(FolderListing(folder.path()), "big.ini,data.ini,list.ini");
  }
}

// Whatever the limit, running out of memory on a large file is a message
// naming it and status 1 (2 for --check, which cannot read it), never an
// abort; nothing is written.
TEST(OrdwrightBinary, RunningOutOfMemoryOnALargeFileIsAMessage) {
  if (kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer needs an unlimited address space";
  TemporaryFolder folder;
  WriteFileBytes(folder / "list.ini", ReadFileBytes(SourceDir() + "/examples/add-list.ini"));
  WriteFileBytes(folder / "data.ini", GeneratedWeapons(100000));
  const FileState before(folder / "data.ini", false);
  for (const rlim_t kib : {150000u, 160000u, 162000u, 164000u, 167000u}) {
    SCOPED_TRACE(kib);
    const Result result =
        RunProgram(folder.path(), {"data", "-a:list"}, {RLIMIT_AS, kib << 10}, kBoundedWithErrors);
    ASSERT_TRUE(result.status == 0 || result.status == 1) << result.out;
    if (result.status == 1) {
      EXPECT_NE(result.out.find("ERROR! "), std::string::npos) << result.out;
      EXPECT_NE(result.out.find("data.ini"), std::string::npos) << result.out;
      EXPECT_TRUE(FileState(folder / "data.ini", false) == before);
      EXPECT_EQ(FolderListing(folder.path()), "data.ini,list.ini");
    }
    std::filesystem::remove(folder / "data.dat");
    const Result check =
        RunProgram(folder.path(), {"--check", "data.ini"}, {RLIMIT_AS, kib << 10}, kBoundedWithErrors);
    ASSERT_TRUE(check.status == 0 || check.status == 1 || check.status == 2) << check.out;
    if (check.status == 2) {
      EXPECT_NE(check.out.find("data.ini: error: cannot be read: Cannot allocate memory\n"),
                std::string::npos)
          << check.out;
    }
  }
}

// A FIFO would wait for a writer, a folder holds no text and a device may
// never end: as data file, list file or --check argument each is refused at
// once with its name and what it is.
TEST(OrdwrightBinary, ArgumentsThatAreNoRegularFilesAreRefusedAtOnce) {
  TemporaryFolder folder;
  const std::string weapons = ReadFileBytes(SourceDir() + "/examples/weapons.ini");
  WriteFileBytes(folder / "weapons.ini", weapons);
  ASSERT_EQ(::mkfifo((folder / "pipe.ini").c_str(), 0600), 0);
  ASSERT_TRUE(std::filesystem::create_directory(folder / "folder.ini"));
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {{"pipe", "-a:weapons", "-o:out"},
       1,
       "ERROR! Unable to read pipe.ini: is a FIFO (named pipe), not a regular file! Nothing was written.\n"},
      {{"folder", "-a:weapons", "-o:out"},
       1,
       "ERROR! Unable to read folder.ini: is a folder, not a regular file! Nothing was written.\n"},
      {{"weapons", "-d:pipe"},
       1,
       "ERROR! Unable to read pipe.ini: is a FIFO (named pipe), not a regular file! Nothing was written.\n"},
      {{"weapons", "-a:folder.ini"},
       1,
       "ERROR! Unable to read folder.ini: is a folder, not a regular file! Nothing was written.\n"},
      {{"--check", "pipe.ini"},
       2,
       "pipe.ini: error: cannot be read: is a FIFO (named pipe), not a regular file\n"},
      {{"--check", "folder.ini"}, 2, "folder.ini: error: cannot be read: is a folder, not a regular file\n"},
      {{"--check", "/dev/zero"},
       2,
       "/dev/zero: error: cannot be read: is a character device, not a regular file\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
    const Result result = RunProgram(folder.path(), c.arguments, {}, kBoundedWithErrors);
    EXPECT_EQ(result.status, c.status) << result.out;
    EXPECT_NE(result.out.find(c.message), std::string::npos) << result.out;
    EXPECT_EQ(ReadFileBytes(folder / "weapons.ini"), weapons);
    EXPECT_EQ(FolderListing(folder.path()), "folder.ini,pipe.ini,weapons.ini");
  }
}

}  // namespace
}  // namespace ordwright
