#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "runtime/application_window.h"
#include "runtime/engine_interface.h"
#include "util/cursor_list.h"

namespace ordwright {

// A function the message pump calls for every message of a given number,
// with the message's two parameters.
using MessageCallback = void (*)(std::uintptr_t first, std::intptr_t second);

struct MessageCallbackEntry {
  std::uint32_t message_id = 0;
  MessageCallback function = nullptr;
};

// The application services ("APP"): state of the application (active,
// windowed, quit requested, working folder, a text) and operations on the main
// window. The window operations act through the attached ApplicationWindow;
// without one (batch mode, or before the editor attaches its window) they do
// nothing.
class ApplicationServices : public EngineInterface {
 public:
  ApplicationServices() = default;
  ~ApplicationServices() override;
  ApplicationServices(const ApplicationServices &) = delete;
  ApplicationServices &operator=(const ApplicationServices &) = delete;

  // Takes the window's pending messages without waiting; each goes first to
  // the callbacks registered for its number, in the order they were added,
  // then to the window; stops after the quit message. True while neither a
  // quit was requested nor the quit message seen.
  virtual bool PumpMessages();
  virtual void RequestQuit();
  [[nodiscard]] virtual bool IsActive();
  // Becoming active brings the window to the front (and, unless windowed,
  // hides the cursor); becoming inactive minimises it when it was active, is
  // not windowed and at most one monitor was counted, then shows the cursor.
  // Without a window only the flag changes.
  virtual void SetActive(bool on);
  // The working folder at initialisation.
  [[nodiscard]] virtual std::string WorkingDirectory();
  virtual void SetWindowed(bool on);
  [[nodiscard]] virtual bool IsWindowed();
  // Brings the window to the front; with `show` also shows it (normal when
  // windowed, else maximised) and paints it.
  virtual void SetForeground(bool show);
  virtual void SetPosition(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
  // The window's rectangle; all zero without a window.
  [[nodiscard]] virtual WindowRect GetWindowRectangle();
  virtual void Minimise();
  // Puts the window back where it was when it was attached, then SetForeground(true).
  virtual void RestorePosition();
  virtual void ShowCursor(bool on);
  // Keeps a copy of `text` and sets the has-text flag. Returns the position
  // just after `text`'s terminating zero (for walking a list of texts), or
  // nullptr (and nothing changes) for nullptr.
  virtual const char *SetText(const char *text);
  [[nodiscard]] virtual bool HasText();
  // The attached main window, or nullptr.
  [[nodiscard]] virtual ApplicationWindow *MainWindow();
  // Reserved slot of the table; does nothing.
  virtual void Reserved() {}
  // Adds a callback; the same (id, function) pair twice is reported with
  // "Duplicate message callback! MsgID = %d" and kept once.
  virtual void AddMessageCallback(std::uint32_t message_id, MessageCallback function);
  // Removes the first entry with both equal; unknown pairs are ignored.
  virtual void RemoveMessageCallback(std::uint32_t message_id, MessageCallback function);

  // Clears every flag, the window, the callbacks and the texts, and reads the
  // working folder.
  void Initialize();
  // Attaches `window` (nullptr detaches) and saves its rectangle.
  void AttachMainWindow(ApplicationWindow *window);
  // Frees every message callback.
  void RemoveAllMessageCallbacks();

  [[nodiscard]] std::string Text();
  [[nodiscard]] std::int32_t MessageCallbackCount();
  // The monitors counted at start-up, which SetActive consults.
  void SetMonitorCount(std::int32_t count);

 private:
  void SetForegroundLocked(bool show);
  void SetPositionLocked(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
  void ShowCursorLocked(bool on);
  void FreeCallbacks();

  std::recursive_mutex lock_;
  bool active_ = false;
  bool windowed_ = false;
  bool has_text_ = false;
  ApplicationWindow *window_ = nullptr;
  std::string working_directory_;
  WindowRect saved_rect_;
  bool quit_requested_ = false;
  // Owns its entries; the list exists only while it holds some.
  std::unique_ptr<CursorList<MessageCallbackEntry>> callbacks_;
  std::string text_;
  std::int32_t monitor_count_ = 0;
};

// The process-wide application services.
ApplicationServices &TheApplicationServices();

}  // namespace ordwright
