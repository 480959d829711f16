#pragma once

// The frame every weapon edit dialog is built on: the template's widgets, the data
// exchange between boxes and dialog values, enabling rules, opening and closing, and the
// placement each dialog type remembers for the run of the program.
//
// A dialog class owns its values struct, binds each control to a member of it in
// exchange order, and registers its enabling rules. The frame then
//  - at opening shows the values, focuses the Type box, fills and selects the combo
//    boxes, runs the opening rules and applies the remembered placement (from the
//    second dialog of the type on);
//  - on "OK" reads every box the user changed (a box as it was shown gives back the
//    value it showed, bit for bit); a box whose text is not a number in its range, or
//    is a number the file cannot hold as typed, shows a message that names its field
//    (box_check.h), a combo box whose text is not one of its items shows "Please choose
//    an item from the list.", and a Type name that the name check refuses shows "Weapon
//    Name %s already exists!": the box gets the focus with its text selected and the
//    dialog stays open, keeping what was typed;
//  - on "Cancel", Escape or the close box ends without reading; Enter does nothing;
//  - when it ends (either way) reads the combo selections and remembers its placement.
// A text box takes no more bytes than its record field holds.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QDialog>

#include "ui/dialog_template.h"
#include "weapons/box_check.h"
#include "ui/dialogs/munition_values.h"
#include "ui/dialogs/shared_values.h"
#include "ui/name_taken.h"
#include "ui/resources/dialog_groups.h"
#include "weapons/weapon_enums.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace ordwright {

// The caption of the frame's message boxes: the program's name.
inline constexpr char kEditDialogMessageCaption[] = "Ordwright";
inline constexpr char kChooseItemMessage[] = "Please choose an item from the list.";
inline constexpr char kDuplicateNameCaption[] = "ERROR!";

// Forgets every remembered placement, so the next dialog of each type opens at its
// default position again (as at program start). For tests.
void ResetRememberedDialogPlacements();

class EditDialog : public QDialog {
  Q_OBJECT

 public:
  EditDialog(const EditDialog &) = delete;
  EditDialog &operator=(const EditDialog &) = delete;

  // Reads every bound box into the values, in binding order. Returns true when all read.
  // A box still showing the text it was given gives back the value it was shown for.
  // At the first integer, number or angle box that the user changed to a text its
  // check refuses: shows the message, puts the focus on that box with its text selected
  // and returns false; boxes before it keep their new values, the rest their old ones.
  [[nodiscard]] bool ReadBoxes();

  // Shows every bound value in its box; a check box is checked for any value but 0.
  void ShowBoxes();

  // The selection of the combo box `id` as the dialog reads it: the item index, or -1
  // when nothing is selected or the edit part holds typed text that is not the item's.
  [[nodiscard]] int ComboSelection(int id) const;

  // The check OK makes on the Type name before the dialog closes; none when unset.
  void SetNameCheck(NameTaken taken) { nameTaken_ = std::move(taken); }

  // The control with `id`, or nullptr.
  [[nodiscard]] QWidget *control(int id) const { return controls_.find(id); }

 protected:
  EditDialog(const DialogTemplate &dialog_template, WeaponDataType type, QWidget *parent);

  // Bindings, exchanged in the order they are made. The values must outlive the dialog
  // (they are members of the derived class).
  // A text box for a record field of `capacity` bytes (the last one ends the text).
  void BindText(int id, std::string &value, std::size_t capacity = kWeaponTextCapacity);
  // An integer box that takes the values of `range`; the record field of a count may
  // take fewer than its bits hold.
  void BindInteger(int id, std::int32_t &value, IntegerRange range = k32BitRange);
  // An integer box for a 16-bit record field: a typed value outside its range
  // is refused rather than cut to its low bits.
  void BindShortInteger(int id, std::int32_t &value) { BindInteger(id, value, k16BitRange); }
  void BindNumber(int id, float &value, NumberUnit unit = NumberUnit::kAsTyped);
  // An angle held in radians, shown and typed in degrees.
  void BindAngle(int id, float &radians) { BindNumber(id, radians, NumberUnit::kDegrees); }
  void BindCheck(int id, std::int32_t &value);
  // A combo box filled with `items` at opening and set to `value`'s item (none for a
  // value that is no item); when the dialog ends `value` gets the selected item, or
  // stays as it was while nothing is selected.
  void BindCombo(int id, std::int32_t &value, std::span<const std::string_view> items);

  // Enables or disables a control; a disabled box keeps its text and is still exchanged.
  void EnableControl(int id, bool enable);

  // The shared groups (ui/dialogs/shared_groups.cpp), with the dialog's own ids.
  void BindWeaponData(WeaponDataValues &values);
  void BindMissionData(MissionDataValues &values, const MissionDataIds &ids);
  void BindAttachment(AttachmentValues &values, const AttachmentIds &ids);
  void BindReleaseAnimation(ReleaseAnimationValues &values);
  void BindWarhead(WarheadValues &values, const WarheadIds &ids);
  void BindDisplay(DisplayValues &values, const DisplayIds &ids);
  // Export Start, Export End and Export Availability.
  void EnableExportBoxes(const MissionDataIds &ids, bool enable);
  // The Mission Data boxes up to and including "Exported" (not the export boxes).
  void EnableMissionBoxes(const MissionDataIds &ids, bool enable);
  void EnableAttachmentBoxes(const AttachmentIds &ids, bool enable);
  // Bomblets and dispersion, enabled only for a cluster warhead item.
  void EnableClusterBoxes(const WarheadIds &ids, int warhead_item);
  void EnableDisplayBoxes(const DisplayIds &ids, bool enable);

  // Runs `rule` after a click on check box `id`, once the boxes were read (whether or
  // not they all read).
  void OnCheckClicked(int id, std::function<void()> rule);
  // Runs `rule` with the current selection after the user picks an item of combo box
  // `id`, once the boxes were read.
  void OnComboSelected(int id, std::function<void(int item)> rule);

  // Runs every enabling rule in the type's documented order; called once at opening,
  // after the combo boxes are filled.
  virtual void ApplyOpeningRules() = 0;

  void setVisible(bool visible) override;
  void done(int result) override;

 private:
  enum class BoxKind { Text, Integer, Number, Check };
  struct Binding {
    BoxKind kind;
    int id;
    std::string *text = nullptr;
    std::int32_t *integer = nullptr;
    float *number = nullptr;
    IntegerRange range{};
    NumberUnit unit = NumberUnit::kAsTyped;
    // What the box showed at opening and the value it showed.
    QString shown_text{};
    bool shown_checked = false;
    std::int32_t shown_integer = 0;
    float shown_number = 0.0f;
  };
  struct ComboBinding {
    int id;
    std::int32_t *value;
    std::span<const std::string_view> items;
  };

  void InitializeDialog();
  void OnOk();
  // Refuses a combo box with typed text that is no item, as ReadBoxes refuses a box.
  [[nodiscard]] bool CheckCombos();
  // Refuses a Type name that nameTaken_ finds.
  [[nodiscard]] bool CheckName();
  // Shows `message` and puts the focus on control `id` with its text selected.
  void refuse(int id, const char *caption, const std::string &message);

  const DialogTemplate &template_;
  DialogControls controls_;
  WeaponDataType type_;
  std::vector<Binding> bindings_;
  std::vector<ComboBinding> combos_;
  NameTaken nameTaken_;
  bool initialized_ = false;
};

}  // namespace ordwright
