/*
 * Formats the weapon data file into a string by appending each piece the writer emits, reporting
 * ENOMEM when allocation fails.
 */
#include "weapons/weapon_data_text.h"

#include <cerrno>
#include <new>

#include "weapons/weapon_writer.h"

namespace ordwright {

Status WeaponDataText(WeaponList &list, std::string &text) {
  text.clear();
  try {
    (void)WriteWeaponText(list, [&text](std::string_view piece) {
      text.append(piece);
      return true;
    });
    return Status();
  } catch (const std::bad_alloc &) {
    // Drops any partial text so a failed call leaves `text` empty.
    text.clear();
    return Status::SystemError("weapon data text", ENOMEM);
  }
}

}  // namespace ordwright
