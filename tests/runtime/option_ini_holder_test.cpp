/*
 * Tests OptionIniFileHolder, which keeps one IniFile document opened from a path and counts the
 * holders that took it with Get. Release returns the remaining count. ReleaseAndSave also writes
 * the file and, once no holder is left, opens the document again from disk. SetNoDefaults switches
 * whether missing keys are added, both on the current document and on ones opened later. The
 * fixture writes a small option file into a temporary folder and brackets each test with
 * Initialize and Shutdown.
 */
#include "runtime/option_ini_holder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "config/ini_values.h"
#include "tests/support/temporary_folder.h"
#include "util/debug_message.h"

namespace ordwright {
namespace {

using Strings = std::vector<std::string>;

// An option file in a folder of its own, and a holder with it open.
class OptionIniFileHolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = folder_ / "options.ini";
    // Windows line endings, so the saved text can be compared byte for byte.
    std::ofstream(path_, std::ios::binary) << "[Game]\r\nLevel=3\r\n";
    holder_.Initialize();
  }
  void TearDown() override {
    holder_.Shutdown();
  }
  std::string FileText() const {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  testing::TemporaryFolder folder_;
  std::string path_;
  OptionIniFileHolder holder_;
};

// Get fails before any Open. Release returns the count left (2→1→0) and nulls the holder.
// Releasing at count 0 logs and still nulls the pointer. A document the holder does not own is
// reported as invalid, then hits the count-at-0 message as well.
TEST_F(OptionIniFileHolderTest, GetAndReleaseCountHolders) {
  IniFile *none = nullptr;
  EXPECT_FALSE(holder_.Get(none)) << "no document yet";

  IniFile *document = holder_.Open(path_);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(ReadInt(*document, "Game", "Level", 0), 3);

  IniFile *a = nullptr;
  IniFile *b = nullptr;
  ASSERT_TRUE(holder_.Get(a));
  ASSERT_TRUE(holder_.Get(b));
  EXPECT_EQ(a, document);
  ScopedDebugCapture capture;
  EXPECT_EQ(holder_.Release(a), 1);
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(holder_.Release(b), 0);
  EXPECT_TRUE(capture.messages().empty());

  IniFile *stray = document;
  EXPECT_EQ(holder_.Release(stray), 0);
  EXPECT_EQ(stray, nullptr);
  IniFile other("other", IniAutoAdd::kOff, IniLoad::kSkip);
  IniFile *foreign = &other;
  EXPECT_EQ(holder_.Release(foreign), 0);
  EXPECT_EQ(capture.messages(), (Strings{"Unable to release OptionIniFile, reference count already at 0!",
                                         "Invalid pOptionsIniFile!!",
                                         "Unable to release OptionIniFile, reference count already at 0!"}));
}

// Each ReleaseAndSave writes the file; the written text ends with an extra blank line. While b
// still holds the document, the same object stays. When the last holder saves, the document is
// opened again and reads back the saved 5.
TEST_F(OptionIniFileHolderTest, ReleaseAndSaveWritesTheFileAndReopensItWhenUnreferenced) {
  holder_.Open(path_);
  IniFile *a = nullptr;
  IniFile *b = nullptr;
  ASSERT_TRUE(holder_.Get(a));
  ASSERT_TRUE(holder_.Get(b));
  ASSERT_TRUE(WriteInt(*a, "Game", "Level", 5));

  EXPECT_TRUE(holder_.ReleaseAndSave(a));
  EXPECT_EQ(FileText(), "[Game]\r\nLevel=5\r\n\r\n");
  EXPECT_EQ(holder_.Document(), b) << "still referenced: the same document";

  EXPECT_TRUE(holder_.ReleaseAndSave(b));
  EXPECT_EQ(holder_.ReferenceCount(), 0);
  ASSERT_NE(holder_.Document(), nullptr);
  EXPECT_EQ(ReadInt(*holder_.Document(), "Game", "Level", 0), 5) << "opened again from the file";

  IniFile *none = nullptr;
  ScopedDebugCapture capture;
  // With nothing held, nothing is saved: false and the count-at-0 message.
  EXPECT_FALSE(holder_.ReleaseAndSave(none)) << "nothing held, nothing saved";
  EXPECT_TRUE(capture.Contains("Unable to release OptionIniFile, reference count already at 0!"));
}

// A second Open while a holder still has the first document returns a new object, yet the held one
// must stay readable.
TEST_F(OptionIniFileHolderTest, ReopeningKeepsADocumentStillReferenced) {
  IniFile *first = holder_.Open(path_);
  IniFile *held = nullptr;
  ASSERT_TRUE(holder_.Get(held));
  IniFile *second = holder_.Open(path_);
  EXPECT_NE(second, first);
  // The holder's pointer must still be usable (the sanitizer build checks).
  EXPECT_EQ(ReadInt(*held, "Game", "Level", 0), 3);
}

// SetNoDefaults returns the previous setting (false, then true, then true) and applies at once to
// the current document. A document opened later follows the flag as well.
TEST_F(OptionIniFileHolderTest, NoDefaultsSwitchesAddingMissingKeys) {
  IniFile *document = holder_.Open(path_);
  EXPECT_TRUE(document->AutoAdd());
  EXPECT_FALSE(holder_.SetNoDefaults(true));
  EXPECT_FALSE(document->AutoAdd());
  EXPECT_TRUE(holder_.SetNoDefaults(true));
  EXPECT_FALSE(holder_.Open(path_)->AutoAdd()) << "a new document follows the flag";
  EXPECT_TRUE(holder_.SetNoDefaults(false));
  EXPECT_TRUE(holder_.Document()->AutoAdd());
}

// Shutdown logs the count of holders left and drops the document.
TEST_F(OptionIniFileHolderTest, ShutdownReportsHoldersLeft) {
  holder_.Open(path_);
  IniFile *held = nullptr;
  ASSERT_TRUE(holder_.Get(held));
  ScopedDebugCapture capture;
  holder_.Shutdown();
  EXPECT_EQ(capture.messages(), Strings{"Reference count for OptionIniFile is 1!"});
  EXPECT_EQ(holder_.Document(), nullptr);
}

}  // namespace
}  // namespace ordwright
