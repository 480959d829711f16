#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "config/ini_file.h"

namespace ordwright {

// Typed reads and writes of one key of a configuration document.
//
// Reads never fail: a missing key gives the default, a malformed number what
// its leading characters convert to (0 when none). A read of a present key
// records how the value was used in the key's value kind, and a save writes
// the key in that form (integer "%d", real "%f", or the text). With the
// document's auto-add flag on, a read of a missing key first stores the
// default with the matching write.
//
// Writes create a missing key at the end of its section and a missing section
// at the end of the document; a present key keeps its place. They return true
// on success; with the document's growing storage they fail only when memory
// runs out.
//
// Numbers are converted as C does in the "C" locale, whatever the process
// locale: integers like atoi (leading decimal, optional sign; saturating),
// reals like strtod narrowed to a 32-bit float, hexadecimal like strtoul with
// base 0 ("0x" hexadecimal, leading 0 octal, else decimal) into 32 bits.

//
// Each function that takes an IniSection instead of a document and a section
// name does the same in that section, without looking the section up again
// (so the document's section cursor does not move); a write through it adds
// a missing key to that section.

enum class TextCase { kKeep = 0, kUpper = 1, kLower = 2 };

struct IniIntPair {
  std::int32_t first = 0;
  std::int32_t second = 0;
  friend bool operator==(const IniIntPair &, const IniIntPair &) = default;
};

struct IniIntQuad {
  std::array<std::int32_t, 4> values{};
  friend bool operator==(const IniIntQuad &, const IniIntQuad &) = default;
};

template <typename Real>
struct IniRealPair {
  Real x = 0;
  Real y = 0;
  friend bool operator==(const IniRealPair &, const IniRealPair &) = default;
};

template <typename Real>
struct IniRealTriple {
  Real x = 0;
  Real y = 0;
  Real z = 0;
  friend bool operator==(const IniRealTriple &, const IniRealTriple &) = default;
};

// Three angles in radians. The text form holds degrees with the first two
// swapped: "second,first,third".
struct IniOrientation {
  float first = 0;
  float second = 0;
  float third = 0;
  friend bool operator==(const IniOrientation &, const IniOrientation &) = default;
};

// Colours are 0x00RRGGBB: red in bits 16-23, green 8-15, blue 0-7.
using IniColour = std::uint32_t;

// --- Scalar reads ---

// Present: value kind integer, the key's integer. Missing: the default.
[[nodiscard]] std::int32_t ReadInt(IniFile &ini, std::string_view section, std::string_view key,
                                   std::int32_t default_value);
[[nodiscard]] std::int32_t ReadInt(IniSection &section, std::string_view key, std::int32_t default_value);
// Present: value kind real, the key's real. Missing: the default.
[[nodiscard]] float ReadReal(IniFile &ini, std::string_view section, std::string_view key,
                             float default_value);
[[nodiscard]] float ReadReal(IniSection &section, std::string_view key, float default_value);
// Present: value kind text; copies the key's text into `out` (at most
// out.size() - 1 bytes, never splitting a UTF-8 sequence, always terminated)
// and applies `text_case` (ASCII letters only). Missing: copies the default,
// with no case change. An empty `out` receives nothing.
void ReadText(IniFile &ini, std::string_view section, std::string_view key,
              std::string_view default_value, std::span<char> out, TextCase text_case = TextCase::kKeep);
void ReadText(IniSection &section, std::string_view key, std::string_view default_value, std::span<char> out,
              TextCase text_case = TextCase::kKeep);
// The same without a length limit.
[[nodiscard]] std::string ReadText(IniFile &ini, std::string_view section, std::string_view key,
                                   std::string_view default_value, TextCase text_case = TextCase::kKeep);
// True when the key exists. Changes nothing.
[[nodiscard]] bool HasText(IniFile &ini, std::string_view section, std::string_view key);
[[nodiscard]] bool HasText(IniSection &section, std::string_view key);
// The text (at most 259 bytes) with `text_case` applied, or nullopt when it is
// empty or the key is missing (with auto-add a missing key is stored empty).
[[nodiscard]] std::optional<std::string> ReadTextCopy(IniFile &ini, std::string_view section,
                                                      std::string_view key,
                                                      TextCase text_case = TextCase::kKeep);
// "TRUE" / "FALSE" in any case give true / false; any other text gives
// integer != 0 (value kind integer). With auto-add the key is then rewritten
// as "TRUE" or "FALSE". Missing: the default.
[[nodiscard]] bool ReadBool(IniFile &ini, std::string_view section, std::string_view key,
                            bool default_value);
[[nodiscard]] bool ReadBool(IniSection &section, std::string_view key, bool default_value);
// Value kind text; the text converted with base 0 ("0x1F" 31, "017" 15,
// "17" 17). Missing: the default.
[[nodiscard]] std::uint32_t ReadHex(IniFile &ini, std::string_view section, std::string_view key,
                                    std::uint32_t default_value);
[[nodiscard]] std::uint32_t ReadHex(IniSection &section, std::string_view key, std::uint32_t default_value);

// --- Scalar writes ---

// Present: value kind integer, integer = value (text and real kept).
[[nodiscard]] bool WriteInt(IniFile &ini, std::string_view section, std::string_view key,
                            std::int32_t value);
[[nodiscard]] bool WriteInt(IniSection &section, std::string_view key, std::int32_t value);
// Present: value kind real, real = value (text and integer kept).
[[nodiscard]] bool WriteReal(IniFile &ini, std::string_view section, std::string_view key, float value);
[[nodiscard]] bool WriteReal(IniSection &section, std::string_view key, float value);
// Value kind text, text = a copy of `value` (integer and real of a present
// key kept; a new key parses them from the text). An empty value is written
// "key=".
[[nodiscard]] bool WriteText(IniFile &ini, std::string_view section, std::string_view key,
                             std::string_view value);
[[nodiscard]] bool WriteText(IniSection &section, std::string_view key, std::string_view value);
// Value kind text, text "TRUE" or "FALSE".
[[nodiscard]] bool WriteBool(IniFile &ini, std::string_view section, std::string_view key, bool value);
[[nodiscard]] bool WriteBool(IniSection &section, std::string_view key, bool value);
// Value kind text, text "0x%08lx" (31 is stored 0x0000001f).
[[nodiscard]] bool WriteHex(IniFile &ini, std::string_view section, std::string_view key,
                            std::uint32_t value);
[[nodiscard]] bool WriteHex(IniSection &section, std::string_view key, std::uint32_t value);

// --- Vector reads: the text split at commas; missing pieces read as 0 ---

// "a,b"; both 0 without a comma.
[[nodiscard]] IniIntPair ReadIntPair(IniFile &ini, std::string_view section, std::string_view key);
// "a,b,c,d"; all 0 unless there are three commas.
[[nodiscard]] IniIntQuad ReadIntQuad(IniFile &ini, std::string_view section, std::string_view key);
// "r,g,b", each clamped to 0..255; black unless there are two commas.
[[nodiscard]] IniColour ReadColour(IniFile &ini, std::string_view section, std::string_view key);
// "x,y"; both 0 without a comma.
[[nodiscard]] IniRealPair<float> ReadFloatPair(IniFile &ini, std::string_view section, std::string_view key);
[[nodiscard]] IniRealPair<double> ReadDoublePair(IniFile &ini, std::string_view section,
                                                 std::string_view key);
// "x,y,z"; all 0 without a comma, z 0 with one.
[[nodiscard]] IniRealTriple<float> ReadFloatTriple(IniFile &ini, std::string_view section,
                                                   std::string_view key);
[[nodiscard]] IniRealTriple<float> ReadFloatTriple(IniSection &section, std::string_view key);
[[nodiscard]] IniRealTriple<double> ReadDoubleTriple(IniFile &ini, std::string_view section,
                                                     std::string_view key);
// "b,a,c" in degrees into (a, b, c) radians; as the triple for missing commas.
[[nodiscard]] IniOrientation ReadOrientation(IniFile &ini, std::string_view section, std::string_view key);
[[nodiscard]] IniOrientation ReadOrientation(IniSection &section, std::string_view key);
// Sets every entry of `values` to 0, then fills them in order from the
// comma-separated text (read up to 4095 bytes). True when values.size()
// numbers were found; false when fewer (those found are kept) or when
// `values` is empty.
[[nodiscard]] bool ReadRealList(IniFile &ini, std::string_view section, std::string_view key,
                                std::span<float> values);

// --- Vector writes, through WriteText ---

// "%d,%d"
[[nodiscard]] bool WriteIntPair(IniFile &ini, std::string_view section, std::string_view key,
                                IniIntPair value);
// "%d,%d,%d,%d"
[[nodiscard]] bool WriteIntQuad(IniFile &ini, std::string_view section, std::string_view key,
                                const IniIntQuad &value);
// "%d,%d,%d" red, green, blue
[[nodiscard]] bool WriteColour(IniFile &ini, std::string_view section, std::string_view key,
                               IniColour value);
// "%f,%f"
[[nodiscard]] bool WriteFloatPair(IniFile &ini, std::string_view section, std::string_view key,
                                  IniRealPair<float> value);
[[nodiscard]] bool WriteDoublePair(IniFile &ini, std::string_view section, std::string_view key,
                                   IniRealPair<double> value);
// "%f,%f,%f": (1, 2.5, -3) is written 1.000000,2.500000,-3.000000.
[[nodiscard]] bool WriteFloatTriple(IniFile &ini, std::string_view section, std::string_view key,
                                    IniRealTriple<float> value);
[[nodiscard]] bool WriteFloatTriple(IniSection &section, std::string_view key, IniRealTriple<float> value);
[[nodiscard]] bool WriteDoubleTriple(IniFile &ini, std::string_view section, std::string_view key,
                                     IniRealTriple<double> value);
// "%f,%f,%f" of second, first, third in degrees.
[[nodiscard]] bool WriteOrientation(IniFile &ini, std::string_view section, std::string_view key,
                                    IniOrientation value);
[[nodiscard]] bool WriteOrientation(IniSection &section, std::string_view key, IniOrientation value);

}  // namespace ordwright
