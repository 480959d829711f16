/*
 * Tests CommandLine, which splits either a text or an argument vector into words and answers
 * lookups on them. The lookups are a word by index (as an optional or into a char buffer), a
 * case-insensitive word index, leading-number parsing, and "-x:value" options. The plain text form
 * splits on blanks and treats quotes as ordinary characters. The separator form turns quotes into
 * blanks and splits on the given characters. The vector form keeps each argument as one trimmed
 * word. Input that exceeds the capacity is cut, and truncated() reports it.
 */
#include "util/command_line.h"

#include "util/path.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace ordwright {
namespace {

std::vector<std::string> WordsOf(const CommandLine &line) {
  std::vector<std::string> words;
  // Word returns an optional that is dereferenced here because i stays below WordCount.
  for (int i = 0; i < line.WordCount(); ++i) words.push_back(*line.Word(i));
  return words;
}

TEST(CommandLine, SplitsIntoWords) {
  struct Case {
    const char *name;
    std::string_view text;
    std::vector<std::string> words;
  };
  // Runs of blanks count as one separator and quotes do not group words in the plain form, unlike
  // the separator form below.
  const Case cases[] = {
      {"two blanks between words", "a.ini  -a:list.txt", {"a.ini", "-a:list.txt"}},
      {"leading and trailing blanks", "  w.ini -d:x.ini  ", {"w.ini", "-d:x.ini"}},
      {"backslash path is one word", "data\\w.ini -o:out\\w.ini", {"data\\w.ini", "-o:out\\w.ini"}},
      {"quotes are ordinary characters", "\"my w.ini\"", {"\"my", "w.ini\""}},
      {"empty", "", {}},
      {"only blanks", "   ", {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const CommandLine line(c.text);
    EXPECT_EQ(WordsOf(line), c.words);
    // has_text is false only for empty input; a text of only blanks still has text but no words.
    EXPECT_EQ(line.has_text(), !c.text.empty());
    // Without an explicit separator set, the separators are a single blank.
    EXPECT_EQ(line.separators(), " ");
  }
}

TEST(CommandLine, FromArgumentVectorEachArgumentIsOneWord) {
  const char *argv[] = {"ordwright", "w.ini", "-d:list.ini", nullptr};
  // The count includes the program name, which is skipped; the text joins the arguments, each
  // followed by a blank.
  const CommandLine line(3, argv);
  EXPECT_EQ(line.text(), "w.ini -d:list.ini ");
  EXPECT_EQ(WordsOf(line), (std::vector<std::string>{"w.ini", "-d:list.ini"}));
  EXPECT_FALSE(line.truncated());

  // Blanks and quotes inside an argument stay in it; an empty argument is a
  // word too, so it cannot shift the next one into its place.
  const char *quoted[] = {"ordwright", "my w", "", "-o:out \"x\".ini", " padded\t"};
  const CommandLine spaced(5, quoted);
  // The empty argument stays a word, blanks inside an argument are kept, and only surrounding
  // blanks and tabs are trimmed from " padded\t".
  EXPECT_EQ(WordsOf(spaced), (std::vector<std::string>{"my w", "", "-o:out \"x\".ini", "padded"}));
  EXPECT_EQ(spaced.Option("-o"), "out \"x\".ini");
  // WordIndex matches "MY W" against "my w" because the comparison ignores case.
  EXPECT_EQ(spaced.WordIndex("MY W"), 0);

  const char *only_program[] = {"ordwright", nullptr};
  EXPECT_FALSE(CommandLine(1, only_program).has_text());
}

TEST(CommandLine, SeparatorFormTurnsQuotesIntoBlanks) {
  const CommandLine line("a, \"b c\" ,,d", ",");
  // Each quote becomes a blank, so the text is "a,  b c  ,,d". The words keep their inner blank,
  // lose the surrounding ones, and the empty field between the two commas yields no word.
  EXPECT_EQ(line.text(), "a,  b c  ,,d");
  EXPECT_EQ(WordsOf(line), (std::vector<std::string>{"a", "b c", "d"}));

  const CommandLine no_separators(" a b ", "");
  // With no separators the whole text is one word, trimmed of its outer blanks.
  EXPECT_EQ(WordsOf(no_separators), (std::vector<std::string>{"a b"}));
}

TEST(CommandLine, MissingWordGivesFalseAndEmptyOutput) {
  const CommandLine line("w.ini");
  char output[16] = "stale";
  EXPECT_TRUE(line.Word(0, output, sizeof output));
  EXPECT_STREQ(output, "w.ini");
  for (int index : {-1, 1, 100}) {
    SCOPED_TRACE(index);
    std::strcpy(output, "stale");
    // An index that is negative or past the end returns false and leaves the buffer empty rather
    // than stale.
    EXPECT_FALSE(line.Word(index, output, sizeof output));
    EXPECT_STREQ(output, "");
  }
  EXPECT_FALSE(CommandLine().Word(0).has_value());

  char small[4];
  // A 4-byte buffer receives three characters and the terminator, and the call still reports true.
  EXPECT_TRUE(line.Word(0, small, sizeof small));
  EXPECT_STREQ(small, "w.i");
}

TEST(CommandLine, WordIndexIgnoresCase) {
  const CommandLine line("w.ini -HELP x -help");
  // The first match wins, so "-HELP" at 1 is found before "-help" at 3, and "-h" is not a prefix
  // match.
  EXPECT_EQ(line.WordIndex("-help"), 1);
  EXPECT_EQ(line.WordIndex("W.INI"), 0);
  EXPECT_EQ(line.WordIndex("-h"), -1);
}

TEST(CommandLine, WordsAsNumbers) {
  // Integer parsing reads only leading digits: "12abc" gives 12, "x" gives 0 rather than the
  // default, "-3.5e2" gives -3, and the overflow clamps to the int32 maximum. The default is used
  // only for a missing word, and real parsing reads "-3.5e2" as -350.
  const CommandLine line("12abc x -3.5e2 +7 99999999999");
  EXPECT_EQ(line.WordAsInteger(0, -1), 12);
  EXPECT_EQ(line.WordAsInteger(1, -1), 0) << "no leading number";
  EXPECT_EQ(line.WordAsInteger(2, -1), -3);
  EXPECT_EQ(line.WordAsInteger(3, -1), 7);
  EXPECT_EQ(line.WordAsInteger(4, -1), 2147483647) << "clamped";
  EXPECT_EQ(line.WordAsInteger(5, -1), -1) << "missing word";
  EXPECT_DOUBLE_EQ(line.WordAsReal(2, 1.0), -350.0);
  EXPECT_DOUBLE_EQ(line.WordAsReal(0, 1.0), 12.0);
  EXPECT_DOUBLE_EQ(line.WordAsReal(1, 1.0), 0.0);
  EXPECT_DOUBLE_EQ(line.WordAsReal(3, 1.0), 7.0);
  EXPECT_DOUBLE_EQ(line.WordAsReal(9, 1.5), 1.5);
}

TEST(CommandLine, OptionLookUp) {
  // An option is a word that starts with the option text plus a colon. Matching is case-sensitive,
  // the first match wins, and "-e:" gives an empty value.
  const CommandLine line("w.ini -a:list.ini -o:out\\w.ini -O:upper -n:42 -r:2.5 -e: -a:second");
  struct Case {
    const char *name;
    std::string_view option;
    std::optional<std::string> value;
  };
  const Case cases[] = {
      {"colon added", "-o", "out\\w.ini"},
      {"colon given", "-o:", "out\\w.ini"},
      {"first match wins", "-a", "list.ini"},
      {"case-sensitive", "-d", std::nullopt},
      {"upper case is another option", "-O", "upper"},
      {"empty value", "-e", ""},
      {"prefix of a word is not an option", "w", std::nullopt},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(line.Option(c.option), c.value);
    // The buffer form returns whether the option exists and writes "" when it does not.
    char output[kPathCapacity] = "stale";
    EXPECT_EQ(line.Option(c.option, output, sizeof output), c.value.has_value());
    EXPECT_EQ(std::string(output), c.value.value_or(""));
  }
  EXPECT_EQ(line.OptionAsInteger("-n", -1), 42);
  EXPECT_EQ(line.OptionAsInteger("-x", -1), -1);
  EXPECT_DOUBLE_EQ(line.OptionAsReal("-r", 0.0), 2.5);
  EXPECT_DOUBLE_EQ(line.OptionAsReal("-x", 0.5), 0.5);
}

TEST(CommandLine, LongTextIsCutAndSaysSo) {
  // 1022 letters, then a two-byte sequence that would straddle the limit.
  const std::string text = std::string(1022, 'a') + "\xC3\xA9" + "tail";
  const CommandLine line(text);
  EXPECT_TRUE(line.truncated());
  // Only the 1022 letters remain, because the two-byte sequence is dropped whole rather than split
  // at the limit.
  EXPECT_EQ(line.text(), std::string(1022, 'a'));

  const CommandLine separators("a|b", std::string(200, '|'));
  // An over-long separator set is capped at 127 characters, and that cap is not reported as
  // truncation.
  EXPECT_EQ(separators.separators().size(), 127u);
  EXPECT_FALSE(separators.truncated());
}

TEST(CommandLine, ArgumentThatDoesNotFitIsLeftOutWhole) {
  const std::string long_name = "-o:" + std::string(1100, 'x');
  const char *argv[] = {"ordwright", "w.ini", "-a:list.ini", long_name.c_str()};
  // The argument that does not fit is left out entirely, the earlier ones stay, truncated() is
  // set, and -o is not found.
  const CommandLine line(4, argv);
  EXPECT_TRUE(line.truncated());
  EXPECT_EQ(WordsOf(line), (std::vector<std::string>{"w.ini", "-a:list.ini"}));
  EXPECT_FALSE(line.Option("-o").has_value());
}

}  // namespace
}  // namespace ordwright
