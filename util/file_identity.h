#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ordwright {

// Gives the new file open as `fd` the identity of the existing regular file
// `target` (already followed through links): its owner and group, its
// extended attributes (POSIX ACLs included) and its mode, as far as the
// process may set them, so that no one gains or loses access by a save.
// Attributes the new file got from its folder (a default ACL) but the target
// lacks are removed; the attribute named `own_attribute` is neither copied
// nor removed. The mode comes last: with an ACL the group bits are its mask,
// so they end as they were; when the ACL cannot be set, the group bits are
// what it granted the owning group itself, never the wider mask. Returns a
// warning for each part that could not be kept (empty when all was, or when
// `target` does not exist).
[[nodiscard]] std::vector<std::string> KeepIdentity(int fd, const std::string &target,
                                                    std::string_view own_attribute);

// A warning naming the other names of `target` when it has hard links: its
// replacement gets only the name saved, so the others keep the old text.
// Names in the target's folder are listed, others counted. Empty when the
// file has one name (or does not exist).
[[nodiscard]] std::string OtherNamesWarning(const std::string &target);

}  // namespace ordwright
