#include "weapons/weapon_writer.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/ini_text_writer.h"
#include "config/real_text.h"
#include "files/file_manager_disk_path.h"
#include "util/atomic_file.h"
#include "util/path.h"
#include "util/text.h"
#include "util/text_equal.h"
#include "weapons/weapon_fields.h"
#include "weapons/weapon_file_keys.h"
#include "weapons/weapon_finalize.h"
#include "weapons/weapon_image_file.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

// Pieces of the image file are about this large: few writes, and little
// memory however many weapons there are.
constexpr std::size_t kWeaponImagePieceSize = std::size_t{1} << 20;

// Typed writes of the keys of one weapon section, each after the comments
// that stood before that key in the file.
class SectionWriter {
 public:
  SectionWriter(IniTextWriter &out, const WeaponComments &comments)
      : out_(out), comments_(comments), written_(comments.before_keys.size(), false) {}

  void Int(std::string_view key, std::int32_t value) { Before(key); out_.Int(key, value); }
  void Real(std::string_view key, float value) { Before(key); out_.Real(key, value); }
  void Number(std::string_view key, const std::string &text) { Before(key); out_.Text(key, text); }
  void Bool(std::string_view key, bool value) { Before(key); out_.Bool(key, value); }
  void Hex(std::string_view key, std::uint32_t value) { Before(key); out_.Hex(key, value); }
  void Text(std::string_view key, std::string_view value) { Before(key); out_.Text(key, value); }
  void Triple(std::string_view key, const Vec3 &v) { Before(key); out_.Reals(key, v.x, v.y, v.z); }
  void Orientation(std::string_view key, const Vec3 &v) { Before(key); out_.Orientation(key, v.x, v.y, v.z); }
  // A kept key; should its name be one written above, that key takes its
  // value in place.
  void Kept(const KeptKey &key) { Before(TrimView(key.name)); out_.MergeText(key.name.c_str(), key.value.c_str()); }

  // Comments whose key was not written, then those at the section's end:
  // nothing the file held beside the weapon is dropped.
  void End() {
    for (std::size_t i = 0; i < written_.size(); ++i) {
      if (!written_[i]) out_.Comments(comments_.before_keys[i].value);
    }
    out_.Comments(comments_.at_end);
  }

 private:
  void Before(std::string_view key) {
    for (std::size_t i = 0; i < written_.size(); ++i) {
      if (written_[i] || !TextEqual(comments_.before_keys[i].name, key)) continue;
      out_.Comments(comments_.before_keys[i].value);
      written_[i] = true;
    }
  }

  IniTextWriter &out_;
  const WeaponComments &comments_;
  // Which of the blocks before keys are written.
  std::vector<bool> written_;
};

// The multiplier a Retarded weapon is read with; `fallback` when it cannot
// be recovered (no drag area to divide by), which is also what a missing key
// reads as. The text is one that reads back to the effective drag area held.
std::string DragAreaMultiplier(const WeaponHeader &header, float fallback) {
  std::string text;
  const bool retarded = (header.weapon_flags & weapon_flags::kRetarded) != 0;
  // With no drag area the quotient is undefined; the default keeps the
  // weapon retarded as it was read.
  const float multiplier =
      retarded && header.drag_area != 0.0f
          ? static_cast<float>(static_cast<double>(header.effective_drag_area) / static_cast<double>(header.drag_area))
          : 1.0f;
  if (!retarded || header.drag_area == 0.0f || !std::isfinite(multiplier)) {
    AppendRealText(text, retarded ? fallback : 1.0f);
  } else {
    AppendRealText(text, multiplier, [&header](float read) {
      return RetardedDragArea(header.drag_area, read) == header.effective_drag_area;
    });
  }
  return text;
}

// The file's number for the record's release animation: one more than the
// record's, -1 for none. The largest held number has no file number above
// it; the largest the file can hold is the nearest (it reads back one lower).
std::int32_t ReleaseAnimationNumber(std::int32_t animation) {
  if (animation < 0) return -1;
  return animation == INT32_MAX ? INT32_MAX : animation + 1;
}

// The game tells camera stores by this bit. The record keeps it, so the
// image file, written before the text, holds it from the next save on.
void MarkCameraStore(WeaponRecord &record) {
  record.As<MiscStoreData>().EODisplayFlags |= eo_display_flags::kCameraStore;
}

std::int32_t IntegerToWrite(const WeaponField &field, const std::byte *member, const WeaponRecord &record) {
  switch (field.options.rule) {
    // The record's own data type, also for a record not yet finalized.
    case FieldRule::kDataType:
      return ToCode(record.data_type());
    case FieldRule::kReleaseAnimation:
      return ReleaseAnimationNumber(LoadMember<std::int32_t>(member));
    default:
      return LoadMember<std::int32_t>(member);
  }
}

// Inlined where a row is known at compile time, which leaves only the one
// write its form calls for.
[[gnu::always_inline]] inline void WriteField(SectionWriter &out, const WeaponField &field,
                                              std::string_view key, const std::byte *member,
                                              const WeaponRecord &record) {
  switch (field.form) {
    case FieldForm::kInteger:
      return out.Int(key, IntegerToWrite(field, member, record));
    case FieldForm::kShort:
      return out.Int(key, LoadMember<std::int16_t>(member));
    case FieldForm::kReal:
      if (field.options.rule == FieldRule::kDragAreaMultiplier) {
        return out.Number(key, DragAreaMultiplier(record.header(), field.options.fallback));
      }
      return out.Real(key, LoadMember<float>(member));
    case FieldForm::kBoolean:
      return out.Bool(key, field.size == sizeof(std::int16_t) ? LoadMember<std::int16_t>(member) != 0
                                                              : LoadMember<std::int32_t>(member) != 0);
    case FieldForm::kFlag:
      return out.Bool(key, (LoadMember<std::uint32_t>(member) & field.options.bit) != 0);
    case FieldForm::kHexadecimal:
      return out.Hex(key, LoadMember<std::uint32_t>(member));
    case FieldForm::kText: {
      const char *text = reinterpret_cast<const char *>(member);
      const void *end = std::memchr(text, 0, field.size);
      return out.Text(
          key, std::string_view(text, end != nullptr ? static_cast<const char *>(end) - text : field.size));
    }
    case FieldForm::kTriple:
      return out.Triple(key, LoadMember<Vec3>(member));
    case FieldForm::kOrientation:
      return out.Orientation(key, LoadMember<Vec3>(member));
    case FieldForm::kNations:
      return out.Text(key, FormatNationList(LoadMember<std::uint32_t>(member)));
    case FieldForm::kRackCode:
      // A code outside the table has no name; the key is left out and the
      // rack reads back with code 0.
      if (const RackTypeEntry *entry = FindRackType(LoadMember<std::uint32_t>(member)))
        out.Text(key, entry->short_name);
      return;
  }
}

// How many numbered rows follow each other from `first` on.
consteval std::size_t NumberedRun(std::span<const WeaponField> table, std::size_t first) {
  std::size_t end = first;
  while (end < table.size() && table[end].numbered()) ++end;
  return end - first;
}

// The run of numbered rows that starts at row `kFirst`, number by number:
// every row of the first number, then of the second, ...
template <const auto &kTable, std::size_t kFirst, std::size_t... kRun>
void WriteNumberedRows(SectionWriter &out, const WeaponRecord &record, std::index_sequence<kRun...>) {
  const std::byte *image = record.bytes().data();
  // The key of a numbered row is its name's pattern, a literal.
  char name[64];
  const std::int32_t count = FieldRowCount(kTable[kFirst], record);
  for (std::int32_t k = 1; k <= count; ++k) {
    (WriteField(out, kTable[kFirst + kRun], NumberedKey(name, kTable[kFirst + kRun].key.data(), k),
                image + kTable[kFirst + kRun].offset + (k - 1) * kTable[kFirst + kRun].size, record),
     ...);
  }
}

template <const auto &kTable, std::size_t kRow>
void WriteRow(SectionWriter &out, WeaponRecord &record) {
  constexpr const WeaponField &field = kTable[kRow];
  if constexpr (field.numbered()) {
    if constexpr (kRow == 0 || !kTable[kRow - 1].numbered()) {
      WriteNumberedRows<kTable, kRow>(out, record, std::make_index_sequence<NumberedRun(kTable, kRow)>{});
    }
  } else {
    if (!FieldWhenHolds(field.options.write_if, record)) return;
    if constexpr (field.options.rule == FieldRule::kCameraStoreBit) MarkCameraStore(record);
    WriteField(out, field, field.key, record.bytes().data() + field.offset, record);
  }
}

// The keys of a table in order. The rows are unrolled at compile time, so
// each data type's writer comes out as the plain sequence of writes one
// would write by hand, with nothing to decide per row.
template <const auto &kTable, std::size_t... kRow>
void WriteTable(SectionWriter &out, WeaponRecord &record, std::index_sequence<kRow...>) {
  (WriteRow<kTable, kRow>(out, record), ...);
}
template <const auto &kTable>
void WriteTable(SectionWriter &out, WeaponRecord &record) {
  WriteTable<kTable>(out, record, std::make_index_sequence<kTable.size()>{});
}

void WriteWeapon(SectionWriter &out, WeaponRecord &record) {
  switch (record.data_type()) {
    case WeaponDataType::kBomb:
      WriteTable<field_tables::kBomb>(out, record);
      break;
    case WeaponDataType::kMissile:
      WriteTable<field_tables::kMissile>(out, record);
      break;
    case WeaponDataType::kRocketPod:
      WriteTable<field_tables::kRocketPod>(out, record);
      break;
    case WeaponDataType::kGunPod:
      WriteTable<field_tables::kGunPod>(out, record);
      break;
    case WeaponDataType::kMiscStore:
      WriteTable<field_tables::kMiscStore>(out, record);
      break;
    case WeaponDataType::kFuelTank:
      WriteTable<field_tables::kFuelTank>(out, record);
      break;
    case WeaponDataType::kWeaponsRack:
      WriteTable<field_tables::kWeaponsRack>(out, record);
      break;
  }
  for (const KeptKey &key : record.kept_keys()) out.Kept(key);
  out.End();
}

// `path` with `extension`, as the file to write: an existing file that
// matches it without regard to case is that file, so a save never creates a
// second file beside the one the same name reads.
std::string TargetPath(std::string_view path, std::string_view extension) {
  return ResolvePathForCreate(ReplaceExtension(ToSlashes(path), extension));
}

}  // namespace

// The image file follows the text file's spelling as found on disk.
std::string WeaponImageFilePath(std::string_view path) { return TargetPath(WeaponDataFilePath(path), "dat"); }
std::string WeaponDataFilePath(std::string_view path) { return TargetPath(path, "ini"); }

void WriteWeaponSection(IniTextWriter &ini, std::int32_t number, WeaponRecord &record) {
  char section[32];
  std::snprintf(section, sizeof section, kWeaponSectionPattern, number);
  ini.BeginSection(section, record.comments().before_header);
  SectionWriter out(ini, record.comments());
  WriteWeapon(out, record);
}

namespace {

std::string_view LineEnd(const WeaponFileLayout &layout) { return layout.lf_line_ends ? "\n" : "\r\n"; }

// The opening comments; the blank lines that parted them from the first
// section only when a section follows.
std::string_view OpeningComments(const WeaponFileLayout &layout, std::int32_t count) {
  std::string_view lines = layout.opening_comments;
  if (count == 0) {
    while (lines.size() >= 2 && lines.ends_with("\n\n")) lines.remove_suffix(1);
  }
  return lines;
}

Status WriteBothFiles(WeaponFileWriter &writer, std::string_view path, WeaponList &list) {
  if (Status opened = writer.Open(path, list.Count(), list.layout()); !opened) return opened;
  for (list.Rewind(); list.Current() != nullptr; list.Next()) {
    if (Status added = writer.Add(*list.Current()); !added) return added;
  }
  return writer.Commit();
}

}  // namespace

bool WriteWeaponText(WeaponList &list, const std::function<bool(std::string_view)> &sink) {
  IniTextWriter ini(sink, LineEnd(list.layout()));
  ini.Comments(OpeningComments(list.layout(), list.Count()));
  std::int32_t number = 1;
  for (list.Rewind(); list.Current() != nullptr; list.Next()) WriteWeaponSection(ini, number++, *list.Current());
  return ini.Finish();
}

WeaponFileWriter::WeaponFileWriter() = default;

Status WeaponFileWriter::Open(std::string_view path, std::int32_t count) {
  return Open(path, count, WeaponFileLayout());
}
WeaponFileWriter::~WeaponFileWriter() = default;

Status WeaponFileWriter::Open(std::string_view path, std::int32_t count, const WeaponFileLayout &layout) {
  count_ = count;
  // The image before the text, as their commit goes the other way round;
  // so a folder that cannot be written is reported with the image file's
  // name. Its temporary stays unnamed (or locked) while this save waits.
  if (status_ = image_.Open(WeaponImageFilePath(path)); !status_) return status_;
  if (status_ = lock_.Lock(WeaponDataFilePath(path)); !status_) return status_;
  if (status_ = text_.Open(WeaponDataFilePath(path)); !status_) return status_;
  image_piece_.reserve(kWeaponImagePieceSize + sizeof(std::int32_t) + kMaxRecordLength);
  AppendWeaponImageCount(image_piece_, count);
  ini_ = std::make_unique<IniTextWriter>([this](std::string_view piece) {
    if (Status written = text_.Write(piece); !written) {
      if (status_) status_ = written;
      return false;
    }
    return true;
  }, LineEnd(layout));
  ini_->Comments(OpeningComments(layout, count));
  return status_;
}

bool WeaponFileWriter::Opened() {
  // Adding to or committing a writer that was never opened is a failure,
  // never a save reported as done.
  if (status_ && ini_ == nullptr) status_ = Status::Failure({}, "the weapon files were not opened");
  return status_.ok();
}

Status WeaponFileWriter::FlushImage() {
  if (status_ && !image_piece_.empty()) status_ = image_.Write(image_piece_.data(), image_piece_.size());
  image_piece_.clear();
  return status_;
}

Status WeaponFileWriter::Add(WeaponRecord &record) {
  if (!Opened()) return status_;
  ++added_;
  // The image is taken before the text marks a camera store.
  AppendWeaponImage(image_piece_, record);
  if (image_piece_.size() >= kWeaponImagePieceSize && !FlushImage()) return status_;
  WriteWeaponSection(*ini_, added_, record);
  return status_;
}

Status WeaponFileWriter::Commit() {
  if (!Opened()) return status_;
  if (added_ != count_) return Status::SystemError(text_.target(), EINVAL);
  if (!FlushImage()) return status_;
  if (!ini_->Finish()) return status_;
  if (status_ = image_.Finish(); !status_) return status_;
  if (status_ = text_.Finish(); !status_) return status_;
  // The text is the document and the image is derived from it: the text goes
  // first, so a save cut short leaves at worst a new text beside an old
  // image, which the next save rewrites.
  AtomicFile *const files[] = {&text_, &image_};
  status_ = CommitFiles(files);
  lock_.Unlock();
  return status_;
}

std::vector<std::string> WeaponFileWriter::Close() {
  text_.Abandon();
  image_.Abandon();
  lock_.Unlock();
  std::vector<std::string> warnings = text_.TakeWarnings();
  for (std::string &warning : image_.TakeWarnings()) warnings.push_back(std::move(warning));
  return warnings;
}

Status WriteWeaponDataFile(std::string_view path, WeaponList &list, std::vector<std::string> *warnings) {
  WeaponFileWriter writer;
  Status result;
  try {
    result = WriteBothFiles(writer, path, list);
  } catch (const std::bad_alloc &) {
    // Running out of memory while formatting is a failed save like any
    // other: the temporaries are gone and both old files stay.
    result = Status::SystemError(std::string(path), ENOMEM);
  }
  std::vector<std::string> left = writer.Close();
  if (warnings != nullptr) *warnings = std::move(left);
  return result;
}

}  // namespace ordwright
