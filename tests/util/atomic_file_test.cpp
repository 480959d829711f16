#include "util/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/file_bytes.h"
#include "tests/support/temporary_folder.h"
#include "util/save_lock.h"

namespace ordwright {
namespace {

using testing::ReadFileBytes;
using testing::TemporaryFolder;
using testing::WriteFileBytes;

// Everything in `folder`, sorted, joined with ",".
std::string Listing(const std::string &folder) {
  std::set<std::string> names;
  for (const auto &entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  std::string listing;
  for (const auto &name : names) listing += (listing.empty() ? "" : ",") + name;
  return listing;
}

// Opens, writes and finishes `file`; the test fails when any step does.
void Prepare(AtomicFile &file, const std::string &path, std::string_view bytes) {
  ASSERT_TRUE(file.Open(path)) << path;
  ASSERT_TRUE(file.Write(bytes));
  ASSERT_TRUE(file.Finish());
}

void MakeNonEmptyFolder(const std::string &path) {
  std::filesystem::create_directories(path);
  WriteFileBytes(path + "/inside", "x");
}

TEST(AtomicFileTest, APairFailsAsAWholeWhenEitherTargetCannotBeReplaced) {
  struct Case {
    const char *name;
    bool document_exists;
    bool document_is_folder;  // otherwise the companion's target is a folder
  };
  const Case cases[] = {
      {"document target is a folder", false, true},
      {"companion target is a folder, document put back", true, false},
      {"companion target is a folder, new document removed", false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryFolder folder;
    const std::string document = folder / "w.ini";
    const std::string companion = folder / "w.dat";
    if (c.document_is_folder) {
      MakeNonEmptyFolder(document);
      WriteFileBytes(companion, "old image");
    } else {
      if (c.document_exists) WriteFileBytes(document, "old text");
      MakeNonEmptyFolder(companion);
    }
    const std::string before = Listing(folder.path());

    AtomicFile text;
    AtomicFile image;
    Prepare(text, document, "new text");
    Prepare(image, companion, "new image");
    AtomicFile *const files[] = {&text, &image};
    const Status status = CommitFiles(files);

    EXPECT_FALSE(status);
    EXPECT_EQ(status.path(), c.document_is_folder ? document : companion);
    EXPECT_EQ(status.reason(), "Is a directory");
    EXPECT_EQ(Listing(folder.path()), before);  // no temporaries left either
    if (c.document_exists) {
      EXPECT_EQ(ReadFileBytes(document), "old text");
    }
    if (c.document_is_folder) {
      EXPECT_EQ(ReadFileBytes(companion), "old image");
    }
  }
}

TEST(AtomicFileTest, ReplacesBothFilesAndLeavesNothingElse) {
  TemporaryFolder folder;
  WriteFileBytes(folder / "w.ini", "old text");
  AtomicFile text;
  AtomicFile image;
  Prepare(text, folder / "w.ini", "new text");
  Prepare(image, folder / "w.dat", "new image");
  AtomicFile *const files[] = {&text, &image};
  ASSERT_TRUE(CommitFiles(files));
  EXPECT_EQ(ReadFileBytes(folder / "w.ini"), "new text");
  EXPECT_EQ(ReadFileBytes(folder / "w.dat"), "new image");
  EXPECT_EQ(Listing(folder.path()), "w.dat,w.ini");
}

TEST(AtomicFileTest, KeepsModeOwnerAndGroup) {
  TemporaryFolder folder;
  const std::string path = folder / "w.ini";
  WriteFileBytes(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  // Only root may give a file to another user; others keep their own.
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(path.c_str(), 4242, 4343), 0);
  }
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);

  ASSERT_TRUE(ReplaceFileContents(path, "new"));
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_EQ(ReadFileBytes(path), "new");
  EXPECT_NE(after.st_ino, before.st_ino);  // replaced, not rewritten in place
  EXPECT_EQ(after.st_mode & 07777, 0600u);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  if (root) {
    EXPECT_EQ(after.st_uid, 4242u);
  }
}

TEST(AtomicFileTest, WritesThroughSymbolicLinks) {
  TemporaryFolder folder;
  std::filesystem::create_directories(folder / "data");
  WriteFileBytes(folder / "data/real.ini", "old");
  // A chain: an absolute link to a relative one, resolved from its own folder.
  std::filesystem::create_symlink("data/real.ini", folder / "relative.ini");
  std::filesystem::create_symlink(folder / "relative.ini", folder / "absolute.ini");
  std::filesystem::create_symlink("data/later.ini", folder / "dangling.ini");

  ASSERT_TRUE(ReplaceFileContents(folder / "absolute.ini", "new"));
  ASSERT_TRUE(ReplaceFileContents(folder / "dangling.ini", "created"));

  EXPECT_TRUE(std::filesystem::is_symlink(folder / "absolute.ini"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "relative.ini"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "dangling.ini"));
  EXPECT_EQ(ReadFileBytes(folder / "data/real.ini"), "new");
  EXPECT_EQ(ReadFileBytes(folder / "data/later.ini"), "created");
  EXPECT_EQ(Listing(folder / "data"), "later.ini,real.ini");
  EXPECT_EQ(Listing(folder.path()), "absolute.ini,dangling.ini,data,relative.ini");

  std::filesystem::create_symlink("loop.ini", folder / "loop.ini");
  const Status looped = ReplaceFileContents(folder / "loop.ini", "x");
  EXPECT_EQ(looped.code(), ELOOP) << looped.message();
}

// Marks `path` as a temporary of a save whose mark says `name`. False where
// the file system keeps no extended attributes.
bool MarkAs(const std::string &path, const std::string &name) {
  return ::setxattr(path.c_str(), kTemporaryAttribute, name.data(), name.size(), 0) == 0;
}

TEST(AtomicFileTest, RemovesOnlyLeftoversNamedAndMarkedAsItsOwn) {
  TemporaryFolder folder;
  WriteFileBytes(folder / "w.ini", "old");
  const std::string leftover = ".w.ini.ordwright-tmp-Ab12Cd34";
  WriteFileBytes(folder / leftover, "left by a killed save");
  if (!MarkAs(folder / leftover, leftover)) GTEST_SKIP() << folder.path() << " keeps no extended attributes";
  struct Kept {
    const char *name;
    const char *mark;  // nullptr: none
  };
  const Kept kept[] = {
      {"w.ini.tmp-backup", nullptr},  // a person's copies, named as temporaries once were
      {"w.ini.tmp-241213", nullptr},
      {".w.ini.ordwright-tmp-Zz99Yy88", nullptr},                          // our name, no mark
      {".w.ini.ordwright-tmp-Qq11Ww22", ".w.ini.ordwright-tmp-Ab12Cd34"},  // a copy of a leftover
      {".w.ini.ordwright-tmp-Ef34Gh56", ".w.ini.ordwright-tmp-Ef34Gh56"},  // a save in progress
      {".other.ini.ordwright-tmp-Ab12Cd34", ".other.ini.ordwright-tmp-Ab12Cd34"},
  };
  for (const Kept &file : kept) {
    WriteFileBytes(folder / file.name, file.name);
    if (file.mark != nullptr) {
      ASSERT_TRUE(MarkAs(folder / file.name, file.mark));
    }
  }
  // A save in progress holds the lock on its temporary.
  const int live = ::open((folder / ".w.ini.ordwright-tmp-Ef34Gh56").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(live, 0);
  ASSERT_EQ(::flock(live, LOCK_EX), 0);

  std::vector<std::string> warnings;
  ASSERT_TRUE(ReplaceFileContents(folder / "w.ini", "new", &warnings));
  ::close(live);
  EXPECT_FALSE(std::filesystem::exists(folder / leftover));
  for (const Kept &file : kept) {
    SCOPED_TRACE(file.name);
    EXPECT_EQ(ReadFileBytes(folder / file.name), file.name);
  }
  // The files named as ours but not marked are named, so that their owner
  // can look at them; a person's own names are nobody's business.
  const std::vector<std::string> expected = {
      folder / ".w.ini.ordwright-tmp-Qq11Ww22" +
          " is named like a temporary file of an earlier save but not marked as one; it was kept",
      folder / ".w.ini.ordwright-tmp-Zz99Yy88" +
          " is named like a temporary file of an earlier save but not marked as one; it was kept"};
  std::sort(warnings.begin(), warnings.end());
  EXPECT_EQ(warnings, expected);
  // The new file keeps no mark of having been a temporary.
  EXPECT_LT(::getxattr((folder / "w.ini").c_str(), kTemporaryAttribute, nullptr, 0), 0);
}

TEST(AtomicFileTest, ASecondSaveOfOneTargetWaitsThenFailsAsBusy) {
  TemporaryFolder folder;
  WriteFileBytes(folder / "w.ini", "old");
  std::filesystem::create_symlink("w.ini", folder / "link.ini");
  SaveLock held;
  ASSERT_TRUE(held.Lock(folder / "w.ini"));
  EXPECT_EQ(Listing(folder.path()), ".w.ini.ordwright-lock,link.ini,w.ini");

  // Through a link to it too: the lock is the file's, not the name's.
  SaveLock second;
  const Status busy = second.Lock(folder / "link.ini", std::chrono::milliseconds(200));
  EXPECT_EQ(busy.message(), (folder / "link.ini") + ": busy: another save of this file is in progress");
  EXPECT_EQ(ReadFileBytes(folder / "w.ini"), "old");

  // A holder that ends (or dies: the kernel drops its lock) leaves no lock
  // file and no trace for the next save.
  held.Unlock();
  ASSERT_TRUE(second.Lock(folder / "link.ini", std::chrono::milliseconds(0)));
  second.Unlock();
  EXPECT_EQ(Listing(folder.path()), "link.ini,w.ini");
}

TEST(AtomicFileTest, FailuresNameTheFileAndTheReason) {
  TemporaryFolder folder;
  const Status missing = ReplaceFileContents(folder / "missing/w.ini", "x");
  EXPECT_EQ(missing.message(), (folder / "missing/w.ini") + ": No such file or directory");
  EXPECT_EQ(missing.code(), ENOENT);

  AtomicFile unfinished;
  ASSERT_TRUE(unfinished.Open(folder / "w.ini"));
  ASSERT_TRUE(unfinished.Write("x"));
  const std::string temporary = unfinished.temporary_path();
  if (!temporary.empty()) {  // a file system that makes no unnamed files
    EXPECT_EQ(temporary.rfind(folder / ".w.ini.ordwright-tmp-", 0), 0u) << temporary;
  }
  EXPECT_FALSE(unfinished.Commit());
  EXPECT_EQ(Listing(folder.path()), "") << "no target, no temporary";
}

}  // namespace
}  // namespace ordwright
