#include "config/ini_values.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "config/number_text.h"
#include "util/debug_message.h"
#include "util/text.h"

namespace ordwright {
namespace {

// Text reads that feed a conversion read at most this much, as a 260-byte
// buffer would hold.
constexpr std::size_t kShortText = 259;
// The real list reads up to this much of its text.
constexpr std::size_t kListText = 4095;

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kRadiansToDegrees = 57.29577951308232;

IniKey *AddNewKey(IniFile &ini, std::string_view section, std::string_view key, const IniKey &values) {
  IniKey entry = values;
  const char *name = ini.StoreText(TrimView(key));
  if (name == nullptr) {
    DebugMessage("Unable to append string %.*s to the buffer!", static_cast<int>(key.size()), key.data());
    return nullptr;
  }
  entry.set_name(name);
  return ini.AddKeyEntry(section, entry);
}

void ApplyCase(std::string &text, TextCase text_case) {
  if (text_case == TextCase::kUpper) UpperText(text);
  if (text_case == TextCase::kLower) LowerText(text);
}

// The key's text for a vector read: value kind text; with auto-add a missing
// key is stored empty.
std::string VectorText(IniFile &ini, std::string_view section, std::string_view key, std::size_t limit) {
  std::string text = ReadText(ini, section, key, "");
  if (text.size() > limit) text.resize(Utf8SafeLength(text, limit));
  return text;
}

// The pieces between commas; piece i starts after the i-th comma and runs to
// the end (a number converts from its start).
std::vector<std::string_view> CommaPieces(std::string_view text) {
  std::vector<std::string_view> pieces{text};
  for (std::size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', comma + 1)) {
    pieces.push_back(text.substr(comma + 1));
  }
  return pieces;
}

std::int32_t ClampColour(std::int32_t value) { return std::clamp(value, 0, 255); }

template <typename Real>
Real LeadingReal(std::string_view text) {
  if constexpr (sizeof(Real) == sizeof(float)) {
    return LeadingFloat(text);
  } else {
    return LeadingDouble(text);
  }
}

template <typename Real>
IniRealPair<Real> ReadPair(IniFile &ini, std::string_view section, std::string_view key) {
  const std::string text = VectorText(ini, section, key, kShortText);
  const auto pieces = CommaPieces(text);
  if (pieces.size() < 2) return {};
  return {LeadingReal<Real>(pieces[0]), LeadingReal<Real>(pieces[1])};
}

template <typename Real>
IniRealTriple<Real> ReadTriple(IniFile &ini, std::string_view section, std::string_view key) {
  const std::string text = VectorText(ini, section, key, kShortText);
  const auto pieces = CommaPieces(text);
  if (pieces.size() < 2) return {};
  return {LeadingReal<Real>(pieces[0]), LeadingReal<Real>(pieces[1]),
          pieces.size() >= 3 ? LeadingReal<Real>(pieces[2]) : Real{0}};
}

bool WriteReals(IniFile &ini, std::string_view section, std::string_view key, std::initializer_list<double> values) {
  std::string text;
  for (const double value : values) {
    if (!text.empty()) text += ',';
    AppendFixed6(text, value);
  }
  return WriteText(ini, section, key, text);
}

bool WriteInts(IniFile &ini, std::string_view section, std::string_view key,
               std::initializer_list<std::int32_t> values) {
  std::string text;
  for (const std::int32_t value : values) {
    if (!text.empty()) text += ',';
    AppendDecimal(text, value);
  }
  return WriteText(ini, section, key, text);
}

}  // namespace

// --- Scalar reads ---

std::int32_t ReadInt(IniFile &ini, std::string_view section, std::string_view key, std::int32_t default_value) {
  if (IniKey *entry = ini.FindKey(section, key)) {
    entry->set_kind(IniValueKind::kInteger);
    return entry->integer();
  }
  if (ini.AutoAdd()) (void)WriteInt(ini, section, key, default_value);
  return default_value;
}

float ReadReal(IniFile &ini, std::string_view section, std::string_view key, float default_value) {
  if (IniKey *entry = ini.FindKey(section, key)) {
    entry->set_kind(IniValueKind::kReal);
    return entry->real();
  }
  if (ini.AutoAdd()) (void)WriteReal(ini, section, key, default_value);
  return default_value;
}

void ReadText(IniFile &ini, std::string_view section, std::string_view key, std::string_view default_value,
              std::span<char> out, TextCase text_case) {
  if (IniKey *entry = ini.FindKey(section, key)) {
    entry->set_kind(IniValueKind::kText);
    if (out.empty()) return;
    CopyText(out.data(), entry->text(), out.size());
    if (text_case == TextCase::kUpper) UpperText(out.data());
    if (text_case == TextCase::kLower) LowerText(out.data());
    return;
  }
  if (ini.AutoAdd()) (void)WriteText(ini, section, key, default_value);
  if (!out.empty()) CopyText(out.data(), default_value, out.size());
}

std::string ReadText(IniFile &ini, std::string_view section, std::string_view key, std::string_view default_value,
                     TextCase text_case) {
  if (IniKey *entry = ini.FindKey(section, key)) {
    entry->set_kind(IniValueKind::kText);
    std::string text(entry->text());
    ApplyCase(text, text_case);
    return text;
  }
  if (ini.AutoAdd()) (void)WriteText(ini, section, key, default_value);
  return std::string(default_value);
}

bool HasText(IniFile &ini, std::string_view section, std::string_view key) {
  return ini.FindKey(section, key) != nullptr;
}

std::optional<std::string> ReadTextCopy(IniFile &ini, std::string_view section, std::string_view key,
                                        TextCase text_case) {
  char buffer[kShortText + 1];
  ReadText(ini, section, key, "", buffer, text_case);
  if (buffer[0] == '\0') return std::nullopt;
  return std::string(buffer);
}

bool ReadBool(IniFile &ini, std::string_view section, std::string_view key, bool default_value) {
  IniKey *entry = ini.FindKey(section, key);
  if (entry == nullptr) {
    if (ini.AutoAdd()) (void)WriteBool(ini, section, key, default_value);
    return default_value;
  }
  entry->set_kind(IniValueKind::kText);
  const std::string_view text = entry->text().substr(0, kShortText);
  if (TextEqual(text, "TRUE")) return true;
  if (TextEqual(text, "FALSE")) return false;
  entry->set_kind(IniValueKind::kInteger);
  const bool value = entry->integer() != 0;
  if (ini.AutoAdd()) (void)WriteBool(ini, section, key, value);
  return value;
}

std::uint32_t ReadHex(IniFile &ini, std::string_view section, std::string_view key, std::uint32_t default_value) {
  if (IniKey *entry = ini.FindKey(section, key)) {
    entry->set_kind(IniValueKind::kText);
    return LeadingUnsignedAnyBase(entry->text().substr(0, kShortText));
  }
  if (ini.AutoAdd()) (void)WriteHex(ini, section, key, default_value);
  return default_value;
}

// --- Scalar writes ---

bool WriteInt(IniFile &ini, std::string_view section, std::string_view key, std::int32_t value) {
  if (IniKey *entry = ini.FindKey(section, key)) {
    entry->set_kind(IniValueKind::kInteger);
    entry->set_integer(value);
    return true;
  }
  IniKey values;
  values.set_kind(IniValueKind::kInteger);
  values.set_integer(value);
  values.set_real(static_cast<float>(value));
  return AddNewKey(ini, section, key, values) != nullptr;
}

bool WriteReal(IniFile &ini, std::string_view section, std::string_view key, float value) {
  if (IniKey *entry = ini.FindKey(section, key)) {
    entry->set_kind(IniValueKind::kReal);
    entry->set_real(value);
    return true;
  }
  IniKey values;
  values.set_kind(IniValueKind::kReal);
  values.set_integer(TruncateToInt(value));
  values.set_real(value);
  return AddNewKey(ini, section, key, values) != nullptr;
}

bool WriteText(IniFile &ini, std::string_view section, std::string_view key, std::string_view value) {
  if (IniKey *entry = ini.FindKey(section, key)) {
    const char *copy = value.empty() ? IniFile::SharedEmptyText() : ini.StoreText(value);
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
  if (!trimmed.empty()) {
    values.set_text(ini.StoreText(trimmed));
    if (values.raw_text() == nullptr) return false;
  }
  values.set_integer(LeadingInt(trimmed));
  values.set_real(LeadingFloat(trimmed));
  return AddNewKey(ini, section, key, values) != nullptr;
}

bool WriteBool(IniFile &ini, std::string_view section, std::string_view key, bool value) {
  const char *text = value ? IniFile::SharedTrueText() : IniFile::SharedFalseText();
  if (IniKey *entry = ini.FindKey(section, key)) {
    entry->set_kind(IniValueKind::kText);
    entry->set_text(text);
    return true;
  }
  IniKey values;
  values.set_kind(IniValueKind::kText);
  values.set_text(text);
  return AddNewKey(ini, section, key, values) != nullptr;
}

bool WriteHex(IniFile &ini, std::string_view section, std::string_view key, std::uint32_t value) {
  char formatted[16];
  std::snprintf(formatted, sizeof formatted, "0x%08lx", static_cast<unsigned long>(value));
  const char *copy = ini.StoreText(formatted);
  if (copy == nullptr) return false;
  if (IniKey *entry = ini.FindKey(section, key)) {
    entry->set_kind(IniValueKind::kText);
    entry->set_text(copy);
    return true;
  }
  IniKey values;
  values.set_kind(IniValueKind::kText);
  values.set_text(copy);
  return AddNewKey(ini, section, key, values) != nullptr;
}

// --- Vector reads ---

IniIntPair ReadIntPair(IniFile &ini, std::string_view section, std::string_view key) {
  const std::string text = VectorText(ini, section, key, kShortText);
  const auto pieces = CommaPieces(text);
  if (pieces.size() < 2) return {};
  return {LeadingInt(pieces[0]), LeadingInt(pieces[1])};
}

IniIntQuad ReadIntQuad(IniFile &ini, std::string_view section, std::string_view key) {
  const std::string text = VectorText(ini, section, key, kShortText);
  const auto pieces = CommaPieces(text);
  if (pieces.size() < 4) return {};
  return {{LeadingInt(pieces[0]), LeadingInt(pieces[1]), LeadingInt(pieces[2]), LeadingInt(pieces[3])}};
}

IniColour ReadColour(IniFile &ini, std::string_view section, std::string_view key) {
  const std::string text = VectorText(ini, section, key, kShortText);
  const auto pieces = CommaPieces(text);
  if (pieces.size() < 3) return 0;
  const auto red = static_cast<IniColour>(ClampColour(LeadingInt(pieces[0])));
  const auto green = static_cast<IniColour>(ClampColour(LeadingInt(pieces[1])));
  const auto blue = static_cast<IniColour>(ClampColour(LeadingInt(pieces[2])));
  return (red << 16) | (green << 8) | blue;
}

IniRealPair<float> ReadFloatPair(IniFile &ini, std::string_view section, std::string_view key) {
  return ReadPair<float>(ini, section, key);
}

IniRealPair<double> ReadDoublePair(IniFile &ini, std::string_view section, std::string_view key) {
  return ReadPair<double>(ini, section, key);
}

IniRealTriple<float> ReadFloatTriple(IniFile &ini, std::string_view section, std::string_view key) {
  return ReadTriple<float>(ini, section, key);
}

IniRealTriple<double> ReadDoubleTriple(IniFile &ini, std::string_view section, std::string_view key) {
  return ReadTriple<double>(ini, section, key);
}

IniOrientation ReadOrientation(IniFile &ini, std::string_view section, std::string_view key) {
  // The text holds the first two angles swapped.
  const IniRealTriple<float> degrees = ReadTriple<float>(ini, section, key);
  return {NarrowToFloat(degrees.y * kDegreesToRadians), NarrowToFloat(degrees.x * kDegreesToRadians),
          NarrowToFloat(degrees.z * kDegreesToRadians)};
}

bool ReadRealList(IniFile &ini, std::string_view section, std::string_view key, std::span<float> values) {
  const std::string text = VectorText(ini, section, key, kListText);
  std::fill(values.begin(), values.end(), 0.0f);
  if (values.empty()) return false;
  // Numbers are the non-empty runs between commas, taken in order.
  std::size_t found = 0;
  std::size_t begin = 0;
  while (found < values.size() && begin < text.size()) {
    std::size_t end = text.find(',', begin);
    if (end == std::string::npos) end = text.size();
    if (end > begin) values[found++] = LeadingFloat(std::string_view(text).substr(begin, end - begin));
    begin = end + 1;
  }
  return found == values.size();
}

// --- Vector writes ---

bool WriteIntPair(IniFile &ini, std::string_view section, std::string_view key, IniIntPair value) {
  return WriteInts(ini, section, key, {value.first, value.second});
}

bool WriteIntQuad(IniFile &ini, std::string_view section, std::string_view key, const IniIntQuad &value) {
  return WriteInts(ini, section, key, {value.values[0], value.values[1], value.values[2], value.values[3]});
}

bool WriteColour(IniFile &ini, std::string_view section, std::string_view key, IniColour value) {
  return WriteInts(ini, section, key,
                   {static_cast<std::int32_t>((value >> 16) & 0xFF), static_cast<std::int32_t>((value >> 8) & 0xFF),
                    static_cast<std::int32_t>(value & 0xFF)});
}

bool WriteFloatPair(IniFile &ini, std::string_view section, std::string_view key, IniRealPair<float> value) {
  return WriteReals(ini, section, key, {value.x, value.y});
}

bool WriteDoublePair(IniFile &ini, std::string_view section, std::string_view key, IniRealPair<double> value) {
  return WriteReals(ini, section, key, {value.x, value.y});
}

bool WriteFloatTriple(IniFile &ini, std::string_view section, std::string_view key, IniRealTriple<float> value) {
  return WriteReals(ini, section, key, {value.x, value.y, value.z});
}

bool WriteDoubleTriple(IniFile &ini, std::string_view section, std::string_view key,
                       IniRealTriple<double> value) {
  return WriteReals(ini, section, key, {value.x, value.y, value.z});
}

bool WriteOrientation(IniFile &ini, std::string_view section, std::string_view key, IniOrientation value) {
  return WriteReals(ini, section, key,
                    {value.second * kRadiansToDegrees, value.first * kRadiansToDegrees, value.third * kRadiansToDegrees});
}

}  // namespace ordwright
