/*
 * Tests the folder and file helpers on the real file system inside a fresh temporary folder.
 * Making, testing and changing folders works directly. FileExists, FileSize and the folder stack
 * answer false or zero until a FileService is installed, and then forward to it. Wildcard listing
 * and matching are checked on real names and in isolation. The working folder and the installed
 * service are process-wide, so the fixture restores both after each test.
 */
#include "util/file_helpers.h"

#include "util/file_service.h"
#include "util/path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace ordwright {
namespace {

// Runs each test inside a fresh temporary folder and restores the current
// folder (and an uninstalled file service) afterwards.
class FileHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The starting folder is saved so TearDown can return to it before deleting the temporary
    // tree.
    previous_ = CurrentFolder();
    ASSERT_FALSE(previous_.empty());
    // mkdtemp rewrites the X's in place, so pattern then names the created folder.
    char pattern[] = "/tmp/ordwright-file-helpers-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    ASSERT_EQ(chdir(root_.c_str()), 0);
  }
  void TearDown() override {
    // Uninstalling first keeps a service object that lived on a test's stack from being used after
    // that test returns.
    InstallFileService(nullptr);
    ASSERT_EQ(chdir(previous_.c_str()), 0);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  // Writes one byte, so the file exists and is not empty. The temporary stream closes at the end
  // of the statement.
  static void Touch(const std::string &name) { std::ofstream(name) << "x"; }

  std::string previous_;
  std::string root_;
};

TEST_F(FileHelpersTest, FoldersDirectlyWithoutFileManager) {
  // CurrentFolder reports the resolved path, so it is compared with the canonical form of root_.
  EXPECT_EQ(CurrentFolder(), std::filesystem::canonical(root_).string());
  EXPECT_TRUE(MakeFolder("sub"));
  EXPECT_FALSE(MakeFolder("sub")) << "already there";
  EXPECT_FALSE(MakeFolder(""));
  // The backslash is read as a separator, so this creates inner inside sub.
  EXPECT_TRUE(MakeFolder("sub\\inner")) << "backslash read as a separator";

  EXPECT_TRUE(FolderExists("sub\\inner"));
  EXPECT_FALSE(FolderExists("missing"));
  EXPECT_FALSE(FolderExists(""));
  // Checks that FolderExists leaves the working folder unchanged.
  EXPECT_EQ(CurrentFolder(), std::filesystem::canonical(root_).string()) << "folder exists moved";

  EXPECT_FALSE(ChangeFolder(""));
  EXPECT_FALSE(ChangeFolder("missing"));
  EXPECT_TRUE(ChangeFolder("sub"));
  EXPECT_EQ(FileNameOf(CurrentFolder()), "sub");

  // A 4-byte buffer cannot hold the temporary path, so the bounded form must report the cut with
  // false.
  char small[4];
  EXPECT_FALSE(CurrentFolder(small, sizeof small)) << "cut";
  char full[4096];
  EXPECT_TRUE(CurrentFolder(full, sizeof full));
}

// Without a service, even a file that is on disk is reported missing with size 0. PopFolder must
// be harmless with nothing pushed.
TEST_F(FileHelpersTest, FileManagerOperationsAnswerZeroWithoutIt) {
  Touch("w.ini");
  EXPECT_FALSE(FileExists("w.ini"));
  EXPECT_EQ(FileSize("w.ini"), 0);
  EXPECT_FALSE(PushFolder());
  PopFolder();
}

// Records what the helpers ask of the File Manager.
class RecordingFileService : public FileService {
 public:
  // Each override logs one line to calls and gives a fixed answer. Exists reports only cat.ini,
  // and only when the search is not limited to disk.
  int ChangeFolder(std::string_view folder) override {
    calls.push_back("change " + std::string(folder));
    return 1;
  }
  int Exists(std::string_view name, bool disk_only) override {
    calls.push_back("exists " + std::string(name) + (disk_only ? " disk" : " any"));
    return name == "cat.ini" && !disk_only;
  }
  std::int64_t Size(std::string_view name) override {
    calls.push_back("size " + std::string(name));
    return 1234;
  }
  int PushFolder() override {
    calls.push_back("push");
    return 1;
  }
  void PopFolder() override { calls.push_back("pop"); }

  std::vector<std::string> calls;
};

// The expected log shows that FileExists("") never reaches the service. The default location
// becomes disk_only false, and kDiskOnly becomes true.
TEST_F(FileHelpersTest, GoesThroughTheInstalledFileManager) {
  RecordingFileService service;
  InstallFileService(&service);
  EXPECT_TRUE(FileExists("cat.ini"));
  EXPECT_FALSE(FileExists("cat.ini", FileLocation::kDiskOnly));
  EXPECT_FALSE(FileExists(""));
  EXPECT_EQ(FileSize("w.ini"), 1234);
  EXPECT_TRUE(PushFolder());
  PopFolder();
  EXPECT_TRUE(ChangeFolder("data"));
  EXPECT_EQ(service.calls, (std::vector<std::string>{"exists cat.ini any", "exists cat.ini disk", "size w.ini",
                                                     "push", "pop", "change data"}));
}

TEST_F(FileHelpersTest, CountsAndListsMatchingFiles) {
  ASSERT_TRUE(MakeFolder("data"));
  // folder.ini is a folder whose name matches *.ini, and x.ini.bak only contains .ini. The cases
  // show ListFiles leaves both out.
  for (const char *name : {"data/a.ini", "data/B.INI", "data/c.txt", "data/noext", "data/x.ini.bak"}) Touch(name);
  ASSERT_TRUE(MakeFolder("data/folder.ini"));

  struct Case {
    const char *name;
    std::string_view pattern;
    std::vector<std::string> files;
  };
  // Names come back in byte order, so "B.INI" precedes "a.ini". "*.*" also matches undotted names.
  // The temporary folder itself holds only the data folder, so "*.*" there lists nothing.
  const Case cases[] = {
      {"extension without regard to case", "data/*.ini", {"B.INI", "a.ini"}},
      {"backslash in pattern", "data\\*.INI", {"B.INI", "a.ini"}},
      {"star dot star matches undotted names", "data/*.*", {"B.INI", "a.ini", "c.txt", "noext", "x.ini.bak"}},
      {"question mark", "data/?.txt", {"c.txt"}},
      {"no wildcard", "data/noext", {"noext"}},
      {"nothing matches", "data/*.dat", {}},
      {"no such folder", "missing/*.*", {}},
      {"current folder", "*.*", {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ListFiles(c.pattern), c.files);
    EXPECT_EQ(CountFiles(c.pattern), static_cast<int>(c.files.size()));
  }
  // kStrip drops the extension from each listed name.
  EXPECT_EQ(ListFiles("data/*.ini", ExtensionMode::kStrip), (std::vector<std::string>{"B", "a"}));
}

TEST_F(FileHelpersTest, DeleteFile) {
  Touch("w.dat");
  ASSERT_TRUE(MakeFolder("dir"));
  EXPECT_TRUE(DeleteFile("w.dat"));
  EXPECT_FALSE(DeleteFile("w.dat")) << "already gone";
  // DeleteFile refuses a folder and leaves it in place, which the FolderExists check confirms.
  EXPECT_FALSE(DeleteFile("dir")) << "a folder is not a file";
  EXPECT_FALSE(DeleteFile(""));
  EXPECT_TRUE(FolderExists("dir"));
}

TEST(Wildcard, Matches) {
  struct Case {
    std::string_view name, pattern;
    bool matches;
  };
  // Matching ignores case, and * may match nothing ("" against "*"). "abcbd" against "a*b?" needs
  // * to stretch past the first b to reach "bd". "aaa" fails "*a*a*a*a*" because four a's are
  // required.
  const Case cases[] = {
      {"w.ini", "*.ini", true},   {"W.INI", "*.ini", true},    {"w.ini.bak", "*.ini", false},
      {"w.ini", "w*", true},      {"w.ini", "*", true},        {"", "*", true},
      {"ab", "a?", true},         {"a", "a?", false},          {"abcbd", "a*b?", true},
      {"abc", "a*c*", true},      {"abc", "abc", true},        {"abc", "abd", false},
      {"aaaa", "*a*a*a*a*", true}, {"aaa", "*a*a*a*a*", false}, {"\xC3\xA9.ini", "?*.INI", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.name) + " ~ " + std::string(c.pattern));
    EXPECT_EQ(MatchesWildcard(c.name, c.pattern), c.matches);
  }
}

}  // namespace
}  // namespace ordwright
