// Loading a configuration document: the file's text is read into the
// document's storage and parsed where it lies.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/ini_file.h"
#include "config/ini_file_text.h"
#include "config/ini_line.h"
#include "config/number_text.h"
#include "files/file_manager.h"
#include "util/debug_message.h"
#include "util/file_helpers.h"
#include "util/file_kind.h"
#include "util/path.h"
#include "util/text.h"

namespace ordwright {
namespace {

// Includes nest at most this deep below the file being loaded.
constexpr int kMaxIncludeDepth = 32;

// A hash of the bytes, eight at a time, to recognise a file whose text was
// loaded already (together with its length).
std::uint64_t HashBytes(const char *data, std::size_t size) {
  std::uint64_t hash = 14695981039346656037ull;
  auto mix = [&hash](std::uint64_t word) {
    hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
    hash ^= hash >> 29;
  };
  for (; size >= 8; data += 8, size -= 8) {
    std::uint64_t word;
    std::memcpy(&word, data, 8);
    mix(word);
  }
  std::uint64_t last = 0;
  std::memcpy(&last, data, size);
  mix(last);
  return hash;
}

// Where the File Manager looks for an included file: the name in its data
// folder, from the working folder, told as a full path so that a user who
// started the program elsewhere sees why it was not found.
std::string LookedUpName(std::string_view name) {
  std::string path = ComposePath(TheFileManager().DataFolder(), name);
  if (IsAbsolutePath(path)) return path;
  if (path.starts_with("./")) path.erase(0, 2);
  std::string folder = CurrentFolder();
  if (folder.empty()) return path;
  JoinPath(folder, path);
  return folder;
}

std::string FoldedName(std::string_view name) {
  std::string folded = ToSlashes(name);
  UpperText(folded);
  return folded;
}

}  // namespace

// What one load (with its includes) has seen: names asked for and the texts
// loaded, so that a file reached again through an include is not read twice.
// That ends include loops and keeps a hostile chain of includes from
// multiplying the work; a text loaded again would only repeat sections that
// are already present.
struct IniFile::LoadState {
  std::vector<std::string> names;
  std::vector<std::pair<std::size_t, std::uint64_t>> texts;
  int depth = 0;
  // errno of the file LoadOne last failed to load; 0 when it loaded.
  int error = 0;
};

bool IniFile::LoadTop() {
  LoadState state;
  state.names.push_back(FoldedName(file_name_));
  const bool loaded = LoadOne(file_name_, state);
  load_error_ = loaded ? 0 : state.error;
  return loaded;
}

bool IniFile::LoadOne(const std::string &name, LoadState &state) {
  state.error = 0;
  const IniFileText file = ReadIniFileText(name, storage_);
  if (file.text == nullptr) {
    state.error = file.error;
    return false;
  }
  char *const text = file.text;
  const std::size_t length = file.length;
  const std::size_t capacity = file.capacity;

  const std::pair<std::size_t, std::uint64_t> identity{length, HashBytes(text, length)};
  if (state.depth > 0 && std::find(state.texts.begin(), state.texts.end(), identity) != state.texts.end()) {
    storage_.ReleaseLastBlock(text, capacity);
    return true;
  }

  std::vector<IncludeDirective> includes;
  const std::size_t sections_before = sections_.size();
  const std::size_t files_before = loaded_files_.size();
  const bool only_blanks_before = loaded_only_blanks_;
  try {
    state.texts.push_back(identity);
    loaded_files_.push_back(name);
    ParseText(text, length, name, includes);
  } catch (const std::bad_alloc &) {
    // Half a file is not loaded: what it added is taken back and its text
    // given up, so that the document holds whole files and what is missing
    // is known.
    while (sections_.size() > sections_before)
      RemoveSectionAt(static_cast<std::int32_t>(sections_.size()) - 1);
    loaded_files_.resize(files_before);
    if (!state.texts.empty() && state.texts.back() == identity) state.texts.pop_back();
    loaded_only_blanks_ = only_blanks_before;
    storage_.ReleaseLastBlock(text, capacity);
    DebugMessage("Unable to allocate the memory to load %s!", name.c_str());
    state.error = ENOMEM;
    return false;
  }

  ++state.depth;
  LoadIncludes(name, includes, state);
  --state.depth;
  state.error = 0;
  return true;
}

void IniFile::LoadIncludes(const std::string &name, const std::vector<IncludeDirective> &includes,
                           LoadState &state) {
  for (const IncludeDirective &include : includes) {
    std::string folded = FoldedName(include.name);
    if (std::find(state.names.begin(), state.names.end(), folded) != state.names.end()) continue;
    IniIncludeFailure failure{name, include.line, include.name, LookedUpName(include.name), 0, {}};
    if (state.depth > kMaxIncludeDepth) {
      DebugMessage("Include %s in %s nested too deep, not loaded!", include.name.c_str(), name.c_str());
      failure.error = ELOOP;
      failure.reason = "included more than " + std::to_string(kMaxIncludeDepth) + " levels deep";
    } else {
      state.names.push_back(std::move(folded));
      if (LoadOne(include.name, state) || state.error == 0) continue;
      failure.error = state.error;
      std::optional<std::string> special = NotRegularFileReason(failure.looked_up);
      failure.reason = special ? std::move(*special) : std::strerror(state.error);
    }
    failed_includes_.push_back(std::move(failure));
  }
}

void IniFile::LoadPart(std::string_view text, std::int32_t first_line) {
  // The part before kept its key index; its room serves the next one.
  if (!sections_.empty()) scratch_index_.swap(sections_.front()->slots_);
  Clear();
  not_loaded_ = false;
  load_error_ = 0;
  loaded_files_.push_back(file_name_);
  char *const copy = storage_.Append(text);
  if (copy == nullptr) throw std::bad_alloc();
  std::vector<IncludeDirective> includes;
  ParseText(copy, text.size(), file_name_, includes, first_line);
}

void IniFile::ParseText(char *text, std::size_t size, const std::string &loading_name,
                        std::vector<IncludeDirective> &includes, std::int32_t first_line) {
  // Each line is ended in place with a NUL after its trimmed text, so that
  // names and values are terminated texts where they lie.
  IniLineScanner lines(std::string_view(text, size), first_line);
  IniLine line;
  const auto end_in_place = [text](std::string_view piece) {
    text[piece.data() - text + std::ssize(piece)] = '\0';
  };
  const auto source = static_cast<std::int32_t>(loaded_files_.size()) - 1;

  // Duplicate keys are found through a hash index built as each section is
  // read. A small section gives it back at its end, and the next one reuses
  // it; a large one keeps it for its look-ups, as does every section of a
  // document of parts, which looks up many keys in each section it holds.
  std::vector<std::uint64_t> &scratch_index = scratch_index_;
  // A header or directive line that ended the keys of the section before.
  bool have_pending = false;

  while (have_pending || lines.Next(line)) {
    have_pending = false;
    if (line.kind == IniLineKind::kBlank) continue;
    loaded_only_blanks_ = false;
    if (line.kind == IniLineKind::kDirective) {
      const std::string_view include = IncludedName(line.text);
      if (!include.empty()) includes.push_back(IncludeDirective{std::string(include), line.number});
      continue;
    }
    // A key line outside a section, a comment or stray text.
    if (line.kind != IniLineKind::kHeader) continue;

    end_in_place(line.text);
    const std::string_view name = IniHeaderName(line.text);
    end_in_place(name);
    const char *const section_name = name.data();
    const std::size_t name_length = name.size();
    if (name_length > 0 && section_index_.Find(nullptr, name) != nullptr) {
      // The first section of a name keeps all its keys; this one's key lines
      // are passed over by the outer loop.
      DebugMessage("Deleting duplicate section %s from %s...", section_name, loading_name.c_str());
      continue;
    }
    IniSection *section = NewSection(section_name);
    section->line_ = line.number;
    section->source_ = source;
    std::fill(scratch_index.begin(), scratch_index.end(), 0);
    section->slots_.swap(scratch_index);

    while (lines.Next(line)) {
      if (line.kind == IniLineKind::kHeader || line.kind == IniLineKind::kDirective) {
        have_pending = true;
        break;
      }
      if (line.kind != IniLineKind::kKey) continue;
      end_in_place(line.text);
      const IniKeyLine key_line = SplitIniKeyLine(line.text);
      end_in_place(key_line.name);

      IniKey *key = key_pool_.Acquire();
      key->name_ = key_line.name.data();
      key->kind_ = IniValueKind::kText;
      key->text_ = key_line.value.empty() ? nullptr : key_line.value.data();
      key->set_numbers_from_text();
      key->section_ = section;
      key->position_ = section->KeyCount();
      section->keys_.PushBack(key, key_arena_);
      if (!key_line.name.empty() && !section->Index(key->position_)) {
        // The first key of a name wins.
        DebugMessage("Deleting duplicate key %s from %s...", key->name_text(), file_name_.c_str());
        section->keys_.PopBack();
        key_pool_.Release(key);
      }
    }
    if (section->KeyCount() <= IniSection::kIndexedKeys && !keep_key_indexes_) {
      section->slots_.swap(scratch_index);
      section->indexed_ = 0;
    }
    section->position_ = SectionCount();
    sections_.push_back(section);
    cursor_ = section->position_;
    if (name_length > 0) section_index_.Insert(section);
  }
}

}  // namespace ordwright
