#pragma once

// Inside the configuration library: where a typed read or write finds its key,
// and the reads and writes of one key that the scalar and the vector values
// (ini_values.cpp, ini_vector_values.cpp) are built on.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "config/ini_file.h"
#include "config/ini_values.h"

namespace ordwright {

// Text reads that feed a conversion read at most this much, as a 260-byte
// buffer would hold.
inline constexpr std::size_t kShortText = 259;
// The real list reads up to this much of its text.
inline constexpr std::size_t kListText = 4095;

// Where a typed read or write looks for its key and adds it when missing:
// a section named in a document, looked up on every call as the document's
// cursor operations expect, or a section the caller has already found.
class KeyPlace {
 public:
  KeyPlace(IniFile &ini, std::string_view section) : ini_(ini), name_(section) {}
  explicit KeyPlace(IniSection &section) : ini_(section.document()), section_(&section) {}

  [[nodiscard]] IniFile &ini() const { return ini_; }
  [[nodiscard]] IniKey *Find(std::string_view key) const {
    return section_ != nullptr ? section_->FindKey(key) : ini_.FindKey(name_, key);
  }
  [[nodiscard]] IniKey *Add(const IniKey &entry) const {
    return section_ != nullptr ? ini_.AddKeyEntry(*section_, entry) : ini_.AddKeyEntry(name_, entry);
  }

 private:
  IniFile &ini_;
  std::string_view name_;
  IniSection *section_ = nullptr;
};

// Adds `key` with the kind and value of `values` at the end of its section
// (the section added first when missing). Nullptr when the text storage is
// full.
IniKey *AddNewKey(const KeyPlace &at, std::string_view key, const IniKey &values);
void ApplyCase(std::string &text, TextCase text_case);

// The typed writes and reads of ini_values.h over a key place.
bool WriteIntAt(const KeyPlace &at, std::string_view key, std::int32_t value);
bool WriteRealAt(const KeyPlace &at, std::string_view key, float value);
bool WriteTextAt(const KeyPlace &at, std::string_view key, std::string_view value);
bool WriteBoolAt(const KeyPlace &at, std::string_view key, bool value);
bool WriteHexAt(const KeyPlace &at, std::string_view key, std::uint32_t value);
std::int32_t ReadIntAt(const KeyPlace &at, std::string_view key, std::int32_t default_value);
float ReadRealAt(const KeyPlace &at, std::string_view key, float default_value);
void ReadTextAt(const KeyPlace &at, std::string_view key, std::string_view default_value, std::span<char> out,
                TextCase text_case);
bool ReadBoolAt(const KeyPlace &at, std::string_view key, bool default_value);
std::uint32_t ReadHexAt(const KeyPlace &at, std::string_view key, std::uint32_t default_value);

// The key's text for a vector read, cut to `limit` bytes: value kind text;
// with auto-add a missing key is stored empty. The view points into the
// document's storage.
std::string_view VectorText(const KeyPlace &at, std::string_view key, std::size_t limit);

}  // namespace ordwright
