// The help, the version and the manual page, as the installed program and
// `man` show them.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/weapons/weapon_file_test_support.h"

namespace ordwright {
namespace {

using testing::ReadFileBytes;
using testing::SourceDir;
using testing::TemporaryFolder;
using testing::WriteFileBytes;

struct Result {
  int status = -1;
  std::string out;
};

// Runs `command` through the shell, without a display, and returns its exit
// status and standard output.
Result RunShell(const std::string &command) {
  const std::string line = "unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; " + command;
  Result result;
  std::FILE *pipe = ::popen(line.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Runs the program with `arguments` (shell words) in `folder`.
Result RunOrdwright(const std::string &arguments, const std::string &folder = ".") {
  return RunShell("cd '" + folder + "' && '" ORDWRIGHT_BINARY "' " + arguments);
}

std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The command forms of the help text: what follows "ordwright" on each form
// line of its Usage block.
std::vector<std::string> HelpForms(const std::string &help) {
  std::vector<std::string> forms;
  const std::string prefix = "  ordwright";
  for (const std::string &line : Lines(help)) {
    if (line.rfind(prefix, 0) != 0) continue;
    std::string form = line.substr(prefix.size());
    if (!form.empty()) form.erase(0, 1);  // the blank after the name
    forms.push_back(form);
  }
  return forms;
}

TEST(CommandHelp, HelpListsEveryCommandFormAndExitsZero) {
  const Result help = RunOrdwright("--help");
  EXPECT_EQ(help.status, 0);
  const std::vector<std::string> expected = {
      "",
      "FILE",
      "FILE -a:LIST [-o:OUT]",
      "FILE -d:LIST [-o:OUT]",
      "--check FILE...",
      "--diff OLD NEW [-o:CHANGES]",
      "--apply CHANGES FILE [-o:OUT]",
      "--merge BASE MINE THEIRS -o:OUT",
      "--export-csv FILE [--type TYPE] [-o:OUT.csv]",
      "--import-csv SHEET.csv FILE [-o:OUT]",
      "--help",
      "--version",
  };
  EXPECT_EQ(HelpForms(help.out), expected) << help.out;
  const std::vector<std::string> lines = Lines(help.out);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), 79u) << lines[i];
    if (lines[i].rfind("  ordwright", 0) == 0) {
      const bool explained = i + 1 < lines.size() && lines[i + 1].rfind("      ", 0) == 0;
      EXPECT_TRUE(explained) << "a form without its explanation: " << lines[i];
    }
  }
  // Output that cannot be written is a failure, not a silent success.
  EXPECT_EQ(RunOrdwright("--help >/dev/full 2>/dev/null").status, 1);
}

TEST(CommandHelp, VersionNamesTheProgramAndItsQt) {
  const Result version = RunOrdwright("--version");
  EXPECT_EQ(version.status, 0);
  const std::vector<std::string> lines = Lines(version.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Ordwright " ORDWRIGHT_VERSION);
  if (ORDWRIGHT_HAS_EDITOR) {
    ASSERT_EQ(lines.size(), 2u) << version.out;
    EXPECT_EQ(lines[1].rfind("Qt 6.", 0), 0u) << lines[1];
  } else {
    EXPECT_EQ(lines.size(), 1u) << version.out;
  }
}

// A malformed batch command line still prints the batch usage, byte for byte,
// and exits 1; so do options that only look like --help or --version.
TEST(CommandHelp, BatchUsageErrorIsUnchanged) {
  const std::string banner = "Ordwright\nOrdwright engine runtime - made by the Ordwright developers\n";
  const std::string usage =
      "\n"
      "  Usage: ORDWRIGHT filename -a|d:infilename [-o:outfilename]\n"
      "\n"
      "         filename:       Name of the weapon data file to edit.\n"
      "\n"
      "         -a:infilename:  Add all the weapons listed in infilename.\n"
      "         -d:infilename:  Delete all the weapons listed in infilename.\n"
      "         -o:outfilename: Name of the output file (optional).\n"
      "\n";
  const std::string editing = "\nEditing weapon data file weapons.ini...\n";
  TemporaryFolder folder;
  WriteFileBytes(folder / "weapons.ini", ReadFileBytes(SourceDir() + "/examples/weapons.ini"));
  const struct {
    const char *arguments;
    std::string out;
  } cases[] = {
      {"nothere -a:list", banner + usage},
      {"weapons", banner + editing + usage},
      {"weapons -A:list", banner + editing + usage},
      {"weapons --help", banner + editing + usage},
      {"--Help", banner + usage},
      {"-h", banner + usage},
      {"--version=1", banner + usage},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.arguments);
    const Result result = RunOrdwright(c.arguments, folder.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, c.out);
  }
}

// `man` renders the page without a warning, and its synopsis names the
// same forms as --help, in the same order.
TEST(CommandHelp, ManualPageRendersAndNamesTheFormsOfTheHelp) {
  if (RunShell("command -v man >/dev/null").status != 0) GTEST_SKIP() << "man is not installed";
  const std::string page = SourceDir() + "/docs/ordwright.1";
  const Result warnings = RunShell("LC_ALL=C MANWIDTH=80 man --warnings -l '" + page + "' 2>&1 >/dev/null");
  EXPECT_EQ(warnings.status, 0);
  EXPECT_EQ(warnings.out, "");

  const Result rendered = RunShell("LC_ALL=C MANWIDTH=200 man -l '" + page + "' 2>/dev/null");
  ASSERT_EQ(rendered.status, 0);
  std::vector<std::string> synopsis;
  bool in_synopsis = false;
  for (const std::string &line : Lines(rendered.out)) {
    if (!line.empty() && line[0] != ' ') {
      in_synopsis = line == "SYNOPSIS";
      continue;
    }
    const std::size_t start = line.find_first_not_of(' ');
    if (!in_synopsis || start == std::string::npos) continue;
    const std::string form = line.substr(start);
    ASSERT_EQ(form.rfind("ordwright", 0), 0u) << form;
    synopsis.push_back(form == "ordwright" ? "" : form.substr(std::string("ordwright ").size()));
  }
  EXPECT_EQ(synopsis, HelpForms(RunOrdwright("--help").out)) << rendered.out;
}

}  // namespace
}  // namespace ordwright
