/*
 * Reads a weapon data file into one record per weapon section, and refuses the whole file rather
 * than drop any part of it. Open first indexes the section names, checking for duplicates, and
 * then fills weapons_ as chosen. It can read every section, or none, or only the sections whose
 * text differs from a same-named section in earlier sets, copying the earlier record otherwise.
 * ReadForCompare opens two files without records and reads only the sections that differ.
 * ReadWeaponSets chains Read so each file can reuse the ones before it.
 */
#include "weapons/weapon_set_file.h"

#include <string>

#include "util/file_kind.h"
#include "util/path.h"
#include "util/text.h"
#include "weapons/weapon_file_source.h"
#include "weapons/weapon_read_report.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

// Skipped sections named in a refusal; the rest are counted.
constexpr std::size_t kListedSections = 20;

}  // namespace

WeaponSetFile::WeaponSetFile() = default;
WeaponSetFile::~WeaponSetFile() = default;
WeaponSetFile::WeaponSetFile(WeaponSetFile &&) noexcept = default;
WeaponSetFile &WeaponSetFile::operator=(WeaponSetFile &&) noexcept = default;

Status WeaponSetFile::Read(std::string_view path, std::span<const WeaponSetFile *const> alike) {
  return Open(path, alike.empty() ? Records::kAll : Records::kAlike, alike);
}

Status WeaponSetFile::Open(std::string_view path, Records records, std::span<const WeaponSetFile *const> alike) {
  *this = WeaponSetFile();
  const std::string name(path);
  // The check runs on the path with its extension replaced by "ini", and any reason it gives fails
  // the open before the source is made.
  if (const std::optional<std::string> special = NotRegularFileReason(ReplaceExtension(name, "ini"))) {
    return Status::Failure(name, *special);
  }
  source_ = std::make_unique<WeaponFileSource>(path);
  WeaponFileSource &source = *source_;
  const WeaponReadReport &report = source.Report();
  if (!report.loaded) return Status::Failure(name, report.reason);
  const std::vector<SkippedSection> &skipped = source.Skipped();
  if (!skipped.empty()) {
    return Status::Failure(name, "holds sections that would be dropped:\n" +
                                     DescribeSkippedSections(skipped, kListedSections, "  "));
  }
  // Nothing is skipped, so every weapon section is a weapon.
  const std::int32_t count = source.Count();
  names_.Reserve(static_cast<std::size_t>(count));
  numbers_.reserve(static_cast<std::size_t>(count));
  names_in_order_.reserve(static_cast<std::size_t>(count));
  for (std::int32_t number = 1; number <= count; ++number) {
    // The name is stored before Add so the duplicate message can print it. Add gets the index the
    // name would have in numbers_, which is why numbers_ grows only after a successful Add.
    const std::string &weapon = names_in_order_.emplace_back(source.Glance(number).name);
    if (!names_.Add(weapon, numbers_.size())) {
      // The message carries this section's line and the line of the first section that used the
      // name.
      return Status::Failure(name + ":" + std::to_string(source.Line(number)),
                             "weapon " + PrintableText(weapon) + " is named twice (also on line " +
                                 std::to_string(source.Line(numbers_[*names_.Find(weapon)])) + ")");
    }
    numbers_.push_back(number);
  }
  // A blank file with no weapons is accepted; a non-blank file without any weapon section is not.
  if (!report.blank && count == 0) return Status::Failure(name, "holds no weapon data");

  if (records == Records::kNone) return {};
  if (records == Records::kAll) {
    weapons_ = source.ReadAll();
  } else {
    weapons_.resize(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < weapons_.size(); ++i) {
      const std::optional<std::string_view> body = source.SectionBody(numbers_[i]);
      for (const WeaponSetFile *other : alike) {
        // The search stops at a set that has no source, or at once when this section has no body
        // to compare.
        if (!body || other->source_ == nullptr) break;
        const std::optional<std::size_t> at = other->names_.Find(names_in_order_[i]);
        // The optionals compare the section texts themselves, so a record is reused only when the
        // two sections are identical.
        if (at && other->source_->SectionBody(other->numbers_[*at]) == body) {
          // The copy brings the image, kept keys and comments of the earlier record.
          weapons_[i] = std::make_unique<WeaponRecord>(*other->weapons_[*at]);
          break;
        }
      }
      // This read runs when no earlier set held an identical section.
      if (weapons_[i] == nullptr) weapons_[i] = source.Read(numbers_[i]);
    }
  }
  for (const auto &weapon : weapons_) {
    if (weapon == nullptr) return Status::Failure(name, "a weapon section did not read as a weapon");
  }
  return {};
}

Status ReadForCompare(std::string_view old_path, std::string_view new_path, WeaponSetFile &old_file,
                      WeaponSetFile &new_file) {
  if (Status read = old_file.Open(old_path, WeaponSetFile::Records::kNone, {}); !read) return read;
  if (Status read = new_file.Open(new_path, WeaponSetFile::Records::kNone, {}); !read) return read;
  WeaponFileSource &old_source = *old_file.source_;
  WeaponFileSource &new_source = *new_file.source_;
  old_file.weapons_.resize(old_file.numbers_.size());
  new_file.weapons_.resize(new_file.numbers_.size());
  for (std::size_t i = 0; i < new_file.numbers_.size(); ++i) {
    const std::int32_t number = new_file.numbers_[i];
    const std::optional<std::size_t> at = old_file.names_.Find(new_file.names_in_order_[i]);
    // A new weapon absent from the old file gets no old record here.
    if (at) {
      const std::int32_t old_number = old_file.numbers_[*at];
      const std::optional<std::string_view> body = new_source.SectionBody(number);
      // For identical sections, neither side is read. Both get equal zero-filled records of the
      // glanced type that carry only the name, so any comparison sees them as the same.
      if (body && body == old_source.SectionBody(old_number)) {
        std::unique_ptr<WeaponRecord> stand_in = WeaponRecord::Create(new_source.Glance(number).type);
        if (stand_in != nullptr) {
          (void)CopyText(stand_in->header().TypeName, new_file.names_in_order_[i]);
          old_file.weapons_[*at] = std::make_unique<WeaponRecord>(*stand_in);
          new_file.weapons_[i] = std::move(stand_in);
          continue;
        }
      }
      old_file.weapons_[*at] = old_source.Read(old_number);
    }
    new_file.weapons_[i] = new_source.Read(number);
  }
  // A removed weapon is only named.
  for (std::size_t i = 0; i < old_file.numbers_.size(); ++i) {
    if (old_file.weapons_[i] != nullptr) continue;
    old_file.weapons_[i] = WeaponRecord::Create(old_source.Glance(old_file.numbers_[i]).type);
    if (old_file.weapons_[i] != nullptr) (void)CopyText(old_file.weapons_[i]->header().TypeName, old_file.names_in_order_[i]);
  }
  for (const WeaponSetFile *file : {&old_file, &new_file}) {
    for (const auto &weapon : file->weapons_) {
      if (weapon == nullptr) return Status::Failure(std::string(file == &old_file ? old_path : new_path),
                                                    "a weapon section did not read as a weapon");
    }
  }
  return {};
}

// This needs a prior Open that reached the making of the source, since a default set has none.
const WeaponFileLayout &WeaponSetFile::layout() const { return source_->Layout(); }

Status ReadWeaponSet(std::string_view path, WeaponRecords &weapons, WeaponFileLayout *layout) {
  WeaponSetFile file;
  Status read = file.Read(path);
  // The records are moved out even when the read failed; the layout is given only on success.
  weapons = std::move(file.weapons());
  if (read && layout != nullptr) *layout = file.layout();
  return read;
}

Status ReadWeaponSets(std::span<const std::string> paths, std::vector<WeaponSetFile> &sets) {
  sets.clear();
  // Reserving up front keeps the vector from reallocating, so the pointers kept in `before` stay
  // valid.
  sets.reserve(paths.size());
  std::vector<const WeaponSetFile *> before;
  for (const std::string &path : paths) {
    sets.emplace_back();
    if (Status read = sets.back().Read(path, before); !read) return read;
    before.push_back(&sets.back());
  }
  return {};
}

}  // namespace ordwright
