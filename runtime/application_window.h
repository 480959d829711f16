#pragma once

#include <cstdint>

namespace ordwright {

// A window rectangle in screen pixels; right and bottom are exclusive.
struct WindowRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

enum class WindowShowMode { kNormal, kMaximized, kMinimized };

// One pending message of the main window, as the message pump hands it to the
// message callbacks: its number and two parameters.
struct WindowMessage {
  std::uint32_t id = 0;
  std::uintptr_t first = 0;
  std::intptr_t second = 0;
};

// The message number that ends the message pump.
inline constexpr std::uint32_t kQuitMessageId = 0x0012;

// The window operations the application services ("APP") perform on the main
// window. The runtime does not know the GUI toolkit: the editor implements
// this for its main window and attaches it (AttachApplicationWindow in
// runtime/runtime_startup.h). Without an attached window the application
// services do nothing, which is what batch mode gets.
class ApplicationWindow {
 public:
  virtual ~ApplicationWindow() = default;

  // True when this window is the desktop's active (foreground) window.
  [[nodiscard]] virtual bool IsForeground() const = 0;
  // Makes it the active window and gives it the keyboard focus.
  virtual void BringToForeground() = 0;
  virtual void Show(WindowShowMode mode) = 0;
  // Paints whatever is pending at once.
  virtual void Update() = 0;
  // Moves and sizes the window, keeps it above other windows, shows it and
  // lays out its frame again.
  virtual void SetPlacement(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) = 0;
  // The window's outer rectangle on the screen.
  [[nodiscard]] virtual WindowRect Rect() const = 0;
  // Shows or hides the mouse cursor over the application.
  virtual void SetCursorShown(bool shown) = 0;

  // Takes the window's next pending message without waiting: true with
  // `out` filled, false when none is pending. A toolkit that keeps no
  // message queue of its own may keep these defaults (nothing pending).
  virtual bool TakeMessage(WindowMessage &out) {
    (void)out;
    return false;
  }
  // Hands a message taken by TakeMessage to the window.
  virtual void DispatchMessage(const WindowMessage &message) { (void)message; }
};

}  // namespace ordwright
