/*
 * Implements the two CSV commands. Parse splits the words after the command into file names, an
 * output name and a data type. RunCsvMode reports any usage error, then picks ExportCsv or
 * ImportCsv by the first word. Both commands read the weapon file through ReadData, which refuses
 * a file a later save would lose sections of, before any output is made. Export streams the sheet
 * into an AtomicFile that is committed only after the whole sheet and Finish succeed. Import reads
 * the sheet whole, collects every refusal first, and changes and saves the list only when there
 * are none.
 */
#include "app/csv_mode.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "util/atomic_file.h"
#include "util/command_line.h"
#include "util/file_kind.h"
#include "util/path.h"
#include "weapons/weapon_csv.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_read_report.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_writer.h"

namespace ordwright {
namespace {

// The words after the command: names in order, "-o:" and "--type" apart.
struct CsvArguments {
  std::vector<std::string> names;
  std::optional<std::string> output;
  std::optional<std::string> type;
  std::string usage_error;
};

CsvArguments Parse(const CommandLine &arguments) {
  CsvArguments parsed;
  // Word 0 is the command itself, so the scan starts at 1.
  for (int i = 1; i < arguments.WordCount(); ++i) {
    const std::string word = arguments.Word(i).value_or(std::string());
    if (word == "--type") {
      // A trailing --type records the usage error; value_or then turns the missing word into an
      // empty type, and the loop ends because i has reached WordCount.
      if (i + 1 >= arguments.WordCount()) parsed.usage_error = "--type names no data type";
      parsed.type = arguments.Word(++i).value_or(std::string());
    } else if (word.starts_with("-o:") || word.starts_with("-O:")) {
      parsed.output = word.substr(3);
      if (parsed.output->empty()) parsed.usage_error = "-o: names no output file";
    } else {
      // Every other word, unknown options included, counts as a file name; each command checks how
      // many it got.
      parsed.names.push_back(word);
    }
  }
  return parsed;
}

// The name the user gave for the sheet, with ".csv" added when it has no
// extension of its own.
std::string OutputName(const std::string &name) {
  const std::size_t slash = name.find_last_of('/');
  const std::size_t dot = name.find_last_of('.');
  // A dot only counts when it comes after the last slash: "out" and "dir.v2/out" get ".csv" added,
  // while "out.txt" is kept as it is.
  return dot != std::string::npos && (slash == std::string::npos || dot > slash) ? name : name + ".csv";
}

void PrintUsage(std::FILE *errors) {
  std::fputs(
      "Usage: ordwright --export-csv FILE.ini [--type TYPE] [-o:OUT.csv]\n"
      "       ordwright --import-csv SHEET.csv FILE.ini [-o:OUT.ini]\n",
      errors);
}

// Reads the weapons of `path` as batch mode does: a file that cannot be
// read, holds no weapon data, or holds sections a save would drop is refused.
bool ReadData(const std::string &path, WeaponList &list, std::FILE *errors) {
  // Files that are not regular files are refused before any read is tried.
  if (const std::optional<std::string> special = NotRegularFileReason(path)) {
    std::fprintf(errors, "ERROR! Unable to read %s: %s! Nothing was written.\n", path.c_str(), special->c_str());
    return false;
  }
  WeaponReadReport report;
  (void)ReadWeaponDataFile(path, list, &report);
  if (!report.loaded) {
    // report.failure stands in the message where the path would be.
    std::fprintf(errors, "ERROR! Unable to read %s! Nothing was written.\n", report.failure.c_str());
    return false;
  }
  if (report.HoldsNoWeaponData()) {
    std::fprintf(errors, "ERROR! %s holds no weapon data! Nothing was written.\n", path.c_str());
    return false;
  }
  // Sections the reader skipped would be lost on the next save, so the file is refused and each
  // skipped section is listed with a two-space indent.
  if (!report.skipped.empty()) {
    std::fprintf(errors, "ERROR! %s holds sections that would not be written back! Nothing was written.\n%s",
                 path.c_str(), DescribeSkippedSections(report.skipped, report.skipped.size(), "  ").c_str());
    return false;
  }
  return true;
}

std::optional<std::string> ReadWholeFile(const std::string &path, std::FILE *errors) {
  if (const std::optional<std::string> special = NotRegularFileReason(path)) {
    std::fprintf(errors, "ERROR! Unable to read %s: %s! Nothing was written.\n", path.c_str(), special->c_str());
    return std::nullopt;
  }
  // Binary mode hands the line ends to the CSV parser unchanged. A failed open leaves `in` false,
  // bad() catches a failure during the copy, and errno supplies the reason in both cases.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    std::fprintf(errors, "ERROR! Unable to read %s: %s! Nothing was written.\n", path.c_str(), std::strerror(errno));
    return std::nullopt;
  }
  // Moving out of the stream lets str() take the buffer without copying it.
  return std::move(text).str();
}

int ExportCsv(const CsvArguments &parsed, std::FILE *out, std::FILE *errors) {
  // Export takes exactly one file name.
  if (parsed.names.size() != 1) {
    PrintUsage(errors);
    return 1;
  }
  std::optional<WeaponDataType> type;
  if (parsed.type) {
    // An unknown type stops with 1 before any file is read.
    type = WeaponDataTypeNamed(*parsed.type);
    if (!type) {
      std::fprintf(errors, "ERROR! %s is not a data type (0 to 6, or a name such as Bomb or \"Rocket Pod\")!\n",
                   parsed.type->c_str());
      return 1;
    }
  }
  const std::string data_path = ReplaceExtension(parsed.names[0], "ini");
  WeaponList list;
  if (!ReadData(data_path, list, errors)) return 1;
  // Example: "guns" with no -o reads guns.ini and writes guns.csv; "-o:sheet" writes sheet.csv.
  const std::string csv_path = parsed.output ? OutputName(*parsed.output) : ReplaceExtension(parsed.names[0], "csv");
  AtomicFile file;
  Status status = file.Open(csv_path);
  if (status) {
    // The callback keeps the status of each write so that the error message is the write's own;
    // returning false stops WriteWeaponsCsv.
    const bool written = WriteWeaponsCsv(list, type, [&](std::string_view piece) {
      status = file.Write(piece);
      return status.ok();
    });
    if (written) status = file.Finish();
    if (status) status = file.Commit();
  }
  // Abandon runs on every path, committed or not, before the warnings are taken.
  file.Abandon();
  // Warnings go to `out` even when the save failed.
  for (const std::string &warning : file.TakeWarnings()) std::fprintf(out, "WARNING! %s\n", warning.c_str());
  if (!status) {
    std::fprintf(errors, "ERROR! Unable to create %s for writing! %s\n", csv_path.c_str(), status.message().c_str());
    return 1;
  }
  std::fprintf(out, "Sheet of %s saved as %s.\n", data_path.c_str(), csv_path.c_str());
  return 0;
}

int ImportCsv(const CsvArguments &parsed, std::FILE *out, std::FILE *errors) {
  // Import takes exactly two names and refuses --type.
  if (parsed.names.size() != 2 || parsed.type) {
    PrintUsage(errors);
    return 1;
  }
  const std::string &csv_path = parsed.names[0];
  const std::string data_path = ReplaceExtension(parsed.names[1], "ini");
  // The sheet is read before the data file; a failure of either returns 1 with nothing written.
  const std::optional<std::string> csv = ReadWholeFile(csv_path, errors);
  if (!csv) return 1;
  WeaponList list;
  if (!ReadData(data_path, list, errors)) return 1;
  CsvImport import = ImportWeaponsCsv(csv_path, *csv, list);
  // Every refusal is reported at once. The list is untouched until ApplyCsvImport, so nothing is
  // saved.
  if (!import.refusals.empty()) {
    for (const std::string &refusal : import.refusals) std::fprintf(errors, "ERROR! %s\n", refusal.c_str());
    std::fputs("Nothing was written.\n", errors);
    return 1;
  }
  ApplyCsvImport(import);
  // Without -o the data file itself is overwritten.
  const std::string output_path = parsed.output ? ReplaceExtension(*parsed.output, "ini") : data_path;
  std::vector<std::string> warnings;
  const Status saved = WriteWeaponDataFile(output_path, list, &warnings);
  for (const std::string &warning : warnings) std::fprintf(out, "WARNING! %s\n", warning.c_str());
  if (!saved) {
    std::fprintf(errors, "ERROR! Unable to create %s for writing! %s\n", WeaponDataFilePath(output_path).c_str(),
                 saved.message().c_str());
    return 1;
  }
  std::fprintf(out, "Changed %zu weapons from %s.\nOutput saved as %s.\n", import.changes.size(), csv_path.c_str(),
               WeaponDataFilePath(output_path).c_str());
  return 0;
}

}  // namespace

int RunCsvMode(const CommandLine &arguments, std::FILE *out, std::FILE *errors) {
  const CsvArguments parsed = Parse(arguments);
  // Usage errors stop the run before either command starts.
  if (!parsed.usage_error.empty()) {
    std::fprintf(errors, "ERROR! %s!\n", parsed.usage_error.c_str());
    PrintUsage(errors);
    return 1;
  }
  try {
    // Any first word other than kExportCsvOption runs the import.
    return arguments.Word(0) == kExportCsvOption ? ExportCsv(parsed, out, errors) : ImportCsv(parsed, out, errors);
  } catch (const std::bad_alloc &) {
    std::fputs("ERROR! Out of memory! Nothing was written.\n", errors);
    return 1;
  }
}

}  // namespace ordwright
