// Saves made by the real program: what a save removes, waits for, keeps and
// tells. The program runs as a child in the background, so that a test can
// look at it while it waits.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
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

std::string ReadAll(std::FILE *file) {
  std::string text;
  std::rewind(file);
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  return text;
}

// The program run in `folder` with `arguments` (through `prefix`, e.g. strace
// and its options), without a display; its output goes to files outside the
// folder.
class Child {
 public:
  Child(const std::string &folder, std::vector<std::string> arguments, std::vector<std::string> prefix = {})
      : out_(std::tmpfile()), errors_(std::tmpfile()) {
    pid_ = ::fork();
    if (pid_ != 0) return;
    ::dup2(::fileno(out_), 1);
    ::dup2(::fileno(errors_), 2);
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("QT_QPA_PLATFORM");
    if (!prefix.empty()) {
      // LeakSanitizer cannot work under a tracer such as strace: it would
      // fail the run at its exit.
      const char *options = std::getenv("ASAN_OPTIONS");
      const std::string kept = options != nullptr && *options != '\0' ? std::string(options) + ":" : "";
      ::setenv("ASAN_OPTIONS", (kept + "detect_leaks=0").c_str(), 1);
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
  ~Child() {
    if (pid_ > 0 && !exited_) (void)Wait();
    std::fclose(out_);
    std::fclose(errors_);
  }
  Child(const Child &) = delete;
  Child &operator=(const Child &) = delete;

  bool Running() {
    if (exited_) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return true;
    Exited(status);
    return false;
  }
  // Waits for the end; the exit status (128 + the signal when killed).
  int Wait() {
    if (!exited_) {
      int status = 0;
      ::waitpid(pid_, &status, 0);
      Exited(status);
    }
    return status_;
  }
  std::string out() { return ReadAll(out_); }
  std::string errors() { return ReadAll(errors_); }

 private:
  void Exited(int status) {
    exited_ = true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  std::FILE *out_;
  std::FILE *errors_;
  pid_t pid_ = -1;
  bool exited_ = false;
  int status_ = -1;
};

// A folder with the example data file and add list.
struct SaveFolder : TemporaryFolder {
  SaveFolder() {
    WriteFileBytes(*this / "weapons.ini", ReadFileBytes(SourceDir() + "/examples/weapons.ini"));
    WriteFileBytes(*this / "list.ini", ReadFileBytes(SourceDir() + "/examples/add-list.ini"));
  }
};

bool StraceRuns() { return std::system("strace -qq -o /dev/null true >/dev/null 2>&1") == 0; }

TEST(SaveBinary, FilesNamedLikeTemporariesArePeoplesAndSurvive) {
  SaveFolder folder;
  const std::string original = ReadFileBytes(folder / "weapons.ini");
  for (const char *name :
       {"weapons.ini.tmp-backup", "weapons.ini.tmp-241213", ".weapons.ini.ordwright-tmp-Ab12Cd34"})
    WriteFileBytes(folder / name, original);
  Child save(folder.path(), {"weapons", "-a:list"});
  ASSERT_EQ(save.Wait(), 0) << save.out();
  EXPECT_EQ(FolderListing(folder.path()),
            ".weapons.ini.ordwright-tmp-Ab12Cd34,list.ini,weapons.dat,weapons.ini,weapons.ini.tmp-241213,"
            "weapons.ini.tmp-backup");
  EXPECT_TRUE(ReadFileBytes(folder / "weapons.ini.tmp-backup") == original);
  EXPECT_TRUE(ReadFileBytes(folder / "weapons.ini.tmp-241213") == original);
  // Only the file that takes the program's own name is mentioned.
  EXPECT_NE(
      save.out().find("WARNING! .weapons.ini.ordwright-tmp-Ab12Cd34 is named like a temporary file of an "
                      "earlier save but not marked as one; it was kept\n"),
      std::string::npos)
      << save.out();
}

// The replaced file cannot be removed after a complete save: the save says
// so, naming it, and still succeeds; the next save recognises it as its own
// and removes it.
TEST(SaveBinary, AFileLeftBehindIsNamedAndTheNextSaveRemovesIt) {
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot run here";
  SaveFolder folder;
  const std::string original = ReadFileBytes(folder / "weapons.ini");
  Child failing(folder.path(), {"weapons", "-a:list"},
                {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "inject=unlink:error=EPERM:when=1"});
  ASSERT_EQ(failing.Wait(), 0) << failing.out();
  const std::string out = failing.out();
  const std::size_t warning = out.find("WARNING! .weapons.ini.ordwright-tmp-");
  ASSERT_NE(warning, std::string::npos) << out;
  const std::string leftover = out.substr(warning + 9, 35);
  EXPECT_EQ(out.substr(warning + 9 + 35),
            ", the replaced weapons.ini, was left behind: Operation not permitted\nOutput saved as "
            "weapons.ini.\n\n");
  EXPECT_TRUE(ReadFileBytes(folder / leftover) == original);
  EXPECT_NE(ReadFileBytes(folder / "weapons.ini").find("TypeName=TANK600"), std::string::npos);

  Child next(folder.path(), {"weapons", "-d:list"});
  ASSERT_EQ(next.Wait(), 0) << next.out();
  EXPECT_EQ(next.out().find("WARNING!"), std::string::npos) << next.out();
  EXPECT_EQ(FolderListing(folder.path()), "list.ini,weapons.dat,weapons.ini");
}

// Holds the lock a save of `folder`'s weapons.ini takes, as another save
// would; released when it goes.
class HeldSaveLock {
 public:
  explicit HeldSaveLock(const std::string &folder)
      : fd_(::open((folder + "/.weapons.ini.ordwright-lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644)) {
    locked_ = fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0;
  }
  ~HeldSaveLock() { Release(); }
  HeldSaveLock(const HeldSaveLock &) = delete;
  HeldSaveLock &operator=(const HeldSaveLock &) = delete;
  [[nodiscard]] bool locked() const { return locked_; }
  void Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
  bool locked_ = false;
};

TEST(SaveBinary, ASecondSaveWaitsForTheFirstThenFailsAsBusyWritingNothing) {
  SaveFolder folder;
  const std::string original = ReadFileBytes(folder / "weapons.ini");
  HeldSaveLock held(folder.path());
  ASSERT_TRUE(held.locked());
  Child save(folder.path(), {"weapons", "-a:list"});
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_TRUE(save.Running()) << "a save waits a few seconds for the other";
  EXPECT_EQ(FolderListing(folder.path()), ".weapons.ini.ordwright-lock,list.ini,weapons.ini");

  EXPECT_EQ(save.Wait(), 1) << save.out();
  EXPECT_NE(save.out().find("ERROR! Unable to create weapons.ini for writing!\n"), std::string::npos)
      << save.out();
  EXPECT_EQ(save.errors(), "weapons.ini: busy: another save of this file is in progress\n");
  EXPECT_TRUE(ReadFileBytes(folder / "weapons.ini") == original);
  EXPECT_EQ(FolderListing(folder.path()), ".weapons.ini.ordwright-lock,list.ini,weapons.ini");
}

TEST(SaveBinary, ASecondSaveGoesOnWhenTheFirstEndsInTime) {
  SaveFolder folder;
  HeldSaveLock held(folder.path());
  ASSERT_TRUE(held.locked());
  Child save(folder.path(), {"weapons", "-a:list"});
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_TRUE(save.Running());
  held.Release();
  EXPECT_EQ(save.Wait(), 0) << save.out();
  // The lock file holds nothing and goes with the last save.
  EXPECT_EQ(FolderListing(folder.path()), "list.ini,weapons.dat,weapons.ini");
}

// A POSIX access ACL in the kernel's extended-attribute form: the owner,
// `user` and the mask may read and write, the group only read, others
// nothing.
std::string AccessAcl(std::uint32_t user) {
  struct Entry {
    std::uint16_t tag, permissions;
    std::uint32_t id;
  };
  constexpr std::uint32_t kVersion = 2;
  constexpr std::uint32_t kNoId = 0xFFFFFFFF;
  const Entry entries[] = {
      {0x01, 6, kNoId}, {0x02, 6, user}, {0x04, 4, kNoId}, {0x10, 6, kNoId}, {0x20, 0, kNoId}};
  std::string value(reinterpret_cast<const char *>(&kVersion), sizeof kVersion);
  value.append(reinterpret_cast<const char *>(entries), sizeof entries);
  return value;
}

std::string Attribute(const std::string &path, const char *name) {
  char value[256];
  const ssize_t length = ::getxattr(path.c_str(), name, value, sizeof value);
  return length < 0 ? std::string("(none: ") + std::strerror(errno) + ")"
                    : std::string(value, static_cast<std::size_t>(length));
}

TEST(SaveBinary, KeepsExtendedAttributesAndTheAcl) {
  SaveFolder folder;
  const std::string data = folder / "weapons.ini";
  ASSERT_EQ(::chmod(data.c_str(), 0640), 0);
  const std::string note = "ours, keep it";
  if (::setxattr(data.c_str(), "user.note", note.data(), note.size(), 0) != 0)
    GTEST_SKIP() << folder.path() << " keeps no user extended attributes: " << std::strerror(errno);
  const std::string acl = AccessAcl(1000);
  if (::setxattr(data.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
    GTEST_SKIP() << folder.path() << " keeps no POSIX ACLs: " << std::strerror(errno);
  struct stat before {};
  ASSERT_EQ(::stat(data.c_str(), &before), 0);
  ASSERT_EQ(before.st_mode & 0777, 0660u) << "the group bits show the mask";

  Child save(folder.path(), {"weapons", "-a:list"});
  ASSERT_EQ(save.Wait(), 0) << save.out();
  EXPECT_EQ(save.out().find("WARNING!"), std::string::npos) << save.out();
  struct stat after {};
  ASSERT_EQ(::stat(data.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino);  // a new file
  EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
  EXPECT_EQ(Attribute(data, "system.posix_acl_access"), acl);
  EXPECT_EQ(Attribute(data, "user.note"), note);
  EXPECT_EQ(Attribute(data, "user.ordwright.temporary"), "(none: No data available)");

  // Where the attributes cannot be set, the save says so, and the group may
  // do no more than its own ACL entry let it (read), not what the mask let.
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot run here";
  Child refused(folder.path(), {"weapons", "-d:list"},
                {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "inject=fsetxattr:error=EOPNOTSUPP"});
  ASSERT_EQ(refused.Wait(), 0) << refused.out();
  for (const char *name : {"system.posix_acl_access", "user.note"}) {
    EXPECT_NE(refused.out().find(std::string("WARNING! extended attribute ") + name +
                                 " of weapons.ini not kept: Operation not supported\n"),
              std::string::npos)
        << refused.out();
  }
  ASSERT_EQ(::stat(data.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode & 0777, 0640u);
}

// Replacing a file gives the new text to the name saved only; the file's
// other names are listed, as the ones that keep the old text.
TEST(SaveBinary, OtherHardLinksAreNamedAsKeepingTheOldText) {
  SaveFolder folder;
  const std::string original = ReadFileBytes(folder / "weapons.ini");
  std::filesystem::create_directories(folder / "elsewhere");
  std::filesystem::create_hard_link(folder / "weapons.ini", folder / "copy.ini");
  std::filesystem::create_hard_link(folder / "weapons.ini", folder / "elsewhere/copy.ini");
  Child save(folder.path(), {"weapons", "-a:list"});
  ASSERT_EQ(save.Wait(), 0) << save.out();
  EXPECT_NE(save.out().find("WARNING! other names of weapons.ini keep the old text: copy.ini, and 1 name in "
                            "other folders\nOutput saved as weapons.ini.\n"),
            std::string::npos)
      << save.out();
  EXPECT_TRUE(ReadFileBytes(folder / "copy.ini") == original);
  EXPECT_NE(ReadFileBytes(folder / "weapons.ini").find("TypeName=TANK600"), std::string::npos);
}

}  // namespace
}  // namespace ordwright
