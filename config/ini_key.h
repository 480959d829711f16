#pragma once

#include <cstdint>
#include <string_view>

namespace ordwright {

class IniSection;

// How a key's value was last set or read; it chooses the form a save writes:
// text as stored, integer with "%d", real with "%f".
enum class IniValueKind : std::uint8_t { kText = 0, kInteger = 1, kReal = 2 };

// One key of a section: a name and one value held three ways (text, integer,
// 32-bit real). Key entries are owned by their document; names and texts point
// into the document's text storage (or at its shared texts) and keep their
// addresses for the document's life, until Clear() or Reload().
//
// The setters are for the typed value functions (config/ini_values.h) and the
// document itself: SetText() must be given a text owned by the same document
// (IniFile::StoreText() or one of its shared texts) or nullptr.
class IniKey {
 public:
  IniKey() = default;

  // The name as loaded or added, trimmed. Never null.
  [[nodiscard]] std::string_view name() const { return name_ != nullptr ? name_ : ""; }
  [[nodiscard]] const char *name_text() const { return name_ != nullptr ? name_ : ""; }
  [[nodiscard]] IniValueKind kind() const { return kind_; }
  // The value as text; empty when the key holds no text.
  [[nodiscard]] std::string_view text() const { return text_ != nullptr ? text_ : ""; }
  // The stored text pointer; nullptr means empty.
  [[nodiscard]] const char *raw_text() const { return text_; }
  [[nodiscard]] std::int32_t integer() const {
    if (integer_pending_) ParseInteger();
    return integer_;
  }
  [[nodiscard]] float real() const {
    if (real_pending_) ParseReal();
    return real_;
  }
  // The section holding this key, or nullptr for an entry not yet added.
  [[nodiscard]] IniSection *section() const { return section_; }

  void set_name(const char *name) { name_ = name; }
  void set_kind(IniValueKind kind) { kind_ = kind; }
  // The integer and real stay those of the previous text.
  void set_text(const char *text) {
    if (integer_pending_) ParseInteger();
    if (real_pending_) ParseReal();
    text_ = text;
  }
  void set_integer(std::int32_t value) {
    integer_ = value;
    integer_pending_ = false;
  }
  void set_real(float value) {
    real_ = value;
    real_pending_ = false;
  }
  // The integer and real become the leading numbers of the current text, as
  // a loaded key's are; they are converted when first asked for.
  void set_numbers_from_text() { integer_pending_ = real_pending_ = true; }

 private:
  friend class IniSection;
  friend class IniFile;

  // Numbers that follow the text are converted when first asked for: most
  // keys are read as one kind only, and many never as a number.
  void ParseInteger() const;
  void ParseReal() const;

  // Ordered to keep the entry small: a document holds one per key.
  const char *name_ = nullptr;
  const char *text_ = nullptr;
  // Where the entry sits; kept by the document.
  IniSection *section_ = nullptr;
  mutable std::int32_t integer_ = 0;
  mutable float real_ = 0.0f;
  std::int32_t position_ = -1;
  IniValueKind kind_ = IniValueKind::kText;
  mutable bool integer_pending_ = false;
  mutable bool real_pending_ = false;
};

}  // namespace ordwright
