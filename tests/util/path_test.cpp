/*
 * Tests the path helpers that build and split file names. ComposePath joins a folder and a name
 * and resolves leading . and .. parts, JoinPath appends with a separator, and the extension,
 * file-name and folder helpers take a path apart. Backslashes in input are read as separators and
 * are mostly written out as slashes. The bounded char-array forms return false when the result had
 * to be cut.
 */
#include "util/path.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace ordwright {
namespace {

// Shared case row for the helpers that take a single path and return one string.
struct OneInputCase {
  const char *name;
  std::string_view input;
  std::string expected;
};

TEST(Path, ComposePath) {
  struct Case {
    const char *name;
    std::string_view folder, file, extension;
    std::string expected;
  };
  // Only leading ./ and ../ parts are resolved, so "sub/../x" is kept as written. Each leading ..
  // drops one folder from the end and stops at the root, so /games with ../../../x gives /x. For a
  // relative folder that runs out, .. is kept, so "data" with ../../x gives ../x. A default
  // extension is added in lower case only when the name has none.
  const Case cases[] = {
      {"parent of folder", "/games/data", "../sounds/x.wav", "", "/games/sounds/x.wav"},
      {"parent read with backslashes", "/games/data", "..\\sounds\\x.wav", "", "/games/sounds/x.wav"},
      {"current folder part", "/games/data", "./x", "", "/games/data/x"},
      {"current folder part with backslash", "/games/data", ".\\x", "", "/games/data/x"},
      {"plain name", "/games/data", "x", "", "/games/data/x"},
      {"folder ending in separator", "/games/data/", "x", "", "/games/data/x"},
      {"folder with backslashes", "games\\data", "x", "", "games/data/x"},
      {"empty folder", "", "x", "", "./x"},
      {"default extension in lower case", "", "x", "INI", "./x.ini"},
      {"absolute name as it stands", "/games", "/y/x.ini", "", "/y/x.ini"},
      {"backslash-absolute name", "/games", "\\y\\x", "", "/y/x"},
      {"absolute name under empty folder", "", "\\y\\x", "", "/y/x"},
      {"relative name under empty folder", "", "sub\\x", "", "sub/x"},
      {"empty name", "/games", "", "ini", ""},
      {"later .. kept as written", "/games/data", "sub/../x", "", "/games/data/sub/../x"},
      {"two levels up", "/games/data/weapons", "../../x", "", "/games/x"},
      {"never above the root", "/games", "../../../x", "", "/x"},
      {"up from the root folder", "/", "../x", "", "/x"},
      {"up past a relative folder", "data", "../../x", "", "../x"},
      {"up from ./", "./", "../x", "", "./../x"},
      {"repeated separators", "/games/data", ".//x", "", "/games/data/x"},
      {"dot in folder is not an extension", "my.dir", "w", "ini", "my.dir/w.ini"},
      {"existing extension kept", "data", "w.txt", "ini", "data/w.txt"},
      {"upper-case extension kept", "data", "W.INI", "ini", "data/W.INI"},
      {"colon is an ordinary character", "/games", "sub/a:b", "", "/games/sub/a:b"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ComposePath(c.folder, c.file, c.extension), c.expected);
  }
}

TEST(Path, BoundedFormsReportACutPath) {
  char output[kPathCapacity];
  // kPathCapacity is large enough here, so the bounded form succeeds.
  EXPECT_TRUE(ComposePath("/games", "x", "ini", output, sizeof output));
  EXPECT_STREQ(output, "/games/x.ini");

  char small[9];
  // Nine bytes hold eight characters. "/games/" is 7, and the following two-byte sequence would
  // need a 9th, so the whole sequence is dropped and the result is cut.
  EXPECT_FALSE(ComposePath("/games", "\xC3\xA9x", "", small, sizeof small));
  EXPECT_STREQ(small, "/games/") << "cut before the multi-byte sequence";
  // A null output buffer is refused with false.
  EXPECT_FALSE(FolderOf("/a/b", nullptr, 4));
}

TEST(Path, JoinPath) {
  struct Case {
    const char *name;
    std::string output;
    std::string_view file;
    std::string expected;
  };
  // A separator is added only when the output is not empty and does not already end in / or \. An
  // existing trailing backslash is kept as it is.
  const Case cases[] = {
      {"empty output", "", "x", "x"},
      {"separator added", "a", "x", "a/x"},
      {"ends with slash", "a/", "x", "a/x"},
      {"ends with backslash", "a\\", "x", "a\\x"},
      {"name backslashes written as slashes", "a", "b\\x", "a/b/x"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::string output = c.output;
    JoinPath(output, c.file);
    EXPECT_EQ(output, c.expected);
  }
}

// With 7 characters already in 8 bytes, nothing is appended, not even a separator. "abc" plus
// "/xyz" fills all 7 places, so "w" is cut and the call returns false.
TEST(Path, BoundedJoinAppendsNothingWhenOneByteIsLeft) {
  char output[8] = "abcdefg";
  EXPECT_FALSE(JoinPath(output, "x", 8));
  EXPECT_STREQ(output, "abcdefg");

  char roomy[8] = "abc";
  EXPECT_FALSE(JoinPath(roomy, "xyzw", 8));
  EXPECT_STREQ(roomy, "abc/xyz");
  char fits[8] = "ab";
  EXPECT_TRUE(JoinPath(fits, "x", 8));
  EXPECT_STREQ(fits, "ab/x");
}

TEST(Path, AddExtension) {
  struct Case {
    const char *name;
    std::string file;
    std::string_view extension;
    std::string expected;
  };
  // The extension is added in lower case unless the name's own extension, after the last
  // separator, matches it ignoring case. "wini" has no dot, so it still gets ".ini".
  const Case cases[] = {
      {"added in lower case", "w", "INI", "w.ini"},
      {"leading dot accepted", "w", ".ini", "w.ini"},
      {"matching extension keeps its spelling", "W.INI", "ini", "W.INI"},
      {"same extension not doubled", "w.ini", "ini", "w.ini"},
      {"other extension kept and added to", "w.txt", "ini", "w.txt.ini"},
      {"no dot before the letters", "wini", "ini", "wini.ini"},
      {"dot in folder ignored", "my.ini/w", "ini", "my.ini/w.ini"},
      {"empty extension adds nothing", "w", "", "w"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = c.file;
    AddExtension(file, c.extension);
    EXPECT_EQ(file, c.expected);
    // The bounded form must give the same result for each case.
    char bounded[kPathCapacity];
    std::strcpy(bounded, c.file.c_str());
    EXPECT_TRUE(AddExtension(bounded, c.extension, sizeof bounded));
    EXPECT_EQ(std::string(bounded), c.expected);
  }
}

TEST(Path, ReplaceExtension) {
  struct Case {
    const char *name;
    std::string_view file, extension;
    std::string expected;
  };
  // The result has slashes, and only the last extension is replaced. A matching extension keeps
  // its spelling, a new one is written in lower case, and an empty extension removes the old one.
  const Case cases[] = {
      {"replaced", "data\\w.dat", "ini", "data/w.ini"},
      {"dot in folder is not an extension", "my.dir\\w", "ini", "my.dir/w.ini"},
      {"matching extension keeps its spelling", "W.INI", "ini", "W.INI"},
      {"other extension in lower case", "W.INI", "DAT", "W.dat"},
      {"only the last one", "x.ini.dat", "ini", "x.ini.ini"},
      {"no extension removes", "w.ini", "", "w"},
      {"leading dot accepted", "base.dat", ".ini", "base.ini"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReplaceExtension(c.file, c.extension), c.expected);
  }
}

// RemoveExtension also rewrites backslashes as slashes, as "my.dir\\w" shows.
TEST(Path, RemoveExtension) {
  const OneInputCase cases[] = {
      {"removed", "data/w.ini", "data/w"},
      {"only the last one", "w.ini.dat", "w.ini"},
      {"none", "w", "w"},
      {"dot in folder", "my.dir\\w", "my.dir/w"},
      {"empty", "", ""},
  };
  for (const OneInputCase &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RemoveExtension(c.input), c.expected);
  }
}

// The extension keeps its case, a dot in a folder name does not count, and a trailing dot gives an
// empty extension.
TEST(Path, ExtensionOf) {
  const OneInputCase cases[] = {
      {"plain", "w.ini", "ini"},
      {"spelling kept", "W.INI", "INI"},
      {"last one", "w.ini.dat", "dat"},
      {"none", "w", ""},
      {"dot in folder", "my.dir/w", ""},
      {"dot in folder read with backslash", "my.dir\\w", ""},
      {"trailing dot", "w.", ""},
  };
  for (const OneInputCase &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExtensionOf(c.input), c.expected);
  }
}

// The name is whatever follows the last / or \, whichever one comes later.
TEST(Path, FileNameOf) {
  const OneInputCase cases[] = {
      {"absolute", "/a/w.ini", "w.ini"},
      {"backslashes", "C:\\a\\w.ini", "w.ini"},
      {"mixed", "a/b\\w.ini", "w.ini"},
      {"no folder", "w.ini", "w.ini"},
      {"folder only", "a/", ""},
      {"empty", "", ""},
  };
  for (const OneInputCase &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FileNameOf(c.input), c.expected);
  }
}

// A name with no folder gives "./", a root stays "/", a trailing separator is dropped, and an
// empty input gives an empty result.
TEST(Path, FolderOf) {
  const OneInputCase cases[] = {
      {"no folder", "w.ini", "./"},
      {"relative", "data/w.ini", "data"},
      {"backslashes read and written as slashes", "data\\sub\\w.ini", "data/sub"},
      {"absolute", "/games/data/w.ini", "/games/data"},
      {"root", "/w.ini", "/"},
      {"root with backslash", "\\w.ini", "/"},
      {"trailing separator", "data/", "data"},
      {"empty", "", ""},
  };
  for (const OneInputCase &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FolderOf(c.input), c.expected);
  }
}

}  // namespace
}  // namespace ordwright
