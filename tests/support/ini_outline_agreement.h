#pragma once

// Whether an outline of a file, with each of its sections loaded alone,
// tells the same as a document of the whole file: the same sections with
// the same lines, and per section the same keys with the same values.
// Shared by the outline's tests and its fuzz target.

#include <string>
#include <string_view>

#include "config/ini_file.h"
#include "config/ini_outline.h"

namespace ordwright::testing {

// The first difference between the two readings of the file at `path`, in
// words; empty when they agree (or when the file includes others, which an
// outline leaves to a document).
inline std::string OutlineDisagreement(const std::string &path) {
  IniFile whole(path);
  IniOutline outline(path);
  if (outline.HasIncludes()) return {};
  if (outline.Loaded() == whole.NotLoaded()) return "loaded differs";
  if (outline.LoadError() != whole.LoadError()) return "load error differs";
  if (outline.LoadedOnlyBlanks() != whole.LoadedOnlyBlanks()) return "blank differs";
  IniFile part(path, IniAutoAdd::kOff, IniLoad::kParts);
  std::size_t next = 0;
  for (const IniOutline::Section &section : outline.Sections()) {
    if (IniOutline::Repeated(section)) continue;
    if (next >= whole.Sections().size()) return "extra section " + std::string(outline.Name(section));
    IniSection &expected = *whole.Sections()[next++];
    const std::string where = "[" + std::string(expected.name()) + "] ";
    if (outline.Name(section) != expected.name()) return where + "name differs";
    if (section.line != expected.line()) return where + "line differs";
    part.LoadPart(outline.Text(section), section.line - 1);
    if (part.SectionCount() != 1) return where + "part holds " + std::to_string(part.SectionCount()) + " sections";
    IniSection &got = *part.Sections()[0];
    if (got.name() != expected.name() || got.line() != expected.line()) return where + "part header differs";
    if (got.KeyCount() != expected.KeyCount()) return where + "key count differs";
    for (std::int32_t i = 0; i < got.KeyCount(); ++i) {
      const IniKey &a = *got.Keys()[static_cast<std::size_t>(i)];
      const IniKey &b = *expected.Keys()[static_cast<std::size_t>(i)];
      if (a.name() != b.name() || a.text() != b.text()) return where + "key " + std::string(b.name()) + " differs";
      // The glance at a value finds what a look-up finds.
      const IniKey *found = expected.FindKey(b.name());
      const auto value = outline.FindValues(section, {b.name()})[0];
      if ((found != nullptr) != value.has_value() || (found != nullptr && found->text() != *value)) {
        return where + "value of " + std::string(b.name()) + " differs";
      }
    }
    // Look-ups in the part (which keeps a key index) find what look-ups in
    // the whole document find, in any order, and miss what they miss.
    for (std::int32_t i = got.KeyCount() - 1; i >= 0; --i) {
      const std::string name(expected.Keys()[static_cast<std::size_t>(i)]->name());
      for (const std::string &asked : {name, name + "x"}) {
        const IniKey *in_part = got.FindKey(asked);
        const IniKey *in_whole = expected.FindKey(asked);
        const bool same = in_part == nullptr ? in_whole == nullptr
                                             : in_whole != nullptr && in_part->text() == in_whole->text();
        if (!same) return where + "look-up of " + asked + " differs";
      }
    }
  }
  if (next != whole.Sections().size()) return "missing section " + std::string(whole.Sections()[next]->name());
  return {};
}

}  // namespace ordwright::testing
