#include "ui/dialogs/weapons_rack_dialog.h"

#include <array>

#include "ui/resources/weapons_rack_dialog_template.h"

namespace ordwright {

namespace {

using namespace weapons_rack_ids;

constexpr std::array<std::string_view, kRackTypes.size()> RackTypeItems() {
  std::array<std::string_view, kRackTypes.size()> items{};
  for (std::size_t i = 0; i < kRackTypes.size(); ++i) items[i] = kRackTypes[i].dialog_text;
  return items;
}

inline constexpr auto kRackTypeItems = RackTypeItems();

}  // namespace

WeaponsRackDialog::WeaponsRackDialog(QWidget *parent)
    : EditDialog(kWeaponsRackDialogTemplate, WeaponDataType::kWeaponsRack, parent) {
  bindWeaponData(values_.weapon);
  bindCombo(kRackType, values_.rackTypeItem, kRackTypeItems);
  bindInteger(kNumWeapons, values_.numWeapons);
  bindNumber(kLoadLimit, values_.loadLimit);
  bindNumber(kLengthLimit, values_.lengthLimit);
  bindNumber(kFuelCapacity, values_.fuelCapacity);
  for (int row = 0; row < kMaxRackWeapons; ++row) {
    Vec3 &position = values_.positions[static_cast<std::size_t>(row)];
    bindNumber(PositionId(row, 0), position.x);
    bindNumber(PositionId(row, 1), position.y);
    bindNumber(PositionId(row, 2), position.z);
    RackAngleRow &angle = values_.angles[static_cast<std::size_t>(row)];
    bindAngle(AngleId(row, 0), angle.yaw);
    bindAngle(AngleId(row, 1), angle.pitch);
    bindAngle(AngleId(row, 2), angle.roll);
  }
  bindAttachment(values_.attachment, kWeaponsRackAttachmentIds);
  bindMissionData(values_.mission, kWeaponsRackMissionIds);

  onComboSelected(kRackType, [this](int item) { applyFuelRule(item); });
  onCheckClicked(kWeaponsRackMissionIds.exported, [this] { applyExportRule(); });
}

void WeaponsRackDialog::applyOpeningRules() {
  applyFuelRule(comboSelection(kRackType));
  applyExportRule();
}

void WeaponsRackDialog::applyFuelRule(int item) { enableControl(kFuelCapacity, item == kFuelRackItem); }

void WeaponsRackDialog::applyExportRule() {
  enableExportBoxes(kWeaponsRackMissionIds, values_.mission.exported != 0);
}

}  // namespace ordwright
