#include "weapons/weapon_set_file.h"

#include <string>

#include "util/file_kind.h"
#include "util/path.h"
#include "weapons/weapon_file_source.h"
#include "weapons/weapon_order.h"
#include "weapons/weapon_read_report.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

// Skipped sections named in a refusal; the rest are counted.
constexpr std::size_t kListedSections = 20;

}  // namespace

Status ReadWeaponSet(std::string_view path, WeaponRecords &weapons) {
  weapons.clear();
  const std::string name(path);
  if (const std::optional<std::string> special = NotRegularFileReason(ReplaceExtension(name, "ini"))) {
    return Status::Failure(name, *special);
  }
  WeaponFileSource source(path);
  const WeaponReadReport &report = source.Report();
  if (!report.loaded) return Status::Failure(name, report.reason);
  const std::vector<SkippedSection> &skipped = source.Skipped();
  if (!skipped.empty()) {
    return Status::Failure(name, "holds sections that would be dropped:\n" +
                                     DescribeSkippedSections(skipped, kListedSections, "  "));
  }
  std::vector<std::unique_ptr<WeaponRecord>> read = source.ReadAll();
  NamePositions names;
  names.Reserve(read.size());
  weapons.reserve(read.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    if (read[i] == nullptr) continue;
    const auto number = static_cast<std::int32_t>(i + 1);
    const std::string_view weapon = TextOf(read[i]->header().TypeName);
    if (!names.Add(weapon, i)) {
      const auto first = static_cast<std::int32_t>(*names.Find(weapon) + 1);
      return Status::Failure(name + ":" + std::to_string(source.Line(number)),
                             "weapon " + std::string(weapon) + " is named twice (also on line " +
                                 std::to_string(source.Line(first)) + ")");
    }
    weapons.push_back(std::move(read[i]));
  }
  if (!report.blank && weapons.empty()) return Status::Failure(name, "holds no weapon data");
  return {};
}

}  // namespace ordwright
