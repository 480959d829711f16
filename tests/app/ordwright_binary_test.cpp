// The real program, run as a child process without a display: batch mode
// must need none.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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
};

// Runs the program in `folder` with `arguments`, the display variables
// removed and, when `file_size_limit` is set, that RLIMIT_FSIZE.
Result RunProgram(const std::string &folder, std::vector<std::string> arguments, rlim_t file_size_limit = 0) {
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
    if (file_size_limit != 0) {
      const rlimit limit{file_size_limit, file_size_limit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::vector<char *> argv;
    std::string program = ORDWRIGHT_BINARY;
    argv.push_back(program.data());
    for (auto &argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(pipe_ends[1]);
  Result result;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) result.out.append(buffer, static_cast<std::size_t>(n));
  ::close(pipe_ends[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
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
  const Result limited = RunProgram(folder.path(), {"weapons", "-a:list"}, 4096);
  EXPECT_EQ(limited.status, 1);
  EXPECT_NE(limited.out.find("ERROR! Unable to create weapons.ini for writing!\n"), std::string::npos)
      << limited.out;
  EXPECT_TRUE(ReadFileBytes(folder / "weapons.ini") == original);
  EXPECT_EQ(ReadFileBytes(folder / "weapons.dat"), "old image");
}

TEST(OrdwrightBinary, EditorWithoutADisplayExplainsInsteadOfAborting) {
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

}  // namespace
}  // namespace ordwright
