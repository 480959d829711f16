#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QMainWindow>

#include "ui/dialog_template.h"
#include "ui/document_problems.h"
#include "ui/editor_state.h"
#include "ui/main_window_actions.h"
#include "ui/window_settings.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;

namespace ordwright {

class BackgroundProblemCheck;
class ComparePanel;
class ProblemsPanel;
class SheetPanel;
class WeaponFilterModel;
class WeaponListView;

// The editor's only top-level window: the weapon list as rows, a filter
// above it, the command buttons beside it, menus, and a status bar. It wires
// buttons, menus and keys to the same command functions and keeps no weapon
// data of its own. Enter never closes it; Esc, Quit, "Close" and the close box
// close it after the save prompt, writing the settings file.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the window, reads the settings file in the current folder (the
  // start-up folder), takes the stored position, size, column widths and
  // recent files, and starts an untitled document. Becomes the main window
  // handle of the UI services.
  explicit MainWindow(WeaponDialogs &dialogs, QWidget *parent = nullptr);
  ~MainWindow() override;

  [[nodiscard]] EditorState &editor() { return editor_; }
  [[nodiscard]] const DialogControls &controls() const { return controls_; }
  [[nodiscard]] WeaponListView *ListView() const { return list_view_; }
  [[nodiscard]] const MainWindowActions &actions() const { return actions_; }
  [[nodiscard]] QLineEdit *FilterField() const { return filter_text_; }
  [[nodiscard]] QComboBox *DataTypeFilter() const { return filter_type_; }
  [[nodiscard]] const std::vector<std::string> &RecentFiles() const { return window_settings_.recent_files; }
  [[nodiscard]] ProblemsPanel *Problems() const { return problems_panel_; }
  [[nodiscard]] ComparePanel *Compare() const { return compare_panel_; }
  [[nodiscard]] SheetPanel *Sheet() const { return sheet_panel_; }
  // The status bar's count of findings ("3 errors, 4 warnings"), empty when
  // the document has none.
  [[nodiscard]] QString ProblemCount() const;
  // True while the findings of a change, or of a file being opened, are
  // still being worked out.
  [[nodiscard]] bool ProblemsPending() const;

  // Opens `path` as the document (save prompt first), as Open does after its
  // dialog; a file named on the command line or dropped on the window.
  void OpenFile(const std::string &path);

 protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dropEvent(QDropEvent *event) override;

 private:
  void ConnectActions();
  // View > Sheet and the sheet's CSV commands in the File menu.
  void CreateSheet(QMenu *view_menu);
  void ConnectListAndModel();
  void RestoreSession();
  // Runs a command from a button, menu or key, then updates enabling, title
  // and status.
  template <typename Command>
  void Run(Command command);
  void RunWeaponCommand(void (*command)(EditorState &));
  void RunMove(int steps);
  void OnNew();
  void OnOpen();
  // What follows an open: the document's findings, the recent files, the
  // outcome. A large file gets here once its weapons are read.
  void OnOpenFinished(bool opened);
  void OnSave(bool save_as);
  void OnImportMerge();
  void OnCompareWith();
  void OnMergeWith();
  void OnCompareActivated(const std::string &weapon);
  void OnUndo(bool redo);
  void OnFind();
  void OnAbout();
  void OnFilterChanged();
  void OnFilterApplied();
  void OnListClicked();
  void OnListDoubleClicked();
  void EnsureSelection();
  void SyncViewSelection();
  void SyncEditorSelection();
  void RememberDocument();
  void RebuildRecentMenu();
  void UpdateActions();
  enum class FileEvent { kOpened, kSaved };
  // Checks the file just opened or saved; its findings stand for the
  // document until it changes. Those of a file just opened bring up a
  // hidden panel.
  void CheckDocumentFile(FileEvent event);
  // Lists the findings of the document as it is now (after the change
  // that scheduled it); those that need a check arrive in OnProblemsChecked.
  void RefreshProblems();
  void OnProblemsChecked(DocumentProblems problems);
  void ShowProblems(DocumentProblems problems);
  void OnFindingActivated(int index);
  void ShowOutcome(const QString &text);
  [[nodiscard]] QString OpenedText() const;

  EditorState editor_;
  DialogControls controls_;
  WeaponListView *list_view_ = nullptr;
  WeaponFilterModel *filter_ = nullptr;
  QLineEdit *filter_text_ = nullptr;
  QComboBox *filter_type_ = nullptr;
  QLabel *path_label_ = nullptr;
  QLabel *count_label_ = nullptr;
  MainWindowActions actions_;
  std::vector<std::pair<QPushButton *, QAction *>> button_actions_;  // a button follows its action
  WindowPlacement placement_;
  WindowSettings window_settings_;
  ProblemsPanel *problems_panel_ = nullptr;
  ComparePanel *compare_panel_ = nullptr;
  SheetPanel *sheet_panel_ = nullptr;
  QList<QAction *> sheet_actions_;  // the sheet's own, beside the window's: they need the records too
  QLabel *problems_label_ = nullptr;
  // Coalesces the changes of one event loop turn into one check.
  QTimer *problems_timer_ = nullptr;
  BackgroundProblemCheck *problems_check_ = nullptr;
  // The findings of the file at the document path, valid while the undo
  // stack is clean; empty until its check has come back.
  std::optional<DocumentProblems> file_problems_;
  // Set by an Open: the first findings that come back show a hidden panel.
  bool show_panel_on_findings_ = false;
  bool syncing_selection_ = false;
  int loads_ = 0;
  // The row at the top of the list when a file's rows shown while reading
  // gave way to its records; -1 otherwise.
  int top_row_while_opening_ = -1;  // model resets so far: tells whether an Open or New took place
};

}  // namespace ordwright
