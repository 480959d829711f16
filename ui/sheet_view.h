#pragma once

// The sheet as a panel of the main window: a data type selector, the table
// of that type's weapons (names in the row header, so they stay in view) and
// the sheet's commands. Editing happens in the cells; the commands act on
// the selected cells; refusals are shown in a message box naming the weapon
// and the key.

#include <string>

#include <QDockWidget>

#include "weapons/weapon_enums.h"

class QAction;
class QComboBox;
class QTableView;

namespace ordwright {

class EditorState;
class SheetModel;

class SheetPanel : public QDockWidget {
  Q_OBJECT

 public:
  SheetPanel(EditorState &editor, QWidget *parent = nullptr);

  [[nodiscard]] SheetModel *model() const { return model_; }
  [[nodiscard]] QTableView *table() const { return table_; }
  [[nodiscard]] QComboBox *DataTypeSelector() const { return type_selector_; }
  void ShowDataType(WeaponDataType type);

  // File > Export Sheet as CSV: the shown data type's weapons, to a file the
  // user chooses. File > Import CSV: a sheet read into the document as one
  // undo step, or refused whole with every reason listed.
  void ExportCsv();
  void ImportCsv();
  // Imports CSV `text` read from `name`; the message of a refusal, else empty.
  [[nodiscard]] std::string ImportCsvText(const std::string &name, const std::string &text);

  QAction *set_value = nullptr;
  QAction *scale = nullptr;
  QAction *fill_down = nullptr;
  QAction *copy = nullptr;
  QAction *paste = nullptr;

 private:
  void Report(const std::string &refusal);

  EditorState &editor_;
  SheetModel *model_ = nullptr;
  QComboBox *type_selector_ = nullptr;
  QTableView *table_ = nullptr;
};

}  // namespace ordwright
