#pragma once

#include <QRect>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace ordwright {

// The seam between the editor and the desktop: everything that shows a modal
// box or a file dialog, or reads and moves windows, goes through one
// replaceable `UiServices` object, so tests install a scripted one
// (ui/scripted_ui_services.h) and never open a real modal box. The functions
// built on it live beside it: ui/message_boxes.h, ui/file_dialogs.h,
// ui/window_placement.h, ui/save_prompt.h. All of it runs on the
// user-interface thread only.

// ---------------------------------------------------------------------------
// Types shared with the seam

// SaveSaveAsCancel: "Save", "Save As..." and "Cancel", for a save that
// would lose something.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, SaveSaveAsCancel };
enum class MessageIcon { None, Information, Warning, Error, Question };

// The button that ended a message box. Closing the box without a button gives
// Cancel when the box has a Cancel button, otherwise Ok (or No for Yes/No).
enum class DialogAnswer { Ok, Cancel, Yes, No, Save, SaveAs };

// The buttons and icon of a message box, and its default button: the one
// that has the focus and that Return presses. Unless a box names its default,
// that is the answer that leaves everything as it is (KeepingAnswer), so
// Return never writes over data or throws work away by accident.
struct MessageBoxType {
  MessageButtons buttons = MessageButtons::Ok;
  MessageIcon icon = MessageIcon::None;
  std::optional<DialogAnswer> default_answer = std::nullopt;
  friend bool operator==(const MessageBoxType &, const MessageBoxType &) = default;
};
inline constexpr MessageBoxType kWarningOkBox{MessageButtons::Ok, MessageIcon::Warning};
inline constexpr MessageBoxType kWarningYesNoBox{MessageButtons::YesNo, MessageIcon::Warning};
// The save prompt: Yes saves the work, No throws it away.
inline constexpr MessageBoxType kWarningYesNoCancelBox{MessageButtons::YesNoCancel, MessageIcon::Warning,
                                                       DialogAnswer::Yes};
// Save writes over what would be lost; Save As keeps it and still saves.
inline constexpr MessageBoxType kWarningSaveSaveAsCancelBox{MessageButtons::SaveSaveAsCancel, MessageIcon::Warning,
                                                            DialogAnswer::SaveAs};

// The answer that changes nothing: Cancel, else No, else Ok. Esc and the
// close box give it.
[[nodiscard]] DialogAnswer KeepingAnswer(MessageButtons buttons);
// The answer Return gives: the box's own default, else KeepingAnswer.
[[nodiscard]] DialogAnswer DefaultAnswer(const MessageBoxType &type);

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

  // Shows a modal message box and returns the button chosen. `details`, when
  // not empty, is shown in full behind "Show Details..." and scrolls; it is
  // where a complete list goes that the text names only in part.
  virtual DialogAnswer MessageBox(QWidget *owner, MessageBoxType type, const std::string &caption,
                                  const std::string &text, const std::string &details = {}) = 0;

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
                          const std::string &text, const std::string &details = {}) override;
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

}  // namespace ordwright
