#pragma once

#include <QDialog>

#include "ui/dialog_template.h"
#include "ui/editor_state.h"

namespace ordwright {

class WeaponListView;

// The editor's only top-level window: the weapon list as rows and the
// buttons of the document and weapon commands. It wires widgets to the
// commands and keeps no weapon data of its own. Enter never closes it; Esc,
// "Close" and the close box close it after the save prompt, writing the
// settings file.
class MainWindow : public QDialog {
  Q_OBJECT

 public:
  // Builds the window, reads the settings file in the current folder (the
  // start-up folder), moves to the stored position and starts an untitled
  // document. Becomes the main window handle of the UI services.
  explicit MainWindow(WeaponDialogs &dialogs, QWidget *parent = nullptr);
  ~MainWindow() override;

  [[nodiscard]] EditorState &editor() { return editor_; }
  [[nodiscard]] const DialogControls &controls() const { return controls_; }
  [[nodiscard]] WeaponListView *listView() const { return list_view_; }

  // Enter is swallowed: only the close commands end the window.
  void accept() override {}
  // The close command: save prompt, then settings file and end.
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent *event) override;

 private:
  void ConnectButton(int id, void (MainWindow::*handler)());
  void OnNewWeapon();
  void OnEditWeapon();
  void OnCopyWeapon();
  void OnDeleteWeapon();
  void OnUp1();
  void OnDown1();
  void OnUp10();
  void OnDown10();
  void OnNew();
  void OnOpen();
  void OnSave();
  void OnSaveAs();
  void OnImportMerge();
  void OnListClicked();
  void OnListDoubleClicked();

  EditorState editor_;
  DialogControls controls_;
  WeaponListView *list_view_ = nullptr;
  WindowPlacement placement_;
};

}  // namespace ordwright
