#include "weapons/weapon_read_report.h"

#include "util/text.h"

namespace ordwright {

std::string DescribeSkippedSections(std::span<const SkippedSection> sections, std::size_t max_lines,
                                    std::string_view indent) {
  std::string text;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    text += indent;
    if (i == max_lines) {
      text += "... and " + std::to_string(sections.size() - i) + " more\n";
      break;
    }
    const SkippedSection &section = sections[i];
    // Names come from the file: any bytes, shown so that each can be seen.
    text += "[" + PrintableText(section.name) + "] ";
    if (!section.file.empty()) text += "in " + PrintableText(section.file) + " ";
    text += "line " + std::to_string(section.line) + ": " + section.why + "\n";
  }
  return text;
}

}  // namespace ordwright
