#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/ui_services.h"

namespace ordwright {

// UI services for tests: records every message box and file dialog and
// answers them from scripts instead of opening anything modal. Placement is
// the real Qt one (it opens nothing). Install with ScopedUiServices:
//
//   ScriptedUiServices ui;
//   ScopedUiServices installed(ui);
//   ui.answers.push_back(DialogAnswer::No);
//   ui.file_choices.push_back({"/tmp/x.ini"});
class ScriptedUiServices : public QtUiServices {
 public:
  struct ShownMessage {
    QWidget *owner = nullptr;
    MessageBoxType type;
    std::string caption;
    std::string text;
    std::string details;
  };

  // Answers for the next message boxes, taken from the front. When empty, a
  // box is answered Ok (Ok-only boxes) or Cancel (all others). Pressing
  // Return is DefaultAnswer(type).
  std::deque<DialogAnswer> answers;
  // Runs when a box is shown, before the answer is taken (e.g. to look at the
  // focus while the box is up). May push answers.
  std::function<void(const ShownMessage &)> on_message;
  // Every box shown, in order.
  std::vector<ShownMessage> messages;

  // Chosen paths for the next file dialogs, taken from the front; an empty
  // entry (or an empty queue) cancels the dialog.
  std::deque<std::vector<std::string>> file_choices;
  // Runs when a file dialog is shown, before the choice is taken.
  std::function<void(const FileDialogRequest &)> on_file_dialog;
  // Every file dialog shown, in order.
  std::vector<FileDialogRequest> file_dialogs;

  DialogAnswer MessageBox(QWidget *owner, MessageBoxType type, const std::string &caption, const std::string &text,
                          const std::string &details = {}) override {
    messages.push_back({owner, type, caption, text, details});
    if (on_message) on_message(messages.back());
    if (answers.empty()) return type.buttons == MessageButtons::Ok ? DialogAnswer::Ok : DialogAnswer::Cancel;
    DialogAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::vector<std::string> FileDialog(const FileDialogRequest &request) override {
    file_dialogs.push_back(request);
    if (on_file_dialog) on_file_dialog(request);
    if (file_choices.empty()) return {};
    std::vector<std::string> choice = std::move(file_choices.front());
    file_choices.pop_front();
    return choice;
  }
};

}  // namespace ordwright
