/*
 * Holds the application's flags, its working folder, a text and the message callbacks, and drives
 * the main window through an attached ApplicationWindow. Every public method takes the recursive
 * lock_, and the Locked helpers assume it is already held, so public methods can share them
 * without locking twice. Initialize resets the state and reads the working folder,
 * AttachMainWindow supplies the window and the rectangle RestorePosition returns to, and
 * PumpMessages hands each pending message to the matching callbacks and then the window.
 */
#include "runtime/application_services.h"

#include <unistd.h>

#include <climits>
#include <vector>

#include "util/debug_message.h"

namespace ordwright {
namespace {

// The working folder text holds at most 259 bytes, as every path does.
constexpr std::size_t kPathCapacity = 260;

// Gives an empty string when getcwd fails or when the folder takes 260 bytes or more, so a
// 300-byte working folder reads as empty.
std::string CurrentFolder() {
  char buffer[PATH_MAX] = {};
  if (::getcwd(buffer, sizeof buffer) == nullptr) return {};
  std::string folder(buffer);
  if (folder.size() >= kPathCapacity) return {};
  return folder;
}

}  // namespace

ApplicationServices::~ApplicationServices() { FreeCallbacks(); }

bool ApplicationServices::PumpMessages() {
  std::lock_guard guard(lock_);
  bool quit_seen = false;
  WindowMessage message;
  // The loop also ends when no message is pending or no window is attached; the quit message
  // itself still reaches its callbacks and the window before the loop stops.
  while (!quit_seen && window_ != nullptr && window_->TakeMessage(message)) {
    // A callback may add or remove callbacks; call from a snapshot so that
    // the list is never changed under the walk.
    std::vector<MessageCallback> matching;
    if (callbacks_ != nullptr) {
      callbacks_->ForEach([&](const MessageCallbackEntry *entry) {
        if (entry->message_id == message.id) matching.push_back(entry->function);
      });
    }
    // Callbacks run while lock_ is held; since it is recursive, one may call back into these
    // services on the same thread.
    for (MessageCallback function : matching) function(message.first, message.second);
    window_->DispatchMessage(message);
    quit_seen = message.id == kQuitMessageId;
  }
  // A quit requested earlier makes this false even when no message was pending.
  return !quit_requested_ && !quit_seen;
}

void ApplicationServices::RequestQuit() {
  std::lock_guard guard(lock_);
  quit_requested_ = true;
}

bool ApplicationServices::IsActive() {
  std::lock_guard guard(lock_);
  return active_;
}

void ApplicationServices::SetActive(bool on) {
  std::lock_guard guard(lock_);
  if (window_ != nullptr) {
    if (on) {
      // Brings the window to the front without showing or repainting it.
      SetForegroundLocked(false);
      if (!windowed_) ShowCursorLocked(false);
    } else {
      if (active_ && !windowed_ && monitor_count_ <= 1) window_->Show(WindowShowMode::kMinimized);
      ShowCursorLocked(true);
    }
  }
  // Set last, so the minimise test above sees the state from before this call.
  active_ = on;
}

std::string ApplicationServices::WorkingDirectory() {
  std::lock_guard guard(lock_);
  return working_directory_;
}

void ApplicationServices::SetWindowed(bool on) {
  std::lock_guard guard(lock_);
  windowed_ = on;
}

bool ApplicationServices::IsWindowed() {
  std::lock_guard guard(lock_);
  return windowed_;
}

void ApplicationServices::SetForeground(bool show) {
  std::lock_guard guard(lock_);
  SetForegroundLocked(show);
}

void ApplicationServices::SetForegroundLocked(bool show) {
  if (window_ == nullptr) return;
  DebugMessage("appSetForeground: attempting to bring g_hWnd to the foreground...");
  if (window_->IsForeground()) {
    DebugMessage("...we're already foreground!");
  } else {
    window_->BringToForeground();
  }
  if (show) {
    DebugMessage("appSetForeground: calling ShowWindow...");
    window_->Show(windowed_ ? WindowShowMode::kNormal : WindowShowMode::kMaximized);
    window_->Update();
  }
}

void ApplicationServices::SetPosition(std::int32_t x, std::int32_t y, std::int32_t width,
                                      std::int32_t height) {
  std::lock_guard guard(lock_);
  SetPositionLocked(x, y, width, height);
}

void ApplicationServices::SetPositionLocked(std::int32_t x, std::int32_t y, std::int32_t width,
                                            std::int32_t height) {
  if (window_ != nullptr) window_->SetPlacement(x, y, width, height);
}

WindowRect ApplicationServices::GetWindowRectangle() {
  std::lock_guard guard(lock_);
  return window_ != nullptr ? window_->Rect() : WindowRect{};
}

void ApplicationServices::Minimise() {
  std::lock_guard guard(lock_);
  if (window_ != nullptr) window_->Show(WindowShowMode::kMinimized);
}

void ApplicationServices::RestorePosition() {
  std::lock_guard guard(lock_);
  // The saved edges become a size: left 100 and right 900 give a width of 800.
  SetPositionLocked(saved_rect_.left, saved_rect_.top, saved_rect_.right - saved_rect_.left,
                    saved_rect_.bottom - saved_rect_.top);
  SetForegroundLocked(true);
}

void ApplicationServices::ShowCursor(bool on) {
  std::lock_guard guard(lock_);
  ShowCursorLocked(on);
}

void ApplicationServices::ShowCursorLocked(bool on) {
  if (window_ != nullptr) window_->SetCursorShown(on);
}

const char *ApplicationServices::SetText(const char *text) {
  if (text == nullptr) return nullptr;
  std::lock_guard guard(lock_);
  has_text_ = true;
  text_ = text;
  // For the bytes a b NUL c d NUL the call keeps "ab" and returns a pointer to the c; the step is
  // the length of the copy, which ends at the first zero.
  return text + text_.size() + 1;
}

bool ApplicationServices::HasText() {
  std::lock_guard guard(lock_);
  return has_text_;
}

ApplicationWindow *ApplicationServices::MainWindow() {
  std::lock_guard guard(lock_);
  return window_;
}

void ApplicationServices::AddMessageCallback(std::uint32_t message_id, MessageCallback function) {
  std::lock_guard guard(lock_);
  // The list is made on the first add; RemoveMessageCallback drops it again when its last entry
  // goes.
  if (callbacks_ == nullptr) callbacks_ = std::make_unique<CursorList<MessageCallbackEntry>>();
  bool duplicate = false;
  callbacks_->ForEach([&](const MessageCallbackEntry *entry) {
    if (entry->message_id == message_id && entry->function == function) duplicate = true;
  });
  if (duplicate) {
    DebugMessage("Duplicate message callback! MsgID = %d", static_cast<int>(message_id));
    return;
  }
  // The list holds the entry as a raw pointer it owns; RemoveMessageCallback or FreeCallbacks
  // deletes it.
  callbacks_->Append(
      std::make_unique<MessageCallbackEntry>(MessageCallbackEntry{message_id, function}).release());
}

void ApplicationServices::RemoveMessageCallback(std::uint32_t message_id, MessageCallback function) {
  std::lock_guard guard(lock_);
  if (callbacks_ == nullptr) return;
  const bool found = callbacks_->FindIf([&](const MessageCallbackEntry &entry) {
    return entry.message_id == message_id && entry.function == function;
  });
  if (!found) return;
  // Current() is the entry FindIf matched; wrapping it deletes it once it is unlinked.
  std::unique_ptr<MessageCallbackEntry> entry(callbacks_->Current());
  callbacks_->RemoveCurrent();
  if (callbacks_->Count() == 0) callbacks_.reset();
}

void ApplicationServices::Initialize() {
  std::lock_guard guard(lock_);
  active_ = false;
  windowed_ = false;
  has_text_ = false;
  quit_requested_ = false;
  // The window is only forgotten, not detached or touched; monitor_count_ is kept.
  FreeCallbacks();
  window_ = nullptr;
  saved_rect_ = WindowRect{};
  text_.clear();
  working_directory_ = CurrentFolder();
}

void ApplicationServices::AttachMainWindow(ApplicationWindow *window) {
  std::lock_guard guard(lock_);
  window_ = window;
  saved_rect_ = window != nullptr ? window->Rect() : WindowRect{};
}

void ApplicationServices::RemoveAllMessageCallbacks() {
  std::lock_guard guard(lock_);
  FreeCallbacks();
}

std::string ApplicationServices::Text() {
  std::lock_guard guard(lock_);
  return text_;
}

std::int32_t ApplicationServices::MessageCallbackCount() {
  std::lock_guard guard(lock_);
  return callbacks_ != nullptr ? callbacks_->Count() : 0;
}

void ApplicationServices::SetMonitorCount(std::int32_t count) {
  std::lock_guard guard(lock_);
  monitor_count_ = count;
}

void ApplicationServices::FreeCallbacks() {
  if (callbacks_ == nullptr) return;
  // Each entry is deleted as it is visited, then the list itself; the destructor calls this
  // without taking lock_.
  callbacks_->ForEach(
      [](MessageCallbackEntry *entry) { std::unique_ptr<MessageCallbackEntry> owned(entry); });
  callbacks_.reset();
}

ApplicationServices &TheApplicationServices() {
  // Built on the first call, once per process.
  static ApplicationServices services;
  return services;
}

}  // namespace ordwright
