#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/status.h"

namespace ordwright {

enum class CheckSeverity {
  kError,    // data is lost or not read
  kWarning,  // a value is changed or ignored
  kNote,     // read as written, but no weapon can mean it
};

// "error", "warning" or "note".
[[nodiscard]] std::string_view SeverityName(CheckSeverity severity);

// One surprise the reader has in store for a weapon data file.
struct CheckFinding {
  std::string file;
  std::int32_t line = 0;  // 1-based
  std::string section;    // empty for a line outside every section
  std::string weapon;     // the section's TypeName as read; may be empty
  CheckSeverity severity = CheckSeverity::kWarning;
  std::string message;
};

// Receives findings one at a time, in line order.
using CheckSink = std::function<void(CheckFinding)>;

// Everything the reader would drop, ignore or change in `text`, the content
// of the weapon data file named `file`, handed to `sink` in line order as
// the text is scanned (the checker holds the findings of one section at a
// time): sections it does not read and why, keys it does not read or
// ignores in this weapon, values it changes, weapon names that collide, and
// missing keys that matter. Never fails.
void CheckWeaponText(std::string_view file, std::string_view text, const CheckSink &sink);
// A text to check and the file it is named by in findings.
struct CheckedText {
  std::string_view file;
  std::string_view text;
};
// Checks the texts as one document holds them: a weapon data file, then the
// files it includes, in load order. The findings of each text follow those
// of the one before.
void CheckWeaponTexts(std::span<const CheckedText> texts, const CheckSink &sink);

// The same findings gathered, ordered by line.
[[nodiscard]] std::vector<CheckFinding> CheckWeaponText(std::string_view file, std::string_view text);

// Reads the file at `path` as it stands and checks it with the files it
// includes, handing the findings to `sink`, with an error at each include
// directive whose file does not load. Returns a failure with the reason when the file cannot be read or is
// no regular file (a folder, a FIFO, a device); nothing is handed on then.
// Throws std::bad_alloc when memory runs out.
[[nodiscard]] Status CheckWeaponDataFile(const std::string &path, const CheckSink &sink);
// The same, the findings gathered into `findings`, which is left empty when
// the file cannot be read.
[[nodiscard]] Status CheckWeaponDataFile(const std::string &path, std::vector<CheckFinding> &findings);

// "FILE:LINE: error: [WeaponData014 GBU12] message", the form compilers use.
[[nodiscard]] std::string FormatFinding(const CheckFinding &finding);

}  // namespace ordwright
