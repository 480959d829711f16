/*
 * Tests FileManager on disk files. Names are joined to the data folder with either slash, matched
 * against existing files without regard to case, and opened as handles for reading, seeking,
 * creating and writing, or checked by CRC-32. It also covers the pushed folder stack and the cache
 * folder used when caching is on. Last, it covers Initialize and Shutdown, which install the
 * manager as the process's file service and close its open handles.
 */
#include "files/file_manager.h"

#include <fcntl.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/temporary_folder_test.h"
#include "util/debug_message.h"
#include "util/file_service.h"

namespace ordwright {
namespace {

class FileManagerTest : public testing::TemporaryWorkingFolderTest {
 protected:
  // Reads the whole of `name` through the File Manager; "<not opened>" when
  // the open fails.
  std::string ReadThrough(std::string_view name) {
    const int handle = files_.OpenFile(name);
    if (handle < 0) return "<not opened>";
    std::string bytes;
    char block[7];  // odd size, so reads end mid-file
    // Reads until Read returns 0, appending only the bytes each call returned.
    for (std::int64_t got; (got = files_.Read(handle, block, sizeof block)) > 0;) bytes.append(block, got);
    files_.Close(handle);
    return bytes;
  }

  FileManager files_;
};

TEST_F(FileManagerTest, ComposesNamesWithTheDataFolder) {
  WriteFile("w.ini", "top");
  WriteFile("data/w.ini", "data");
  const std::string absolute = (root() / "data" / "w.ini").string();
  // Backslashes act as separators and "sub\\.." cancels out before any lookup, "..\\" leaves the
  // data folder, "DATA" matches the data folder without regard to case, and an absolute name
  // ignores the data folder.
  const struct {
    const char *data_folder;
    std::string name;
    const char *expected;
  } cases[] = {
      {"", "w.ini", "top"},
      {".\\", ".\\w.ini", "top"},
      {"./", "sub\\..\\w.ini", "top"},  // no folder "sub" exists
      {"data", "w.ini", "data"},
      {"data", "..\\w.ini", "top"},
      {"DATA", "W.ini", "data"},
      {"elsewhere", absolute, "data"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.data_folder) + " + " + c.name);
    files_.SetDataFolder(c.data_folder);
    EXPECT_EQ(ReadThrough(c.name), c.expected);
  }
  files_.SetDataFolder("");
  // An empty data folder is reported as "./", the working folder.
  EXPECT_EQ(files_.DataFolder(), "./");
}

TEST_F(FileManagerTest, MatchesNamesWithoutRegardToCaseButPrefersTheExactName) {
  WriteFile("Weapons/Rockets.INI", "rockets");
  WriteFile("Weapons/w.ini", "lower");
  WriteFile("Weapons/W.INI", "upper");
  const struct {
    const char *name;
    const char *expected;
  } cases[] = {
      {"weapons\\rockets.ini", "rockets"},
      {"WEAPONS/ROCKETS.ini", "rockets"},
      {"Weapons/w.ini", "lower"},
      {"Weapons/W.INI", "upper"},
      {"weapons/W.ini", "upper"},  // no exact match: "W.INI" sorts first
      {"Weapons/missing.ini", "<not opened>"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadThrough(c.name), c.expected);
  }
  // Exists and Size use the same case-insensitive match, and 7 is the length of "rockets".
  EXPECT_EQ(files_.Exists("weapons\\ROCKETS.ini", true), 1);
  EXPECT_EQ(files_.Size("weapons\\ROCKETS.ini"), 7);
}

TEST_F(FileManagerTest, OpenOfAMissingFileFailsWithItsMessage) {
  std::filesystem::create_directory("folder");
  ScopedDebugCapture capture;
  EXPECT_EQ(files_.OpenFile("nothing.ini"), -1);
  EXPECT_EQ(files_.OpenFile("folder"), -1);  // a folder is not a file
  // An empty name fails without a message, unlike the two other failures.
  EXPECT_EQ(files_.OpenFile(""), -1);
  EXPECT_EQ(capture.messages(),
            (std::vector<std::string>{"File nothing.ini not found!", "File folder not found!"}));
  EXPECT_EQ(files_.Exists("folder", false), 0);
  EXPECT_EQ(files_.Size("nothing.ini"), 0);
}

TEST_F(FileManagerTest, ReadsAndSeeksADiskFile) {
  WriteFile("w.dat", "0123456789");
  const int handle = files_.OpenFile("w.dat");
  ASSERT_GE(handle, 0);
  char bytes[4] = {};
  EXPECT_EQ(files_.Seek(handle, 3, SeekOrigin::kBegin), 3);
  EXPECT_EQ(files_.Read(handle, bytes, 4), 4);
  EXPECT_EQ(std::string(bytes, 4), "3456");
  // -2 from the end of 10 bytes is 8, which leaves 2 bytes to read.
  EXPECT_EQ(files_.Seek(handle, -2, SeekOrigin::kEnd), 8);
  EXPECT_EQ(files_.Read(handle, bytes, 4), 2);
  EXPECT_EQ(files_.Read(handle, bytes, 4), 0);
  EXPECT_EQ(files_.Write(handle, "x", 1), 0);  // opened for reading only
  files_.Close(handle);
  // After Close the handle is unknown and Read returns 0.
  EXPECT_EQ(files_.Read(handle, bytes, 4), 0);
}

TEST_F(FileManagerTest, UnknownHandlesDoNothing) {
  char byte = 0;
  // A handle the manager never issued reads, seeks and writes 0 bytes, and closing it is harmless.
  EXPECT_EQ(files_.Read(12345, &byte, 1), 0);
  EXPECT_EQ(files_.Seek(12345, 1, SeekOrigin::kBegin), 0);
  EXPECT_EQ(files_.Write(12345, &byte, 1), 0);
  files_.Close(12345);
  files_.Close(-1);
}

TEST_F(FileManagerTest, CreateTruncatesAndWriteLeavesExactlyTheBytesWritten) {
  WriteFile("data/W.DAT", "old contents that are longer");
  files_.SetDataFolder("data");
  const int handle = files_.CreateFile("w.dat");  // the existing W.DAT, not a second file
  ASSERT_GE(handle, 0);
  EXPECT_EQ(files_.Write(handle, "new\r\n", 5), 5);
  files_.Close(handle);
  // The bytes arrive exactly, "\r\n" included, and the older, longer contents are gone.
  EXPECT_EQ(ReadFile("data/W.DAT"), "new\r\n");
  EXPECT_FALSE(std::filesystem::exists(root() / "data" / "w.dat"));

  const int fresh = files_.CreateFile("fresh.dat");
  ASSERT_GE(fresh, 0);
  files_.Close(fresh);
  // A name with no existing match is created empty under the data folder.
  EXPECT_EQ(ReadFile("data/fresh.dat"), "");
}

TEST_F(FileManagerTest, CreateInAMissingFolderFailsWithItsMessage) {
  ScopedDebugCapture capture;
  // Missing folders on the path are not created, so the create fails.
  EXPECT_EQ(files_.CreateFile("no\\such\\folder\\w.dat"), -1);
  EXPECT_TRUE(capture.Contains("Unable to create file no\\such\\folder\\w.dat!"));
}

TEST_F(FileManagerTest, ChecksumAndVerify) {
  WriteFile("abc.bin", "abc");
  WriteFile("empty.bin", "");
  EXPECT_EQ(files_.Checksum("abc.bin"), 0x352441C2);
  // An existing empty file has checksum 0, while a missing one gives -1.
  EXPECT_EQ(files_.Checksum("empty.bin"), 0);
  EXPECT_EQ(files_.Checksum("missing.bin"), -1);

  // Verify returns 1 only when both the size and the CRC-32 match; 0x352441C2 is the CRC-32 of
  // "abc".
  EXPECT_EQ(files_.Verify("abc.bin", 3, 0x352441C2u), 1);
  EXPECT_EQ(files_.Verify("abc.bin", 4, 0x352441C2u), 0);
  EXPECT_EQ(files_.Verify("abc.bin", 3, 0x352441C3u), 0);
  // A missing file does not verify, even against size 0 and checksum 0.
  EXPECT_EQ(files_.Verify("missing.bin", 0, 0), 0);
}

TEST_F(FileManagerTest, FolderStackReturnsToPushedFolders) {
  std::filesystem::create_directories("a/b");
  const std::filesystem::path start = std::filesystem::current_path();

  EXPECT_EQ(files_.PushFolder(), 1);
  // FolderChanged reports whether ChangeFolder has run since the last push, and each push resets
  // it to 0.
  EXPECT_EQ(files_.FolderChanged(), 0);
  // The folder name matches without regard to case, so "A\\B" enters a/b.
  EXPECT_EQ(files_.ChangeFolder("A\\B"), 1);
  EXPECT_EQ(files_.FolderChanged(), 1);
  EXPECT_EQ(std::filesystem::current_path(), start / "a" / "b");
  EXPECT_EQ(files_.PushFolder(), 1);
  EXPECT_EQ(files_.FolderChanged(), 0);
  EXPECT_EQ(files_.ChangeFolder(".."), 1);
  // Popping returns to the folder saved by the latest push, undoing the "..".
  files_.PopFolder();
  EXPECT_EQ(std::filesystem::current_path(), start / "a" / "b");
  files_.PopFolder();
  EXPECT_EQ(std::filesystem::current_path(), start);
  files_.PopFolder();  // more pops than pushes: nothing happens
  EXPECT_EQ(std::filesystem::current_path(), start);

  // An empty or missing folder leaves the working folder as it was, and FolderAccessible checks a
  // folder without entering it.
  EXPECT_EQ(files_.ChangeFolder(""), 0);
  EXPECT_EQ(files_.ChangeFolder("missing"), 0);
  EXPECT_EQ(files_.FolderAccessible("a/B"), 1);
  EXPECT_EQ(files_.FolderAccessible("missing"), 0);
  EXPECT_EQ(std::filesystem::current_path(), start);
}

TEST_F(FileManagerTest, CachingOpensTheCacheCopyWhateverFolderTheNameCarries) {
  WriteFile("data/w.ini", "data copy");
  WriteFile("cache/w.ini", "cache copy");
  files_.SetDataFolder("data");
  files_.SetCacheFolder("cache");
  EXPECT_EQ(ReadThrough("w.ini"), "data copy");
  files_.SetCaching(true);
  // With caching on only the file name counts: "some\\folder\\w.ini" opens cache/w.ini, and Size
  // reports its 10 bytes.
  EXPECT_EQ(ReadThrough("some\\folder\\w.ini"), "cache copy");
  EXPECT_EQ(files_.Size("w.ini"), 10);
}

TEST_F(FileManagerTest, WriteCacheFileOnlyWithCachingOn) {
  files_.SetCacheFolder("new cache");  // created when missing
  EXPECT_TRUE(std::filesystem::is_directory(root() / "new cache"));
  // With caching off, WriteCacheFile returns 0 and writes nothing.
  EXPECT_EQ(files_.WriteCacheFile("x\\w.bin", "bytes", 5), 0);
  EXPECT_EQ(ReadFile("new cache/w.bin"), "<missing>");

  files_.SetCaching(true);
  // With caching on, the file lands in the cache folder under its base name, with the "x\\" folder
  // dropped.
  EXPECT_EQ(files_.WriteCacheFile("x\\w.bin", "bytes", 5), 1);
  EXPECT_EQ(ReadFile("new cache/w.bin"), "bytes");
  // A null buffer or an empty name returns 0.
  EXPECT_EQ(files_.WriteCacheFile("w.bin", nullptr, 5), 0);
  EXPECT_EQ(files_.WriteCacheFile("", "bytes", 5), 0);
}

TEST_F(FileManagerTest, ClearCacheFolderDeletesItsFilesOnly) {
  WriteFile("cache/one.bin", "1");
  WriteFile("cache/two", "2");
  WriteFile("cache/sub/kept.bin", "3");
  WriteFile("kept.ini", "outside");
  files_.SetCacheFolder("cache");
  // Only plain files directly in the cache folder are deleted, with or without an extension; its
  // subfolders and files elsewhere stay.
  files_.ClearCacheFolder();
  EXPECT_EQ(ReadFile("cache/one.bin"), "<missing>");
  EXPECT_EQ(ReadFile("cache/two"), "<missing>");
  EXPECT_EQ(ReadFile("cache/sub/kept.bin"), "3");
  EXPECT_EQ(ReadFile("kept.ini"), "outside");
}

TEST_F(FileManagerTest, ClearCacheFolderThatCannotBeEnteredDeletesNothing) {
  WriteFile("kept.ini", "working folder");
  files_.SetCacheFolder("cache");
  std::filesystem::remove("cache");
  // With the cache folder gone, clearing deletes nothing, and in particular not the working
  // folder's files.
  files_.ClearCacheFolder();
  EXPECT_EQ(ReadFile("kept.ini"), "working folder");

  FileManager never_set;  // cache folder still empty
  never_set.ClearCacheFolder();
  EXPECT_EQ(ReadFile("kept.ini"), "working folder");
}

TEST_F(FileManagerTest, InitializeInstallsTheFileServiceAndShutdownClosesEverything) {
  WriteFile("w.ini", "x");
  ScopedDebugCapture capture;
  files_.Initialize();
  EXPECT_TRUE(files_.IsInitialized());
  EXPECT_EQ(InstalledFileService(), &files_);
  // The installed service answers through the same case-insensitive lookup.
  EXPECT_EQ(InstalledFileService()->Exists("W.INI", true), 1);

  const int handle = files_.OpenFile("w.ini");
  ASSERT_GE(handle, 0);
  // Shutdown closes handles that are still open and uninstalls the service.
  files_.Shutdown();
  EXPECT_EQ(::fcntl(handle, F_GETFD), -1);  // the descriptor was closed
  EXPECT_EQ(InstalledFileService(), nullptr);
  EXPECT_FALSE(files_.IsInitialized());
  EXPECT_EQ(capture.messages(),
            (std::vector<std::string>{"FileManager initialized...", "File Manager deinitialized..."}));
}

TEST_F(FileManagerTest, TheProcessWideFileManagerWorksBeforeInitialize) {
  WriteFile("w.ini", "x");
  FileManager &files = TheFileManager();
  // Both calls return the same object, which is already usable, with data folder "./", before
  // Initialize.
  EXPECT_EQ(&files, &TheFileManager());
  EXPECT_FALSE(files.IsInitialized());
  EXPECT_EQ(files.DataFolder(), "./");
  EXPECT_EQ(files.Size("w.ini"), 1);
}

}  // namespace
}  // namespace ordwright
