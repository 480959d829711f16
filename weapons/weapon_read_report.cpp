/*
 * Turns skipped sections and failed includes into message lines, and tells whether any entry is an
 * include whose file did not load.
 */
#include "weapons/weapon_read_report.h"

#include <algorithm>

#include "util/text.h"

namespace ordwright {

bool HasIncludeNotLoaded(std::span<const SkippedSection> sections) {
  return std::any_of(sections.begin(), sections.end(),
                     [](const SkippedSection &s) { return s.reason == SkipReason::kIncludeNotLoaded; });
}

std::string DescribeSkippedSections(std::span<const SkippedSection> sections, std::size_t max_lines,
                                    std::string_view indent) {
  std::string text;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    text += indent;
    // The cutoff line takes the place of entry max_lines: with 5 sections and max_lines 3, three
    // lines are written and then "... and 2 more"; max_lines 0 gives only that line.
    if (i == max_lines) {
      text += "... and " + std::to_string(sections.size() - i) + " more\n";
      break;
    }
    const SkippedSection &section = sections[i];
    // Names come from the file: any bytes, shown so that each can be seen.
    const std::string name = PrintableText(section.name);
    if (section.reason == SkipReason::kIncludeNotLoaded) {
      // A name with a space is quoted so its end can be seen.
      const bool quoted = name.find(' ') != std::string::npos;
      text += "#include " + (quoted ? "\"" + name + "\"" : name) + " ";
    } else {
      text += "[" + name + "] ";
    }
    if (!section.file.empty()) text += "in " + PrintableText(section.file) + " ";
    text += "line " + std::to_string(section.line) + ": " + section.why + "\n";
  }
  return text;
}

}  // namespace ordwright
