/*
 * Each scalar read and write overload wraps its target in a KeyPlace, built either from a document
 * and section name or from an IniSection alone. It then forwards to the matching *At routine, so
 * both overloads of a value type share one implementation. The unbounded ReadText is the
 * exception: it looks the key up itself and marks it as text. It copies the text and applies the
 * case change; on a miss it stores the default through WriteText when auto-add is on. ReadTextCopy
 * builds on the bounded ReadText, and HasText only looks up.
 */
#include "config/ini_values.h"

#include <string>

#include "config/ini_key_place.h"

namespace ordwright {

// --- Scalar reads ---

std::int32_t ReadInt(IniFile &ini, std::string_view section, std::string_view key, std::int32_t default_value) {
  return ReadIntAt(KeyPlace(ini, section), key, default_value);
}
std::int32_t ReadInt(IniSection &section, std::string_view key, std::int32_t default_value) {
  return ReadIntAt(KeyPlace(section), key, default_value);
}

float ReadReal(IniFile &ini, std::string_view section, std::string_view key, float default_value) {
  return ReadRealAt(KeyPlace(ini, section), key, default_value);
}
float ReadReal(IniSection &section, std::string_view key, float default_value) {
  return ReadRealAt(KeyPlace(section), key, default_value);
}

void ReadText(IniFile &ini, std::string_view section, std::string_view key, std::string_view default_value,
              std::span<char> out, TextCase text_case) {
  ReadTextAt(KeyPlace(ini, section), key, default_value, out, text_case);
}
void ReadText(IniSection &section, std::string_view key, std::string_view default_value, std::span<char> out,
              TextCase text_case) {
  ReadTextAt(KeyPlace(section), key, default_value, out, text_case);
}

std::string ReadText(IniFile &ini, std::string_view section, std::string_view key, std::string_view default_value,
                     TextCase text_case) {
  // A null result means the section or key is missing. The kind is set before the copy so that a
  // later save writes this key as text.
  if (IniKey *entry = ini.FindKey(section, key)) {
    entry->set_kind(IniValueKind::kText);
    std::string text(entry->text());
    // The case change applies only to a present key's text; the default below is returned exactly
    // as given, as in the bounded overloads.
    ApplyCase(text, text_case);
    return text;
  }
  // The write's result is dropped: the default is returned whether or not storing it succeeded,
  // and without auto-add the document stays unchanged.
  if (ini.AutoAdd()) (void)WriteText(ini, section, key, default_value);
  return std::string(default_value);
}

bool HasText(IniFile &ini, std::string_view section, std::string_view key) {
  return ini.FindKey(section, key) != nullptr;
}
bool HasText(IniSection &section, std::string_view key) { return section.FindKey(key) != nullptr; }

std::optional<std::string> ReadTextCopy(IniFile &ini, std::string_view section, std::string_view key,
                                        TextCase text_case) {
  // One byte beyond kShortText leaves room for the terminator that the bounded ReadText always
  // writes.
  char buffer[kShortText + 1];
  // With an empty default, a missing key leaves an empty string in the buffer. The test below
  // therefore covers both a missing key and an empty value, and with auto-add the missing key is
  // stored empty.
  ReadText(ini, section, key, "", buffer, text_case);
  if (buffer[0] == '\0') return std::nullopt;
  return std::string(buffer);
}

bool ReadBool(IniFile &ini, std::string_view section, std::string_view key, bool default_value) {
  return ReadBoolAt(KeyPlace(ini, section), key, default_value);
}
bool ReadBool(IniSection &section, std::string_view key, bool default_value) {
  return ReadBoolAt(KeyPlace(section), key, default_value);
}

std::uint32_t ReadHex(IniFile &ini, std::string_view section, std::string_view key, std::uint32_t default_value) {
  return ReadHexAt(KeyPlace(ini, section), key, default_value);
}
std::uint32_t ReadHex(IniSection &section, std::string_view key, std::uint32_t default_value) {
  return ReadHexAt(KeyPlace(section), key, default_value);
}

// --- Scalar writes ---

bool WriteInt(IniFile &ini, std::string_view section, std::string_view key, std::int32_t value) {
  return WriteIntAt(KeyPlace(ini, section), key, value);
}
bool WriteInt(IniSection &section, std::string_view key, std::int32_t value) {
  return WriteIntAt(KeyPlace(section), key, value);
}

bool WriteReal(IniFile &ini, std::string_view section, std::string_view key, float value) {
  return WriteRealAt(KeyPlace(ini, section), key, value);
}
bool WriteReal(IniSection &section, std::string_view key, float value) {
  return WriteRealAt(KeyPlace(section), key, value);
}

bool WriteText(IniFile &ini, std::string_view section, std::string_view key, std::string_view value) {
  return WriteTextAt(KeyPlace(ini, section), key, value);
}
bool WriteText(IniSection &section, std::string_view key, std::string_view value) {
  return WriteTextAt(KeyPlace(section), key, value);
}

bool WriteBool(IniFile &ini, std::string_view section, std::string_view key, bool value) {
  return WriteBoolAt(KeyPlace(ini, section), key, value);
}
bool WriteBool(IniSection &section, std::string_view key, bool value) {
  return WriteBoolAt(KeyPlace(section), key, value);
}

bool WriteHex(IniFile &ini, std::string_view section, std::string_view key, std::uint32_t value) {
  return WriteHexAt(KeyPlace(ini, section), key, value);
}
bool WriteHex(IniSection &section, std::string_view key, std::uint32_t value) {
  return WriteHexAt(KeyPlace(section), key, value);
}
}  // namespace ordwright
