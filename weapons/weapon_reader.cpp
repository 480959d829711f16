#include "weapons/weapon_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/ini_file.h"
#include "config/ini_values.h"
#include "util/text_equal.h"
#include "weapons/weapon_fields.h"
#include "weapons/weapon_file_keys.h"
#include "weapons/weapon_file_source.h"
#include "weapons/weapon_finalize.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

// Nation lists and rack codes are read into a path-sized buffer.
constexpr std::size_t kListTextCapacity = 260;

// The record's release animation for the file's number: the file counts
// animations from 1, and 0 or a missing key means none (-1). The lowest
// number stays the lowest (none either way, and written back as -1) rather
// than wrapping round to the highest animation.
std::int32_t ReleaseAnimationOf(std::int32_t file_number) {
  return file_number == INT32_MIN ? INT32_MIN : file_number - 1;
}

// Reads the keys of one section into a record, as the record's table of keys
// says. The section is found once; every key is then looked up in it directly.
class FieldReader {
 public:
  FieldReader(IniSection &section, WeaponRecord &record, WeaponReadObserver *observer)
      : section_(section), record_(record), image_(record.mutable_bytes().data()), observer_(observer) {}

  // Every key of `step` whose condition holds for what is read so far. The
  // table lists each key after those its condition depends on.
  void Read(ReadStep step) {
    for (const WeaponField &field : WeaponFields(record_.data_type())) {
      if (field.options.step != step) continue;
      // The data type made the record; it is only told.
      if (field.options.rule == FieldRule::kDataType) {
        if (observer_ != nullptr)
          observer_->Read(field, field.key, section_.FindKey(field.key), image_ + field.offset);
        continue;
      }
      if (!FieldWhenHolds(field.options.read_if, record_)) {
        if (observer_ != nullptr) PassOver(field);
        continue;
      }
      if (field.numbered()) {
        ReadRows(field);
      } else {
        ReadField(field, field.key, image_ + field.offset);
      }
    }
  }

 private:
  void ReadRows(const WeaponField &field) {
    // The key of a numbered row is its name's pattern, a literal.
    char name[64];
    const std::int32_t rows = FieldRowCount(field, record_);
    for (std::int32_t k = 1; k <= rows; ++k) {
      ReadField(field, NumberedKey(name, field.key.data(), k), image_ + field.offset + (k - 1) * field.size);
    }
    if (observer_ == nullptr) return;
    for (std::int32_t k = rows + 1; k <= field.options.rows; ++k)
      observer_->Passed(field, NumberedKey(name, field.key.data(), k), k);
  }

  void PassOver(const WeaponField &field) {
    if (!field.numbered()) return observer_->Passed(field, field.key, 0);
    char name[64];
    for (std::int32_t k = 1; k <= field.options.rows; ++k)
      observer_->Passed(field, NumberedKey(name, field.key.data(), k), 0);
  }

  void ReadField(const WeaponField &field, std::string_view key, std::byte *member) {
    Store(field, key, member);
    if (observer_ != nullptr) observer_->Read(field, key, section_.FindKey(key), member);
  }

  void Store(const WeaponField &field, std::string_view key, std::byte *member) {
    const FieldOptions &options = field.options;
    switch (field.form) {
      case FieldForm::kInteger:
        return StoreMember(member, ReadInteger(field, key));
      // 16-bit fields keep the low 16 bits of the number.
      case FieldForm::kShort:
        return StoreMember(member,
                           static_cast<std::int16_t>(static_cast<std::uint16_t>(ReadInteger(field, key))));
      case FieldForm::kReal:
        return StoreMember(member, ReadReal(section_, key, options.fallback));
      case FieldForm::kBoolean: {
        const bool value = ReadBool(section_, key, false);
        return field.size == sizeof(std::int16_t) ? StoreMember<std::int16_t>(member, value ? 1 : 0)
                                                  : StoreMember<std::int32_t>(member, value ? 1 : 0);
      }
      case FieldForm::kFlag:
        if (ReadBool(section_, key, false))
          StoreMember(member, LoadMember<std::uint32_t>(member) | options.bit);
        return;
      case FieldForm::kHexadecimal:
        return StoreMember(member, ReadHex(section_, key, 0));
      case FieldForm::kText:
        ReadText(section_, key, "", std::span<char>(reinterpret_cast<char *>(member), field.size));
        return;
      case FieldForm::kTriple: {
        if (options.rule == FieldRule::kKeepWhenMissing && !HasText(section_, key)) return;
        const IniRealTriple<float> value = ReadFloatTriple(section_, key);
        StoreMember(member, Vec3{value.x, value.y, value.z});
        if (options.rule == FieldRule::kAlsoSustainer) {
          record_.As<MissileData>().SustainerPosition = Vec3{value.x, value.y, value.z};
        }
        return;
      }
      case FieldForm::kOrientation: {
        const IniOrientation value = ReadOrientation(section_, key);
        return StoreMember(member, Vec3{value.first, value.second, value.third});
      }
      case FieldForm::kNations:
        return StoreMember(member, ParseNationList(BoundedText(key)));
      case FieldForm::kRackCode:
        return StoreMember(member, ParseRackCode(BoundedText(key)));
    }
  }

  std::int32_t ReadInteger(const WeaponField &field, std::string_view key) {
    const FieldOptions &options = field.options;
    switch (options.rule) {
      case FieldRule::kExportEndYear:
        return ReadInt(section_, key, record_.header().EndYear);
      case FieldRule::kReleaseAnimation:
        return ReleaseAnimationOf(ReadInt(section_, key, 0));
      default:
        break;
    }
    const std::int32_t value = ReadInt(section_, key, static_cast<std::int32_t>(options.fallback));
    return options.clamp != 0 ? ClampCount(value, options.clamp) : value;
  }

  // The text as a path-sized buffer holds it.
  std::string_view BoundedText(std::string_view key) {
    ReadText(section_, key, "", std::span<char>(list_text_));
    return std::string_view(list_text_);
  }

  IniSection &section_;
  WeaponRecord &record_;
  std::byte *image_;
  WeaponReadObserver *observer_;
  char list_text_[kListTextCapacity] = {};
};

// Keys of the section that no read step names travel with the weapon.
void KeepOtherKeys(const IniSection &section, WeaponRecord &record, WeaponReadObserver *observer) {
  for (const IniKey *key : section.Keys()) {
    if (IsWeaponFileKey(record.data_type(), key->name())) continue;
    record.kept_keys().push_back(KeptKey{std::string(key->name()), std::string(key->text())});
    if (observer != nullptr) observer->Kept(*key);
  }
}

// What a read that ran out of memory part way through reports.
WeaponReadReport OutOfMemoryReport(std::string_view path) {
  WeaponReadReport out;
  out.error = ENOMEM;
  out.reason = std::strerror(ENOMEM);
  out.failure = std::string(path) + ": " + out.reason;
  return out;
}

}  // namespace

std::unique_ptr<WeaponRecord> ReadWeapon(IniSection &section, WeaponReadObserver *observer) {
  // A missing WeaponDataType reads as 0, a Bomb; a code without a data type
  // skips the section.
  std::unique_ptr<WeaponRecord> record = WeaponRecord::Create(ReadInt(section, kWeaponDataTypeKey, 0));
  if (record == nullptr) return nullptr;
  FieldReader in(section, *record, observer);
  in.Read(ReadStep::kTypeKeys);
  FinalizeRecord(*record);
  // The derivation takes the multiplier from the effective drag area, which
  // only a Retarded weapon reads from the file.
  WeaponHeader &header = record->header();
  header.drag_area = 1.0f;
  header.effective_drag_area = 1.0f;
  in.Read(ReadStep::kCommonKeys);
  DeriveAerodynamics(header);
  KeepOtherKeys(section, *record, observer);
  return record;
}

bool ReadWeaponsOf(WeaponFileSource &source, std::string_view path, WeaponList &list, WeaponReadReport *report,
                   WeaponReadProgress *progress) {
  WeaponReadReport local;
  WeaponReadReport &out = report != nullptr ? *report : local;
  const std::int32_t count_before = list.Count();
  // Part of a file is not the file: what was appended is taken back.
  const auto take_back = [&list, count_before] {
    while (list.Count() > count_before) {
      list.Seek(list.Count() - 1);
      (void)list.DeleteCurrent();
    }
  };
  try {
    out = source.Report();
    // The file's layout is the list's when the list is the file's alone.
    if (count_before == 0) list.layout() = source.Layout();
    for (std::unique_ptr<WeaponRecord> &record : source.ReadAll(progress)) {
      if (record == nullptr) continue;
      list.Add(std::move(record));
      ++out.weapons;
    }
    if (progress != nullptr && progress->stop.load()) {
      take_back();
      out.weapons = 0;
      return !list.Empty();
    }
    out.skipped = source.Skipped();
  } catch (const std::bad_alloc &) {
    take_back();
    out = OutOfMemoryReport(path);
  }
  return !list.Empty();
}

bool ReadWeaponDataFile(std::string_view path, WeaponList &list, WeaponReadReport *report) {
  WeaponReadReport local;
  WeaponReadReport &out = report != nullptr ? *report : local;
  out = WeaponReadReport();
  try {
    WeaponFileSource source(path);
    return ReadWeaponsOf(source, path, list, &out);
  } catch (const std::bad_alloc &) {
    out = OutOfMemoryReport(path);
  }
  return !list.Empty();
}

}  // namespace ordwright
