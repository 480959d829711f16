/*
 * Runs the --diff, --apply and --merge forms of the command line. RunCompareMode checks the words,
 * gives every file name the extension "ini" and hands them to RunDiff, RunApply or RunMerge. These
 * read the files through the weapons layer, print differences or conflicts to `out`, and save
 * through SaveWeapons or ReplaceFileContents. Each read, save or usage error is printed to `err`
 * and returns kTrouble. Apply and merge conflicts return kDiffers with nothing written, and --diff
 * returns kDiffers whenever the files differ.
 */
#include "app/compare_mode.h"

#include <cerrno>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "util/atomic_file.h"
#include "util/command_line.h"
#include "util/path.h"
#include "weapons/weapon_change_file.h"
#include "weapons/weapon_diff.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_merge.h"
#include "weapons/weapon_patch.h"
#include "weapons/weapon_set_file.h"
#include "weapons/weapon_writer.h"

namespace ordwright {
namespace {

// Exit statuses, as the help text states: 0 same or done, 1 differences or conflicts, 2 a file not
// read or refused, or a usage error.
constexpr int kDone = 0;
constexpr int kDiffers = 1;
constexpr int kTrouble = 2;

std::string WithIniExtension(std::string_view name) { return ReplaceExtension(name, "ini"); }

// Prints "path: error: reason" and yields kTrouble, so a caller can return its result at once.
int Fail(std::FILE *err, const Status &status) {
  std::fprintf(err, "%s: error: %s\n", status.path().c_str(), status.reason().c_str());
  return kTrouble;
}

// Prints the reason, then the usage of all three forms, since the form in use may be the one
// mistyped.
int Usage(std::FILE *err, const char *why) {
  std::fprintf(err, "ordwright: %s\n", why);
  PrintCompareUsage(err);
  return kTrouble;
}

// The file names after the form's word: exactly `count` words that are not
// options, each with the extension "ini"; nothing when the count differs.
std::optional<std::vector<std::string>> FileWords(const CommandLine &arguments, int count) {
  std::vector<std::string> names;
  for (int index = 1; index < arguments.WordCount(); ++index) {
    const std::string word = arguments.Word(index).value_or("");
    // rfind at position 0 is a prefix test: the output option is read apart through Option("-o"),
    // so it is no file name.
    if (word.rfind("-o:", 0) == 0) continue;
    // An empty word names no file, so the whole list is refused instead of yielding the name
    // ".ini".
    if (word.empty()) return std::nullopt;
    names.push_back(WithIniExtension(word));
  }
  // Too many names fail as too few do: "--merge a b -o:x" finds two names where three are needed.
  if (static_cast<int>(names.size()) != count) return std::nullopt;
  return names;
}

// Moves each record into a new WeaponList that carries `layout`, so the output keeps the
// formatting of the file it came from. Warnings are printed whether or not the write succeeds.
int SaveWeapons(WeaponRecords weapons, const WeaponFileLayout &layout, const std::string &path, std::FILE *out,
                std::FILE *err) {
  WeaponList list;
  list.layout() = layout;
  for (std::unique_ptr<WeaponRecord> &weapon : weapons) list.Add(std::move(weapon));
  std::vector<std::string> warnings;
  const Status saved = WriteWeaponDataFile(path, list, &warnings);
  for (const std::string &warning : warnings) std::fprintf(out, "WARNING! %s\n", warning.c_str());
  if (!saved) return Fail(err, saved);
  std::fprintf(out, "Output saved as %s.\n", WeaponDataFilePath(path).c_str());
  return kDone;
}

int RunDiff(const std::vector<std::string> &files, const std::optional<std::string> &changes_path, std::FILE *out,
            std::FILE *err) {
  WeaponSetFile old_file;
  WeaponSetFile new_file;
  if (Status read = ReadForCompare(files[0], files[1], old_file, new_file); !read) return Fail(err, read);
  const std::vector<WeaponDifference> differences = DiffWeapons(old_file.weapons(), new_file.weapons());
  for (const WeaponDifference &difference : differences) {
    std::fprintf(out, "%s\n", DescribeDifference(difference).c_str());
  }
  // The change file is written only when -o: was given; the status still reports whether the files
  // differ.
  if (changes_path) {
    std::vector<std::string> warnings;
    const Status saved =
        ReplaceFileContents(*changes_path, ChangeFileText(differences, files[0], files[1]), &warnings);
    for (const std::string &warning : warnings) std::fprintf(out, "WARNING! %s\n", warning.c_str());
    if (!saved) return Fail(err, saved);
    std::fprintf(out, "Changes saved as %s.\n", changes_path->c_str());
  }
  return differences.empty() ? kDone : kDiffers;
}

int RunApply(const std::vector<std::string> &files, const std::string &output_path, std::FILE *out,
             std::FILE *err) {
  std::vector<WeaponDifference> changes;
  // The change file is read before the target, and either failure returns before anything is
  // applied.
  if (Status read = ReadChangeFile(files[0], changes); !read) return Fail(err, read);
  WeaponRecords weapons;
  WeaponFileLayout layout;
  if (Status read = ReadWeaponSet(files[1], weapons, &layout); !read) return Fail(err, read);
  // The records are moved in; from here on only result.weapons holds them.
  ApplyResult result = ApplyDifferences(changes, std::move(weapons));
  for (const std::string &skipped : result.skipped) std::fprintf(out, "Already made: %s\n", skipped.c_str());
  if (!result.conflicts.empty()) {
    for (const ApplyConflict &conflict : result.conflicts) {
      const std::string where = conflict.line > 0 ? files[0] + ":" + std::to_string(conflict.line) + ": " : "";
      std::fprintf(out, "CONFLICT! %s%s\n", where.c_str(), DescribeConflict(conflict).c_str());
    }
    std::fprintf(out, "%zu conflict%s with %s; nothing was written.\n", result.conflicts.size(),
                 result.conflicts.size() == 1 ? "" : "s", files[1].c_str());
    return kDiffers;
  }
  // For example, 3 applied and 1 skipped prints "Applied 3 changes, 1 already made."
  std::fprintf(out, "Applied %d change%s, %zu already made.\n", result.applied, result.applied == 1 ? "" : "s",
               result.skipped.size());
  return SaveWeapons(std::move(result.weapons), layout, output_path, out, err);
}

int RunMerge(const std::vector<std::string> &files, const std::string &output_path, std::FILE *out,
             std::FILE *err) {
  std::vector<WeaponSetFile> sets;
  if (Status read = ReadWeaponSets(files, sets); !read) return Fail(err, read);
  MergeResult result = MergeWeapons(sets[0].weapons(), sets[1].weapons(), sets[2].weapons());
  // Copied before the sets are cleared, because the layout would go with them.
  const WeaponFileLayout layout = sets[1].layout();  // the output is mine, as written
  sets.clear();  // the merge holds copies
  if (!result.conflicts.empty()) {
    for (const MergeConflict &conflict : result.conflicts) {
      std::fprintf(out, "CONFLICT! %s\n", DescribeConflict(conflict).c_str());
    }
    std::fprintf(out, "%zu conflict%s; nothing was written.\n", result.conflicts.size(),
                 result.conflicts.size() == 1 ? "" : "s");
    return kDiffers;
  }
  return SaveWeapons(std::move(result.weapons), layout, output_path, out, err);
}

}  // namespace

// Only the first word decides; the file count is checked later in RunCompareMode.
bool IsCompareMode(const CommandLine &arguments) {
  const std::string first = arguments.Word(0).value_or("");
  return first == kDiffOption || first == kApplyOption || first == kMergeOption;
}

void PrintCompareUsage(std::FILE *out) {
  std::fputs(
      "Usage: ordwright --diff OLD NEW [-o:CHANGES]\n"
      "       ordwright --apply CHANGES FILE [-o:OUT]\n"
      "       ordwright --merge BASE MINE THEIRS -o:OUT\n",
      out);
}

int RunCompareMode(const CommandLine &arguments, std::FILE *out, std::FILE *err) {
  if (arguments.truncated()) return Usage(err, "command line too long");
  const std::string form = arguments.Word(0).value_or("");
  const std::optional<std::string> output_option = arguments.Option("-o");
  // A bare "-o:" is refused before the file count is checked.
  if (output_option && output_option->empty()) return Usage(err, "-o: names no output file");
  const std::optional<std::string> output =
      output_option ? std::optional<std::string>(WithIniExtension(*output_option)) : std::nullopt;
  // --merge takes BASE, MINE and THEIRS; --diff and --apply take two names each.
  const int count = form == kMergeOption ? 3 : 2;
  const std::optional<std::vector<std::string>> files = FileWords(arguments, count);
  if (!files) return Usage(err, (form + " takes " + std::to_string(count) + " file names").c_str());
  try {
    if (form == kDiffOption) return RunDiff(*files, output, out, err);
    // Without -o:, --apply saves over the file it changed, files[1].
    if (form == kApplyOption) return RunApply(*files, output.value_or((*files)[1]), out, err);
    // --merge has no default output, so a missing -o: is a usage error here, after the file count
    // has passed.
    if (!output) return Usage(err, "--merge needs -o:OUT");
    return RunMerge(*files, *output, out, err);
  } catch (const std::bad_alloc &) {
    // The form word stands in the place of the path, since the failure may lie in any of the
    // files.
    return Fail(err, Status::SystemError(form, ENOMEM));
  }
}

}  // namespace ordwright
