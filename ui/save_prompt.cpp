/*
 * Implements the save prompt's two steps. Setup stores the caption and owner and clears the
 * modified flag. Ask then shows a box only while that flag is set.
 */
#include "ui/save_prompt.h"

#include "util/text.h"

namespace ordwright {

void SavePrompt::Setup(QWidget *owner, std::string_view title) {
  title_ = std::string(title);
  // The caption is cut to at most kFileBufferSize - 1 bytes without splitting a UTF-8 character.
  // The message text in Ask is cut the same way.
  title_.resize(Utf8SafeLength(title_, kFileBufferSize - 1));
  owner_ = owner;
  modified_ = false;
}

DialogAnswer SavePrompt::Ask(std::string_view name) {
  if (!modified_) return DialogAnswer::No;
  std::string text = "Save changes to " + std::string(name) + "?";
  text.resize(Utf8SafeLength(text, kFileBufferSize - 1));
  const DialogAnswer answer = CurrentUiServices().MessageBox(owner_, kWarningYesNoCancelBox, title_, text);
  // Any answer other than Yes or No, such as closing the box, is reported as Cancel.
  return answer == DialogAnswer::Yes || answer == DialogAnswer::No ? answer : DialogAnswer::Cancel;
}

}  // namespace ordwright
