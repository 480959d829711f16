/*
 * Tests how FileManager serves files stored in catalogs built by BuildCatalog. It covers looking
 * names up across open catalogs, giving each opened entry its own handle and position over the
 * catalog's shared descriptor, clamping reads and seeks to the entry, and rejecting malformed
 * headers and records. Opening a catalog counts references by case-insensitive name, and a disk
 * file of the same name is found before any entry. Closing a catalog or shutting down decides when
 * entries stop reading.
 */
#include "files/catalog.h"

#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/catalog_writer.h"
#include "files/file_manager.h"
#include "tests/support/temporary_folder_test.h"
#include "util/debug_message.h"

namespace ordwright {
namespace {

// Writes value as four little-endian bytes at the given offset, overwriting one field of a built
// catalog.
void PutInt32At(std::string &bytes, std::size_t at, std::int32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFFu);
}

class CatalogTest : public testing::TemporaryWorkingFolderTest {
 protected:
  void WriteCatalog(const std::string &name, const std::vector<CatalogWriterFile> &files) {
    WriteFile(name, BuildCatalog(files));
  }

  // Reads at most n bytes and shrinks the string to the count Read returned, so a short read shows
  // as shorter text.
  std::string ReadEntry(int handle, std::int64_t n) {
    std::string bytes(static_cast<std::size_t>(n), '\0');
    bytes.resize(static_cast<std::size_t>(files_.Read(handle, bytes.data(), n)));
    return bytes;
  }

  FileManager files_;
};

TEST_F(CatalogTest, OpensAnEntryWhenTheFileIsNotOnDisk) {
  WriteCatalog("weapons.cat", {{"BOMBS.INI", "[WeaponData001]\r\n"}, {"ROCKETS.INI", "rocket bytes"}});
  ASSERT_EQ(files_.OpenCatalog("weapons.cat"), 1);

  // With true, an entry found only in a catalog is not reported as existing.
  EXPECT_EQ(files_.Exists("Weapons\\rockets.ini", false), 1);
  EXPECT_EQ(files_.Exists("Weapons\\rockets.ini", true), 0);
  // The size is the entry's own length, the 12 bytes of "rocket bytes".
  EXPECT_EQ(files_.Size("Weapons\\rockets.ini"), 12);
  const int handle = files_.OpenFile("Weapons\\rockets.ini");
  EXPECT_EQ(handle, 65536);  // the first entry handle of this File Manager
  EXPECT_EQ(ReadEntry(handle, 100), "rocket bytes");
  // Entries are read-only: Write returns 0 bytes.
  EXPECT_EQ(files_.Write(handle, "x", 1), 0);
  // Here each open of an entry, even a repeat of the same name, gets a new handle 65536 above the
  // previous one.
  EXPECT_EQ(files_.OpenFile("bombs.ini"), 131072);
  EXPECT_EQ(files_.OpenFile("BOMBS.INI"), 196608);
  EXPECT_EQ(files_.Checksum("rockets.ini"), 0x6455F0F2);
}

TEST_F(CatalogTest, LooksUpByFileNameAndExtensionInOpeningOrder) {
  WriteCatalog("first.cat", {{"ROCKETS.INI", "first"}, {"README", "no extension"}});
  WriteCatalog("second.cat", {{"rockets.ini", "second"}, {"GUNS.DAT", "guns"}});
  ASSERT_EQ(files_.OpenCatalog("first.cat"), 1);
  ASSERT_EQ(files_.OpenCatalog("second.cat"), 1);
  const struct {
    const char *name;
    std::int64_t size;
  } cases[] = {
      {"rockets.ini", 5},           // the catalog opened first wins
      {"a\\b\\c\\Rockets.Ini", 5},  // folders play no part
      {"guns.dat", 4},
      {"rockets", 0},
      {"rockets.ini.bak", 0},
      {"README", 0},  // no extension record lists an empty extension
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Matching uses the base name and extension only, without regard to case; a name that lacks or
    // extends the extension finds nothing and has size 0.
    EXPECT_EQ(files_.Size(c.name), c.size);
    EXPECT_EQ(files_.Exists(c.name, false), c.size > 0 ? 1 : 0);
  }
}

TEST_F(CatalogTest, DiskFileTakesPrecedence) {
  WriteCatalog("w.cat", {{"ROCKETS.INI", "from the catalog"}});
  WriteFile("data/Rockets.ini", "from disk");
  files_.SetDataFolder("data");
  ASSERT_EQ(files_.OpenCatalog("w.cat"), 1);
  const int handle = files_.OpenFile("rockets.ini");
  // Disk handles lie below 65536, the first entry handle, so the disk copy in the data folder was
  // opened instead of the entry.
  EXPECT_LT(handle, 65536);
  EXPECT_EQ(ReadEntry(handle, 100), "from disk");
  // Size also reports the disk file: the 9 bytes of "from disk".
  EXPECT_EQ(files_.Size("rockets.ini"), 9);
}

TEST_F(CatalogTest, EntryHandlesShareTheDescriptorButKeepTheirOwnPositions) {
  WriteCatalog("w.cat", {{"A.TXT", "abcdef"}, {"B.TXT", "uvwxyz"}});
  ASSERT_EQ(files_.OpenCatalog("w.cat"), 1);
  const int a = files_.OpenFile("a.txt");
  const int b = files_.OpenFile("b.txt");
  const int a_again = files_.OpenFile("a.txt");
  std::string order;
  for (int round = 0; round < 3; ++round) {
    for (int handle : {a, b, a_again}) order += ReadEntry(handle, 2) + " ";
  }
  // Each round reads two bytes per handle: a and a_again advance separately although they name the
  // same entry, and reads of a leave b where it was.
  EXPECT_EQ(order, "ab uv ab cd wx cd ef yz ef ");
}

TEST_F(CatalogTest, ReadsStopAtTheEntrysEnd) {
  WriteCatalog("w.cat", {{"A.TXT", "abcde"}, {"B.TXT", "next entry"}});
  ASSERT_EQ(files_.OpenCatalog("w.cat"), 1);
  const int handle = files_.OpenFile("a.txt");
  EXPECT_EQ(ReadEntry(handle, 3), "abc");
  // Only the 2 remaining bytes of "abcde" come back, not the start of the next entry.
  EXPECT_EQ(ReadEntry(handle, 10), "de");
  EXPECT_EQ(ReadEntry(handle, 10), "");
}

TEST_F(CatalogTest, SeeksStayInsideTheEntry) {
  WriteCatalog("w.cat", {{"PAD.BIN", "padding"}, {"N.TXT", "0123456789"}, {"Z.TXT", "zz"}});
  ASSERT_EQ(files_.OpenCatalog("w.cat"), 1);
  const int handle = files_.OpenFile("n.txt");
  const struct {
    const char *name;
    SeekOrigin origin;
    std::int64_t offset;
    std::int64_t position;
    const char *next_byte;
  } steps[] = {
      {"from the start", SeekOrigin::kBegin, 3, 3, "3"},
      {"from here", SeekOrigin::kCurrent, 2, 6, "6"},
      {"from the end", SeekOrigin::kEnd, -1, 9, "9"},
      {"before the start", SeekOrigin::kBegin, -5, 0, "0"},
      {"past the end", SeekOrigin::kCurrent, 50, 10, ""},
      {"huge", SeekOrigin::kCurrent, INT64_MIN, 0, "0"},
  };
  // Seek returns the new position clamped to 0..10, the entry's length, with offsets counted from
  // the entry rather than the catalog, so the "padding" entry before it is never reached;
  // INT64_MIN from position 10 clamps to 0 without overflowing.
  for (const auto &step : steps) {
    SCOPED_TRACE(step.name);
    EXPECT_EQ(files_.Seek(handle, step.offset, step.origin), step.position);
    EXPECT_EQ(ReadEntry(handle, 1), step.next_byte);
  }
}

TEST_F(CatalogTest, RawOpenReturnsTheCatalogsDescriptor) {
  WriteCatalog("w.cat", {{"A.TXT", "abcdef"}});
  ASSERT_EQ(files_.OpenCatalog("w.cat"), 1);
  const int entry = files_.OpenFile("a.txt");
  EXPECT_EQ(ReadEntry(entry, 2), "ab");
  // With the second argument true, OpenFile gives the catalog's own descriptor, which works with
  // pread and lseek directly.
  const int raw = files_.OpenFile("a.txt", true);
  ASSERT_GE(raw, 0);
  char magic[4] = {};
  ASSERT_EQ(::pread(raw, magic, 4, 0), 4);
  EXPECT_EQ(std::string(magic, 4), std::string("CAT\0", 4));
  // Moving the shared descriptor's offset to 0 must not disturb the entry's position.
  ASSERT_EQ(::lseek(raw, 0, SEEK_SET), 0);
  EXPECT_EQ(ReadEntry(entry, 2), "cd");  // the entry re-positions itself
  files_.Close(raw);                     // not a handle: ignored
  EXPECT_EQ(ReadEntry(entry, 2), "ef");
}

TEST_F(CatalogTest, AcceptsTheMagicInAnyCase) {
  const char *magics[] = {"cat", "Cat", "CAT"};
  for (const char *magic : magics) {
    SCOPED_TRACE(magic);
    std::string bytes = BuildCatalog({{"A.TXT", "abc"}});
    // The three magic letters are overwritten with each casing, and all of them open.
    std::copy_n(magic, 3, bytes.begin());
    std::copy_n("junk", 4, bytes.begin() + 8);  // bytes after the NUL are not used
    WriteFile("w.cat", bytes);
    ASSERT_EQ(files_.OpenCatalog("w.cat"), 1);
    EXPECT_EQ(files_.Size("a.txt"), 3);
    files_.CloseCatalog("w.cat");
  }
}

TEST_F(CatalogTest, RejectsCatalogsThatLieAndLeavesNothingOpen) {
  // One file "A.INI" ("abc") and one extension: the file record is at 28
  // (offset, length 6, name), the extension record at 42, the data at 50.
  const std::string valid = BuildCatalog({{"A.INI", "abc"}});
  // 53 bytes: the 50 bytes before the data plus the 3 data bytes.
  ASSERT_EQ(valid.size(), 53u);
  // Returns a copy of the valid catalog with one int32 field replaced.
  const auto patched = [&](std::size_t at, std::int32_t value) {
    std::string bytes = valid;
    PutInt32At(bytes, at, value);
    return bytes;
  };
  // 27 bytes are too few for the header, and offsets 16 and 20 hold the file and extension counts,
  // as the count message shows. A name length of 200 passes the length check that 260 and -1 fail,
  // but fewer than 200 bytes remain, so the name read fails instead.
  const struct {
    const char *name;
    std::string bytes;
    const char *message;
  } cases[] = {
      {"short header", valid.substr(0, 27), "Error reading CatalogHeader for bad.cat!"},
      {"other magic", "CAB" + valid.substr(3), "bad.cat is not a catalog file!"},
      {"magic without its zero byte", "CATS" + valid.substr(4), "bad.cat is not a catalog file!"},
      {"name length 260", patched(32, 260),
       "Error while reading catalog bad.cat: invalid filename length 260!"},
      {"negative name length", patched(32, -1),
       "Error while reading catalog bad.cat: invalid filename length -1!"},
      {"name past the end", patched(32, 200),
       "Error while reading catalog bad.cat: unable to read filename 0!"},
      {"file count too large", patched(16, 0x7FFFFFFF),
       "Error while reading catalog bad.cat: invalid record counts 2147483647 and 1!"},
      {"negative extension count", patched(20, -2),
       "Error while reading catalog bad.cat: invalid record counts 1 and -2!"},
      {"data size too large", patched(24, 1000),
       "Error while reading catalog bad.cat: file 0 lies outside the catalog!"},
      {"negative offset", patched(28, -50),
       "Error while reading catalog bad.cat: file 0 lies outside the catalog!"},
      {"extension length 300", patched(42, 300),
       "Error while reading catalog bad.cat: invalid extension length 300!"},
      {"extension past the end", patched(42, 20),
       "Error while reading catalog bad.cat: unable to read extension 0!"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("bad.cat", c.bytes);
    ScopedDebugCapture capture;
    // Each failure logs its own reason and then the generic open error, returns 0 and registers
    // nothing, so the entry cannot be opened.
    EXPECT_EQ(files_.OpenCatalog("bad.cat"), 0);
    EXPECT_EQ(capture.messages(),
              (std::vector<std::string>{c.message, "Error opening catalog file bad.cat!"}));
    EXPECT_FALSE(files_.IsCatalogOpen("bad.cat"));
    EXPECT_EQ(files_.OpenFile("a.ini"), -1);
  }
}

TEST_F(CatalogTest, MissingCatalogFileIsReported) {
  ScopedDebugCapture capture;
  EXPECT_EQ(files_.OpenCatalog("Paks\\missing.cat"), 0);
  EXPECT_EQ(capture.messages(), (std::vector<std::string>{"Unable to open catalog file Paks\\missing.cat!",
                                                          "Error opening catalog file Paks\\missing.cat!"}));
}

TEST_F(CatalogTest, ReferenceCountsKeepACatalogOpenUntilTheLastClose) {
  WriteCatalog("paks/w.cat", {{"A.TXT", "abc"}});
  // The catalog's own path also matches without regard to case: "Paks\\W.cat" opens paks/w.cat.
  ASSERT_EQ(files_.OpenCatalog("Paks\\W.cat"), 1);
  ASSERT_EQ(files_.OpenCatalog("PAKS\\w.CAT"), 1);  // the same catalog, by name without case
  EXPECT_EQ(files_.CatalogReferenceCount("paks\\w.cat"), 2);

  // The first close only lowers the count to 1, so entries are still found.
  files_.CloseCatalog("Paks\\W.cat");
  EXPECT_EQ(files_.Size("a.txt"), 3);
  // Closing a catalog that is not open does nothing.
  files_.CloseCatalog("unknown.cat");
  files_.CloseCatalog("Paks\\W.cat");
  EXPECT_FALSE(files_.IsCatalogOpen("Paks\\W.cat"));
  ScopedDebugCapture capture;
  EXPECT_EQ(files_.OpenFile("a.txt"), -1);
  EXPECT_TRUE(capture.Contains("File a.txt not found!"));
}

TEST_F(CatalogTest, ClosingUnderAnOpenEntryReportsItAndTheEntryReadsNothing) {
  WriteCatalog("w.cat", {{"A.TXT", "abc"}});
  ASSERT_EQ(files_.OpenCatalog("w.cat"), 1);
  ASSERT_EQ(files_.OpenCatalog("w.cat"), 1);
  const int handle = files_.OpenFile("a.txt");
  ScopedDebugCapture capture;
  files_.CloseAllCatalogs();  // whatever the reference count
  // The warning gives the number of entries still open; the catalog closes anyway.
  EXPECT_EQ(capture.messages(),
            (std::vector<std::string>{"Catalog file w.cat is still in use! (OpenFileCount = 1)"}));
  EXPECT_FALSE(files_.IsCatalogOpen("w.cat"));
  char byte = 0;
  // The orphaned entry reads nothing and seeks to 0, and closing it afterwards is tolerated.
  EXPECT_EQ(files_.Read(handle, &byte, 1), 0);
  EXPECT_EQ(files_.Seek(handle, 0, SeekOrigin::kBegin), 0);
  files_.Close(handle);
}

TEST_F(CatalogTest, ShutdownClosesEntriesAndCatalogs) {
  WriteCatalog("w.cat", {{"A.TXT", "abc"}});
  ASSERT_EQ(files_.OpenCatalog("w.cat"), 1);
  const int handle = files_.OpenFile("a.txt");
  ScopedDebugCapture capture;
  files_.Shutdown();
  EXPECT_FALSE(files_.IsCatalogOpen("w.cat"));
  EXPECT_EQ(files_.Read(handle, nullptr, 0), 0);
  // Shutdown closes the entries before the catalogs, so no still-in-use warning appears, and the
  // old handle reads 0.
  EXPECT_FALSE(capture.Contains("Catalog file w.cat is still in use! (OpenFileCount = 1)"));
}

}  // namespace
}  // namespace ordwright
