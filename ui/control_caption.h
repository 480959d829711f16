#pragma once

// The name by which messages call a control of a dialog template: the caption the user
// reads beside it. Worked out from the template alone, so every box of every dialog has
// one without a list to keep.

#include <string>

#include "ui/dialog_template.h"

namespace ordwright {

// The name of control `id` of `dialog_template`, from the captions as the dialog shows
// them, without '&' marks and a closing ':':
//  - a check box, radio button or push button: its own caption;
//  - an edit or combo box: the caption of the label before it in template order
//    ("Mass (kg)");
//  - one of several boxes behind one label: that label and the box's column, which is
//    the label above the box in its group that names no box of its own ("Rocket
//    Positions, row 5, y"), else the matching item of a closing list in the label
//    ("Booster Effect Position (x, y, z)" gives "Booster Effect Position x"), else the
//    box's place ("Muzzle Position, box 2 of 3").
// Empty for an id the template lacks and for a box without a label.
[[nodiscard]] std::string ControlCaption(const DialogTemplate &dialog_template, int id);

}  // namespace ordwright
