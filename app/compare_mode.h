#pragma once

#include <cstdio>
#include <string_view>

namespace ordwright {

class CommandLine;

// The first words that ask for compare, apply and merge.
inline constexpr std::string_view kDiffOption = "--diff";
inline constexpr std::string_view kApplyOption = "--apply";
inline constexpr std::string_view kMergeOption = "--merge";

// True when the first word of `arguments` is one of them.
[[nodiscard]] bool IsCompareMode(const CommandLine &arguments);

// Runs the form the first word names; every file name gets the extension
// "ini", as in batch mode:
//   --diff OLD NEW [-o:CHANGES]    prints every difference (DescribeDifference),
//                                  with -o also saves them as a change file;
//                                  0 when there is none, 1 when there are some
//   --apply CHANGES FILE [-o:OUT]  saves FILE with the changes to OUT (FILE
//                                  without -o); 0 when saved, 1 on a conflict
//                                  (every conflict listed, nothing written)
//   --merge BASE MINE THEIRS -o:OUT  saves the merge to OUT; 0 when saved, 1 on
//                                  a conflict (every one listed, nothing written)
// Results go to `out`; errors, as "path: error: reason", to `err`. Returns
// 2 for a usage error, a file that cannot be read or is refused (sections
// that would be dropped, a weapon named twice, a malformed change file) and
// a failed save; nothing is written then.
[[nodiscard]] int RunCompareMode(const CommandLine &arguments, std::FILE *out, std::FILE *err);

// The usage lines of the three forms.
void PrintCompareUsage(std::FILE *out);

}  // namespace ordwright
