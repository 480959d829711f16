#pragma once

#include <cstdio>

namespace ordwright {

class CommandLine;

// The words that ask for a sheet as CSV, and for a CSV sheet to be read in:
//   --export-csv FILE.ini [--type TYPE] [-o:OUT.csv]
//   --import-csv SHEET.csv FILE.ini [-o:OUT.ini]
inline constexpr const char *kExportCsvOption = "--export-csv";
inline constexpr const char *kImportCsvOption = "--import-csv";

// Runs the command the first word of `arguments` names. Export writes the
// weapons of FILE (of data type TYPE, a name or number, when given) as CSV
// to OUT.csv, by default FILE with the extension "csv". Import sets every
// cell of SHEET on the weapon of its row's TypeName and saves FILE (or
// OUT.ini) as batch mode saves: a file that cannot be read or would lose
// sections on the way, and any refused cell or row, write nothing. Refusals
// go to `errors`, each with the CSV line and column; what was done to `out`.
// Returns 0 when the output was written, 1 otherwise.
[[nodiscard]] int RunCsvMode(const CommandLine &arguments, std::FILE *out, std::FILE *errors);

}  // namespace ordwright
