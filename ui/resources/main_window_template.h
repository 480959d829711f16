#pragma once

#include "ui/dialog_template.h"

namespace ordwright {

// Control ids of the main window (template 138).
enum MainWindowControl : int {
  kWeaponListId = 1000,
  kNewWeaponButtonId = 1001,
  kEditWeaponButtonId = 1002,
  kDeleteWeaponButtonId = 1003,
  kUp1ButtonId = 1004,
  kDown1ButtonId = 1005,
  kNewButtonId = 1006,
  kOpenButtonId = 1007,
  kSaveButtonId = 1008,
  kSaveAsButtonId = 1009,
  kCopyWeaponButtonId = 1010,
  kUp10ButtonId = 1011,
  kDown10ButtonId = 1012,
  kImportMergeButtonId = 1229,
  kCloseButtonId = 2,
};

// The main window: 387 x 286 dialog units, controls in tab order.
extern const DialogTemplate kMainWindowTemplate;

}  // namespace ordwright
