#pragma once

#include <cstdio>
#include <string_view>

namespace ordwright {

// The words that ask for the help text and the version.
inline constexpr std::string_view kHelpOption = "--help";
inline constexpr std::string_view kVersionOption = "--version";

// Prints every command form the program takes, one line each with what it
// does, then the exit statuses, to `out`. `has_editor` tells whether the
// editor is built in; without it the forms that open the editor are still
// listed, with a note that this build has none.
void PrintHelp(std::FILE *out, bool has_editor);

// Prints "Ordwright X.Y.Z" and, when `qt_version` is not empty, a second
// line "Qt X.Y.Z" with the Qt version the editor runs on.
void PrintVersion(std::FILE *out, std::string_view qt_version);

}  // namespace ordwright
