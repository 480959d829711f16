#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "ui/background_problem_check.h"
#include "ui/display_text.h"
#include "ui/document_commands.h"
#include "ui/file_dialogs.h"
#include "ui/compare_merge.h"
#include "ui/compare_panel.h"
#include "ui/import_merge.h"
#include "ui/merge_conflicts_dialog.h"
#include "ui/main_window_panel.h"
#include "ui/message_boxes.h"
#include "ui/problems_panel.h"
#include "ui/sheet_view.h"
#include "ui/resources/main_window_template.h"
#include "ui/weapon_commands.h"
#include "ui/weapon_filter_model.h"
#include "ui/weapon_list_view.h"
#include "ui/window_placement.h"
#include "util/file_helpers.h"
#include "util/path.h"
#include "util/text_equal.h"

namespace ordwright {
namespace {

constexpr int kColumnWidths[WeaponTableModel::kColumnCount] = {125, 90, 90, 90};
// A first size that shows a useful number of rows; the user's size is kept
// in the settings file from then on.
constexpr QSize kDefaultSize(900, 620);

// The documented width, or more where a larger font would cut the longest
// data type name.
int DefaultColumnWidth(const QWidget &view, int column) {
  if (column != WeaponTableModel::kDataTypeColumn) return kColumnWidths[column];
  int widest = 0;
  for (const std::string_view name : kWeaponDataTypeNames) {
    widest = std::max(widest, view.fontMetrics().horizontalAdvance(
                                  QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
  }
  return std::max(kColumnWidths[column], widest + 2 * view.fontMetrics().averageCharWidth());
}

// The one local weapon data file among dropped URLs, or an empty text.
QString DroppedWeaponFile(const QMimeData *mime) {
  if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1) return {};
  const QUrl url = mime->urls().front();
  if (!url.isLocalFile()) return {};
  const QString path = url.toLocalFile();
  return path.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive) ? path : QString();
}

}  // namespace

MainWindow::MainWindow(WeaponDialogs &dialogs, QWidget *parent) : QMainWindow(parent), editor_(dialogs, this) {
  auto *central = new QWidget(this);
  MainWindowWidgets widgets = BuildMainWindowWidgets(*central);
  controls_ = std::move(widgets.controls);
  list_view_ = widgets.list_view;

  filter_text_ = new QLineEdit(central);
  filter_text_->setPlaceholderText("Filter by name or full name");
  filter_text_->setClearButtonEnabled(true);
  filter_type_ = new QComboBox(central);
  filter_type_->addItem("All data types");
  for (int code = 0; code < kWeaponDataTypeCount; ++code) {
    const std::string_view name = kWeaponDataTypeNames[static_cast<std::size_t>(code)];
    filter_type_->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), code);
  }

  auto *top_row = new QHBoxLayout;
  top_row->addWidget(widgets.program_label);
  top_row->addStretch(1);
  top_row->addWidget(filter_text_, 2);
  top_row->addWidget(filter_type_);
  auto *list_column = new QVBoxLayout;
  list_column->addLayout(top_row);
  list_column->addWidget(list_view_, 1);
  auto *layout = new QHBoxLayout(central);
  layout->addLayout(list_column, 1);
  layout->addWidget(widgets.panel);
  setCentralWidget(central);

  setWindowIcon(QIcon::fromTheme("ordwright", QIcon(":/ordwright/ordwright.svg")));
  setAcceptDrops(true);
  path_label_ = new QLabel(this);
  count_label_ = new QLabel(this);
  problems_label_ = new QLabel(this);
  // A long path must not hold the window wider than the screen: the label
  // narrows from the left, keeping the file name in view.
  path_label_->setMinimumWidth(path_label_->fontMetrics().averageCharWidth() * 12);
  path_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The outcome of the last command shows on the left, the document on the right.
  statusBar()->addPermanentWidget(path_label_);
  statusBar()->addPermanentWidget(count_label_);
  statusBar()->addPermanentWidget(problems_label_);

  problems_panel_ = new ProblemsPanel(this);
  addDockWidget(Qt::BottomDockWidgetArea, problems_panel_);
  problems_panel_->hide();
  compare_panel_ = new ComparePanel(this);
  addDockWidget(Qt::RightDockWidgetArea, compare_panel_);
  compare_panel_->hide();
  problems_timer_ = new QTimer(this);
  problems_timer_->setSingleShot(true);
  problems_timer_->setInterval(0);
  problems_check_ =
      new BackgroundProblemCheck([this](DocumentProblems problems) { OnProblemsChecked(std::move(problems)); }, this);

  editor_.show_caption = [this](const std::string &title) {
    setWindowTitle(DisplayText(title) + QStringLiteral("[*] \u2014 ") + DisplayText(kProgramTitle));
  };
  editor_.scroll_to_row = [this](int row) {
    const QModelIndex shown = filter_->mapFromSource(editor_.model.index(row, 0));
    if (shown.isValid()) list_view_->scrollTo(shown);
  };
  editor_.show_busy = [this](std::string_view message) {
    if (message.empty()) {
      // The work is done: a box shown before the outcome must not sit
      // under "Reading ...".
      QApplication::restoreOverrideCursor();
      statusBar()->clearMessage();
      return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    statusBar()->showMessage(DisplayText(message));
    statusBar()->repaint();
  };
  editor_.show_open_progress = [this](std::int32_t read, std::int32_t count) {
    count_label_->setText(QStringLiteral("Reading weapons... %1%").arg(count > 0 ? 100LL * read / count : 100));
  };
  editor_.open_finished = [this](bool opened) { OnOpenFinished(opened); };

  SetMainWindowHandle(this);
  FileDialogSetup(this);
  editor_.prompt.Setup(this, kProgramTitle);

  filter_ = new WeaponFilterModel(this);
  filter_->setSourceModel(&editor_.model);
  list_view_->setModel(filter_);
  list_view_->header()->setStretchLastSection(true);

  actions_ = CreateActions(*this);
  // View sits before Help, as desktop programs order their menus.
  auto *view_menu = new QMenu("&View", this);
  QAction *problems_toggle = problems_panel_->toggleViewAction();
  problems_toggle->setText("&Problems");
  view_menu->addAction(problems_toggle);
  QAction *compare_toggle = compare_panel_->toggleViewAction();
  compare_toggle->setText("&Compare");
  view_menu->addAction(compare_toggle);
  menuBar()->insertMenu(menuBar()->actions().constLast(), view_menu);
  CreateSheet(view_menu);
  ConnectActions();
  ConnectListAndModel();
  RestoreSession();
  NewDocument(editor_);
  list_view_->setFocus();
  UpdateActions();
  ShowOutcome("Ready");
}

void MainWindow::CreateSheet(QMenu *view_menu) {
  sheet_panel_ = new SheetPanel(editor_, this);
  addDockWidget(Qt::BottomDockWidgetArea, sheet_panel_);
  sheet_panel_->hide();
  QAction *toggle = sheet_panel_->toggleViewAction();
  toggle->setText("&Sheet");
  toggle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  view_menu->addAction(toggle);
  // The sheet opens on the data type of the selected weapon.
  connect(toggle, &QAction::toggled, this, [this](bool shown) {
    // Hidden also while the window is taken down, when the selection may be gone.
    if (!shown) return;
    const std::optional<int> row = editor_.selection.SelectedRow();
    if (const WeaponRecord *record = row ? editor_.model.RecordAt(*row) : nullptr)
      sheet_panel_->ShowDataType(record->data_type());
  });
  QMenu *file = menuBar()->actions().constFirst()->menu();
  auto *export_csv = new QAction("&Export Sheet as CSV...", this);
  auto *import_csv = new QAction("Import &CSV...", this);
  connect(export_csv, &QAction::triggered, sheet_panel_, &SheetPanel::ExportCsv);
  connect(import_csv, &QAction::triggered, sheet_panel_, &SheetPanel::ImportCsv);
  file->insertActions(actions_.quit, {export_csv, import_csv});
  sheet_actions_ = {toggle, export_csv, import_csv};
  file->insertSeparator(actions_.quit);
  // The bulk edits act on the cells selected in the sheet, so they are there while it is.
  QMenu *edit = menuBar()->actions().at(1)->menu();
  edit->addSeparator();
  for (QAction *bulk : {sheet_panel_->set_value, sheet_panel_->scale, sheet_panel_->fill_down}) {
    edit->addAction(bulk);
    bulk->setEnabled(false);
    connect(toggle, &QAction::toggled, bulk, &QAction::setEnabled);
  }
}

MainWindow::~MainWindow() {
  // The stack tells its listeners when it is destroyed with the editor,
  // after this window's widgets are gone.
  editor_.undo_stack.disconnect(this);
  editor_.undo_stack.disconnect(problems_timer_);
  if (MainWindowHandle() == this) SetMainWindowHandle(nullptr);
}

void MainWindow::ConnectListAndModel() {
  connect(list_view_, &WeaponListView::listClicked, this, &MainWindow::OnListClicked);
  connect(list_view_, &WeaponListView::listDoubleClicked, this, &MainWindow::OnListDoubleClicked);
  connect(list_view_, &WeaponListView::listFocused, this, &MainWindow::EnsureSelection);
  connect(list_view_, &WeaponListView::editRequested, this, [this] { RunWeaponCommand(EditWeaponCommand); });
  connect(list_view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &MainWindow::SyncEditorSelection);
  connect(&editor_.selection_model, &QItemSelectionModel::selectionChanged, this, &MainWindow::SyncViewSelection);
  connect(&editor_.selection_model, &QItemSelectionModel::currentChanged, this, &MainWindow::SyncViewSelection);
  connect(filter_text_, &QLineEdit::textChanged, this, &MainWindow::OnFilterChanged);
  connect(filter_type_, &QComboBox::currentIndexChanged, this, &MainWindow::OnFilterChanged);
  connect(filter_, &WeaponFilterModel::filterApplied, this, &MainWindow::OnFilterApplied);
  connect(&editor_.model, &QAbstractItemModel::modelReset, this, [this] { ++loads_; });
  connect(&editor_.model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
    if (editor_.model.Previewing()) top_row_while_opening_ = filter_->mapToSource(list_view_->indexAt({0, 0})).row();
  });
  for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
    connect(&editor_.model, signal, this, &MainWindow::UpdateActions);
  }
  connect(&editor_.model, &QAbstractItemModel::modelReset, this, &MainWindow::UpdateActions);
  connect(&editor_.model, &QAbstractItemModel::rowsMoved, this, &MainWindow::UpdateActions);
  connect(&editor_.undo_stack, &QUndoStack::indexChanged, this, &MainWindow::UpdateActions);
  connect(&editor_.undo_stack, &QUndoStack::cleanChanged, this, &MainWindow::UpdateActions);
  // Every change to the list is an undo step (undo and redo included). The
  // check of a large list starts only once the changes pause: each start
  // copies the list, which a run of moves would otherwise pay at every step.
  connect(&editor_.undo_stack, &QUndoStack::indexChanged, problems_timer_, [this] {
    constexpr int kLargeList = 10000;
    constexpr int kPauseMs = 300;
    problems_timer_->start(editor_.list.Count() >= kLargeList ? kPauseMs : 0);
  });
  connect(problems_timer_, &QTimer::timeout, this, &MainWindow::RefreshProblems);
  // A copy for the check that is still being taken is of a list gone by.
  const auto list_changed = [this] { problems_check_->ListChanged(); };
  connect(&editor_.model, &QAbstractItemModel::rowsInserted, problems_check_, list_changed);
  connect(&editor_.model, &QAbstractItemModel::rowsRemoved, problems_check_, list_changed);
  connect(&editor_.model, &QAbstractItemModel::rowsMoved, problems_check_, list_changed);
  connect(&editor_.model, &QAbstractItemModel::dataChanged, problems_check_, list_changed);
  connect(&editor_.model, &QAbstractItemModel::modelReset, problems_check_, list_changed);
  connect(problems_panel_, &ProblemsPanel::findingActivated, this, &MainWindow::OnFindingActivated);
  connect(compare_panel_, &ComparePanel::weaponActivated, this, &MainWindow::OnCompareActivated);
}

// The settings file's folders and position, then the window's own keys.
void MainWindow::RestoreSession() {
  const QPoint position = StartSession(editor_);
  window_settings_ = ReadWindowSettings(editor_.document.startup_directory);
  const QSize stored = window_settings_.width && window_settings_.height
                          ? QSize(*window_settings_.width, *window_settings_.height)
                          : kDefaultSize;
  // A size kept from a larger screen, or a larger scale, must not leave the
  // buttons and the status bar off this one.
  resize(screen() != nullptr ? stored.boundedTo(screen()->availableGeometry().size()) : stored);
  for (int column = 0; column < WeaponTableModel::kColumnCount; ++column) {
    const auto stored = static_cast<std::size_t>(column);
    list_view_->header()->resizeSection(column, stored < window_settings_.column_widths.size()
                                                    ? window_settings_.column_widths[stored]
                                                    : DefaultColumnWidth(*list_view_, column));
  }
  ReadMainPlacement(placement_);
  MoveMainWindowTo(placement_, position.x(), position.y());
  if (window_settings_.maximized) setWindowState(Qt::WindowMaximized);
  RebuildRecentMenu();
}

void MainWindow::ConnectActions() {
  const MainWindowActions &a = actions_;
  connect(a.new_document, &QAction::triggered, this, &MainWindow::OnNew);
  connect(a.open, &QAction::triggered, this, &MainWindow::OnOpen);
  connect(a.save, &QAction::triggered, this, [this] { OnSave(false); });
  connect(a.save_as, &QAction::triggered, this, [this] { OnSave(true); });
  connect(a.import_merge, &QAction::triggered, this, &MainWindow::OnImportMerge);
  connect(a.compare_with, &QAction::triggered, this, &MainWindow::OnCompareWith);
  connect(a.merge_with, &QAction::triggered, this, &MainWindow::OnMergeWith);
  connect(a.quit, &QAction::triggered, this, &QWidget::close);
  connect(a.undo, &QAction::triggered, this, [this] { OnUndo(false); });
  connect(a.redo, &QAction::triggered, this, [this] { OnUndo(true); });
  connect(a.find, &QAction::triggered, this, &MainWindow::OnFind);
  connect(a.new_weapon, &QAction::triggered, this, [this] { RunWeaponCommand(NewWeaponCommand); });
  connect(a.edit_weapon, &QAction::triggered, this, [this] { RunWeaponCommand(EditWeaponCommand); });
  connect(a.copy_weapon, &QAction::triggered, this, [this] { RunWeaponCommand(CopyWeaponCommand); });
  connect(a.delete_weapon, &QAction::triggered, this, [this] { RunWeaponCommand(DeleteWeaponCommand); });
  connect(a.up_1, &QAction::triggered, this, [this] { RunMove(-1); });
  connect(a.down_1, &QAction::triggered, this, [this] { RunMove(1); });
  connect(a.up_10, &QAction::triggered, this, [this] { RunMove(-10); });
  connect(a.down_10, &QAction::triggered, this, [this] { RunMove(10); });
  connect(a.about, &QAction::triggered, this, &MainWindow::OnAbout);

  const std::pair<int, QAction *> buttons[] = {
      {kNewWeaponButtonId, a.new_weapon}, {kEditWeaponButtonId, a.edit_weapon}, {kCopyWeaponButtonId, a.copy_weapon},
      {kDeleteWeaponButtonId, a.delete_weapon}, {kUp1ButtonId, a.up_1},       {kDown1ButtonId, a.down_1},
      {kUp10ButtonId, a.up_10},               {kDown10ButtonId, a.down_10},   {kNewButtonId, a.new_document},
      {kOpenButtonId, a.open},                {kSaveButtonId, a.save},        {kSaveAsButtonId, a.save_as},
      {kImportMergeButtonId, a.import_merge}, {kCloseButtonId, a.quit}};
  for (const auto &[id, action] : buttons) {
    auto *button = controls_.find<QPushButton>(id);
    if (button == nullptr) continue;
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    button_actions_.emplace_back(button, action);
  }
}

template <typename Command>
void MainWindow::Run(Command command) {
  command();
  UpdateActions();
}

void MainWindow::RunWeaponCommand(void (*command)(EditorState &)) {
  if (editor_.Opening()) return;
  const int index_before = editor_.undo_stack.index();
  Run([&] { command(editor_); });
  const bool changed = editor_.undo_stack.index() != index_before;
  ShowOutcome(changed ? editor_.undo_stack.undoText() : QStringLiteral("Nothing changed"));
}

void MainWindow::RunMove(int steps) {
  if (filter_->Active()) return;  // a move among hidden rows would surprise
  const int moved = MoveSelectedWeapon(editor_, steps);
  UpdateActions();
  ShowOutcome(moved == 0 ? QStringLiteral("Nothing moved") : QStringLiteral("Moved %1 place(s)").arg(moved));
}

void MainWindow::OnNew() {
  CancelOpen(editor_);
  top_row_while_opening_ = -1;
  const int loads_before = loads_;
  Run([this] { NewDocument(editor_); });
  if (loads_ != loads_before) {
    file_problems_.reset();
    show_panel_on_findings_ = false;
    RefreshProblems();
  }
  ShowOutcome(loads_ != loads_before ? QStringLiteral("New document") : QStringLiteral("New cancelled"));
}

void MainWindow::OnOpen() {
  CancelOpen(editor_);
  top_row_while_opening_ = -1;
  const int loads_before = loads_;
  Run([this] { OpenDocument(editor_); });
  if (editor_.Opening()) {
    ShowOutcome("Reading " + DisplayText(editor_.opening->path()) + "...");
  } else if (loads_ == loads_before) {
    ShowOutcome("Not opened");
  } else {
    OnOpenFinished(true);
  }
}

void MainWindow::OpenFile(const std::string &path) {
  CancelOpen(editor_);
  top_row_while_opening_ = -1;
  const int loads_before = loads_;
  // A relative name from the command line is taken from the current folder
  // (at start the start-up folder) as bytes, never re-encoded.
  const std::string absolute = ComposePath(CurrentFolder(), path);
  Run([&] { OpenDocumentFile(editor_, absolute); });
  if (editor_.Opening()) {
    ShowOutcome("Reading " + DisplayText(absolute) + "...");
  } else if (loads_ == loads_before) {
    ShowOutcome("Not opened: " + DisplayText(absolute));
  } else {
    OnOpenFinished(true);
  }
}

void MainWindow::OnOpenFinished(bool opened) {
  UpdateActions();
  if (!opened) {
    ShowOutcome("Not opened");
    return;
  }
  // The rows read replace those shown while reading: the view stays where
  // the user left it.
  if (top_row_while_opening_ >= 0) {
    const QModelIndex top = filter_->mapFromSource(editor_.model.index(top_row_while_opening_, 0));
    if (top.isValid()) list_view_->scrollTo(top, QAbstractItemView::PositionAtTop);
    top_row_while_opening_ = -1;
  }
  RememberDocument();
  CheckDocumentFile(FileEvent::kOpened);
  ShowOutcome(OpenedText());
}

QString MainWindow::OpenedText() const {
  return QStringLiteral("Opened %1 (%2 weapons)")
      .arg(DisplayText(editor_.document.title))
      .arg(editor_.model.rowCount());
}

void MainWindow::OnSave(bool save_as) {
  bool saved = false;
  Run([&] { saved = save_as ? SaveDocumentAs(editor_) : SaveDocument(editor_); });
  if (!saved) {
    ShowOutcome("Not saved");
    return;
  }
  RememberDocument();
  CheckDocumentFile(FileEvent::kSaved);
  ShowOutcome("Saved " + DisplayText(editor_.document.title));
}

void MainWindow::OnImportMerge() {
  const int index_before = editor_.undo_stack.index();
  int added = 0;
  Run([&] { added = ImportMergeCommand(editor_); });
  if (editor_.undo_stack.index() == index_before) {
    ShowOutcome("Nothing imported");
    return;
  }
  ShowOutcome(QStringLiteral("Import/Merge: %1 weapon(s) added").arg(added));
}

void MainWindow::OnCompareWith() {
  std::optional<std::vector<WeaponDifference>> differences;
  std::string other;
  Run([&] { differences = CompareWithCommand(editor_, other); });
  if (!differences) return;
  const std::size_t count = differences->size();
  compare_panel_->ShowDifferences(std::move(*differences), other);
  compare_panel_->show();
  ShowOutcome(QStringLiteral("Compare With: %1 difference(s)").arg(count));
}

void MainWindow::OnMergeWith() {
  const int index_before = editor_.undo_stack.index();
  const ChooseMergeSides choose = [this](const std::vector<MergeConflict> &conflicts) {
    MergeConflictsDialog dialog(conflicts, this);
    return dialog.exec() == QDialog::Accepted ? std::optional<std::vector<MergeSide>>(dialog.values())
                                              : std::nullopt;
  };
  bool merged = false;
  Run([&] { merged = MergeWithCommand(editor_, choose); });
  ShowOutcome(!merged ? QStringLiteral("Nothing merged")
                      : editor_.undo_stack.index() == index_before ? QStringLiteral("Merge With: nothing to change")
                                                                   : QStringLiteral("Merge With: merged"));
}

void MainWindow::OnCompareActivated(const std::string &weapon) {
  // A weapon only the other file holds is not in the list.
  int row = 0;
  while (row < editor_.list.Count() && !TextEqual(TextOf(editor_.list.RecordAt(row)->header().TypeName), weapon)) {
    ++row;
  }
  if (row == editor_.list.Count()) {
    ShowOutcome("That weapon is not in the list");
    return;
  }
  // Commands act on a weapon the user sees.
  if (!filter_->mapFromSource(editor_.model.index(row, 0)).isValid()) {
    filter_text_->clear();
    filter_type_->setCurrentIndex(0);
  }
  editor_.selection.SelectRow(row);
  editor_.scroll_to_row(row);
}

void MainWindow::OnUndo(bool redo) {
  if (editor_.Opening()) return;
  const QString text = redo ? editor_.undo_stack.redoText() : editor_.undo_stack.undoText();
  Run([&] { redo ? editor_.undo_stack.redo() : editor_.undo_stack.undo(); });
  ShowOutcome((redo ? "Redone: " : "Undone: ") + text);
}

void MainWindow::OnFind() {
  filter_text_->setFocus(Qt::ShortcutFocusReason);
  filter_text_->selectAll();
}

void MainWindow::OnAbout() {
  (void)ShowMessageBox(this, {MessageButtons::Ok, MessageIcon::Information}, "About Ordwright",
                       "Ordwright %s\nWeapon data editor\n\nQt %s", ORDWRIGHT_VERSION, qVersion());
}

void MainWindow::OnFilterChanged() {
  const QVariant type = filter_type_->currentData();
  filter_->SetFilter(
      WeaponFilter(filter_text_->text(), type.isValid() ? ToWeaponDataType(type.toInt()) : std::nullopt));
  UpdateActions();
}

// The rows shown follow the filter now. Commands act on the selected weapon,
// so it must be one the user sees, and in view.
void MainWindow::OnFilterApplied() {
  if (const std::optional<int> row = editor_.selection.SelectedRow();
      row && !filter_->mapFromSource(editor_.model.index(*row, 0)).isValid()) {
    const QModelIndex first = filter_->index(0, 0);
    editor_.selection.SelectRow(first.isValid() ? filter_->mapToSource(first).row() : -1);
  }
  SyncViewSelection();
  if (const std::optional<int> row = editor_.selection.SelectedRow()) editor_.scroll_to_row(*row);
}

void MainWindow::OnListClicked() {
  list_view_->setFocus();
  EnsureSelection();
}

void MainWindow::OnListDoubleClicked() {
  RunWeaponCommand(EditWeaponCommand);
  list_view_->setFocus();
  EnsureSelection();
}

// Keeps a row selected once the list has rows: the selected one again, or
// the last row shown.
void MainWindow::EnsureSelection() {
  if (const std::optional<int> row = editor_.selection.SelectedRow()) {
    editor_.selection.SelectRow(*row);
  } else if (const int shown = filter_->rowCount(); shown > 0) {
    editor_.selection.SelectRow(filter_->mapToSource(filter_->index(shown - 1, 0)).row());
  }
}

// The editor's selection (over the document's rows) is the one commands use;
// the view's (over the rows shown) follows it, and a click in the view leads it.
void MainWindow::SyncViewSelection() {
  if (syncing_selection_) return;
  syncing_selection_ = true;
  const std::optional<int> row = editor_.selection.SelectedRow();
  const QModelIndex shown = row ? filter_->mapFromSource(editor_.model.index(*row, 0)) : QModelIndex();
  if (shown.isValid()) {
    list_view_->selectionModel()->setCurrentIndex(shown,
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  } else {
    list_view_->selectionModel()->clearSelection();
  }
  syncing_selection_ = false;
  UpdateActions();
}

void MainWindow::SyncEditorSelection() {
  if (syncing_selection_) return;
  syncing_selection_ = true;
  const QModelIndexList rows = list_view_->selectionModel()->selectedRows();
  if (rows.isEmpty()) {
    editor_.selection.Clear();
  } else {
    editor_.selection.SelectRow(filter_->mapToSource(rows.front()).row());
  }
  syncing_selection_ = false;
  UpdateActions();
}

void MainWindow::CheckDocumentFile(FileEvent event) {
  // The file is checked in the background: the rows show without waiting.
  file_problems_.reset();
  if (event == FileEvent::kOpened) {
    // The findings listed are another document's; a saved one keeps its
    // own, which describe the text just written, until the file's arrive.
    problems_panel_->ShowChecking();
    problems_label_->clear();
    show_panel_on_findings_ = true;
  }
  RefreshProblems();
}

void MainWindow::RefreshProblems() {
  problems_timer_->stop();
  if (!editor_.undo_stack.isClean()) {
    // The current findings stay listed until those of the change arrive.
    problems_check_->Start(editor_.list, editor_.document.named ? editor_.document.path : editor_.document.title,
                           editor_.skipped_sections);
  } else if (!editor_.document.named) {
    problems_check_->Cancel();
    ShowProblems(DocumentProblems());
  } else if (file_problems_) {
    // Unchanged since it was opened or saved: the file's own lines.
    problems_check_->Cancel();
    ShowProblems(*file_problems_);
  } else {
    problems_check_->StartFile(editor_.document.path, editor_.skipped_sections);
  }
}

void MainWindow::OnProblemsChecked(DocumentProblems problems) {
  // Only the latest request is delivered, so a file check is that of the
  // document's file as it stands.
  if (!problems.unsaved_text) {
    file_problems_ = problems;
    // A change made meanwhile is checked next; the file's lines no longer
    // describe the document.
    if (!editor_.undo_stack.isClean()) return;
  }
  ShowProblems(std::move(problems));
  if (std::exchange(show_panel_on_findings_, false) && !problems_panel_->problems().findings.empty() &&
      !problems_panel_->isVisible()) {
    problems_panel_->show();
    problems_panel_->raise();
    // A first height that lists several findings, once the dock is laid
    // out; the user's height is kept after.
    QTimer::singleShot(0, this, [this] { resizeDocks({problems_panel_}, {height() / 3}, Qt::Vertical); });
  }
}

void MainWindow::ShowProblems(DocumentProblems problems) {
  problems_panel_->ShowProblems(std::move(problems));
  problems_label_->setText(ProblemCount());
}

bool MainWindow::ProblemsPending() const {
  // A file being opened is checked once its weapons are read.
  return editor_.Opening() || problems_timer_->isActive() || problems_check_->Busy();
}

QString MainWindow::ProblemCount() const {
  return DisplayText(ProblemCountText(problems_panel_->problems().findings));
}

void MainWindow::OnFindingActivated(int index) {
  const DocumentProblems &problems = problems_panel_->problems();
  if (index < 0 || static_cast<std::size_t>(index) >= problems.findings.size()) return;
  const std::optional<int> row = FindingRow(problems.findings[static_cast<std::size_t>(index)], problems.skipped,
                                            editor_.list);
  if (!row) {
    ShowOutcome("That finding is not about a weapon in the list");
    return;
  }
  // Commands act on a weapon the user sees.
  if (!filter_->mapFromSource(editor_.model.index(*row, 0)).isValid()) {
    filter_text_->clear();
    filter_type_->setCurrentIndex(0);
  }
  editor_.selection.SelectRow(*row);
  editor_.scroll_to_row(*row);
  RunWeaponCommand(EditWeaponCommand);
}

void MainWindow::RememberDocument() {
  if (!editor_.document.named) return;
  AddRecentFile(window_settings_.recent_files, editor_.document.path);
  RebuildRecentMenu();
}

void MainWindow::RebuildRecentMenu() {
  QMenu *menu = actions_.open_recent;
  menu->clear();
  int number = 0;
  for (const std::string &path : window_settings_.recent_files) {
    ++number;
    QAction *action = menu->addAction(QStringLiteral("&%1 %2").arg(number % 10).arg(DisplayText(path)));
    connect(action, &QAction::triggered, this, [this, path] { OpenFile(path); });
  }
  menu->setEnabled(!window_settings_.recent_files.empty());
}

// The one place that decides what can run now.
void MainWindow::UpdateActions() {
  // The rows of a file being read have no records yet: only New, Open and
  // Close, which stop the read, and what changes nothing run meanwhile.
  const bool ready = !editor_.Opening();
  const std::optional<int> row = ready ? editor_.selection.SelectedRow() : std::nullopt;
  const int count = editor_.model.rowCount();
  const bool can_move = row.has_value() && !filter_->Active();
  for (QAction *action : {actions_.new_weapon, actions_.save, actions_.save_as, actions_.import_merge,
                          actions_.compare_with, actions_.merge_with}) {
    action->setEnabled(ready);
  }
  for (QAction *action : sheet_actions_) action->setEnabled(ready);
  if (!ready && sheet_panel_ != nullptr) sheet_panel_->hide();
  filter_text_->setEnabled(ready);
  filter_type_->setEnabled(ready);
  actions_.edit_weapon->setEnabled(row.has_value());
  actions_.copy_weapon->setEnabled(row.has_value());
  actions_.delete_weapon->setEnabled(row.has_value());
  const int at = row.value_or(-1);
  actions_.up_1->setEnabled(can_move && at > 0);
  actions_.up_10->setEnabled(can_move && at > 0);
  actions_.down_1->setEnabled(can_move && at < count - 1);
  actions_.down_10->setEnabled(can_move && at < count - 1);
  const QUndoStack &stack = editor_.undo_stack;
  actions_.undo->setEnabled(ready && stack.canUndo());
  actions_.redo->setEnabled(ready && stack.canRedo());
  actions_.undo->setText(stack.canUndo() ? "&Undo " + stack.undoText() : QStringLiteral("&Undo"));
  actions_.redo->setText(stack.canRedo() ? "&Redo " + stack.redoText() : QStringLiteral("&Redo"));
  for (const auto &[button, action] : button_actions_) button->setEnabled(action->isEnabled());

  setWindowModified(editor_.Modified());
  path_label_->setText(editor_.document.named ? DisplayText(editor_.document.path) : QStringLiteral("Not saved yet"));
  path_label_->setToolTip(path_label_->text());
  const int shown = filter_->rowCount();
  if (!ready) return;  // the count label tells how far the read has come
  count_label_->setText(filter_->Pending()  ? QStringLiteral("Filtering %1 weapons...").arg(count)
                        : filter_->Active() ? QStringLiteral("%1 of %2 weapons shown").arg(shown).arg(count)
                                            : QStringLiteral("%1 weapons").arg(count));
}

void MainWindow::ShowOutcome(const QString &text) { statusBar()->showMessage(text); }

void MainWindow::closeEvent(QCloseEvent *event) {
  CancelOpen(editor_);
  if (!ResolveUnsavedChanges(editor_)) {
    event->ignore();
    UpdateActions();
    return;
  }
  const QRect normal = isMaximized() ? normalGeometry() : geometry();
  window_settings_.width = normal.width();
  window_settings_.height = normal.height();
  window_settings_.maximized = isMaximized();
  window_settings_.column_widths.clear();
  for (int column = 0; column < WeaponTableModel::kColumnCount; ++column) {
    window_settings_.column_widths.push_back(list_view_->header()->sectionSize(column));
  }
  FinishClose(editor_);
  // After the four keys FinishClose writes, so those keep their places.
  (void)WriteWindowSettings(editor_.document.startup_directory, window_settings_);
  event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    // Esc empties the filter it is typed in and does nothing else: people
    // press it to leave a field, and a main window never closes on it.
    if (filter_text_->hasFocus()) filter_text_->clear();
    event->accept();
    return;
  }
  // Enter never closes the window.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event) {
  if (!DroppedWeaponFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event) {
  const QString path = DroppedWeaponFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // The save prompt must not run inside the drop: the dragging program
  // waits for the drop to end.
  QTimer::singleShot(0, this, [this, file = QFile::encodeName(path).toStdString()] { OpenFile(file); });
}

}  // namespace ordwright
