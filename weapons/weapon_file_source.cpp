#include "weapons/weapon_file_source.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <span>
#include <system_error>
#include <thread>
#include <utility>

#include "config/ini_comments.h"
#include "config/ini_file.h"
#include "config/ini_outline.h"
#include "config/ini_values.h"
#include "config/number_text.h"
#include "util/file_kind.h"
#include "util/text.h"
#include "util/text_equal.h"
#include "weapons/weapon_enums.h"
#include "weapons/weapon_file_keys.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

// Room a whole document gets beyond the file's own size.
constexpr std::size_t kDocumentExtraCapacity = 61440;
// A one-section document's first storage: most sections fit in it.
constexpr std::size_t kPartCapacity = 65536;

bool IsDataTypeCode(std::int32_t code) {
  return code >= ToCode(WeaponDataType::kBomb) && code <= ToCode(WeaponDataType::kWeaponsRack);
}

// The name a weapon read from `text` gets: its name field's worth of it.
std::string WeaponNameOf(std::string_view text) {
  char name[kWeaponTextCapacity];
  (void)CopyText(name, text, sizeof name);
  return name;
}

// The comments of `section` of `outline`. A block that no key followed
// stays at the end of the section when it follows the keys directly (or
// is the file's last); set apart from them by a blank line, it stands
// before the next header and goes with that section.
WeaponComments CommentsIn(const IniOutline &outline, const IniOutline::Section &section) {
  WeaponComments comments;
  const std::span<const IniOutline::Section> sections = outline.Sections();
  const auto position = static_cast<std::size_t>(&section - sections.data());
  IniSectionComments own = ScanSectionComments(outline.Text(section));
  for (IniCommentBlock &block : own.before_keys) {
    comments.before_keys.push_back(KeptKey{std::move(block.key), std::move(block.lines)});
  }
  if (position + 1 == sections.size() || !own.trailing_set_apart) comments.at_end = std::move(own.trailing);
  if (position > 0) {
    IniSectionComments previous = ScanSectionComments(outline.Text(sections[position - 1]));
    if (previous.trailing_set_apart) comments.before_header = std::move(previous.trailing);
    // Blank lines between the block and the header stay.
    if (!comments.before_header.empty()) {
      comments.before_header.append(static_cast<std::size_t>(previous.blank_lines_after), '\n');
    }
  }
  return comments;
}

// The line ends of `outline`'s file and its comments before the first
// section (those after a stray key line too), blank lines before the header
// kept.
WeaponFileLayout LayoutOf(const IniOutline &outline) {
  WeaponFileLayout layout;
  const std::string_view text = outline.WholeText();
  layout.lf_line_ends = EveryLineEndIsLf(text);
  const std::span<const IniOutline::Section> sections = outline.Sections();
  IniSectionComments opening = ScanSectionComments(text.substr(0, sections.empty() ? text.size() : sections.front().begin));
  for (const IniCommentBlock &block : opening.before_keys) layout.opening_comments += block.lines;
  layout.opening_comments += opening.trailing;
  if (!layout.opening_comments.empty() && !sections.empty()) {
    layout.opening_comments.append(static_cast<std::size_t>(opening.blank_lines_after), '\n');
  }
  return layout;
}

}  // namespace

bool WeaponGlance::IsWeapon() const { return IsDataTypeCode(type); }

WeaponFileSource::WeaponFileSource(std::string_view path) : outline_(std::make_unique<IniOutline>(path)) {
  if (outline_->HasIncludes()) {
    outline_.reset();
    document_ = std::make_unique<IniFile>(path, IniAutoAdd::kOff, IniLoad::kLoad, kDocumentExtraCapacity);
    report_.error = document_->NotLoaded() ? document_->LoadError() : 0;
    report_.blank = document_->LoadedOnlyBlanks();
    count_ = document_->CountNumberedSections(kWeaponSectionPattern);
    const std::vector<std::string> &loaded = document_->LoadedFiles();
    if (!loaded.empty()) report_.included.assign(loaded.begin() + 1, loaded.end());
    for (const std::string &file : loaded) {
      comment_outlines_.push_back(std::make_unique<IniOutline>(file));
    }
    if (!comment_outlines_.empty()) layout_ = LayoutOf(*comment_outlines_.front());
  } else {
    layout_ = LayoutOf(*outline_);
    report_.error = outline_->LoadError();
    report_.blank = outline_->LoadedOnlyBlanks();
    // The weapon sections are found once; reading them later goes straight
    // to their places. They mostly stand in the order of their numbers, so
    // the section in a number's place is tried before a look-up.
    const std::span<const IniOutline::Section> sections = outline_->Sections();
    while (true) {
      const std::string name = WeaponSectionName(count_ + 1);
      const auto place = static_cast<std::size_t>(count_);
      const IniOutline::Section *section =
          place < sections.size() && !IniOutline::Repeated(sections[place]) &&
                  TextEqual(outline_->Name(sections[place]), name)
              ? &sections[place]
              : outline_->FindSection(name);
      if (section == nullptr) break;
      numbered_.push_back(static_cast<std::uint32_t>(section - sections.data()));
      ++count_;
    }
    document_ = std::make_unique<IniFile>(outline_->file_name(), IniAutoAdd::kOff, IniLoad::kParts, kPartCapacity);
  }
  report_.loaded = report_.error == 0;
  if (!report_.loaded) {
    report_.blank = false;
    std::optional<std::string> special = NotRegularFileReason(document_->file_name());
    report_.reason = special ? std::move(*special) : std::strerror(report_.error);
    report_.failure = std::string(path) + ": " + report_.reason;
    count_ = 0;
  }
  types_.resize(static_cast<std::size_t>(count_) + 1);
}

WeaponFileSource::~WeaponFileSource() = default;

IniSection *WeaponFileSource::Section(std::int32_t number, IniFile &part) {
  if (outline_ == nullptr) return document_->FindSection(WeaponSectionName(number));
  const IniOutline::Section &section = Numbered(number);
  part.LoadPart(outline_->Text(section), section.line - 1);
  // The part holds that one section.
  return part.SectionCount() == 1 ? part.Sections().front() : nullptr;
}

const IniOutline::Section &WeaponFileSource::Numbered(std::int32_t number) const {
  return outline_->Sections()[numbered_[static_cast<std::size_t>(number - 1)]];
}

std::int32_t WeaponFileSource::Line(std::int32_t number) {
  if (outline_ != nullptr) return std::abs(Numbered(number).line);
  const IniSection *section = document_->FindSection(WeaponSectionName(number));
  return section != nullptr ? section->line() : 0;
}

std::optional<std::string_view> WeaponFileSource::SectionBody(std::int32_t number) const {
  if (outline_ == nullptr || number < 1 || number > count_) return std::nullopt;
  const std::string_view text = outline_->Text(Numbered(number));
  const std::size_t line_end = text.find_first_of("\r\n");
  return line_end == std::string_view::npos ? std::string_view() : text.substr(line_end);
}

std::unique_ptr<WeaponRecord> WeaponFileSource::Read(std::int32_t number) { return ReadWith(number, *document_); }

std::unique_ptr<WeaponRecord> WeaponFileSource::ReadWith(std::int32_t number, IniFile &part) {
  IniSection *section = number >= 1 && number <= count_ ? Section(number, part) : nullptr;
  if (section == nullptr) return nullptr;
  std::unique_ptr<WeaponRecord> record = ReadWeapon(*section);
  if (record != nullptr) record->comments() = CommentsOf(number);
  types_[static_cast<std::size_t>(number)] =
      record != nullptr ? ToCode(record->data_type()) : ReadInt(*section, "WeaponDataType", 0);
  return record;
}

std::vector<std::unique_ptr<WeaponRecord>> WeaponFileSource::ReadAll(WeaponReadProgress *progress) {
  std::vector<std::unique_ptr<WeaponRecord>> records(static_cast<std::size_t>(count_));
  // Below this many weapons a second thread does not pay for itself.
  constexpr std::int32_t kWeaponsForTwoThreads = 2000;
  const std::int32_t middle =
      outline_ != nullptr && count_ >= kWeaponsForTwoThreads && std::thread::hardware_concurrency() > 1
          ? count_ / 2
          : count_;
  // The second half has its own one-section document; the outline, and each
  // weapon's place in `records` and types_, are the halves' own.
  std::exception_ptr second_failure;
  // Tells `progress` of one more section read; false once asked to stop.
  const auto go_on = [progress] {
    if (progress == nullptr) return true;
    progress->sections_read.fetch_add(1, std::memory_order_relaxed);
    return !progress->stop.load(std::memory_order_relaxed);
  };
  std::thread second;
  if (middle < count_) {
    try {
      second = std::thread([this, middle, &records, &second_failure, &go_on] {
        try {
          IniFile part(outline_->file_name(), IniAutoAdd::kOff, IniLoad::kParts, kPartCapacity);
          for (std::int32_t number = middle + 1; number <= count_; ++number) {
            records[static_cast<std::size_t>(number - 1)] = ReadWith(number, part);
            if (!go_on()) break;
          }
        } catch (...) {
          second_failure = std::current_exception();
        }
      });
    } catch (const std::system_error &) {
      // No thread to be had: one reads it all.
    }
  }
  const std::int32_t first_last = second.joinable() ? middle : count_;
  try {
    for (std::int32_t number = 1; number <= first_last; ++number) {
      records[static_cast<std::size_t>(number - 1)] = ReadWith(number, *document_);
      if (!go_on()) break;
    }
  } catch (...) {
    if (second.joinable()) second.join();
    throw;
  }
  if (second.joinable()) second.join();
  if (second_failure) std::rethrow_exception(second_failure);
  return records;
}

WeaponComments WeaponFileSource::CommentsOf(std::int32_t number) const {
  if (outline_ != nullptr) return CommentsIn(*outline_, Numbered(number));
  // The first section of the name, in load order, is the one the document holds.
  const std::string name = WeaponSectionName(number);
  for (const std::unique_ptr<IniOutline> &outline : comment_outlines_) {
    if (const IniOutline::Section *section = outline->FindSection(name)) return CommentsIn(*outline, *section);
  }
  return {};
}

WeaponGlance WeaponFileSource::Glance(std::int32_t number) {
  WeaponGlance glance;
  if (number < 1 || number > count_) return glance;
  if (outline_ != nullptr) {
    // The two keys are found in the section's text without making a
    // document of it.
    const auto values = outline_->FindValues(Numbered(number), {"WeaponDataType", "TypeName"});
    glance.type = values[0] ? LeadingInt(*values[0]) : 0;
    glance.name = WeaponNameOf(values[1].value_or(std::string_view()));
  } else if (IniSection *section = Section(number, *document_)) {
    glance.type = ReadInt(*section, "WeaponDataType", 0);
    const IniKey *name = section->FindKey("TypeName");
    glance.name = WeaponNameOf(name != nullptr ? name->text() : std::string_view());
  }
  types_[static_cast<std::size_t>(number)] = glance.type;
  return glance;
}

std::int32_t WeaponFileSource::NumberedType(std::int32_t number) {
  const std::optional<std::int32_t> &type = types_[static_cast<std::size_t>(number)];
  return type ? *type : Glance(number).type;
}

const std::vector<SkippedSection> &WeaponFileSource::Skipped() {
  std::vector<SkippedSection> &skipped = report_.skipped;
  skipped.clear();
  if (outline_ == nullptr) {
    for (const IniIncludeFailure &include : document_->FailedIncludes()) {
      SkippedSection entry;
      entry.name = include.name;
      // An include failed, so the file's own text was loaded first.
      entry.file = include.file == document_->LoadedFiles().front() ? std::string() : include.file;
      entry.line = include.line;
      entry.reason = SkipReason::kIncludeNotLoaded;
      entry.why = include.looked_up + ": " + include.reason;
      skipped.push_back(std::move(entry));
    }
  }
  auto consider = [&](std::string_view name, std::int32_t line, const std::string &file) {
    SkippedSection entry;
    const std::optional<std::int32_t> number = WeaponSectionNumber(name);
    if (number && *number <= count_) {
      const std::int32_t type = NumberedType(*number);
      if (IsDataTypeCode(type)) return;
      entry.reason = SkipReason::kUnknownDataType;
      entry.why = "WeaponDataType " + std::to_string(type) + " is not a data type (0 to 6)";
    } else if (number) {
      entry.reason = SkipReason::kAfterGap;
      entry.why = "after the gap in the numbering: " + WeaponSectionName(count_ + 1) + " is missing";
    } else {
      entry.reason = SkipReason::kNotWeaponSection;
      entry.why = "not a weapon section";
    }
    entry.name = std::string(name);
    entry.file = file;
    entry.line = line;
    skipped.push_back(std::move(entry));
  };
  if (outline_ != nullptr) {
    for (const IniOutline::Section &section : outline_->Sections()) {
      if (!IniOutline::Repeated(section)) consider(outline_->Name(section), section.line, {});
    }
  } else {
    for (IniSection *section : document_->Sections()) {
      const auto source = static_cast<std::size_t>(section->source());
      consider(section->name(), section->line(), source > 0 ? document_->LoadedFiles()[source] : std::string());
    }
  }
  return skipped;
}

}  // namespace ordwright
