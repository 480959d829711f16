#pragma once

#include <cstdio>

namespace ordwright {

class CommandLine;

// The word that asks for the checker: "ordwright --check FILE...".
inline constexpr const char *kCheckOption = "--check";

// Checks every file named after the first word of `arguments` and prints
// each finding as "FILE:LINE: error|warning: [section weapon] message" to
// `out`, then one summary line per file. A file that cannot be read gets a
// line on `err` and the others are still checked. Returns the exit status:
// 2 when a file could not be read (or none was named), else 1 when there was
// any finding, else 0.
[[nodiscard]] int RunCheckMode(const CommandLine &arguments, std::FILE *out, std::FILE *err);

}  // namespace ordwright
