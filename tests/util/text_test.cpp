/*
 * Tests the C-string helpers. Null texts count as empty, and bounded copy and append cut at
 * capacity minus one without splitting a UTF-8 sequence. Case changes and trimming touch only
 * ASCII, and PrintableText escapes control bytes and bytes that are not valid UTF-8. Several
 * helpers have both char-pointer and std::string forms, and some pointer forms pass null straight
 * through.
 */
#include "util/text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace ordwright {
namespace {

TEST(Text, MissingTextsCountAsEmpty) {
  EXPECT_TRUE(IsEmptyText(nullptr));
  EXPECT_TRUE(IsEmptyText(""));
  EXPECT_FALSE(IsEmptyText("a"));
  // TextOrEmpty turns null into empty text, so two missing texts compare equal.
  EXPECT_TRUE(TextEqual(TextOrEmpty(nullptr), TextOrEmpty(nullptr)));
  EXPECT_TRUE(TextEqual(TextOrEmpty(nullptr), ""));
  EXPECT_FALSE(TextEqual("", "a"));
  EXPECT_EQ(ClearText(nullptr), nullptr);
}

TEST(Text, EqualPrefixComparesAtMostNBytes) {
  struct Case {
    const char *name;
    std::string_view a, b;
    int n;
    CaseSensitivity sensitivity;
    bool equal;
  };
  // n counts bytes. A shorter text compares up to its end, so "ab" and "abc" differ at the third
  // byte. An n of zero or less never gives equal, and case folding covers ASCII only.
  const Case cases[] = {
      {"folds ASCII", "-O:x", "-o:y", 3, CaseSensitivity::kInsensitive, true},
      {"sensitive", "-O:x", "-o:y", 3, CaseSensitivity::kSensitive, false},
      {"differs after n", "abcX", "abcY", 3, CaseSensitivity::kSensitive, true},
      {"shorter text compares whole", "ab", "abc", 3, CaseSensitivity::kInsensitive, false},
      {"both shorter than n", "ab", "AB", 10, CaseSensitivity::kInsensitive, true},
      {"n zero", "a", "a", 0, CaseSensitivity::kInsensitive, false},
      {"n negative", "a", "a", -1, CaseSensitivity::kInsensitive, false},
      {"bytes above 0x7F do not fold", "\xC3\xA9", "\xC3\x89", 2, CaseSensitivity::kInsensitive, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextEqualPrefix(c.a, c.b, c.n, c.sensitivity), c.equal);
  }
}

TEST(Text, HeapCopyOwnsAnIndependentCopy) {
  EXPECT_EQ(HeapCopy(nullptr), nullptr);
  // Empty input gives a one-byte buffer holding only the terminator, not null. Changing the source
  // afterwards leaves the copy untouched.
  const std::unique_ptr<char[]> empty = HeapCopy("");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty[0], '\0');
  char source[] = "Mk 82";
  const std::unique_ptr<char[]> copy = HeapCopy(source);
  source[0] = 'X';
  EXPECT_STREQ(copy.get(), "Mk 82");
}

TEST(Text, BoundedCopyCutsWithoutSplittingUtf8) {
  struct Case {
    const char *name;
    std::string_view source;
    std::size_t capacity;
    std::string expected;
    bool fit;
  };
  // The capacity includes the NUL, so "ABCDEF" into 4 keeps "ABC". A UTF-8 sequence that would not
  // fit whole is dropped entirely. Bytes that do not form UTF-8 sequences are cut exactly at the
  // capacity, so 5 keeps 4 bytes.
  const Case cases[] = {
      {"six letters into 4 bytes", "ABCDEF", 4, "ABC", false},
      {"fits exactly", "ABC", 4, "ABC", true},
      {"empty source", "", 4, "", true},
      {"capacity 1", "ABC", 1, "", false},
      {"cut inside 2-byte sequence", "a\xC3\xA9", 3, "a", false},
      {"2-byte sequence fits", "a\xC3\xA9", 4, "a\xC3\xA9", true},
      {"cut inside 3-byte sequence", "ab\xE2\x82\xAC", 4, "ab", false},
      {"cut after 3-byte sequence", "\xE2\x82\xAC" "x", 4, "\xE2\x82\xAC", false},
      {"cut inside 4-byte sequence", "\xF0\x9F\x98\x80", 4, "", false},
      // Windows-1252 bytes are not UTF-8: cut exactly at the capacity.
      {"single-byte code page", "caf\xE9s", 5, "caf\xE9", false},
      {"stray continuation bytes", "ab\xA9\xA9\xA9\xA9", 5, "ab\xA9\xA9", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    char output[16];
    // Filling with '#' shows whether a write reached output[capacity].
    std::memset(output, '#', sizeof output);
    EXPECT_EQ(CopyText(output, c.source, c.capacity), c.fit);
    EXPECT_EQ(std::string(output), c.expected);
    EXPECT_EQ(output[c.capacity - 1], '\0');
    EXPECT_EQ(output[c.capacity], '#') << "wrote past the capacity";
  }
}

// A null buffer or a zero capacity returns false and writes nothing. The form without a capacity
// takes the array's size.
TEST(Text, BoundedCopyIgnoresMissingBuffer) {
  EXPECT_FALSE(CopyText(nullptr, "abc", 4));
  char output[4] = "xyz";
  EXPECT_FALSE(CopyText(output, "abc", 0));
  EXPECT_STREQ(output, "xyz");
  CopyText(output, TextOrEmpty(nullptr));
  EXPECT_STREQ(output, "");
}

TEST(Text, BoundedAppendNeverWritesPastCapacity) {
  struct Case {
    const char *name;
    const char *start;
    std::string_view source;
    std::string expected;
    bool fit;
  };
  // Capacity 8: at most 7 characters and the NUL.
  const Case cases[] = {
      {"fits", "abc", "def", "abcdef", true},
      {"fills exactly", "abc", "defg", "abcdefg", true},
      {"cut at capacity - 1", "abc", "defghij", "abcdefg", false},
      {"already full", "abcdefg", "h", "abcdefg", false},
      {"whole sequence fits", "abcde", "\xC3\xA9\xC3\xA9", "abcde\xC3\xA9", false},
      {"cut before a UTF-8 lead byte", "abcdef", "\xC3\xA9", "abcdef", false},
  };
  // "abcde" has room for 2 more bytes, so one two-byte sequence fits and the second is dropped
  // whole. "abcdef" has room for 1, so the lead byte is not written.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    char buffer[12];
    std::memset(buffer, '#', sizeof buffer);
    std::strcpy(buffer, c.start);
    EXPECT_EQ(AppendText(buffer, c.source, 8), c.fit);
    EXPECT_EQ(std::string(buffer), c.expected);
    EXPECT_EQ(buffer[8], '#') << "wrote past the capacity";
  }
}

// No NUL appears in the 6 bytes, so the buffer is terminated at index 5, dropping "f". Nothing is
// appended, and the call returns false.
TEST(Text, BoundedAppendTerminatesAnUnterminatedBuffer) {
  char buffer[6];
  std::memcpy(buffer, "abcdef", 6);
  EXPECT_FALSE(AppendText(buffer, "x"));
  EXPECT_STREQ(buffer, "abcde");
}

// TerminateText stores the NUL at capacity minus one and then backs off over a sequence that this
// leaves partial. With capacity 4, the three-byte sequence after "ab" is removed. Shorter texts
// stay as they are.
TEST(Text, TerminateStoresNulAtCapacityMinusOne) {
  char plain[8] = "abcdefg";
  TerminateText(plain, 4);
  EXPECT_STREQ(plain, "abc");

  char multibyte[8] = "ab\xE2\x82\xAC";
  TerminateText(multibyte, 4);
  EXPECT_STREQ(multibyte, "ab");

  char shorter[8] = "ab";
  TerminateText(shorter, 8);
  EXPECT_STREQ(shorter, "ab");
}

// Bytes above 0x7F are left as they are in both directions. The std::string forms change the
// string in place.
TEST(Text, CaseChangesOnlyAsciiLetters) {
  char upper[] = "mk-82 \xC3\xA9t\xE9z";
  EXPECT_STREQ(UpperText(upper), "MK-82 \xC3\xA9T\xE9Z");
  char lower[] = "AGM-65 \xC3\x89T\xC9Z";
  EXPECT_STREQ(LowerText(lower), "agm-65 \xC3\x89t\xC9z");
  std::string text = "Gbu-12";
  UpperText(text);
  EXPECT_EQ(text, "GBU-12");
  LowerText(text);
  EXPECT_EQ(text, "gbu-12");
  EXPECT_EQ(UpperText(nullptr), nullptr);
}

TEST(Text, TrimRemovesWhiteSpace) {
  struct Case {
    const char *name;
    const char *text;
    const char *left, *right, *both;
  };
  // Space, tab, CR, LF, VT and FF are white space. The two-byte no-break space stays because only
  // ASCII is trimmed. TrimView must agree with Trim.
  const Case cases[] = {
      {"both sides", " \t a b \r\n", "a b \r\n", " \t a b", "a b"},
      {"only white space", " \t\v\f ", "", "", ""},
      {"empty", "", "", "", ""},
      {"no-break space is not white space", "\xC2\xA0x ", "\xC2\xA0x ", "\xC2\xA0x", "\xC2\xA0x"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::string left = c.text, right = c.text, both = c.text;
    EXPECT_STREQ(TrimLeft(left.data()), c.left);
    EXPECT_STREQ(TrimRight(right.data()), c.right);
    EXPECT_STREQ(Trim(both.data()), c.both);
    EXPECT_EQ(TrimView(c.text), c.both);
  }
  EXPECT_EQ(Trim(nullptr), nullptr);
}

TEST(Text, ReplaceQuotesWithBlanks) {
  // Each double quote becomes a space, so the length does not change.
  char text[] = "\"a b\".ini\"";
  EXPECT_STREQ(ReplaceQuotes(text), " a b .ini ");
  std::string held = "say \"x\"";
  ReplaceQuotes(held);
  EXPECT_EQ(held, "say  x ");
}

TEST(Text, PrintableTextEscapesControlsAndBytesThatAreNotUtf8) {
  struct Case {
    const char *name;
    std::string bytes;
    const char *printable;
  };
  // Bad bytes become \x followed by two upper-case hex digits. This covers C0 controls, NUL, DEL,
  // C1 controls even when encoded as UTF-8, and each byte of a malformed sequence. The backslash
  // is not escaped. The length 12 keeps the embedded NUL in the string.
  const Case cases[] = {
      {"plain text and folder separators", "Mk 84 \\data\\w.ini", "Mk 84 \\data\\w.ini"},
      {"UTF-8 letters and symbols", "Caf\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x9A\x80", "Caf\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x9A\x80"},
      {"C0 controls, NUL and DEL", std::string("a\0b\tc\nd\x1B[2J\x7F", 12), "a\\x00b\\x09c\\x0Ad\\x1B[2J\\x7F"},
      {"C1 control as UTF-8", "x\xC2\x85y", "x\\xC2\\x85y"},
      {"Windows-1252 byte", "Fl\xFCgel", "Fl\\xFCgel"},
      {"overlong and surrogate", "\xC0\xAF\xED\xA0\x80", "\\xC0\\xAF\\xED\\xA0\\x80"},
      {"sequence cut at the end", "ab\xE2\x80", "ab\\xE2\\x80"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PrintableText(c.bytes), c.printable);
  }
}

}  // namespace
}  // namespace ordwright
