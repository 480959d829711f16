#include "ui/weapon_commands.h"

#include <algorithm>
#include <string>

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

int Append(EditorState &editor, std::unique_ptr<WeaponRecord> record) {
  const int row = editor.model.Append(std::move(record));
  editor.selection.SelectRow(row);
  editor.SetModified();
  return row;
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
  Append(editor, std::move(record));
}

void EditWeaponCommand(EditorState &editor) {
  const std::optional<int> row = editor.selection.SelectedRow();
  if (!row) return;
  WeaponRecord *record = editor.model.RecordAt(*row);
  if (record == nullptr || !ToWeaponDataType(record->header().WeaponDataType)) return;
  if (!editor.dialogs.EditWeapon(editor.owner, *record, OtherWeaponHas(editor.list, record))) return;
  editor.model.RowChanged(*row);
  editor.selection.SelectRow(*row);
  editor.SetModified();
}

void CopyWeaponCommand(EditorState &editor) {
  const std::optional<int> row = editor.selection.SelectedRow();
  if (!row) return;
  const WeaponRecord *source = editor.model.RecordAt(*row);
  if (source == nullptr) return;
  auto copy = std::make_unique<WeaponRecord>(*source);
  SetText(copy->header().TypeName, CopyName(TextOf(source->header().TypeName)));
  Append(editor, std::move(copy));
}

void DeleteWeaponCommand(EditorState &editor) {
  const std::optional<int> row = editor.selection.SelectedRow();
  if (!row) return;
  if (!editor.model.Remove(*row)) return;
  const int count = editor.model.rowCount();
  if (count == 0) {
    editor.selection.Clear();
  } else {
    editor.selection.SelectRow(std::min(*row, count - 1));
  }
  editor.SetModified();
}

int MoveSelectedWeapon(EditorState &editor, int steps) {
  const std::optional<int> selected = editor.selection.SelectedRow();
  if (!selected || steps == 0) return 0;
  const int count = editor.model.rowCount();
  const int target = std::clamp(*selected + steps, 0, count - 1);
  int row = *selected;
  const int step = target > row ? 1 : -1;
  // One place per step, as the buttons do it; each step is one row move.
  while (row != target) {
    if (!editor.model.MoveRow(row, row + step)) break;
    row += step;
  }
  const int moved = row > *selected ? row - *selected : *selected - row;
  if (moved != 0) {
    editor.selection.SelectRow(row);
    editor.SetModified();
    if (editor.scroll_to_row) editor.scroll_to_row(row);
  }
  return moved;
}

}  // namespace ordwright
