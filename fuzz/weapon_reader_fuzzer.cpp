// Reads arbitrary bytes as a weapon data file, builds the image file's bytes,
// saves the weapons and reads the saved file again: it must give the same
// weapons by name and data type. Reading one section at a time must give
// what a document of the whole file gives (the same bytes with an include
// of an empty file at the end are read that way), and a glance at a section the
// name and data type its weapon gets. A second save of the saved file
// changes no byte, and a file whose every section is written keeps every
// comment line.
#include <stdlib.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "config/ini_line.h"
#include "config/ini_outline.h"
#include "fuzz/fuzz_work_folder.h"
#include "tests/support/file_bytes.h"
#include "tests/support/same_weapons.h"
#include "weapons/weapon_file_source.h"
#include "weapons/weapon_image_file.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_record.h"
#include "weapons/weapon_writer.h"

namespace {

using namespace ordwright;

void Check(bool condition) {
  if (!condition) abort();
}

// A name cut to its field may end in a blank, which a file cannot hold (values
// are trimmed when read), so names compare without trailing white space.
std::string_view TrimmedName(const WeaponRecord &record) {
  std::string_view name = TextOf(record.header().TypeName);
  while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
  return name;
}

bool SameSkipped(const WeaponReadReport &a, const WeaponReadReport &b) {
  if (a.skipped.size() != b.skipped.size()) return false;
  for (std::size_t i = 0; i < a.skipped.size(); ++i) {
    const SkippedSection &x = a.skipped[i];
    const SkippedSection &y = b.skipped[i];
    if (x.name != y.name || x.line != y.line || x.reason != y.reason || x.why != y.why) return false;
  }
  return true;
}

void CheckSectionAtATime(const std::uint8_t *data, std::size_t size, const WeaponList &list,
                         const WeaponReadReport &report) {
  std::string whole(reinterpret_cast<const char *>(data), size);
  // An include of an empty file adds nothing, and nothing is missing.
  whole += "\n#include empty.ini\n";
  if (!fuzz::WriteInput("empty.ini", data, 0) ||
      !fuzz::WriteInput("whole.ini", reinterpret_cast<const std::uint8_t *>(whole.data()), whole.size()))
    return;
  WeaponList from_document;
  WeaponReadReport document_report;
  (void)ReadWeaponDataFile("whole.ini", from_document, &document_report);
  Check(testing::SameWeapons(list, from_document));
  Check(SameSkipped(report, document_report));

  WeaponFileSource source("input.ini");
  for (std::int32_t number = 1; number <= source.Count(); ++number) {
    const WeaponGlance glance = source.Glance(number);
    const std::unique_ptr<WeaponRecord> record = source.Read(number);
    Check(glance.IsWeapon() == (record != nullptr));
    if (record != nullptr) {
      Check(glance.type == ToCode(record->data_type()));
      Check(glance.name == TextOf(record->header().TypeName));
    }
  }
}

std::size_t CommentLines(std::string_view text) {
  IniLineScanner lines(text);
  IniLine line;
  std::size_t count = 0;
  while (lines.Next(line)) count += line.kind == IniLineKind::kComment ? 1 : 0;
  return count;
}

// True when a save writes every section of the file: nothing skipped,
// no repeated section names, no includes.
bool WritesEverySection(const WeaponReadReport &report) {
  if (!report.loaded || !report.skipped.empty()) return false;
  const IniOutline outline("input.ini");
  if (outline.HasIncludes()) return false;
  for (const IniOutline::Section &section : outline.Sections()) {
    if (IniOutline::Repeated(section)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  (void)fuzz::WorkFolder("weapon_reader_fuzzer");
  if (!fuzz::WriteInput("input.ini", data, size)) return 0;

  WeaponList list;
  WeaponReadReport report;
  (void)ReadWeaponDataFile("input.ini", list, &report);
  CheckSectionAtATime(data, size, list, report);
  std::size_t expected_size = 4;
  list.ForEach([&](const WeaponRecord &record) {
    expected_size += 4 + static_cast<std::size_t>(record.length());
    const WeaponHeader &header = record.header();
    Check(TextOf(header.TypeName).size() < sizeof header.TypeName);
    if (const auto *pod = record.TryAs<RocketPodData>()) Check(pod->NumRockets >= 0 && pod->NumRockets <= 32);
    if (const auto *rack = record.TryAs<WeaponsRackData>()) Check(rack->NumWeapons >= 0 && rack->NumWeapons <= 6);
  });
  Check(WeaponImageBytes(list).size() == expected_size);

  Check(WriteWeaponDataFile("saved.ini", list).ok());
  WeaponList again;
  (void)ReadWeaponDataFile("saved.ini", again);
  Check(again.Count() == list.Count());
  for (std::int32_t i = 0; i < list.Count(); ++i) {
    Check(again.RecordAt(i)->data_type() == list.RecordAt(i)->data_type());
    Check(TrimmedName(*again.RecordAt(i)) == TrimmedName(*list.RecordAt(i)));
    Check(again.RecordAt(i)->kept_keys().size() == list.RecordAt(i)->kept_keys().size());
  }

  const std::string saved = testing::ReadFileBytes("saved.ini");
  if (WritesEverySection(report)) {
    Check(CommentLines(saved) == CommentLines(std::string_view(reinterpret_cast<const char *>(data), size)));
  }
  Check(WriteWeaponDataFile("saved_again.ini", again).ok());
  Check(testing::ReadFileBytes("saved_again.ini") == saved);
  return 0;
}
