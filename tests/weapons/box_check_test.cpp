/*
 * Tests the checks on text typed into number boxes. CheckIntegerBox takes only whole numbers
 * within a range. CheckNumberBox takes a number only if the file would save and read it back
 * unchanged, and otherwise refuses with the value it would become. Each returns a BoxReading with
 * either a value or a refusal that names the field. Later tests round-trip values offered by
 * refusals or shown from file values, and repeat the checks in a decimal-comma locale.
 */
#include "weapons/box_check.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <string>
#include <utility>

#include "config/number_text.h"
#include "weapons/box_text.h"

namespace ordwright {
namespace {

TEST(BoxCheck, IntegerBoxNamesItsFieldAndRange) {
  struct Case {
    const char *name;
    const char *text;
    IntegerRange range;
    std::optional<std::int32_t> value;
  };
  // Both ends of the range are allowed, and surrounding spaces are accepted. Fractions, empty
  // text, non-numbers and values beyond 32 bits all get the range message.
  const Case cases[] = {
      {"in range", "32", {0, 32}, 32},
      {"lowest", " 0 ", {0, 32}, 0},
      {"above", "33", {0, 32}, std::nullopt},
      {"below", "-1", {0, 32}, std::nullopt},
      {"beyond 32 bits", "99999999999", {0, 32}, std::nullopt},
      {"not a number", "abc", {0, 32}, std::nullopt},
      {"fraction", "19.5", {0, 32}, std::nullopt},
      {"empty", "", {0, 32}, std::nullopt},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const BoxReading<std::int32_t> read = CheckIntegerBox("Num. Rockets", c.text, c.range);
    EXPECT_EQ(read.value, c.value);
    EXPECT_EQ(read.refusal, c.value ? "" : "Num. Rockets: please enter an integer from 0 to 32.");
  }
  EXPECT_EQ(CheckIntegerBox("Start Year", "70000", k16BitRange).refusal,
            "Start Year: please enter an integer from -32768 to 32767.");
  EXPECT_EQ(CheckIntegerBox("Ammo", "2147483648", k32BitRange).refusal,
            "Ammo: please enter an integer from -2147483648 to 2147483647.");
  // With an empty field name, the message has no prefix and starts with a capital letter.
  EXPECT_EQ(CheckIntegerBox("", "x", k16BitRange).refusal, "Please enter an integer from -32768 to 32767.");
}

TEST(BoxCheck, NumberBoxTakesWhatTheFileHoldsAsTyped) {
  // Unreadable text and values beyond a float get this message, which uses the float limits as the
  // range.
  constexpr char kMassRange[] = "Mass (kg): please enter a number from -3.4028235e+38 to 3.4028235e+38.";
  struct Case {
    const char *name;
    const char *text;
    NumberUnit unit;
    std::optional<float> value;
    std::string refusal;
  };
  const std::string cannot =
      "Mass (kg): the file cannot hold this number exactly; it would be saved and read back as ";
  // A value is taken only if it survives the file's save and read. "16777217" has no float, and
  // the nearest is 16777216, so that value is offered instead. Kilometres are held as metres, so
  // their range is the float limit divided by 1000. Degrees are held as radians, which is why "20"
  // comes back as 19.999998.
  const Case cases[] = {
      {"plain", "241.5", NumberUnit::kAsTyped, 241.5f, ""},
      {"another spelling", " 2.415e2 ", NumberUnit::kAsTyped, 241.5f, ""},
      {"six decimals", "0.123457", NumberUnit::kAsTyped, 0.123457f, ""},
      {"as the box shows it", "71.4", NumberUnit::kAsTyped, 71.4f, ""},
      {"as the file holds it", "71.400002", NumberUnit::kAsTyped, 71.4f, ""},
      {"largest whole float step", "16777216", NumberUnit::kAsTyped, 16777216.0f, ""},
      {"as the file writes it", "99999997952.000000", NumberUnit::kAsTyped, 99999997952.0f, ""},
      {"beyond a float's digits", "99999999999", NumberUnit::kAsTyped, std::nullopt, cannot + "99999997952."},
      {"odd past 2^24", "16777217", NumberUnit::kAsTyped, std::nullopt, cannot + "16777216."},
      {"seven decimals", "1.2345678", NumberUnit::kAsTyped, std::nullopt, cannot + "1.234568."},
      {"below a millionth", "1e-7", NumberUnit::kAsTyped, std::nullopt, cannot + "0."},
      {"not a number", "abc", NumberUnit::kAsTyped, std::nullopt, kMassRange},
      {"decimal comma", "1,5", NumberUnit::kAsTyped, std::nullopt, kMassRange},
      {"beyond a float", "1e39", NumberUnit::kAsTyped, std::nullopt, kMassRange},
      {"kilometres", "2.5", NumberUnit::kKilometres, 2.5f, ""},
      {"metres held to the millimetre", "0.000001", NumberUnit::kKilometres, 0.000001f, ""},
      {"kilometres beyond a float of metres", "1e36", NumberUnit::kKilometres, std::nullopt,
       "Mass (kg): please enter a number from -3.4028234e+35 to 3.4028234e+35."},
      {"degrees", "90", NumberUnit::kDegrees, static_cast<float>(90 * 0.017453292519943295), ""},
      {"degrees as the file holds them", "90.000003", NumberUnit::kDegrees,
       static_cast<float>(90 * 0.017453292519943295), ""},
      {"degrees as the file reads them", "33.3", NumberUnit::kDegrees,
       static_cast<float>(33.3f * 0.017453292519943295), ""},
      // The file's six decimals of degrees of a float of radians cannot give every whole angle back.
      {"a whole angle the file changes", "20", NumberUnit::kDegrees, std::nullopt, cannot + "19.999998."},
      {"degrees past a float's digits", "12.3456789", NumberUnit::kDegrees, std::nullopt,
       cannot + "12.34568."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const BoxReading<float> read = CheckNumberBox("Mass (kg)", c.text, c.unit);
    EXPECT_EQ(read.value, c.value);
    EXPECT_EQ(read.refusal, c.refusal);
  }
}

TEST(BoxCheck, TheNumberARefusalOffersIsTaken) {
  const std::string lead = "it would be saved and read back as ";
  for (const NumberUnit unit : {NumberUnit::kAsTyped, NumberUnit::kKilometres, NumberUnit::kDegrees}) {
    // Numbers of every size with more digits than a float keeps.
    for (double typed = 1.234567891e-9; typed < 1e30; typed *= 3.0000001) {
      const std::string text = std::to_string(typed);
      const BoxReading<float> read = CheckNumberBox("X", text, unit);
      if (read.value) continue;
      const std::size_t at = read.refusal.find(lead);
      ASSERT_NE(at, std::string::npos) << text << ": " << read.refusal;
      // The offered number sits between the lead text and the final period, which the minus one
      // drops.
      const std::string offered =
          read.refusal.substr(at + lead.size(), read.refusal.size() - at - lead.size() - 1);
      const BoxReading<float> again = CheckNumberBox("X", offered, unit);
      EXPECT_TRUE(again.value.has_value())
          << static_cast<int>(unit) << " " << text << " -> " << offered << ": " << again.refusal;
    }
  }
}

TEST(BoxCheck, AValueReadFromAFileIsTakenBackAsShown) {
  for (const char *file_text : {"0", "0.1", "241.500000", "16777216", "99999997952", "0.000001", "5000.25",
                                "-12.345678", "123456.789062", "65159.296875", "8136.876465"}) {
    // The three box values follow how each unit's value reaches its box: as read, converted to
    // kilometres, and in radians narrowed to float.
    const float read = *ReadNumberBox(file_text);
    // The box's value as the reader and the transfer into the dialog give it.
    const std::pair<NumberUnit, float> boxes[] = {
        {NumberUnit::kAsTyped, read},
        {NumberUnit::kKilometres, MetresToKilometres(read)},
        {NumberUnit::kDegrees, NarrowToFloat(static_cast<double>(read) * kDegreesToRadians)},
    };
    for (const auto &[unit, value] : boxes) {
      const std::string shown = ShowNumberInUnit(value, unit);
      const BoxReading<float> again = CheckNumberBox("X", shown, unit);
      ASSERT_TRUE(again.value.has_value()) << file_text << " shown as " << shown << ": " << again.refusal;
      // bit_cast compares the exact bits, so the value shown and read back must be the very same
      // float.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(*again.value), std::bit_cast<std::uint32_t>(value))
          << file_text << " shown as " << shown;
    }
  }
}

TEST(BoxCheck, ReadsTheSameInADecimalCommaLocale) {
  // The locale name is copied into a string, because the next setlocale call may overwrite the
  // text it returned.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE.UTF-8 locale here";
  const BoxReading<float> point = CheckNumberBox("Mass (kg)", "2.5", NumberUnit::kAsTyped);
  const BoxReading<float> inexact = CheckNumberBox("Mass (kg)", "99999999999", NumberUnit::kAsTyped);
  const BoxReading<float> angle = CheckNumberBox("Yaw", "33.3", NumberUnit::kDegrees);
  // The locale is restored before the checks. The results show that number reading does not follow
  // LC_NUMERIC, so "2.5" still reads as 2.5.
  std::setlocale(LC_NUMERIC, previous.c_str());
  EXPECT_EQ(point.value, 2.5f);
  EXPECT_EQ(
      inexact.refusal,
      "Mass (kg): the file cannot hold this number exactly; it would be saved and read back as 99999997952.");
  EXPECT_TRUE(angle.value.has_value()) << angle.refusal;
}

}  // namespace
}  // namespace ordwright
