// The vector values of ini_values.h: pairs, quads, colours, triples,
// orientations and real lists, as comma-separated texts.
#include "config/ini_values.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>

#include "config/ini_key_place.h"
#include "config/number_text.h"

namespace ordwright {
namespace {

// Splits `text` at commas into `pieces`: piece i starts after the i-th comma
// and runs to the end (a number converts from its start). Returns how many
// pieces there are, counting at most pieces.size().
std::size_t CommaPieces(std::string_view text, std::span<std::string_view> pieces) {
  std::size_t count = 0;
  // The first piece is always the whole text, so `pieces` must hold at least one entry, and a text
  // without commas counts as one piece.
  pieces[count++] = text;
  // The loop stops once `pieces` is full, so extra commas are ignored. For "1,2,3" into two pieces
  // it gives "1,2,3" and "2,3" with count 2, and the second converts to 2 because conversion stops
  // at the next comma.
  for (std::size_t comma = text.find(','); comma != std::string_view::npos && count < pieces.size();
       comma = text.find(',', comma + 1)) {
    pieces[count++] = text.substr(comma + 1);
  }
  return count;
}

// -4 becomes 0 and 300 becomes 255, so each channel fits its 8 bits of the packed colour.
std::int32_t ClampColour(std::int32_t value) { return std::clamp(value, 0, 255); }

template <typename Real>
Real LeadingReal(std::string_view text) {
  // Chosen at compile time by size: the float path narrows through LeadingFloat, the other keeps
  // the full double.
  if constexpr (sizeof(Real) == sizeof(float)) {
    return LeadingFloat(text);
  } else {
    return LeadingDouble(text);
  }
}

template <typename Real>
IniRealPair<Real> ReadPairAt(const KeyPlace &at, std::string_view key) {
  std::string_view pieces[2];
  // Without a comma there is only one piece and both values are 0, even when the text holds one
  // number.
  if (CommaPieces(VectorText(at, key, kShortText), pieces) < 2) return {};
  return {LeadingReal<Real>(pieces[0]), LeadingReal<Real>(pieces[1])};
}

template <typename Real>
IniRealTriple<Real> ReadTripleAt(const KeyPlace &at, std::string_view key) {
  std::string_view pieces[3];
  const std::size_t count = CommaPieces(VectorText(at, key, kShortText), pieces);
  // One comma is enough: "1.5,2" gives (1.5, 2, 0), while no comma gives all zeros.
  if (count < 2) return {};
  return {LeadingReal<Real>(pieces[0]), LeadingReal<Real>(pieces[1]),
          count >= 3 ? LeadingReal<Real>(pieces[2]) : Real{0}};
}

IniOrientation ReadOrientationAt(const KeyPlace &at, std::string_view key) {
  // The text holds the first two angles swapped.
  const IniRealTriple<float> degrees = ReadTripleAt<float>(at, key);
  // degrees.y becomes first and degrees.x becomes second. The text "10,90,0" gives first = 90
  // degrees, about 1.5708, and second = 10 degrees, about 0.1745.
  return {NarrowToFloat(degrees.y * kDegreesToRadians), NarrowToFloat(degrees.x * kDegreesToRadians),
          NarrowToFloat(degrees.z * kDegreesToRadians)};
}

// Up to three reals "%f,%f,%f", formatted on the stack.
bool WriteRealsAt(const KeyPlace &at, std::string_view key, std::initializer_list<double> values) {
  // Room for three numbers of at most kFixed6MaxLength characters each, plus one byte apiece for
  // the commas; the callers here pass two or three values.
  char text[3 * (kFixed6MaxLength + 1)];
  char *end = text;
  for (const double value : values) {
    // A comma goes before every value except the first, which is recognised by nothing having been
    // written yet.
    if (end != text) *end++ = ',';
    end = FormatFixed6(end, value);
  }
  // No terminator is written; the view carries the length.
  return WriteTextAt(at, key, std::string_view(text, static_cast<std::size_t>(end - text)));
}

bool WriteInts(IniFile &ini, std::string_view section, std::string_view key,
               std::initializer_list<std::int32_t> values) {
  // Builds the text in a std::string and writes through the name-based WriteText, so these integer
  // writers take only a document and section name; {3, -7} gives "3,-7".
  std::string text;
  for (const std::int32_t value : values) {
    if (!text.empty()) text += ',';
    AppendDecimal(text, value);
  }
  return WriteText(ini, section, key, text);
}

}  // namespace

// --- Vector reads ---

IniIntPair ReadIntPair(IniFile &ini, std::string_view section, std::string_view key) {
  std::string_view pieces[2];
  // Needs at least one comma: "4,5" gives {4, 5} and "4" gives {0, 0}.
  if (CommaPieces(VectorText(KeyPlace(ini, section), key, kShortText), pieces) < 2) return {};
  return {LeadingInt(pieces[0]), LeadingInt(pieces[1])};
}

IniIntQuad ReadIntQuad(IniFile &ini, std::string_view section, std::string_view key) {
  std::string_view pieces[4];
  // Three commas are required, so "1,2,3" gives all zeros even though it holds three numbers; a
  // fifth value is ignored.
  if (CommaPieces(VectorText(KeyPlace(ini, section), key, kShortText), pieces) < 4) return {};
  return {{LeadingInt(pieces[0]), LeadingInt(pieces[1]), LeadingInt(pieces[2]), LeadingInt(pieces[3])}};
}

IniColour ReadColour(IniFile &ini, std::string_view section, std::string_view key) {
  std::string_view pieces[3];
  // Fewer than two commas gives black. "300,-5,10" clamps to 255, 0 and 10 and packs to 0xFF000A.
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
  // Bounded by kListText rather than kShortText, since a list can run much longer than a pair or
  // triple.
  const std::string_view text = VectorText(KeyPlace(ini, section), key, kListText);
  // Zeroed before the empty check, so every entry not filled below reads 0.
  std::fill(values.begin(), values.end(), 0.0f);
  if (values.empty()) return false;
  // Numbers are the non-empty runs between commas, taken in order.
  std::size_t found = 0;
  std::size_t begin = 0;
  // Empty runs are skipped, so "1,,2" into three values fills 1 and 2, stops at the end of the
  // text and returns false. CommaPieces differs here, since there an empty piece converts to 0.
  while (found < values.size() && begin < text.size()) {
    std::size_t end = text.find(',', begin);
    if (end == std::string_view::npos) end = text.size();
    // Only the run up to the comma is converted, so "3x" gives 3, and "x" gives 0 but still counts
    // as found.
    if (end > begin) values[found++] = LeadingFloat(text.substr(begin, end - begin));
    begin = end + 1;
  }
  // Numbers beyond values.size() are left unread, so a longer list still returns true.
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
  // Bits above 23 are dropped: 0xFF8000 is written "255,128,0".
  return WriteInts(ini, section, key,
                   {static_cast<std::int32_t>((value >> 16) & 0xFF), static_cast<std::int32_t>((value >> 8) & 0xFF),
                    static_cast<std::int32_t>(value & 0xFF)});
}

bool WriteFloatPair(IniFile &ini, std::string_view section, std::string_view key, IniRealPair<float> value) {
  // The floats widen to double in the list, then each prints with six decimals.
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
  // The inverse of ReadOrientationAt, with second written first: first = pi/2, second = 0, third =
  // 0 is written with 0 in the first place and about 90 in the second, and reads back with first
  // near pi/2.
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
