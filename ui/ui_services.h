#pragma once

#include <QRect>
#include <QtCore/qnamespace.h>

#include <cstdarg>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace ordwright {
class DialogControls;
}

namespace ordwright {

// Message boxes, enabling controls, the open and save file dialogs, window
// placement and the save prompt. Everything that shows a modal box or a file
// dialog goes through one replaceable `UiServices` object, so tests install a
// scripted one (ui/scripted_ui_services.h) and never open a real modal box.
// All of it runs on the user-interface thread only.

// ---------------------------------------------------------------------------
// Types shared with the seam

// SaveSaveAsCancel: "Save", "Save As..." and "Cancel", for a save that
// would lose something.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, SaveSaveAsCancel };
enum class MessageIcon { None, Information, Warning, Error, Question };

// The buttons and icon of a message box.
struct MessageBoxType {
  MessageButtons buttons = MessageButtons::Ok;
  MessageIcon icon = MessageIcon::None;
  friend bool operator==(const MessageBoxType &, const MessageBoxType &) = default;
};
inline constexpr MessageBoxType kWarningOkBox{MessageButtons::Ok, MessageIcon::Warning};
inline constexpr MessageBoxType kWarningYesNoCancelBox{MessageButtons::YesNoCancel, MessageIcon::Warning};
inline constexpr MessageBoxType kWarningSaveSaveAsCancelBox{MessageButtons::SaveSaveAsCancel,
                                                            MessageIcon::Warning};

// The button that ended a message box. Closing the box without a button gives
// Cancel when the box has a Cancel button, otherwise Ok (or No for Yes/No).
enum class DialogAnswer { Ok, Cancel, Yes, No, Save, SaveAs };

// The message buffer: formatted texts longer than 1023 bytes are cut.
inline constexpr std::size_t kMessageBufferSize = 1024;
// File-name buffers of the single-file dialogs: a chosen path must fit in
// 259 bytes, otherwise the dialog counts as cancelled.
inline constexpr std::size_t kFileBufferSize = 260;

// One entry of a file dialog's filter list: the text shown and its pattern.
struct FileFilter {
  std::string_view description;
  std::string_view pattern;
  friend bool operator==(const FileFilter &, const FileFilter &) = default;
};

// The filter every file dialog of the editor uses, and the default extension
// for saving.
inline constexpr FileFilter kWeaponDataFileFilters[] = {
    {"Weapon Data Files (*.ini)", "*.ini"},
    {"All Files (*.*)", "*.*"},
};
inline constexpr std::string_view kWeaponDataDefaultExtension = "ini";

enum class FileDialogKind { Open, OpenMultiple, Save };

// The shared file-dialog description, as it stands when a dialog is run.
// `FileDialogSetup` fills it; each Choose* call sets its own fields.
struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::Open;
  QWidget *owner = nullptr;
  std::string initial_folder = "./";  // the working directory
  std::string proposed_name;          // file-name field on entry
  std::vector<FileFilter> filters;    // first entry preselected
  std::string default_extension;      // added to a name typed without one; empty for open
  std::size_t buffer_size = kFileBufferSize;
  bool file_must_exist = false;
  bool path_must_exist = false;
  bool overwrite_prompt = false;
  bool allow_multi_select = false;
};

enum class ShowCommand { Normal, Minimized, Maximized };

// A window's placement: its show state and its normal (restored) rectangle in
// screen pixels, including the frame, whatever state it is in now.
struct WindowPlacement {
  ShowCommand show_command = ShowCommand::Normal;
  QRect normal_rect;
};

// ---------------------------------------------------------------------------
// The seam

class UiServices {
 public:
  virtual ~UiServices() = default;

  // Shows a modal message box and returns the button chosen.
  virtual DialogAnswer MessageBox(QWidget *owner, MessageBoxType type, const std::string &caption,
                                  const std::string &text) = 0;

  // Runs a modal open or save dialog. Returns the chosen full paths (exactly
  // one for Open and Save), or an empty vector on cancel or error.
  virtual std::vector<std::string> FileDialog(const FileDialogRequest &request) = 0;

  // Reads and applies window placements. Not modal, so the Qt implementation
  // serves tests as well; a scripted object may still override them.
  virtual WindowPlacement ReadPlacement(QWidget *window) = 0;
  virtual void ApplyPlacement(QWidget *window, const WindowPlacement &placement) = 0;
};

// Real boxes and dialogs on Qt Widgets.
class QtUiServices : public UiServices {
 public:
  DialogAnswer MessageBox(QWidget *owner, MessageBoxType type, const std::string &caption,
                          const std::string &text) override;
  std::vector<std::string> FileDialog(const FileDialogRequest &request) override;
  WindowPlacement ReadPlacement(QWidget *window) override;
  void ApplyPlacement(QWidget *window, const WindowPlacement &placement) override;
};

// The services in use: the installed ones, else a process-wide QtUiServices.
UiServices &CurrentUiServices();

// Installs `services` for the lifetime of this object and restores the
// previous ones afterwards. The caller keeps ownership of `services`.
class ScopedUiServices {
 public:
  explicit ScopedUiServices(UiServices &services);
  ScopedUiServices(const ScopedUiServices &) = delete;
  ScopedUiServices &operator=(const ScopedUiServices &) = delete;
  ~ScopedUiServices();

 private:
  UiServices *previous_;
};

// ---------------------------------------------------------------------------
// Main window handle

// The one main window: owner of the file dialogs and target of the main
// placement functions. Set by the main window's initialisation; not owned.
void SetMainWindowHandle(QWidget *window);
[[nodiscard]] QWidget *MainWindowHandle();

// ---------------------------------------------------------------------------
// Message boxes

// Formats `format` with printf conventions into the 1024-byte message buffer
// (a longer text is cut, never inside a UTF-8 sequence) and shows it with an
// OK button and the warning icon. Returns false without showing anything when
// formatting fails or gives an empty text; true once the box was shown.
bool ShowWarningBox(QWidget *owner, const char *caption, const char *format, ...)
    __attribute__((format(printf, 3, 4)));

// As ShowWarningBox with the caller's buttons and icon. The result says
// whether a box was shown, not which button was chosen.
bool ShowMessageBox(QWidget *owner, MessageBoxType type, const char *caption, const char *format, ...)
    __attribute__((format(printf, 4, 5)));
bool ShowMessageBoxV(QWidget *owner, MessageBoxType type, const char *caption, const char *format,
                     va_list args) __attribute__((format(printf, 4, 0)));

// The text the message buffer holds after formatting: printf's result cut to
// 1023 bytes at a UTF-8 boundary. Empty when formatting fails.
[[nodiscard]] std::string FormatMessageText(const char *format, va_list args)
    __attribute__((format(printf, 1, 0)));

// ---------------------------------------------------------------------------
// Controls

// Name of the dynamic property that carries a control's numeric id.
inline constexpr char kControlIdProperty[] = "controlId";

// The descendant of `dialog` whose kControlIdProperty equals `id`, or nullptr.
[[nodiscard]] QWidget *FindDialogControl(const QWidget *dialog, int id);

// Enables (true) or disables (false) the control with that id in `dialog`.
// Returns false when the dialog has no such control.
bool EnableDialogControl(QWidget *dialog, int id, bool enable);
// The same for a dialog built from a template (ui/dialog_template.h).
bool EnableDialogControl(const DialogControls &controls, int id, bool enable);

// Window-flag bits set (set = true) or cleared on `window`. Returns the
// previous flags.
Qt::WindowFlags SetWindowStyleBits(QWidget *window, Qt::WindowFlags bits, bool set);

// ---------------------------------------------------------------------------
// File dialogs

// Resets the shared description: `owner`, start in "./" (the working
// directory), no filter, no default extension, buffer size 260.
void FileDialogSetup(QWidget *owner);

// The shared description as the last call left it (for tests and diagnostics).
[[nodiscard]] const FileDialogRequest &CurrentFileDialogRequest();

// Open dialog for one existing file. `file` holds the proposed name on entry
// and the chosen full path on return; `title` receives the chosen file's name
// without folder. Returns true when a file was chosen; false on cancel, on
// error, or when the path does not fit the 260-byte buffer (both buffers are
// then left as they were).
[[nodiscard]] bool ChooseOpenFile(QWidget *owner, std::string &file, std::string &title,
                                  std::span<const FileFilter> filters);

// Open dialog for several existing files. On success `files` holds the chosen
// full paths; they must fit in `buffer_size` bytes together (each with a
// terminator, plus a final one), otherwise the call counts as cancelled.
[[nodiscard]] bool ChooseOpenFiles(QWidget *owner, std::vector<std::string> &files,
                                   std::span<const FileFilter> filters, std::size_t buffer_size);

// Save dialog: as ChooseOpenFile, with `default_extension` added to a name
// typed without one and a prompt before an existing file is replaced.
[[nodiscard]] bool ChooseSaveFile(QWidget *owner, std::string &file, std::string &title,
                                  std::span<const FileFilter> filters, std::string_view default_extension);

// ---------------------------------------------------------------------------
// Window placement

// Main window placement record functions; they act on MainWindowHandle() and
// do nothing (leaving `record` as it was) while there is none.
void ReadMainPlacement(WindowPlacement &record);
// Moves the normal rectangle of the placement last read into `record` so that
// its top-left corner is (x, y), same size, and applies it shown normally.
void MoveMainWindowTo(WindowPlacement &record, int x, int y);
// Reads the placement into `record` and returns the normal top-left corner.
void ReadMainPosition(WindowPlacement &record, int &x, int &y);

// Any window (the dialogs' remembered placements).
void ReadWindowPlacement(QWidget *window, WindowPlacement &record);
void ApplyWindowPlacement(QWidget *window, const WindowPlacement &record);

// ---------------------------------------------------------------------------
// Save prompt

// Asks whether to save changes before the document is dropped; holds the
// document's modified flag, which the commands read and set directly.
class SavePrompt {
 public:
  // Copies `title` (at most 259 bytes) as the prompt's caption, sets the
  // owner and clears the modified flag.
  void Setup(QWidget *owner, std::string_view title);

  // No when the modified flag is clear, without showing anything. Otherwise
  // shows "Save changes to <name>?" with Yes, No and Cancel and the warning
  // icon, and returns the answer (closing the box gives Cancel).
  [[nodiscard]] DialogAnswer Ask(std::string_view name);

  [[nodiscard]] bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }
  [[nodiscard]] const std::string &Title() const { return title_; }

 private:
  std::string title_;
  QWidget *owner_ = nullptr;
  bool modified_ = false;
};

}  // namespace ordwright
