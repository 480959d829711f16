#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QItemSelectionModel>
#include <QUndoStack>

#include "ui/background_open.h"
#include "ui/disk_change_watch.h"
#include "ui/name_taken.h"
#include "ui/row_selection.h"
#include "ui/save_prompt.h"
#include "ui/ui_services.h"
#include "ui/weapon_table_model.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_read_report.h"

class QWidget;

namespace ordwright {

inline constexpr std::string_view kUntitledTitle = "Untitled";
inline constexpr std::string_view kProgramTitle = "Ordwright";
inline constexpr const char *kErrorCaption = "ERROR!";

// The open document: which file it is and where the dialogs start.
struct DocumentState {
  std::string path;                           // full path of the weapon data file
  std::string title{kUntitledTitle};          // file name without folder, or "Untitled"
  bool named = false;                         // path belongs to the document; else Save runs Save As
  std::string target_directory;               // folder of the last opened or saved document
  std::string import_directory;               // folder of the last imported file
  std::string startup_directory;              // working directory at start; holds Ordwright.ini
};

// The type-specific dialogs that New Weapon and Edit Weapon run.
class WeaponDialogs {
 public:
  virtual ~WeaponDialogs() = default;
  // The New Weapon chooser: the data type chosen, or nullopt on Cancel.
  [[nodiscard]] virtual std::optional<WeaponDataType> ChooseDataType(QWidget *parent) = 0;
  // The New step of `type`: runs its edit dialog on initial values. Returns
  // the record filled from the dialog (finalized), or nullptr on Cancel. The
  // dialog does not close on a name that `taken` finds.
  [[nodiscard]] virtual std::unique_ptr<WeaponRecord> NewWeapon(QWidget *parent, WeaponDataType type,
                                                                const NameTaken &taken) = 0;
  // Runs the edit dialog of the record's type on `record`; true when it was
  // accepted and written back into `record`, false (record unchanged) else.
  // The dialog does not close on a name that `taken` finds.
  [[nodiscard]] virtual bool EditWeapon(QWidget *parent, WeaponRecord &record, const NameTaken &taken) = 0;
};

// Everything the document and weapon commands work on: the weapon list with
// its rows and selection, the document state and the save prompt. The main
// window owns one; tests build one without any widget.
class EditorState {
 public:
  explicit EditorState(WeaponDialogs &dialogs, QWidget *owner = nullptr);
  EditorState(const EditorState &) = delete;
  EditorState &operator=(const EditorState &) = delete;

  WeaponList list;
  WeaponTableModel model{list};
  QItemSelectionModel selection_model{&model};
  RowSelection selection{selection_model};
  DocumentState document;
  // Sections of the file at document.path that were not read: a save over
  // that file drops them, so it asks first.
  std::vector<SkippedSection> skipped_sections;
  // The files the file at document.path pulls in with "#include": a save
  // over it writes their weapons into it, so it asks first.
  std::vector<std::string> included_files;
  SavePrompt prompt;
  // Every change to the weapon list, as undoable steps. Its clean state is
  // the saved state: leaving it sets the modified flag, coming back clears it.
  QUndoStack undo_stack;
  WeaponDialogs &dialogs;
  QWidget *owner = nullptr;  // owner of every box and dialog; may be null
  // The open document's files, watched for changes by other programs
  // (ui/disk_change_prompt.h).
  DiskChangeWatch disk_watch;

  // Called when the window caption must show a new document title.
  std::function<void(const std::string &title)> show_caption;
  // Called to scroll a row into view (the move buttons).
  std::function<void(int row)> scroll_to_row;
  // Called with a message when work that may take a while starts (reading,
  // writing, merging a file) and with an empty text when it ends.
  std::function<void(std::string_view message)> show_busy;
  // A large file whose rows show while its weapons are still being read
  // (ui/document_commands.h); null otherwise. Until it is done the list is
  // still the previous document's, and no change and no save is made.
  std::unique_ptr<BackgroundOpen> opening;
  // Called with the weapons read so far while `opening` reads.
  std::function<void(std::int32_t read, std::int32_t count)> show_open_progress;
  // Called when `opening` has ended: true when the file became the
  // document, false when it was refused after all.
  std::function<void(bool opened)> open_finished;

  [[nodiscard]] bool Opening() const { return opening != nullptr; }
  void SetTitle(std::string_view title);
  void SetModified() { prompt.SetModified(true); }
  [[nodiscard]] bool Modified() const { return prompt.Modified(); }
  // The list now matches the file: the current undo step becomes the clean
  // state and the modified flag is cleared.
  void MarkSaved();
  // A new document (New, Open): no undo history and the flag clear.
  void StartHistory();
};

// Shows the editor busy for the lifetime of this object.
class BusyScope {
 public:
  BusyScope(EditorState &editor, std::string_view message);
  BusyScope(const BusyScope &) = delete;
  BusyScope &operator=(const BusyScope &) = delete;
  ~BusyScope();

 private:
  EditorState &editor_;
};

}  // namespace ordwright
