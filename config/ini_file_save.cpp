// Writing a configuration document back as INI text.
#include <string>
#include <vector>

#include "config/ini_file.h"
#include "config/number_text.h"
#include "files/file_manager_disk_path.h"
#include "util/atomic_file.h"
#include "util/debug_message.h"
#include "util/path.h"

namespace ordwright {
namespace {

// Every line ends in CR LF on every platform, so saved files are the same
// bytes everywhere.
constexpr std::string_view kLineEnd = "\r\n";

void AppendKeyLine(std::string &out, const IniKey &key) {
  out += key.name();
  out += '=';
  switch (key.kind()) {
    case IniValueKind::kInteger:
      AppendDecimal(out, key.integer());
      break;
    case IniValueKind::kReal:
      AppendFixed6(out, key.real());
      break;
    case IniValueKind::kText:
      out += key.text();
      break;
  }
  out += kLineEnd;
}

}  // namespace

std::string IniFile::Text() const {
  std::string text;
  text.reserve(storage_.Used() + storage_.Used() / 4 + 64);
  for (const IniSection *section : sections_) {
    text += '[';
    text += section->name();
    text += ']';
    text += kLineEnd;
    for (const IniKey *key : section->Keys()) AppendKeyLine(text, *key);
    text += kLineEnd;
  }
  return text;
}

Status IniFile::Save(std::string_view new_file_name) {
  const std::string target = new_file_name.empty() ? file_name_ : ComposePath("", new_file_name, "ini");
  // A name that finds a file without regard to case writes that file, as
  // loading it read it, never a second one beside it.
  std::vector<std::string> warnings;
  Status saved = ReplaceFileContents(ResolvePathForCreate(target), Text(), &warnings);
  for (const std::string &warning : warnings) DebugMessage("%s", warning.c_str());
  if (!saved) {
    DebugMessage("Unable to save %s!", saved.message().c_str());
    return saved;
  }
  file_name_ = target;
  return saved;
}

}  // namespace ordwright
