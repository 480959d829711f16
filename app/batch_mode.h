#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace ordwright {

class CommandLine;

// What one batch operation did.
struct BatchReport {
  int count = 0;       // weapons added or deleted
  bool saved = false;  // both output files were replaced
  std::string failed_path;  // the file a failed save could not replace
  std::string error;        // "path: reason" when the save failed
  // What the save left behind or could not keep (a temporary that could
  // not be removed, an extended attribute, other hard links), saved or not.
  std::vector<std::string> warnings;
  // Set when nothing was done and nothing written because a file could not
  // be read or its weapons could not all be carried over: the lines that say
  // why, each ending in "\n".
  std::string refused;
};

// Reads the weapon data file `data_path` and the list `input_path`, appends
// every weapon of the list whose name (without regard to case) is not yet in
// the data, and saves the result to `output_path`, also when nothing was
// added. Prints one "...reading weapon %03d: %s..." line per listed weapon,
// completed by " Successfully added!" or " Failed! Already exists!", to `out`.
// A name listed twice is added once, then reported as existing.
//
// Nothing is written (and `refused` says why) when either file exists but
// cannot be loaded, or when the data file holds sections that the output
// would not hold (a gap in the numbering, an unknown data type, a section
// that is not a weapon) or is not empty but holds no weapon data. Sections
// of the list that are not read are named in "WARNING!" lines on `out`.
[[nodiscard]] BatchReport BatchAdd(std::string_view data_path, std::string_view input_path,
                                   std::string_view output_path, std::FILE *out);

// As BatchAdd, but each listed weapon removes the first weapon of that name
// from the data (" Successfully deleted!" or " Failed! Not found!").
[[nodiscard]] BatchReport BatchDelete(std::string_view data_path, std::string_view input_path,
                                      std::string_view output_path, std::FILE *out);

// Batch mode over the program's arguments:
//   filename -a|d:infilename [-o:outfilename]
// Every name gets the extension "ini"; an empty "-o:" is a usage error.
// Prints the banner, the progress, a "WARNING!" line for each of the save's
// warnings and the result to `out` (and the reason of a failed save to
// `errors`; "busy" when another save of the file did not end in time).
// Returns the exit status: 0 when the output was saved, 1 for a usage error,
// a missing file, a file refused as BatchAdd describes, or a failed save.
[[nodiscard]] int RunBatchMode(const CommandLine &arguments, std::FILE *out, std::FILE *errors);

}  // namespace ordwright
