#include "app/batch_mode.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "app/batch_usage.h"
#include "files/file_manager.h"
#include "runtime/runtime_startup.h"
#include "util/command_line.h"
#include "util/file_kind.h"
#include "util/path.h"
#include "util/version.h"
#include "weapons/listed_name_set.h"
#include "weapons/weapon_file_source.h"
#include "weapons/weapon_name_index.h"
#include "weapons/weapon_read_report.h"
#include "weapons/weapon_record.h"
#include "weapons/weapon_writer.h"

namespace ordwright {
namespace {

// Skipped sections named in a batch message; the rest are counted.
constexpr std::size_t kListedSections = 20;

std::string UnreadableText(const WeaponReadReport &report) {
  return "ERROR! Unable to read " + report.failure + "! Nothing was written.\n";
}

// The data file of a batch run, held as its text: weapons are glanced at
// for their names first and read one at a time while the output is written,
// so a run takes little more memory than the file, whatever its size. Every
// weapon section is a weapon once the file is accepted (nothing skipped), so
// weapon i is section i + 1.
struct DataFile {
  explicit DataFile(std::string_view path) : source(path) {}
  WeaponFileSource source;
  // The names of the weapons by position, without regard to case.
  WeaponNameIndex names;
};

std::string OutOfMemoryText(std::string_view path) {
  return "ERROR! Unable to read " + std::string(path) + ": " + std::strerror(ENOMEM) + "! Nothing was written.\n";
}

// Checks the data file and the list. Returns why the operation must not go
// on, or nothing. A list without weapons is not an error (it adds or
// deletes nothing), but a list that cannot be read would report success for
// work not done, and the data file is saved over: all it holds must be read.
std::string ReadBoth(std::string_view data_path, std::string_view input_path, DataFile &data,
                     WeaponFileSource &list, std::FILE *out) {
  try {
    const WeaponReadReport &report = data.source.Report();
    if (!report.loaded) return UnreadableText(report);
    std::int32_t weapons = 0;
    for (std::int32_t number = 1; number <= data.source.Count(); ++number) {
      const WeaponGlance glance = data.source.Glance(number);
      if (!glance.IsWeapon()) continue;
      data.names.Add(glance.name, static_cast<std::size_t>(number - 1));
      ++weapons;
    }
    const std::vector<SkippedSection> &skipped = data.source.Skipped();
    if (!skipped.empty()) {
      const char *what = HasIncludeNotLoaded(skipped)
                             ? " holds includes that did not load or sections that would be dropped:\n"
                             : " holds sections that would be dropped:\n";
      return "ERROR! " + std::string(data_path) + what +
             DescribeSkippedSections(skipped, kListedSections, "  ") + "Nothing was written.\n";
    }
    if (!report.blank && weapons == 0) {
      return "ERROR! " + std::string(data_path) + " holds no weapon data! Nothing was written.\n";
    }
    if (!report.included.empty()) {
      std::string files;
      for (const std::string &file : report.included) files += (files.empty() ? "" : ", ") + file;
      std::fprintf(out, "WARNING! %s pulls in %s with #include; the output holds their weapons, without the "
                   "#include lines.\n", std::string(data_path).c_str(), files.c_str());
    }
  } catch (const std::bad_alloc &) {
    return OutOfMemoryText(data_path);
  }
  try {
    const WeaponReadReport &report = list.Report();
    if (!report.loaded) return UnreadableText(report);
    const std::vector<SkippedSection> &skipped = list.Skipped();
    if (!skipped.empty()) {
      std::fprintf(out, "WARNING! These sections of %s are not read:\n%s", std::string(input_path).c_str(),
                   DescribeSkippedSections(skipped, kListedSections, "  ").c_str());
    }
  } catch (const std::bad_alloc &) {
    return OutOfMemoryText(input_path);
  }
  return {};
}

// Calls `visit(number, name)` for every weapon of the list, first to last,
// with its section number and name, each glanced at when its turn comes.
// Returns why the walk stopped short, or nothing.
template <typename Visit>
std::string ForEachListed(std::string_view input_path, WeaponFileSource &list, Visit visit) {
  try {
    for (std::int32_t number = 1; number <= list.Count(); ++number) {
      const WeaponGlance glance = list.Glance(number);
      if (glance.IsWeapon()) visit(number, std::string_view(glance.name));
    }
  } catch (const std::bad_alloc &) {
    return OutOfMemoryText(input_path);
  }
  return {};
}

// Writes the data file's weapons that `keep` keeps (by position), then the
// list's weapons that `added` marks (by section number), each read when its
// turn comes, to `output_path` through `writer`.
Status WriteOutput(WeaponFileWriter &writer, std::string_view output_path, DataFile &data,
                   const std::vector<bool> &keep, WeaponFileSource *list, const std::vector<bool> &added) {
  try {
    std::int32_t count = 0;
    for (const bool kept : keep) count += kept ? 1 : 0;
    for (const bool taken : added) count += taken ? 1 : 0;
    if (Status opened = writer.Open(output_path, count, data.source.Layout()); !opened) return opened;
    // Glanced at as weapons, so they read as weapons; should one not, the
    // count falls short and the commit refuses. Weapons added from the list
    // come without the list file's comments.
    const auto write = [&writer, &data](WeaponFileSource &source, std::int32_t number) {
      const std::unique_ptr<WeaponRecord> record = source.Read(number);
      if (record != nullptr && &source != &data.source) record->comments() = WeaponComments();
      return record != nullptr ? writer.Add(*record) : Status();
    };
    for (std::int32_t number = 1; number <= data.source.Count(); ++number) {
      if (!keep[static_cast<std::size_t>(number - 1)]) continue;
      if (Status written = write(data.source, number); !written) return written;
    }
    for (std::size_t number = 1; number < added.size(); ++number) {
      if (!added[number]) continue;
      if (Status written = write(*list, static_cast<std::int32_t>(number)); !written) return written;
    }
    return writer.Commit();
  } catch (const std::bad_alloc &) {
    // Running out of memory while writing is a failed save like any other:
    // the temporaries are gone and both old files stay.
    return Status::SystemError(std::string(output_path), ENOMEM);
  }
}

void Save(std::string_view output_path, DataFile &data, const std::vector<bool> &keep, WeaponFileSource *list,
          const std::vector<bool> &added, BatchReport &report) {
  WeaponFileWriter writer;
  const Status saved = WriteOutput(writer, output_path, data, keep, list, added);
  report.warnings = writer.Close();
  report.saved = saved.ok();
  report.failed_path = saved.path();
  report.error = saved.message();
}

std::string WithIniExtension(std::string_view name) { return ReplaceExtension(name, "ini"); }

bool FileExists(const std::string &path) { return TheFileManager().Exists(path) != 0; }

// A data or list file that is a folder, a FIFO or a device is refused at
// once, with its name and what it is: reading a FIFO would wait for a
// writer, and a device may never end. True when refused.
bool RefuseSpecialFile(const std::string &path, std::FILE *out) {
  const std::optional<std::string> special = NotRegularFileReason(path);
  if (!special) return false;
  std::fprintf(out, "ERROR! Unable to read %s: %s! Nothing was written.\n", path.c_str(), special->c_str());
  return true;
}

std::string MakerNotice() {
  std::string notice = RuntimeMakerNotice();
  if (notice.empty()) notice = "Weapon data editor " + VersionText();
  return notice;
}

}  // namespace

BatchReport BatchAdd(std::string_view data_path, std::string_view input_path,
                     std::string_view output_path, std::FILE *out) {
  DataFile data(data_path);
  WeaponFileSource list(input_path);
  BatchReport report;
  report.refused = ReadBoth(data_path, input_path, data, list, out);
  if (!report.refused.empty()) return report;
  // "Is the name taken?" is answered as a walk of the data from its first
  // weapon would answer it, including the weapons added so far: the data's
  // names are indexed, the list's names added are kept as hashes, and each
  // weapon to add is read only when the output is written, so a list takes
  // little more memory than its text.
  ListedNameSet added_names([&list](std::int32_t number) { return list.Glance(number).name; });
  std::vector<bool> added(static_cast<std::size_t>(list.Count()) + 1, false);
  int listed = 1;
  report.refused = ForEachListed(input_path, list, [&](std::int32_t number, std::string_view name) {
    std::fprintf(out, "...reading weapon %03d: %s...", listed++, std::string(name).c_str());
    if (data.names.Contains(name) || !added_names.Insert(name, number)) {
      std::fputs(" Failed! Already exists!\n", out);
      return;
    }
    added[static_cast<std::size_t>(number)] = true;
    std::fputs(" Successfully added!\n", out);
    ++report.count;
  });
  if (!report.refused.empty()) return report;
  Save(output_path, data, std::vector<bool>(static_cast<std::size_t>(data.source.Count()), true), &list,
       added, report);
  return report;
}

BatchReport BatchDelete(std::string_view data_path, std::string_view input_path,
                        std::string_view output_path, std::FILE *out) {
  DataFile data(data_path);
  WeaponFileSource list(input_path);
  BatchReport report;
  report.refused = ReadBoth(data_path, input_path, data, list, out);
  if (!report.refused.empty()) return report;
  // Each listed name removes the first remaining weapon of that name in list
  // order, as a walk from the first weapon finds it.
  std::vector<bool> keep(static_cast<std::size_t>(data.source.Count()), true);
  int listed = 1;
  report.refused = ForEachListed(input_path, list, [&](std::int32_t, std::string_view name) {
    std::fprintf(out, "...reading weapon %03d: %s...", listed++, std::string(name).c_str());
    if (const std::optional<std::size_t> found = data.names.TakeFirst(name)) {
      keep[*found] = false;
      std::fputs(" Successfully deleted!\n", out);
      ++report.count;
    } else {
      std::fputs(" Failed! Not found!\n", out);
    }
  });
  if (!report.refused.empty()) return report;
  Save(output_path, data, keep, nullptr, {}, report);
  return report;
}

int RunBatchMode(const CommandLine &arguments, std::FILE *out, std::FILE *errors) {
  std::fprintf(out, "Ordwright\n%s\n", MakerNotice().c_str());

  if (arguments.truncated()) {
    // Arguments were left out; going on could save over the wrong file.
    std::fputs("ERROR! Command line too long!\n", out);
    PrintBatchUsage(out);
    return 1;
  }
  // An empty first argument names no file (not the file ".ini").
  const std::string data_name = arguments.Word(0).value_or(std::string());
  const std::string data_path = WithIniExtension(data_name);
  if (!data_name.empty() && RefuseSpecialFile(data_path, out)) return 1;
  if (data_name.empty() || !FileExists(data_path)) {
    PrintBatchUsage(out);
    return 1;
  }
  std::fprintf(out, "\nEditing weapon data file %s...\n", data_path.c_str());
  const std::optional<std::string> output_option = arguments.Option("-o");
  if (output_option && output_option->empty()) {
    // "-o:" alone would write the hidden files ".ini" and ".dat".
    std::fputs("ERROR! -o: names no output file!\n", out);
    PrintBatchUsage(out);
    return 1;
  }
  const std::string output_path = output_option ? WithIniExtension(*output_option) : data_path;

  // When both are given, only the addition is carried out.
  const std::optional<std::string> add = arguments.Option("-a");
  const std::optional<std::string> remove = add ? std::nullopt : arguments.Option("-d");
  if (!add && !remove) {
    PrintBatchUsage(out);
    return 1;
  }
  const std::string input_path = WithIniExtension(add ? *add : *remove);
  std::fprintf(out, add ? "Adding weapons listed in file %s...\n" : "Deleting weapons listed in file %s...\n",
               input_path.c_str());
  if (RefuseSpecialFile(input_path, out)) return 1;
  if (input_path.empty() || !FileExists(input_path)) {
    std::fprintf(out, "ERROR! %s not found!\n", input_path.c_str());
    PrintBatchUsage(out);
    return 1;
  }

  BatchReport report;
  try {
    report = add ? BatchAdd(data_path, input_path, output_path, out)
                 : BatchDelete(data_path, input_path, output_path, out);
  } catch (const std::bad_alloc &) {
    // Out of memory before the save began (the save reports its own).
    report = BatchReport();
    report.refused = "\nERROR! Out of memory while editing " + data_path + " with " + input_path +
                     "! Nothing was written.\n";
  }
  if (!report.refused.empty()) {
    std::fputs(report.refused.c_str(), out);
    return 1;
  }
  std::fprintf(out, add ? "Added %d weapons from the list.\n" : "Deleted %d weapons from the list.\n",
               report.count);
  for (const std::string &warning : report.warnings) std::fprintf(out, "WARNING! %s\n", warning.c_str());
  if (!report.saved) {
    std::fprintf(out, "ERROR! Unable to create %s for writing!\n\n", report.failed_path.c_str());
    if (!report.error.empty()) std::fprintf(errors, "%s\n", report.error.c_str());
    return 1;
  }
  // The file written: a name that found an existing file without regard to
  // case wrote that file.
  std::fprintf(out, "Output saved as %s.\n\n", WeaponDataFilePath(output_path).c_str());
  return 0;
}

}  // namespace ordwright
