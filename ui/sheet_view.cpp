/*
 * Builds the sheet panel around one SheetModel: the combo box picks the data type the model shows,
 * the table view edits its cells, and the actions pass the table's selected indexes to the model's
 * bulk edits. Every model call returns a refusal text, and Report shows it only when it is
 * non-empty. Export builds the shown type's CSV from the editor's list in memory before writing
 * it. Import reads the whole file, asks ImportWeaponsCsv for changes, and pushes them as one
 * SheetEditCommand on the editor's undo stack, keyed by document row.
 */
#include "ui/sheet_view.h"

#include <fstream>
#include <sstream>
#include <unordered_map>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/editor_state.h"
#include "ui/message_boxes.h"
#include "ui/sheet_edit_command.h"
#include "ui/sheet_model.h"
#include "ui/ui_services.h"
#include "util/atomic_file.h"
#include "weapons/weapon_csv.h"

namespace ordwright {
namespace {

constexpr FileFilter kCsvFilters[] = {{"CSV Files (*.csv)", "*.csv"}, {"All Files (*.*)", "*.*"}};

}  // namespace

SheetPanel::SheetPanel(EditorState &editor, QWidget *parent)
    : QDockWidget(QStringLiteral("Sheet"), parent), editor_(editor) {
  setObjectName(QStringLiteral("SheetPanel"));
  auto *body = new QWidget(this);
  auto *layout = new QVBoxLayout(body);
  type_selector_ = new QComboBox(body);
  for (const std::string_view name : kWeaponDataTypeNames) type_selector_->addItem(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
  table_ = new QTableView(body);
  model_ = new SheetModel(editor_, this);
  table_->setModel(model_);
  // With the view's own sorting off, header clicks reach the model only through the
  // sortIndicatorChanged connection below.
  table_->setSortingEnabled(false);
  // Sorting is the view's alone; clicking a header sorts, as spreadsheets do.
  table_->horizontalHeader()->setSectionsClickable(true);
  table_->horizontalHeader()->setSortIndicatorShown(true);
  // Document order until a column is clicked.
  table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  connect(table_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, model_,
          [this](int column, Qt::SortOrder order) { model_->sort(column, order); });
  // Row height follows the font: the text height plus 6 pixels.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  // AnyKeyPressed starts an edit as soon as the user types; the typed text reaches the model
  // through setData.
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  layout->addWidget(type_selector_);
  layout->addWidget(table_);
  setWidget(body);
  connect(type_selector_, &QComboBox::currentIndexChanged, this,
          [this](int code) { model_->SetDataType(*ToWeaponDataType(code)); });
  // Refusals of edits in place use the same message box as the commands' refusals.
  connect(model_, &SheetModel::Refused, this, [this](const QString &message) { Report(message.toStdString()); });

  // Each action is attached to the table, so Qt::ActionsContextMenu lists it in the table's
  // context menu. WidgetWithChildrenShortcut makes its keys act only while the table has focus.
  // The action is returned so that it can be kept in the public members.
  const auto add = [this](const char *text, QKeySequence keys, auto run) {
    auto *action = new QAction(QString::fromUtf8(text), this);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, run);
    table_->addAction(action);
    return action;
  };
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);
  copy = add("&Copy", QKeySequence::Copy,
             [this] { QApplication::clipboard()->setText(model_->CopyText(table_->selectionModel()->selectedIndexes())); });
  paste = add("&Paste", QKeySequence::Paste, [this] {
    Report(model_->Paste(table_->selectionModel()->selectedIndexes(), QApplication::clipboard()->text()));
  });
  // An empty QKeySequence gives no shortcut, so the command is reached only from the menu.
  set_value = add("&Set Value...", QKeySequence(), [this] {
    bool ok = false;
    const QString value = QInputDialog::getText(this, QStringLiteral("Set Value"), QStringLiteral("Value for the selected cells:"),
                                                QLineEdit::Normal, {}, &ok);
    if (ok) Report(model_->SetValue(table_->selectionModel()->selectedIndexes(), value));
  });
  scale = add("S&cale...", QKeySequence(), [this] {
    bool ok = false;
    // Offers 1.1 at first and takes factors from -1e9 to 1e9 with 6 decimals; a cancelled dialog
    // leaves ok false and nothing is changed.
    const double factor = QInputDialog::getDouble(this, QStringLiteral("Scale"), QStringLiteral("Multiply the selected numbers by:"),
                                                  1.1, -1e9, 1e9, 6, &ok);
    if (ok) Report(model_->Scale(table_->selectionModel()->selectedIndexes(), factor));
  });
  fill_down = add("Fill &Down", QKeySequence(Qt::CTRL | Qt::Key_D),
                  [this] { Report(model_->FillDown(table_->selectionModel()->selectedIndexes())); });
}

void SheetPanel::ShowDataType(WeaponDataType type) { type_selector_->setCurrentIndex(ToCode(type)); }

void SheetPanel::Report(const std::string &refusal) {
  // An empty text means the edit was done or changed nothing, so no box is shown.
  if (refusal.empty()) return;
  ShowDetailedMessage(this, kWarningOkBox, kErrorCaption, refusal, {});
}

void SheetPanel::ExportCsv() {
  FileDialogRequest request;
  request.kind = FileDialogKind::Save;
  request.owner = this;
  request.filters.assign(std::begin(kCsvFilters), std::end(kCsvFilters));
  request.default_extension = "csv";
  request.overwrite_prompt = true;
  const std::vector<std::string> chosen = CurrentUiServices().FileDialog(request);
  // An empty list means the dialog was cancelled.
  if (chosen.empty()) return;
  std::string text;
  (void)WriteWeaponsCsv(editor_.list, model_->DataType(), [&text](std::string_view piece) {
    text.append(piece);
    return true;
  });
  if (const Status saved = ReplaceFileContents(chosen.front(), text); !saved)
    Report("Unable to create " + chosen.front() + " for writing! " + saved.message());
}

void SheetPanel::ImportCsv() {
  FileDialogRequest request;
  request.kind = FileDialogKind::Open;
  request.owner = this;
  request.filters.assign(std::begin(kCsvFilters), std::end(kCsvFilters));
  request.file_must_exist = true;
  const std::vector<std::string> chosen = CurrentUiServices().FileDialog(request);
  if (chosen.empty()) return;
  // Binary mode keeps the bytes exactly as they are in the file, line ends included.
  std::ifstream in(chosen.front(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that could not be opened or read stops here, before anything is imported.
  if (!in) return Report("Unable to read " + chosen.front() + "!");
  Report(ImportCsvText(chosen.front(), std::move(text).str()));
}

std::string SheetPanel::ImportCsvText(const std::string &name, const std::string &text) {
  CsvImport import = ImportWeaponsCsv(name, text, editor_.list);
  // One refusal cancels the whole import; every refusal is listed, one per line.
  if (!import.refusals.empty()) {
    std::string all;
    for (const std::string &refusal : import.refusals) all += refusal + "\n";
    return "Nothing was imported:\n" + all;
  }
  // With no changes there is no undo step.
  if (import.changes.empty()) return {};
  std::unordered_map<const WeaponRecord *, int> row_of;
  int row = 0;
  // Records are numbered in ForEach order, and each number is taken as that record's document row.
  editor_.list.ForEach([&](const WeaponRecord &record) { row_of.emplace(&record, row++); });
  std::vector<SheetEditCommand::Change> changes;
  for (CsvImport::Change &change : import.changes)
    changes.push_back({row_of.at(change.weapon), std::move(*change.record)});
  // QUndoStack::push runs the command's redo at once, so the document changes here.
  editor_.undo_stack.push(new SheetEditCommand(editor_, QStringLiteral("Import CSV"), std::move(changes)));  // the stack owns it
  return {};
}

}  // namespace ordwright
