#include "app/command_help.h"

#include <string>

namespace ordwright {
namespace {

struct CommandForm {
  std::string_view arguments;  // what follows the program name
  std::string_view summary;
};

// Every form of the command line, one line each; the manual page's synopsis
// names the same forms (a test holds them together).
constexpr CommandForm kCommandForms[] = {
    {"", "Start the editor with an empty document."},
    {"FILE", "Open FILE in the editor."},
    {"FILE -a:LIST [-o:OUT]", "Add the weapons in LIST to FILE."},
    {"FILE -d:LIST [-o:OUT]", "Delete the weapons in LIST from FILE."},
    {"--check FILE...", "Report the problems of each FILE."},
    {"--diff OLD NEW [-o:CHANGES]", "Compare two files weapon by weapon; -o: saves the differences."},
    {"--apply CHANGES FILE [-o:OUT]", "Apply a change file to FILE; on any conflict nothing is written."},
    {"--merge BASE MINE THEIRS -o:OUT", "Join two files made from BASE; on any conflict nothing is written."},
    {"--export-csv FILE [--type TYPE] [-o:OUT.csv]", "Write the weapons (of one data type) as a CSV sheet."},
    {"--import-csv SHEET.csv FILE [-o:OUT]", "Set each row's weapon from a CSV sheet and save."},
    {"--help", "Print this help and exit."},
    {"--version", "Print the version and exit."},
};

}  // namespace

void PrintHelp(std::FILE *out, bool has_editor) {
  // Each form on its own line and its explanation below it: the longer forms
  // leave no room for a second column in 80 columns.
  std::fputs("Usage:\n", out);
  for (const CommandForm &form : kCommandForms) {
    std::string line = "  ordwright";
    if (!form.arguments.empty()) (line += ' ') += form.arguments;
    (line += "\n      ") += form.summary;
    line += '\n';
    std::fputs(line.c_str(), out);
  }
  std::fputs(
      "\n"
      "-o:OUT saves the result as OUT instead of FILE. In batch mode every file name\n"
      "gets the extension .ini. A save also writes the weapon image file (.dat)\n"
      "beside the .ini file. The editor keeps its settings in ./Ordwright.ini.\n"
      "\n"
      "Exit status: 0 when the output was saved, 1 for a usage error, a missing file\n"
      "or a failed save. --check: 0 no findings, 1 findings, 2 a file was not read.\n"
      "--diff, --apply, --merge: 0 same or done, 1 differences or conflicts (nothing\n"
      "written), 2 a file was not read or was refused.\n",
      out);
  if (!has_editor) std::fputs("\nThis build has no editor: the forms that open it print the batch usage.\n", out);
  std::fputs("\nSee ordwright(1) for more.\n", out);
}

void PrintVersion(std::FILE *out, std::string_view qt_version) {
  std::fputs("Ordwright " ORDWRIGHT_VERSION "\n", out);
  if (!qt_version.empty()) {
    const std::string line = "Qt " + std::string(qt_version) + "\n";
    std::fputs(line.c_str(), out);
  }
}

}  // namespace ordwright
