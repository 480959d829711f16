#include "ui/weapon_commands.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ui/weapon_undo_commands.h"
#include "util/text_equal.h"

namespace ordwright {
namespace {

// A name check for the dialog of `self` (nullptr for a new weapon): every other weapon
// of the list counts, in any letter case.
NameTaken OtherWeaponHas(const WeaponList &list, const WeaponRecord *self) {
  return [&list, self](std::string_view name) {
    bool found = false;
    list.ForEach([&](const WeaponRecord &record) {
      found = found || (&record != self && TextEqual(TextOf(record.header().TypeName), name));
    });
    return found;
  };
}

// New Weapon and Copy Weapon: one undoable step that appends the record and
// selects it.
void Append(EditorState &editor, const QString &text, std::unique_ptr<WeaponRecord> record) {
  std::vector<std::unique_ptr<WeaponRecord>> records;
  records.push_back(std::move(record));
  PushCommand(editor, std::make_unique<InsertWeaponsCommand>(editor, text, editor.model.rowCount(), std::move(records),
                                                             InsertWeaponsCommand::Selection::kSelectFirstInserted));
}

// True when `a` and `b` hold the same bytes and the same kept keys: a save writes the same
// text and image for either.
bool SameRecord(const WeaponRecord &a, const WeaponRecord &b) {
  const auto same_key = [](const KeptKey &x, const KeptKey &y) {
    return x.name == y.name && x.value == y.value;
  };
  return std::ranges::equal(a.bytes(), b.bytes()) &&
         std::ranges::equal(a.kept_keys(), b.kept_keys(), same_key);
}

}  // namespace

std::string CopyName(std::string_view name) {
  char field[kWeaponTextCapacity];
  SetText(field, std::string("Copy of ") + std::string(name));
  return std::string(TextOf(field));
}

void NewWeaponCommand(EditorState &editor) {
  const std::optional<WeaponDataType> type = editor.dialogs.ChooseDataType(editor.owner);
  if (!type) return;
  std::unique_ptr<WeaponRecord> record =
      editor.dialogs.NewWeapon(editor.owner, *type, OtherWeaponHas(editor.list, nullptr));
  if (record == nullptr) return;
  Append(editor, QStringLiteral("New Weapon"), std::move(record));
}

void EditWeaponCommand(EditorState &editor) {
  const std::optional<int> row = editor.selection.SelectedRow();
  if (!row) return;
  const WeaponRecord *record = editor.model.RecordAt(*row);
  if (record == nullptr || !ToWeaponDataType(record->header().WeaponDataType)) return;
  // The dialog edits a copy, so that undo can put the record as it was back.
  WeaponRecord edited(*record);
  if (!editor.dialogs.EditWeapon(editor.owner, edited, OtherWeaponHas(editor.list, record))) return;
  // An OK that changed nothing is no step to undo and leaves the document unmodified.
  if (SameRecord(edited, *record)) return;
  PushCommand(editor, std::make_unique<ReplaceWeaponCommand>(editor, *row, edited));
}

void CopyWeaponCommand(EditorState &editor) {
  const std::optional<int> row = editor.selection.SelectedRow();
  if (!row) return;
  const WeaponRecord *source = editor.model.RecordAt(*row);
  if (source == nullptr) return;
  auto copy = std::make_unique<WeaponRecord>(*source);
  SetText(copy->header().TypeName, CopyName(TextOf(source->header().TypeName)));
  // The comments stay with the weapon they were written beside.
  copy->comments() = WeaponComments();
  Append(editor, QStringLiteral("Copy Weapon"), std::move(copy));
}

void DeleteWeaponCommand(EditorState &editor) {
  const std::optional<int> row = editor.selection.SelectedRow();
  if (!row || editor.model.RecordAt(*row) == nullptr) return;
  PushCommand(editor, std::make_unique<RemoveWeaponCommand>(editor, *row));
}

int MoveSelectedWeapon(EditorState &editor, int steps) {
  const std::optional<int> selected = editor.selection.SelectedRow();
  if (!selected || steps == 0) return 0;
  const int count = editor.model.rowCount();
  // Each place moved is one step of the button; a run stops at the first or
  // last row, and taking the steps at once gives the same order.
  const int target = std::clamp(*selected + steps, 0, count - 1);
  if (target == *selected) return 0;
  const QString text = QStringLiteral("%1 %2").arg(QLatin1String(steps < 0 ? "Up" : "Dn")).arg(std::abs(steps));
  PushCommand(editor, std::make_unique<MoveWeaponCommand>(editor, text, *selected, target));
  return std::abs(target - *selected);
}

}  // namespace ordwright
