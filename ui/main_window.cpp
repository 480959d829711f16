#include "ui/main_window.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>

#include "ui/display_text.h"
#include "ui/document_commands.h"
#include "ui/import_merge.h"
#include "ui/resources/main_window_template.h"
#include "ui/weapon_commands.h"
#include "ui/weapon_list_view.h"

namespace ordwright {
namespace {

constexpr int kColumnWidths[WeaponTableModel::kColumnCount] = {125, 90, 90, 90};

}  // namespace

MainWindow::MainWindow(WeaponDialogs &dialogs, QWidget *parent) : QDialog(parent), editor_(dialogs, this) {
  controls_ = BuildDialog(kMainWindowTemplate, *this, [this](const ControlTemplate &control, QWidget *parent_widget) {
    if (control.kind != ControlKind::ListView) return static_cast<QWidget *>(nullptr);
    list_view_ = new WeaponListView(parent_widget);
    return static_cast<QWidget *>(list_view_);
  });
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  editor_.show_caption = [this](const std::string &title) { setWindowTitle(DisplayText(title)); };
  editor_.scroll_to_row = [this](int row) {
    if (list_view_ != nullptr) list_view_->scrollTo(editor_.model.index(row, 0));
  };

  SetMainWindowHandle(this);
  FileDialogSetup(this);
  ReadMainPlacement(placement_);
  editor_.prompt.Setup(this, kProgramTitle);

  if (list_view_ != nullptr) {
    list_view_->setModel(&editor_.model);
    QItemSelectionModel *own = list_view_->selectionModel();
    list_view_->setSelectionModel(&editor_.selection_model);
    own->deleteLater();  // the view does not free the selection model it made for itself
    for (int column = 0; column < WeaponTableModel::kColumnCount; ++column) {
      list_view_->header()->resizeSection(column, kColumnWidths[column]);
    }
    connect(list_view_, &WeaponListView::listClicked, this, &MainWindow::OnListClicked);
    connect(list_view_, &WeaponListView::listDoubleClicked, this, &MainWindow::OnListDoubleClicked);
    connect(list_view_, &WeaponListView::listFocused, this, [this] { editor_.selection.EnsureSelection(); });
  }

  ConnectButton(kNewWeaponButtonId, &MainWindow::OnNewWeapon);
  ConnectButton(kEditWeaponButtonId, &MainWindow::OnEditWeapon);
  ConnectButton(kCopyWeaponButtonId, &MainWindow::OnCopyWeapon);
  ConnectButton(kDeleteWeaponButtonId, &MainWindow::OnDeleteWeapon);
  ConnectButton(kUp1ButtonId, &MainWindow::OnUp1);
  ConnectButton(kDown1ButtonId, &MainWindow::OnDown1);
  ConnectButton(kUp10ButtonId, &MainWindow::OnUp10);
  ConnectButton(kDown10ButtonId, &MainWindow::OnDown10);
  ConnectButton(kNewButtonId, &MainWindow::OnNew);
  ConnectButton(kOpenButtonId, &MainWindow::OnOpen);
  ConnectButton(kSaveButtonId, &MainWindow::OnSave);
  ConnectButton(kSaveAsButtonId, &MainWindow::OnSaveAs);
  ConnectButton(kImportMergeButtonId, &MainWindow::OnImportMerge);
  ConnectButton(kCloseButtonId, &MainWindow::reject);

  const QPoint position = StartSession(editor_);
  MoveMainWindowTo(placement_, position.x(), position.y());
  NewDocument(editor_);
  if (list_view_ != nullptr) list_view_->setFocus();
}

MainWindow::~MainWindow() {
  if (MainWindowHandle() == this) SetMainWindowHandle(nullptr);
}

void MainWindow::ConnectButton(int id, void (MainWindow::*handler)()) {
  if (auto *button = controls_.find<QPushButton>(id)) connect(button, &QPushButton::clicked, this, handler);
}

void MainWindow::reject() {
  if (!ResolveUnsavedChanges(editor_)) return;
  FinishClose(editor_);
  QDialog::reject();
}

void MainWindow::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void MainWindow::OnNewWeapon() { NewWeaponCommand(editor_); }
void MainWindow::OnEditWeapon() { EditWeaponCommand(editor_); }
void MainWindow::OnCopyWeapon() { CopyWeaponCommand(editor_); }
void MainWindow::OnDeleteWeapon() { DeleteWeaponCommand(editor_); }
void MainWindow::OnUp1() { MoveSelectedWeapon(editor_, -1); }
void MainWindow::OnDown1() { MoveSelectedWeapon(editor_, 1); }
void MainWindow::OnUp10() { MoveSelectedWeapon(editor_, -10); }
void MainWindow::OnDown10() { MoveSelectedWeapon(editor_, 10); }
void MainWindow::OnNew() { NewDocument(editor_); }
void MainWindow::OnOpen() { OpenDocument(editor_); }
void MainWindow::OnSave() { SaveDocument(editor_); }
void MainWindow::OnSaveAs() { SaveDocumentAs(editor_); }
void MainWindow::OnImportMerge() { ImportMergeCommand(editor_); }

void MainWindow::OnListClicked() {
  if (list_view_ != nullptr) list_view_->setFocus();
  editor_.selection.EnsureSelection();
}

void MainWindow::OnListDoubleClicked() {
  EditWeaponCommand(editor_);
  if (list_view_ != nullptr) list_view_->setFocus();
  editor_.selection.EnsureSelection();
}

}  // namespace ordwright
