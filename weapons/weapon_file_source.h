#pragma once

// A weapon data file opened to be read one weapon at a time: the file's
// text is held once, and a weapon's section becomes a small document only
// while that weapon is read, so that reading a file costs little more than
// its text, whatever its size.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ini_outline.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_read_report.h"

namespace ordwright {

class IniFile;
class IniSection;
class WeaponRecord;

// What a look at a weapon section tells without reading the weapon: its
// WeaponDataType code and its name, each as the weapon read would have it.
struct WeaponGlance {
  std::int32_t type = 0;
  std::string name;
  // True when the type is a data type (0 to 6): the section reads as a weapon.
  [[nodiscard]] bool IsWeapon() const;
};

// How far a read on another thread has come, and a request to stop it.
struct WeaponReadProgress {
  std::atomic<std::int32_t> sections_read{0};
  std::atomic<bool> stop{false};
};

class WeaponFileSource {
 public:
  // Reads the file at `path` (a path without extension gets "ini"). Whether
  // that worked, and why not, is in Report().
  explicit WeaponFileSource(std::string_view path);
  ~WeaponFileSource();
  WeaponFileSource(const WeaponFileSource &) = delete;
  WeaponFileSource &operator=(const WeaponFileSource &) = delete;

  // Whether the file loaded, whether it is blank, and (after Skipped() or
  // reading every weapon) what was skipped. `weapons` stays 0: the caller
  // counts what it takes.
  [[nodiscard]] const WeaponReadReport &Report() const { return report_; }

  // The weapon sections "WeaponData001" on up to the first missing number.
  [[nodiscard]] std::int32_t Count() const { return count_; }
  // Reads weapon section `number` (1 to Count()); nullptr when its
  // WeaponDataType is not a data type. Throws std::bad_alloc when memory
  // runs out.
  [[nodiscard]] std::unique_ptr<WeaponRecord> Read(std::int32_t number);
  // Every weapon section in order, as Read gives them (nullptr for a section
  // that is not a weapon). A large file is read on two threads when the
  // machine has the cores. Throws std::bad_alloc when memory runs out.
  // `progress`, when given, counts the sections read; once its `stop` is
  // set, the rest are left unread (nullptr) and ReadAll returns soon.
  [[nodiscard]] std::vector<std::unique_ptr<WeaponRecord>> ReadAll(WeaponReadProgress *progress = nullptr);
  // The data type code and name of weapon section `number`, without reading
  // the weapon.
  [[nodiscard]] WeaponGlance Glance(std::int32_t number);

  // The 1-based line of weapon section `number`'s header (1 to Count()).
  [[nodiscard]] std::int32_t Line(std::int32_t number);
  // The text of weapon section `number` after its header line, all a read
  // of it looks at; nothing for a file read with its includes.
  [[nodiscard]] std::optional<std::string_view> SectionBody(std::int32_t number) const;

  // Every include that did not load, then every section of the file that is
  // not read as one of the Count() weapons, each in file order; also stored
  // in Report().skipped.
  const std::vector<SkippedSection> &Skipped();

  // What the file holds beside its weapons: its line ends and the comments
  // before its first section. Each weapon read carries its own comments.
  [[nodiscard]] const WeaponFileLayout &Layout() const { return layout_; }

 private:
  // The comments of weapon section `number`.
  [[nodiscard]] WeaponComments CommentsOf(std::int32_t number) const;

  // The section of weapon `number`, as a document holding it: `part` in
  // an outline, else the whole document.
  IniSection *Section(std::int32_t number, IniFile &part);
  // Read(), with the section loaded into `part`.
  std::unique_ptr<WeaponRecord> ReadWith(std::int32_t number, IniFile &part);
  // Weapon section `number` (1 to Count()) in the outline.
  const IniOutline::Section &Numbered(std::int32_t number) const;
  // The data type code of weapon section `number`, glanced at unless known.
  std::int32_t NumberedType(std::int32_t number);

  WeaponReadReport report_;
  // Files without includes are read through the outline and one section at
  // a time; a file that includes others needs a whole document.
  std::unique_ptr<IniOutline> outline_;
  // The whole document, or the one-section document of an outline.
  std::unique_ptr<IniFile> document_;
  std::int32_t count_ = 0;
  // Where weapon sections 1, 2, ... stand among the outline's sections.
  std::vector<std::uint32_t> numbered_;
  // Data type codes of the weapon sections as far as they are known, so
  // that listing the skipped sections does not look at a section twice.
  std::vector<std::optional<std::int32_t>> types_;
  WeaponFileLayout layout_;
  // A file with includes: the outline of every file loaded, in load order,
  // where the comments of its sections are found.
  std::vector<std::unique_ptr<IniOutline>> comment_outlines_;
};

}  // namespace ordwright
