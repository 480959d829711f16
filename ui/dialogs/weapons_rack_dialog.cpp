/*
 * Binds each field of a WeaponsRackValues copy to a control of the dialog template, then keeps two
 * enable rules. Fuel Capacity can be edited only while the fuel rack item is chosen, and the
 * export boxes follow the mission's exported value. Both rules run from the combo and check
 * handlers, and once more through ApplyOpeningRules, so the dialog's first look matches the values
 * set before it was shown.
 */
#include "ui/dialogs/weapons_rack_dialog.h"

#include <array>

#include "ui/resources/weapons_rack_dialog_template.h"

namespace ordwright {

namespace {

using namespace weapons_rack_ids;

// Builds the combo texts at compile time in kRackTypes order, so combo item i is rack type i and
// one index serves both.
constexpr std::array<std::string_view, kRackTypes.size()> RackTypeItems() {
  std::array<std::string_view, kRackTypes.size()> items{};
  for (std::size_t i = 0; i < kRackTypes.size(); ++i) items[i] = kRackTypes[i].dialog_text;
  return items;
}

inline constexpr auto kRackTypeItems = RackTypeItems();

}  // namespace

WeaponsRackDialog::WeaponsRackDialog(QWidget *parent)
    : EditDialog(kWeaponsRackDialogTemplate, WeaponDataType::kWeaponsRack, parent) {
  BindWeaponData(values_.weapon);
  BindCombo(kRackType, values_.rack_type_item, kRackTypeItems);
  // Every one of the kMaxRackWeapons rows is bound below, whatever count is typed here.
  BindInteger(kNumWeapons, values_.num_weapons, IntegerRange{0, kMaxRackWeapons});
  BindNumber(kLoadLimit, values_.load_limit);
  BindNumber(kLengthLimit, values_.length_limit);
  BindNumber(kFuelCapacity, values_.fuel_capacity);
  // Column 0..2 maps to x, y, z for positions and to yaw, pitch, roll for angles, in the grid's
  // column order.
  for (int row = 0; row < kMaxRackWeapons; ++row) {
    Vec3 &position = values_.positions[static_cast<std::size_t>(row)];
    BindNumber(PositionId(row, 0), position.x);
    BindNumber(PositionId(row, 1), position.y);
    BindNumber(PositionId(row, 2), position.z);
    RackAngleRow &angle = values_.angles[static_cast<std::size_t>(row)];
    BindAngle(AngleId(row, 0), angle.yaw);
    BindAngle(AngleId(row, 1), angle.pitch);
    BindAngle(AngleId(row, 2), angle.roll);
  }
  BindAttachment(values_.attachment, kWeaponsRackAttachmentIds);
  BindMissionData(values_.mission, kWeaponsRackMissionIds);

  OnComboSelected(kRackType, [this](int item) { ApplyFuelRule(item); });
  OnCheckClicked(kWeaponsRackMissionIds.exported, [this] { ApplyExportRule(); });
}

void WeaponsRackDialog::ApplyOpeningRules() {
  ApplyFuelRule(ComboSelection(kRackType));
  ApplyExportRule();
}

// Selecting item 6 (kFuelRackItem) enables Fuel Capacity; any other item disables it.
void WeaponsRackDialog::ApplyFuelRule(int item) { EnableControl(kFuelCapacity, item == kFuelRackItem); }

void WeaponsRackDialog::ApplyExportRule() {
  EnableExportBoxes(kWeaponsRackMissionIds, values_.mission.exported != 0);
}

}  // namespace ordwright
