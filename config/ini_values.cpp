#include "config/ini_values.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>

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

IniKey *AddNewKey(const KeyPlace &at, std::string_view key, const IniKey &values) {
  IniKey entry = values;
  const char *name = at.ini().StoreText(TrimView(key));
  if (name == nullptr) {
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

// The key's text for a vector read, cut to `limit` bytes: value kind text;
// with auto-add a missing key is stored empty. The view points into the
// document's storage.
std::string_view VectorText(const KeyPlace &at, std::string_view key, std::size_t limit);

// Splits `text` at commas into `pieces`: piece i starts after the i-th comma
// and runs to the end (a number converts from its start). Returns how many
// pieces there are, counting at most pieces.size().
std::size_t CommaPieces(std::string_view text, std::span<std::string_view> pieces) {
  std::size_t count = 0;
  pieces[count++] = text;
  for (std::size_t comma = text.find(','); comma != std::string_view::npos && count < pieces.size();
       comma = text.find(',', comma + 1)) {
    pieces[count++] = text.substr(comma + 1);
  }
  return count;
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
IniRealPair<Real> ReadPairAt(const KeyPlace &at, std::string_view key) {
  std::string_view pieces[2];
  if (CommaPieces(VectorText(at, key, kShortText), pieces) < 2) return {};
  return {LeadingReal<Real>(pieces[0]), LeadingReal<Real>(pieces[1])};
}

template <typename Real>
IniRealTriple<Real> ReadTripleAt(const KeyPlace &at, std::string_view key) {
  std::string_view pieces[3];
  const std::size_t count = CommaPieces(VectorText(at, key, kShortText), pieces);
  if (count < 2) return {};
  return {LeadingReal<Real>(pieces[0]), LeadingReal<Real>(pieces[1]),
          count >= 3 ? LeadingReal<Real>(pieces[2]) : Real{0}};
}

IniOrientation ReadOrientationAt(const KeyPlace &at, std::string_view key) {
  // The text holds the first two angles swapped.
  const IniRealTriple<float> degrees = ReadTripleAt<float>(at, key);
  return {NarrowToFloat(degrees.y * kDegreesToRadians), NarrowToFloat(degrees.x * kDegreesToRadians),
          NarrowToFloat(degrees.z * kDegreesToRadians)};
}

bool WriteTextAt(const KeyPlace &at, std::string_view key, std::string_view value);

// Up to three reals "%f,%f,%f", formatted on the stack.
bool WriteRealsAt(const KeyPlace &at, std::string_view key, std::initializer_list<double> values) {
  char text[3 * (kFixed6MaxLength + 1)];
  char *end = text;
  for (const double value : values) {
    if (end != text) *end++ = ',';
    end = FormatFixed6(end, value);
  }
  return WriteTextAt(at, key, std::string_view(text, static_cast<std::size_t>(end - text)));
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

// --- The reads and writes over a key place ---

bool WriteIntAt(const KeyPlace &at, std::string_view key, std::int32_t value) {
  if (IniKey *entry = at.Find(key)) {
    entry->set_kind(IniValueKind::kInteger);
    entry->set_integer(value);
    return true;
  }
  IniKey values;
  values.set_kind(IniValueKind::kInteger);
  values.set_integer(value);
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
  values.set_integer(TruncateToInt(value));
  values.set_real(value);
  return AddNewKey(at, key, values) != nullptr;
}

bool WriteTextAt(const KeyPlace &at, std::string_view key, std::string_view value) {
  if (IniKey *entry = at.Find(key)) {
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
  if (!trimmed.empty()) {
    values.set_text(at.ini().StoreText(trimmed));
    if (values.raw_text() == nullptr) return false;
  }
  values.set_numbers_from_text();
  return AddNewKey(at, key, values) != nullptr;
}

bool WriteBoolAt(const KeyPlace &at, std::string_view key, bool value) {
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
  std::snprintf(formatted, sizeof formatted, "0x%08lx", static_cast<unsigned long>(value));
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
    if (out.empty()) return;
    CopyText(out.data(), entry->text(), out.size());
    if (text_case == TextCase::kUpper) UpperText(out.data());
    if (text_case == TextCase::kLower) LowerText(out.data());
    return;
  }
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
  const std::string_view text = entry->text().substr(0, kShortText);
  if (TextEqual(text, "TRUE")) return true;
  if (TextEqual(text, "FALSE")) return false;
  entry->set_kind(IniValueKind::kInteger);
  const bool value = entry->integer() != 0;
  if (at.ini().AutoAdd()) (void)WriteBoolAt(at, key, value);
  return value;
}

std::uint32_t ReadHexAt(const KeyPlace &at, std::string_view key, std::uint32_t default_value) {
  if (IniKey *entry = at.Find(key)) {
    entry->set_kind(IniValueKind::kText);
    return LeadingUnsignedAnyBase(entry->text().substr(0, kShortText));
  }
  if (at.ini().AutoAdd()) (void)WriteHexAt(at, key, default_value);
  return default_value;
}

std::string_view VectorText(const KeyPlace &at, std::string_view key, std::size_t limit) {
  if (IniKey *entry = at.Find(key)) {
    entry->set_kind(IniValueKind::kText);
    const std::string_view text = entry->text();
    return text.size() > limit ? text.substr(0, Utf8SafeLength(text, limit)) : text;
  }
  if (at.ini().AutoAdd()) (void)WriteTextAt(at, key, "");
  return {};
}

}  // namespace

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
bool HasText(IniSection &section, std::string_view key) { return section.FindKey(key) != nullptr; }

std::optional<std::string> ReadTextCopy(IniFile &ini, std::string_view section, std::string_view key,
                                        TextCase text_case) {
  char buffer[kShortText + 1];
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

// --- Vector reads ---

IniIntPair ReadIntPair(IniFile &ini, std::string_view section, std::string_view key) {
  std::string_view pieces[2];
  if (CommaPieces(VectorText(KeyPlace(ini, section), key, kShortText), pieces) < 2) return {};
  return {LeadingInt(pieces[0]), LeadingInt(pieces[1])};
}

IniIntQuad ReadIntQuad(IniFile &ini, std::string_view section, std::string_view key) {
  std::string_view pieces[4];
  if (CommaPieces(VectorText(KeyPlace(ini, section), key, kShortText), pieces) < 4) return {};
  return {{LeadingInt(pieces[0]), LeadingInt(pieces[1]), LeadingInt(pieces[2]), LeadingInt(pieces[3])}};
}

IniColour ReadColour(IniFile &ini, std::string_view section, std::string_view key) {
  std::string_view pieces[3];
  if (CommaPieces(VectorText(KeyPlace(ini, section), key, kShortText), pieces) < 3) return 0;
  const auto red = static_cast<IniColour>(ClampColour(LeadingInt(pieces[0])));
  const auto green = static_cast<IniColour>(ClampColour(LeadingInt(pieces[1])));
  const auto blue = static_cast<IniColour>(ClampColour(LeadingInt(pieces[2])));
  return (red << 16) | (green << 8) | blue;
}

IniRealPair<float> ReadFloatPair(IniFile &ini, std::string_view section, std::string_view key) {
  return ReadPairAt<float>(KeyPlace(ini, section), key);
}

IniRealPair<double> ReadDoublePair(IniFile &ini, std::string_view section, std::string_view key) {
  return ReadPairAt<double>(KeyPlace(ini, section), key);
}

IniRealTriple<float> ReadFloatTriple(IniFile &ini, std::string_view section, std::string_view key) {
  return ReadTripleAt<float>(KeyPlace(ini, section), key);
}
IniRealTriple<float> ReadFloatTriple(IniSection &section, std::string_view key) {
  return ReadTripleAt<float>(KeyPlace(section), key);
}

IniRealTriple<double> ReadDoubleTriple(IniFile &ini, std::string_view section, std::string_view key) {
  return ReadTripleAt<double>(KeyPlace(ini, section), key);
}

IniOrientation ReadOrientation(IniFile &ini, std::string_view section, std::string_view key) {
  return ReadOrientationAt(KeyPlace(ini, section), key);
}
IniOrientation ReadOrientation(IniSection &section, std::string_view key) {
  return ReadOrientationAt(KeyPlace(section), key);
}

bool ReadRealList(IniFile &ini, std::string_view section, std::string_view key, std::span<float> values) {
  const std::string_view text = VectorText(KeyPlace(ini, section), key, kListText);
  std::fill(values.begin(), values.end(), 0.0f);
  if (values.empty()) return false;
  // Numbers are the non-empty runs between commas, taken in order.
  std::size_t found = 0;
  std::size_t begin = 0;
  while (found < values.size() && begin < text.size()) {
    std::size_t end = text.find(',', begin);
    if (end == std::string_view::npos) end = text.size();
    if (end > begin) values[found++] = LeadingFloat(text.substr(begin, end - begin));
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
  return WriteRealsAt(KeyPlace(ini, section), key, {value.x, value.y});
}

bool WriteDoublePair(IniFile &ini, std::string_view section, std::string_view key, IniRealPair<double> value) {
  return WriteRealsAt(KeyPlace(ini, section), key, {value.x, value.y});
}

bool WriteFloatTriple(IniFile &ini, std::string_view section, std::string_view key, IniRealTriple<float> value) {
  return WriteRealsAt(KeyPlace(ini, section), key, {value.x, value.y, value.z});
}
bool WriteFloatTriple(IniSection &section, std::string_view key, IniRealTriple<float> value) {
  return WriteRealsAt(KeyPlace(section), key, {value.x, value.y, value.z});
}

bool WriteDoubleTriple(IniFile &ini, std::string_view section, std::string_view key,
                       IniRealTriple<double> value) {
  return WriteRealsAt(KeyPlace(ini, section), key, {value.x, value.y, value.z});
}

namespace {

bool WriteOrientationAt(const KeyPlace &at, std::string_view key, IniOrientation value) {
  return WriteRealsAt(at, key,
                      {value.second * kRadiansToDegrees, value.first * kRadiansToDegrees,
                       value.third * kRadiansToDegrees});
}

}  // namespace

bool WriteOrientation(IniFile &ini, std::string_view section, std::string_view key, IniOrientation value) {
  return WriteOrientationAt(KeyPlace(ini, section), key, value);
}
bool WriteOrientation(IniSection &section, std::string_view key, IniOrientation value) {
  return WriteOrientationAt(KeyPlace(section), key, value);
}

}  // namespace ordwright
