#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/ini_key.h"
#include "config/ini_name_index.h"
#include "config/ini_object_pool.h"
#include "config/ini_section.h"
#include "config/ini_text_storage.h"
#include "util/status.h"

namespace ordwright {

// An include directive whose file did not load into the document: what that
// file holds is missing, so a save of the document would lose it.
struct IniIncludeFailure {
  std::string file;       // the file holding the directive, as LoadedFiles() names it
  std::int32_t line = 0;  // 1-based line of the directive in `file`
  std::string name;       // the name the directive gives
  std::string looked_up;  // where it was looked for: the name in the working folder
  // ENOENT, EACCES, EISDIR, ENOMEM, ... as the system says; ELOOP when it lies
  // deeper than includes nest.
  int error = 0;
  std::string reason;  // why, in words
};

// Whether typed reads of a missing key store the default (config/ini_values.h).
enum class IniAutoAdd { kOff, kOn };
// Whether construction loads the file: kParts loads nothing and starts with
// a small storage, for a document that holds one part of the file at a time
// (LoadPart).
enum class IniLoad { kLoad, kSkip, kParts };

// A configuration (INI) document in memory: sections in file order, each with
// its keys in file order, each key with one value.
//
// Text syntax read: "[name]" starts a section; "name = value" is a key of the
// current section (name and value trimmed, split at the first '='); lines
// starting with ';', blank lines and key lines before the first section are
// ignored; a '#' line is a directive and ends the current section's keys;
// "#include name" or "#include \"name with blanks\"" loads that file into the
// same document after this one (depth first), looked up from the working
// folder. A file already loaded is not loaded again, and includes nest at
// most 32 deep: an include that is not found, cannot be read, does not fit
// in memory or lies deeper is listed (FailedIncludes). A later section or key whose
// name is already present is dropped with a diagnostic: the first wins. Lines
// may end with CR LF, LF or CR. Comments and directives are not kept.
//
// Files are read through the File Manager (disk, then open catalogs). The
// whole text is read into the document's storage and parsed in place: names
// and values point into it, nothing is allocated per key, and the storage
// grows as needed, so no write ever fails for lack of room.
//
// Look-ups compare names without regard to case (ASCII); an empty name is
// never found. Section and key look-ups are hashed. They also move the
// section and key cursors the way the cursor operations below expect (a find
// makes the element found current; a failed find leaves no current element).
//
// Diagnostics go to DebugMessage (util/debug_message.h).
class IniFile {
 public:
  // Composes `file_name` (a name without a folder is taken in "./"; "\" reads
  // as a separator; ".ini" is added when the last part has no extension),
  // sizes the storage to the file's size plus `extra_capacity` (a first size,
  // not a limit) and, unless `load` is kSkip, loads the file. NotLoaded()
  // tells whether that load happened and succeeded.
  explicit IniFile(std::string_view file_name, IniAutoAdd auto_add = IniAutoAdd::kOff,
                   IniLoad load = IniLoad::kLoad, std::size_t extra_capacity = 0);
  ~IniFile();
  IniFile(const IniFile &) = delete;
  IniFile &operator=(const IniFile &) = delete;

  // --- Whole document ---

  // The composed name the document was built for (or last saved under).
  [[nodiscard]] const std::string &file_name() const { return file_name_; }
  // True when loading was skipped or failed at construction.
  [[nodiscard]] bool NotLoaded() const { return not_loaded_; }
  // Why the last load (construction or Reload) of the document's own file
  // failed, as an errno value: ENOENT when it is neither on the disk nor in
  // an open catalog, the system's code when it cannot be opened or read,
  // ENOMEM when its text cannot be held. 0 when it loaded, when it is empty
  // and when loading was skipped.
  [[nodiscard]] int LoadError() const { return load_error_; }
  // True when no file loaded held anything but blanks and line ends.
  [[nodiscard]] bool LoadedOnlyBlanks() const { return loaded_only_blanks_; }
  // The names of the files loaded, in load order: the document's own file
  // first, then its includes (what IniSection::source() counts).
  [[nodiscard]] const std::vector<std::string> &LoadedFiles() const { return loaded_files_; }
  // The includes of the last load that did not load, in the order their
  // directives were reached. An include of a file already loaded, or of an
  // empty file, is not among them: it adds nothing that is missing.
  [[nodiscard]] const std::vector<IniIncludeFailure> &FailedIncludes() const { return failed_includes_; }
  [[nodiscard]] bool AutoAdd() const { return auto_add_; }
  // Sets the auto-add flag; returns the previous value.
  bool SetAutoAdd(bool on);

  // Clears the document and loads its file again. True when the file's text
  // was read and parsed; false (and an empty document) when it could not be
  // opened or was empty. NotLoaded() keeps its value.
  [[nodiscard]] bool Reload();
  // Empties the document and reads `text`, a part of the document's own
  // file that begins at line `first_line` + 1 (one section as IniOutline
  // cuts it), as a load of the whole file reads those lines: the section
  // and its keys are those a document of the whole file holds. Include
  // directives in `text` are not followed. Sections are told to come from
  // the document's own file. Throws std::bad_alloc when `text` cannot be
  // held.
  void LoadPart(std::string_view text, std::int32_t first_line);
  // Removes every section and key and empties the storage. Every IniSection
  // and IniKey pointer and every text pointer taken before is invalid after.
  void Clear();
  // Writes the whole document as INI text with CR LF line ends: "[name]",
  // then "name=value" per key in the form of its value kind, then an empty
  // line, per section. With `new_file_name` the name is composed as at
  // construction and becomes the document's name when the save succeeds.
  // A name that matches an existing file without regard to case writes that
  // file. The file is replaced atomically (util/atomic_file.h), keeping its
  // mode, owner and group and writing through a symbolic link. Ok on
  // success; on failure the old file is as it was and the status (also
  // given as a diagnostic) names the file and the reason.
  Status Save(std::string_view new_file_name = {});
  // The whole document as Save writes it.
  [[nodiscard]] std::string Text() const;

  // --- Sections ---

  [[nodiscard]] IniSection *FindSection(std::string_view name);
  [[nodiscard]] bool HasSection(std::string_view name) { return FindSection(name) != nullptr; }
  [[nodiscard]] std::int32_t SectionCount() const { return static_cast<std::int32_t>(sections_.size()); }
  // Every section in file order (then in the order added). Does not move the cursor.
  [[nodiscard]] std::span<IniSection *const> Sections() const { return sections_; }

  // Section cursor: first section / the one after the current.
  void RewindSections();
  void NextSection();
  // The section under the cursor, or nullptr.
  [[nodiscard]] IniSection *CurrentSection() const;
  // Copies the current section's name into `out` (bounded, terminated).
  // Returns false and leaves `out` unchanged when there is no current section.
  bool CurrentSectionName(std::span<char> out) const;

  // Formats `pattern` (one integer conversion, e.g. "WeaponData%03d") with
  // 1, 2, 3, ... and returns n - 1 for the first n that names no section.
  [[nodiscard]] std::int32_t CountNumberedSections(const char *pattern);

  // Renames the section `name` to `new_name`. False when it is missing.
  [[nodiscard]] bool RenameSection(std::string_view name, std::string_view new_name);
  // Removes the section with all its keys; nothing when it is missing.
  void RemoveSection(std::string_view name);
  // Sets every key of `other`'s section `name`, in order, as a text key of
  // the same section here (WriteText). This marks the keys read in `other` as
  // text. True when at least one key was copied.
  [[nodiscard]] bool CopySection(IniFile &other, std::string_view name);

  // --- Keys (by section name; the same exist on IniSection) ---

  [[nodiscard]] IniKey *FindKey(std::string_view section, std::string_view key);
  [[nodiscard]] bool HasKey(std::string_view section, std::string_view key) {
    return FindKey(section, key) != nullptr;
  }
  // 0 when the section is missing.
  [[nodiscard]] std::int32_t KeyCount(std::string_view section);
  void RewindKeys(std::string_view section);
  // Steps the section's key cursor; true when the section exists.
  bool NextKey(std::string_view section);
  // The current key of that section, or nullptr.
  [[nodiscard]] IniKey *CurrentKey(std::string_view section);
  // Copies the current key's name into `out`; false and `out` unchanged when
  // the section is missing or has no current key.
  bool CurrentKeyName(std::string_view section, std::span<char> out);
  // 0 when the section is missing.
  [[nodiscard]] std::int32_t CountNumberedKeys(std::string_view section, const char *pattern);
  // Removes the key; nothing when the section or the key is missing.
  void RemoveKey(std::string_view section, std::string_view key);

  // --- Building blocks of the typed writes (config/ini_values.h) ---

  // Copies `text` into the document's storage; the copy keeps its address
  // until Clear() or Reload(). nullptr only when memory runs out.
  [[nodiscard]] char *StoreText(std::string_view text);
  // The shared texts "" , "TRUE" and "FALSE" that keys may point at.
  [[nodiscard]] static const char *SharedEmptyText() { return ""; }
  [[nodiscard]] static const char *SharedTrueText() { return "TRUE"; }
  [[nodiscard]] static const char *SharedFalseText() { return "FALSE"; }

  // Appends a copy of `entry` to the end of section `section`, creating the
  // section at the end of the document when it is missing. The entry's name
  // and text must be texts of this document (StoreText). The caller checks
  // that the key is not present yet. Returns the key added, or nullptr when
  // a new section's name cannot be stored ("Unable to append string %s to
  // the buffer!").
  IniKey *AddKeyEntry(std::string_view section, const IniKey &entry);
  // The same for a section of this document already found; never nullptr.
  IniKey *AddKeyEntry(IniSection &section, const IniKey &entry);

  // --- For tests and diagnostics ---
  [[nodiscard]] std::size_t StorageUsed() const { return storage_.Used(); }
  [[nodiscard]] std::size_t StorageCapacity() const { return storage_.Capacity(); }

 private:
  friend class IniSection;
  struct LoadState;

  struct SectionTraits {
    static const IniSection *Owner(const IniSection &) { return nullptr; }
    static std::string_view Name(const IniSection &s) { return s.name(); }
    static const char *NameText(const IniSection &s) { return s.name_text(); }
  };

  struct IncludeDirective {
    std::string name;
    std::int32_t line = 0;
  };

  // Loads the document's own file with its includes; sets load_error_.
  bool LoadTop();
  // Loads one file and its includes. False when it was not loaded (also
  // when empty), with state.error telling why; a file that does not fit in
  // memory leaves nothing of it in the document.
  bool LoadOne(const std::string &name, LoadState &state);
  void LoadIncludes(const std::string &name, const std::vector<IncludeDirective> &includes, LoadState &state);
  void ParseText(char *text, std::size_t size, const std::string &loading_name,
                 std::vector<IncludeDirective> &includes, std::int32_t first_line = 0);
  IniSection *NewSection(const char *name);
  void AppendKey(IniSection &section, IniKey *key);
  void RemoveSectionAt(std::int32_t position);
  void RemoveKeyAt(IniSection &section, std::int32_t position);
  IniKey *FindKeyIn(IniSection &section, std::string_view key);

  std::string file_name_;
  std::vector<IniSection *> sections_;
  // Section cursor: an index into sections_; -1 or SectionCount() means none.
  std::int32_t cursor_ = -1;
  IniTextStorage storage_;
  bool auto_add_ = false;
  bool not_loaded_ = true;
  int load_error_ = 0;
  bool loaded_only_blanks_ = true;
  std::vector<std::string> loaded_files_;
  std::vector<IniIncludeFailure> failed_includes_;
  // Set once two sections share a name (a rename onto a present name);
  // look-ups then walk the list from the cursor.
  bool sections_need_scan_ = false;

  // A document of parts (IniLoad::kParts) keeps the key index of every
  // section, however small; the index room a load reuses from section to
  // section.
  bool keep_key_indexes_ = false;
  std::vector<std::uint64_t> scratch_index_;

  IniObjectPool<IniSection> section_pool_;
  IniObjectPool<IniKey> key_pool_;
  IniKeyArena key_arena_;
  IniNameIndex<IniSection, SectionTraits> section_index_;
};

}  // namespace ordwright
