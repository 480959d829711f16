/*
 * Parses names with either separator and writes them with '/'. Each bounded form builds its whole
 * result with its std::string twin and passes it to CopyText through Bounded, so cutting happens
 * in one place. ExtensionDot and LastPart confine extension work to the last part, so a dot in a
 * folder name is never taken for an extension. ComposePath resolves only leading "." and ".."
 * parts with ClimbOneFolder, joins the rest with JoinPath and may add a default extension through
 * AddExtension.
 */
#include "util/path.h"

#include "util/text.h"

namespace ordwright {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

std::size_t LastSeparator(std::string_view path) { return path.find_last_of("/\\"); }

// The part after the last separator.
std::string_view LastPart(std::string_view path) {
  const std::size_t separator = LastSeparator(path);
  return separator == kNone ? path : path.substr(separator + 1);
}

// Position of the '.' starting the extension of the last part, or npos.
std::size_t ExtensionDot(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  if (dot == kNone) return kNone;
  // A dot before the last separator belongs to a folder: "my.dir/w" has its dot at 2 and a
  // separator at 6, giving npos. ".profile" gives 0, so its whole last part is the extension.
  const std::size_t separator = LastSeparator(path);
  return (separator != kNone && separator > dot) ? kNone : dot;
}

std::string_view WithoutLeadingDot(std::string_view extension) {
  if (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
  return extension;
}

bool EndsWithExtension(std::string_view name, std::string_view extension) {
  const std::string_view last = LastPart(name);
  // At least one byte, the '.', must come before the extension: "ini" does not end with extension
  // "ini", while ".ini" does.
  if (last.size() <= extension.size()) return false;
  return last[last.size() - extension.size() - 1] == '.' &&
         TextEqual(last.substr(last.size() - extension.size()), extension);
}

void AppendLowerExtension(std::string &name, std::string_view extension) {
  std::string lower(extension);
  LowerText(lower);
  name += '.';
  name += lower;
}

// One ".." step on the folder being composed. Going up from "/" stays at "/";
// going up past the start of a relative folder keeps the ".." so the result
// still names the same place.
void ClimbOneFolder(std::string &output) {
  while (output.size() > 1 && output.back() == '/') output.pop_back();
  // With trailing slashes stripped, "/" is the only root left; "/games/data" climbs to "/games",
  // "/games" to "/", and "data" to empty.
  if (output == "/") return;
  const std::string_view last = LastPart(output);
  // An empty folder, or one ending in "." or "..", has no part to drop, so ".." is added: "data" +
  // "../../x" goes "data", "", "..", then "../x".
  if (output.empty() || last == "." || last == "..") {
    output += output.empty() ? ".." : "/..";
    return;
  }
  const std::size_t separator = output.rfind('/');
  if (separator == kNone) {
    output.clear();
  } else if (separator == 0) {
    output = "/";
  } else {
    output.erase(separator);
  }
}

bool Bounded(const std::string &result, char *output, std::size_t capacity) {
  return CopyText(output, result, capacity);
}

}  // namespace

std::string ToSlashes(std::string_view path) {
  std::string result(path);
  for (char &c : result) {
    if (c == '\\') c = '/';
  }
  return result;
}

std::string ComposePath(std::string_view folder, std::string_view name, std::string_view default_extension) {
  if (name.empty()) return {};
  // The "./" default is used only for a bare name; names with separators under an empty folder are
  // taken whole below.
  std::string output = folder.empty() ? std::string("./") : ToSlashes(folder);
  const std::string slashed_name = ToSlashes(name);
  const std::string_view rest_of_name(slashed_name);
  if (rest_of_name.find('/') == kNone) {
    JoinPath(output, rest_of_name);
  } else if (folder.empty() || IsAbsolutePath(rest_of_name)) {
    output = slashed_name;
  } else {
    // Resolve leading "." and ".." parts only; later ones stay as written.
    std::size_t start = 0;
    // Only parts followed by '/' are looked at, so the file name itself is never climbed, and
    // empty parts from doubled slashes are skipped. For "../sounds/x.wav" on "/games/data": ".."
    // climbs to "/games", "sounds" stops the loop with start at 3, and "sounds/x.wav" is joined.
    for (std::size_t end; (end = rest_of_name.find('/', start)) != kNone; start = end + 1) {
      const std::string_view part = rest_of_name.substr(start, end - start);
      if (part == "..") {
        ClimbOneFolder(output);
      } else if (part != "." && !part.empty()) {
        // break skips the loop's increment, so start still points at this part.
        break;
      }
    }
    JoinPath(output, rest_of_name.substr(start));
  }
  // Any '.' in the last part, even one of "..", counts as an extension and blocks the default.
  if (!default_extension.empty() && LastPart(output).find('.') == kNone) {
    AddExtension(output, default_extension);
  }
  return output;
}

bool ComposePath(std::string_view folder, std::string_view name, std::string_view default_extension,
                 char *output, std::size_t capacity) {
  return Bounded(ComposePath(folder, name, default_extension), output, capacity);
}

void JoinPath(std::string &output, std::string_view name) {
  if (!output.empty() && !IsPathSeparator(output.back())) output += '/';
  output += ToSlashes(name);
}

bool JoinPath(char *output, std::string_view name, std::size_t capacity) {
  if (output == nullptr || capacity == 0) return false;
  TerminateText(output, capacity);
  std::string joined(output);
  // A capacity of 260 holding 259 characters leaves one byte, the terminator's; success then means
  // only that there was nothing to join.
  if (capacity - joined.size() <= 1) return name.empty();
  JoinPath(joined, name);
  return Bounded(joined, output, capacity);
}

void AddExtension(std::string &name, std::string_view extension) {
  // ".ini" and "ini" are treated alike; "." alone becomes empty and adds nothing.
  extension = WithoutLeadingDot(extension);
  if (extension.empty() || EndsWithExtension(name, extension)) return;
  AppendLowerExtension(name, extension);
}

bool AddExtension(char *name, std::string_view extension, std::size_t capacity) {
  if (name == nullptr || capacity == 0) return false;
  TerminateText(name, capacity);
  std::string result(name);
  AddExtension(result, extension);
  return Bounded(result, name, capacity);
}

std::string ReplaceExtension(std::string_view name, std::string_view extension) {
  extension = WithoutLeadingDot(extension);
  // Even an unchanged name comes back with '/' separators.
  if (!extension.empty() && EndsWithExtension(name, extension)) return ToSlashes(name);
  std::string result = RemoveExtension(name);
  if (!extension.empty()) AppendLowerExtension(result, extension);
  return result;
}

bool ReplaceExtension(std::string_view name, std::string_view extension, char *output,
                      std::size_t capacity) {
  return Bounded(ReplaceExtension(name, extension), output, capacity);
}

std::string RemoveExtension(std::string_view name) {
  // substr with npos keeps the whole name when there is no extension.
  return ToSlashes(name.substr(0, ExtensionDot(name)));
}

bool RemoveExtension(std::string_view name, char *output, std::size_t capacity) {
  return Bounded(RemoveExtension(name), output, capacity);
}

std::string ExtensionOf(std::string_view name) {
  const std::size_t dot = ExtensionDot(name);
  return dot == kNone ? std::string() : std::string(name.substr(dot + 1));
}

bool ExtensionOf(std::string_view name, char *output, std::size_t capacity) {
  return Bounded(ExtensionOf(name), output, capacity);
}

std::string FileNameOf(std::string_view path) { return std::string(LastPart(path)); }

bool FileNameOf(std::string_view path, char *output, std::size_t capacity) {
  return Bounded(FileNameOf(path), output, capacity);
}

std::string FolderOf(std::string_view path) {
  if (path.empty()) return {};
  const std::size_t separator = LastSeparator(path);
  if (separator == kNone) return "./";
  // A name in the root keeps the root: an empty folder would read as "./".
  if (separator == 0) return "/";
  return ToSlashes(path.substr(0, separator));
}

bool FolderOf(std::string_view path, char *output, std::size_t capacity) {
  return Bounded(FolderOf(path), output, capacity);
}

}  // namespace ordwright
