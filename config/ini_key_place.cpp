/*
 * Reads and writes one key's value through a KeyPlace, which finds the key either by section name
 * or in a section already found. Each write updates a found key in place by setting its kind and
 * value. Otherwise it builds a detached IniKey with the kind and numbers and adds it through
 * AddNewKey, which stores the trimmed name in the document's text storage. Each read marks a found
 * key with the kind it was read as, and the kind chooses the form a save writes. A missing key
 * gives the default, and with the document's auto-add on, the default is written so the key exists
 * afterwards.
 */
#include "config/ini_key_place.h"

#include "config/number_text.h"
#include "util/debug_message.h"
#include "util/text.h"

namespace ordwright {

IniKey *AddNewKey(const KeyPlace &at, std::string_view key, const IniKey &values) {
  // The copy leaves the caller's entry detached; only the copy gets the stored name and is added.
  IniKey entry = values;
  const char *name = at.ini().StoreText(TrimView(key));
  if (name == nullptr) {
    // The message shows the key untrimmed; nothing is added and the caller gets nullptr.
    DebugMessage("Unable to append string %.*s to the buffer!", static_cast<int>(key.size()), key.data());
    return nullptr;
  }
  entry.set_name(name);
  return at.Add(entry);
}

void ApplyCase(std::string &text, TextCase text_case) {
  if (text_case == TextCase::kUpper) UpperText(text);
  if (text_case == TextCase::kLower) LowerText(text);
}

bool WriteIntAt(const KeyPlace &at, std::string_view key, std::int32_t value) {
  // A found key keeps its text and its real; only the integer and the kind change, so a save
  // writes it as an integer.
  if (IniKey *entry = at.Find(key)) {
    entry->set_kind(IniValueKind::kInteger);
    entry->set_integer(value);
    return true;
  }
  IniKey values;
  values.set_kind(IniValueKind::kInteger);
  values.set_integer(value);
  // A new key gets a matching real as well, so reading it back as a real gives the same number,
  // e.g. 7 gives 7.0f.
  values.set_real(static_cast<float>(value));
  return AddNewKey(at, key, values) != nullptr;
}

bool WriteRealAt(const KeyPlace &at, std::string_view key, float value) {
  if (IniKey *entry = at.Find(key)) {
    entry->set_kind(IniValueKind::kReal);
    entry->set_real(value);
    return true;
  }
  IniKey values;
  values.set_kind(IniValueKind::kReal);
  // Both numbers are set, so a new key reads back as either kind without parsing any text.
  values.set_integer(TruncateToInt(value));
  values.set_real(value);
  return AddNewKey(at, key, values) != nullptr;
}

bool WriteTextAt(const KeyPlace &at, std::string_view key, std::string_view value) {
  if (IniKey *entry = at.Find(key)) {
    // An empty value uses the shared empty text and takes no storage. A nonempty one is stored
    // untrimmed, unlike a new key's. A failed store leaves the key unchanged, and set_text
    // converts any pending numbers first, so the integer and real stay those of the old text.
    const char *copy = value.empty() ? IniFile::SharedEmptyText() : at.ini().StoreText(value);
    if (copy == nullptr) return false;
    entry->set_kind(IniValueKind::kText);
    entry->set_text(copy);
    return true;
  }
  // A new key's text is trimmed, and its numbers are parsed from it as a
  // loaded key's would be.
  const std::string_view trimmed = TrimView(value);
  IniKey values;
  values.set_kind(IniValueKind::kText);
  // An empty trimmed value leaves the text null, which reads as empty.
  if (!trimmed.empty()) {
    values.set_text(at.ini().StoreText(trimmed));
    if (values.raw_text() == nullptr) return false;
  }
  // The numbers are parsed from the stored text only when first asked for.
  values.set_numbers_from_text();
  return AddNewKey(at, key, values) != nullptr;
}

bool WriteBoolAt(const KeyPlace &at, std::string_view key, bool value) {
  // Booleans point at the document's shared texts, so no storage is taken; only adding a new key
  // can fail.
  const char *text = value ? IniFile::SharedTrueText() : IniFile::SharedFalseText();
  if (IniKey *entry = at.Find(key)) {
    entry->set_kind(IniValueKind::kText);
    entry->set_text(text);
    return true;
  }
  IniKey values;
  values.set_kind(IniValueKind::kText);
  values.set_text(text);
  return AddNewKey(at, key, values) != nullptr;
}

bool WriteHexAt(const KeyPlace &at, std::string_view key, std::uint32_t value) {
  char formatted[16];
  // A 32-bit value always fills 10 characters plus NUL here, e.g. 255 becomes 0x000000ff, well
  // within 16 bytes.
  std::snprintf(formatted, sizeof formatted, "0x%08lx", static_cast<unsigned long>(value));
  // Stored before the lookup, so a failed store returns false whether or not the key exists.
  const char *copy = at.ini().StoreText(formatted);
  if (copy == nullptr) return false;
  if (IniKey *entry = at.Find(key)) {
    entry->set_kind(IniValueKind::kText);
    entry->set_text(copy);
    return true;
  }
  IniKey values;
  values.set_kind(IniValueKind::kText);
  values.set_text(copy);
  return AddNewKey(at, key, values) != nullptr;
}

std::int32_t ReadIntAt(const KeyPlace &at, std::string_view key, std::int32_t default_value) {
  if (IniKey *entry = at.Find(key)) {
    entry->set_kind(IniValueKind::kInteger);
    return entry->integer();
  }
  // The write's result is ignored; the default is returned whether or not the key could be added.
  if (at.ini().AutoAdd()) (void)WriteIntAt(at, key, default_value);
  return default_value;
}

float ReadRealAt(const KeyPlace &at, std::string_view key, float default_value) {
  if (IniKey *entry = at.Find(key)) {
    entry->set_kind(IniValueKind::kReal);
    return entry->real();
  }
  if (at.ini().AutoAdd()) (void)WriteRealAt(at, key, default_value);
  return default_value;
}

void ReadTextAt(const KeyPlace &at, std::string_view key, std::string_view default_value, std::span<char> out,
                TextCase text_case) {
  if (IniKey *entry = at.Find(key)) {
    entry->set_kind(IniValueKind::kText);
    // An empty buffer still sets the kind but copies nothing.
    if (out.empty()) return;
    CopyText(out.data(), entry->text(), out.size());
    // Only a found key's copy has its case changed; a missing key's default is copied as given.
    if (text_case == TextCase::kUpper) UpperText(out.data());
    if (text_case == TextCase::kLower) LowerText(out.data());
    return;
  }
  // With auto-add the default is stored through WriteTextAt, trimmed as any new key is, while the
  // caller's copy is untrimmed.
  if (at.ini().AutoAdd()) (void)WriteTextAt(at, key, default_value);
  if (!out.empty()) CopyText(out.data(), default_value, out.size());
}

bool ReadBoolAt(const KeyPlace &at, std::string_view key, bool default_value) {
  IniKey *entry = at.Find(key);
  if (entry == nullptr) {
    if (at.ini().AutoAdd()) (void)WriteBoolAt(at, key, default_value);
    return default_value;
  }
  entry->set_kind(IniValueKind::kText);
  // At most kShortText bytes are compared against TRUE and FALSE.
  const std::string_view text = entry->text().substr(0, kShortText);
  if (TextEqual(text, "TRUE")) return true;
  if (TextEqual(text, "FALSE")) return false;
  // Any other text is read as its leading integer, nonzero meaning true, e.g. "1" or "-3". With
  // auto-add the key is then rewritten as the shared true or false text, which sets its kind back
  // to text.
  entry->set_kind(IniValueKind::kInteger);
  const bool value = entry->integer() != 0;
  if (at.ini().AutoAdd()) (void)WriteBoolAt(at, key, value);
  return value;
}

std::uint32_t ReadHexAt(const KeyPlace &at, std::string_view key, std::uint32_t default_value) {
  if (IniKey *entry = at.Find(key)) {
    entry->set_kind(IniValueKind::kText);
    // The kind stays text, the form WriteHexAt stores, and at most kShortText bytes are parsed.
    return LeadingUnsignedAnyBase(entry->text().substr(0, kShortText));
  }
  if (at.ini().AutoAdd()) (void)WriteHexAt(at, key, default_value);
  return default_value;
}

std::string_view VectorText(const KeyPlace &at, std::string_view key, std::size_t limit) {
  if (IniKey *entry = at.Find(key)) {
    entry->set_kind(IniValueKind::kText);
    const std::string_view text = entry->text();
    // Texts within `limit` are returned whole; longer ones are cut to the length Utf8SafeLength
    // gives for `limit`.
    return text.size() > limit ? text.substr(0, Utf8SafeLength(text, limit)) : text;
  }
  // A missing key yields an empty view; with auto-add it is stored with no text.
  if (at.ini().AutoAdd()) (void)WriteTextAt(at, key, "");
  return {};
}


}  // namespace ordwright
