#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/editor_state.h"
#include "weapons/weapon_diff.h"
#include "weapons/weapon_merge.h"

namespace ordwright {

// The differences between the open document ("old") and the weapon data
// file at `path` ("new"), as DiffWeapons gives them. Nothing (and an
// "ERROR!" box that says why) when the file cannot be read or is refused, or
// when the document names a weapon twice.
[[nodiscard]] std::optional<std::vector<WeaponDifference>> CompareWithFile(EditorState &editor,
                                                                           std::string_view path);

// File > Compare With...: asks for the file, starting in the import
// directory, then compares as CompareWithFile. `chosen` receives the file's
// path.
[[nodiscard]] std::optional<std::vector<WeaponDifference>> CompareWithCommand(EditorState &editor,
                                                                              std::string &chosen);

// Asked for a side per conflict (in the order given); nothing to cancel.
using ChooseMergeSides = std::function<std::optional<std::vector<MergeSide>>(const std::vector<MergeConflict> &)>;

// Merges the weapon data files at `base_path` and `theirs_path` into the
// open document (the mine side) as MergeWeapons does; with conflicts,
// `choose` settles each or cancels. The merged list replaces the document's
// as one undo step; a merge that changes nothing adds none. False (nothing
// changed) when a file cannot be read or is refused (an "ERROR!" box says
// why), the document names a weapon twice, or `choose` cancels.
bool MergeWithFiles(EditorState &editor, std::string_view base_path, std::string_view theirs_path,
                    const ChooseMergeSides &choose);

// File > Merge With...: asks for BASE, then THEIRS (both starting in the
// import directory), then merges as MergeWithFiles.
bool MergeWithCommand(EditorState &editor, const ChooseMergeSides &choose);

}  // namespace ordwright
