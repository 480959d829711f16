#pragma once

#include <string>
#include <string_view>

#include "ui/ui_services.h"

namespace ordwright {

// The save prompt.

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
