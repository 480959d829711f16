/*
 * Tests the weapon file writer: the exact text and binary image it produces, which keys it writes
 * from what a record holds, repeat saves, file naming and case-insensitive lookup, and links, mode
 * and owner. Further tests cover saves that fail or are killed, which must leave the old pair of
 * files intact. Saves that change the user, set a file size limit or get killed run in forked
 * children, so the test process itself is unaffected. WeaponWriterTest gives each test an empty
 * temporary folder; WeaponWriterFailureTest adds a large list and an old pair of files already in
 * place.
 */
#include "weapons/weapon_writer.h"

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/weapons/weapon_file_test_support.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

using testing::CrLf;
using testing::FolderListing;
using testing::ReadFileBytes;
using testing::SourceDir;
using testing::TemporaryFolder;
using testing::WriteFileBytes;

// Fixtures are found under the source tree, not the build folder.
std::string Fixture(std::string_view name) { return SourceDir() + "/tests/weapons/fixtures/" + std::string(name); }

class WeaponWriterTest : public ::testing::Test {
 protected:
  // Reads `text` as a weapon data file, writes it back, returns the text
  // written.
  std::string RoundTrip(std::string_view text) {
    // The read's result is ignored so that odd or partial input still reaches the writer; only the
    // write must succeed.
    WriteFileBytes(folder_ / "in.ini", text);
    WeaponList list;
    (void)ReadWeaponDataFile(folder_ / "in.ini", list);
    EXPECT_TRUE(WriteWeaponDataFile(folder_ / "out.ini", list));
    return ReadFileBytes(folder_ / "out.ini");
  }

  TemporaryFolder folder_;
};

// Builds a fuel tank by hand and checks the whole text. Keys never set are still written, with
// empty or zero values, and every line ends in CRLF. The attachment bits 0x5 come out as the names
// in the expected text.
TEST_F(WeaponWriterTest, WritesAFuelTankInTheDocumentedForm) {
  WeaponList list;
  auto tank = WeaponRecord::Create(WeaponDataType::kFuelTank);
  WeaponHeader &h = tank->header();
  SetText(h.TypeName, "TANK1");
  SetText(h.FullName, "Example tank");
  SetText(h.ModelName, "tank1");
  h.Mass = 150;
  h.Diameter = 0.5f;
  h.Length = 3;
  h.AttachmentType = 0x5;
  h.StartYear = 1960;
  h.EndYear = 2000;
  h.Availability = 2;
  h.BaseQuantity = 10;
  tank->As<FuelTankData>().MaxFuelAmount = 1000;
  list.Add(std::move(tank));

  ASSERT_TRUE(WriteWeaponDataFile(folder_ / "tank.ini", list));
  EXPECT_EQ(ReadFileBytes(folder_ / "tank.ini"),
            CrLf("[WeaponData001]\nTypeName=TANK1\nFullName=Example tank\nModelName=tank1\n"
                 "Mass=150.000000\nDiameter=0.500000\nLength=3.000000\nAttachmentType=NATO,USAF\n"
                 "NationName=\nStartYear=1960\nEndYear=2000\nAvailability=2\nBaseQuantity=10\n"
                 "Exported=FALSE\nExportStartYear=0\nExportEndYear=0\nExportAvailability=0\n"
                 "WeaponDataType=5\nMaxFuelAmount=1000.000000\nAsymmetrical=FALSE\n\n"));
  // Writing the whole list moves the list's cursor past its last record, so Current() is null
  // afterwards.
  EXPECT_EQ(list.CursorIndex(), 1);  // past the last weapon
  EXPECT_EQ(list.Current(), nullptr);
}

// One weapon of every data type, saved: the text is what was read (in the
// saved form, with its LF line ends), the image file matches the fixture
// byte for byte.
TEST_F(WeaponWriterTest, WritesTheExactTextAndImageOfEveryDataType) {
  // The fixture already holds one weapon of each of the 7 types in saved form, so writing it back
  // must reproduce it exactly.
  WeaponList list;
  ASSERT_TRUE(ReadWeaponDataFile(Fixture("one_of_each.ini"), list));
  ASSERT_EQ(list.Count(), 7);
  ASSERT_TRUE(WriteWeaponDataFile(folder_ / "saved.ini", list));
  EXPECT_EQ(ReadFileBytes(folder_ / "saved.ini"), ReadFileBytes(Fixture("one_of_each.ini")));

  const std::string image = ReadFileBytes(folder_ / "saved.dat");
  EXPECT_EQ(image, ReadFileBytes(Fixture("one_of_each.dat")));
  // The layout itself: a count, then a type code and a record per weapon.
  const std::int32_t lengths[] = {588, 1132, 1176, 640, 780, 576, 664};
  std::int32_t value = 0;
  std::memcpy(&value, image.data(), 4);
  EXPECT_EQ(value, 7);
  std::size_t offset = 4;
  for (std::int32_t type = 0; type < 7; ++type) {
    SCOPED_TRACE(type);
    ASSERT_LE(offset + 4, image.size());
    std::memcpy(&value, image.data() + offset, 4);
    EXPECT_EQ(value, type);
    // The name field is 64 bytes; c_str() stops the compared text at its first nul.
    EXPECT_EQ(image.substr(offset + 4, 64).c_str(),
              std::string(TextOf(list.RecordAt(type)->header().TypeName)));
    offset += 4 + static_cast<std::size_t>(lengths[type]);
  }
  // The offsets must reach the end exactly, so the image holds no trailing bytes.
  EXPECT_EQ(offset, image.size());
}

TEST_F(WeaponWriterTest, ExamplesSurviveReadAndWriteUnchanged) {
  const std::string original = ReadFileBytes(SourceDir() + "/examples/weapons.ini");
  ASSERT_FALSE(original.empty());
  // The same file read with LF and with CRLF line ends comes back in the ending it was read with.
  EXPECT_EQ(RoundTrip(original), original);
  EXPECT_EQ(RoundTrip(CrLf(original)), CrLf(original));
}

// The input has spaces, numbers written as flags, unknown keys and keys that other values switch
// off, so the first save may differ from it. Each pass reads and overwrites a.ini, and only save 3
// is compared with save 2.
TEST_F(WeaponWriterTest, SecondAndLaterSavesAreByteIdentical) {
  // Odd but valid input: everything the reader normalises.
  const std::string text =
      "[WeaponData001]\nTypeName=  spaced  \nRetarded=1\nDiameter=0.3\nReleaseAnimationID=0\n"
      "ReleaseAnimationTime=2\nGuidanceType=7\nExportEndYear=1999\nFlavour=odd\n"
      "[WeaponData002]\nWeaponDataType=4\nStoreType=4\nEODisplayFlags=262144\nSearchFOV=3.3\n"
      "[WeaponData003]\nWeaponDataType=1\nCapabilityFlags=017\nSustainerPosition=5,5,5\n"
      "BoosterPosition=1\n"
      "[WeaponData004]\nWeaponDataType=6\nWeaponsRackType=triple_eogr\nNumWeapons=2\n"
      "Attachment01Angle=33.3,-12.25,0.1\nAttachment02Position=1\n";
  WriteFileBytes(folder_ / "a.ini", text);
  std::string previous_text;
  std::string previous_image;
  for (int save = 1; save <= 3; ++save) {
    SCOPED_TRACE(save);
    WeaponList list;
    ASSERT_TRUE(ReadWeaponDataFile(folder_ / "a.ini", list));
    ASSERT_TRUE(WriteWeaponDataFile(folder_ / "a.ini", list));
    const std::string saved_text = ReadFileBytes(folder_ / "a.ini");
    const std::string saved_image = ReadFileBytes(folder_ / "a.dat");
    if (save > 2) {
      EXPECT_EQ(saved_text, previous_text);
      EXPECT_EQ(saved_image, previous_image);
    }
    previous_text = saved_text;
    previous_image = saved_image;
  }
}

// Each case runs one section through RoundTrip with CRLF ends, so the expected strings carry \r\n.
TEST_F(WeaponWriterTest, WritesWhatTheRecordHoldsBackAsItWasRead) {
  struct Case {
    const char *name;
    const char *section;       // keys after "[WeaponData001]"
    const char *expected;      // lines that must appear in the saved text
    const char *not_expected;  // a line that must not
  };
  // Traced rules: a retarded bomb with a diameter writes 8 as its multiplier unless one was read,
  // and a plain bomb always writes 1. A plain missile writes none. A missile without a sustainer
  // writes zeros, with the booster position in place of the sustainer position. A release
  // animation ID of 0 or the lowest int is written as -1, without a time. A rack long name is
  // written as its short code, and an unknown rack code is dropped.
  const Case cases[] = {
      {"retarded bomb without multiplier", "Retarded=TRUE\nDiameter=0.5\n", "DragAreaMultiplier=8.000000\r\n",
       nullptr},
      {"retarded bomb with multiplier", "Retarded=TRUE\nDiameter=0.5\nDragAreaMultiplier=3.5\n",
       "DragAreaMultiplier=3.500000\r\n", nullptr},
      {"retarded bomb without drag area", "Retarded=TRUE\nDragAreaMultiplier=3.5\n",
       "DragAreaMultiplier=8.000000\r\n", nullptr},
      {"plain bomb", "Diameter=0.5\nDragAreaMultiplier=3.5\n", "DragAreaMultiplier=1.000000\r\n", nullptr},
      {"retarded missile keeps its multiplier",
       "WeaponDataType=1\nRetarded=TRUE\nDiameter=0.2\nDragAreaMultiplier=4\n",
       "EffectClassName=\r\nDragAreaMultiplier=4.000000\r\nReleaseDelay=", nullptr},
      {"plain missile writes no multiplier", "WeaponDataType=1\nDragAreaMultiplier=4\n", "HasGrowl=FALSE\r\n",
       "DragAreaMultiplier"},
      {"missile without sustainer writes every sustainer key",
       "WeaponDataType=1\nBoosterPosition=1,2,3\nSustainerPosition=9,9,9\nSustainerAccel=3\n",
       "SustainerDuration=0.000000\r\nSustainerAccel=0.000000\r\nSustainerEffectName=\r\n"
       "SustainerSoundName=\r\nSustainerPosition=1.000000,2.000000,3.000000\r\n",
       nullptr},
      {"release animation", "ReleaseAnimationID=3\nReleaseAnimationTime=1.5\n",
       "ReleaseAnimationID=3\r\nReleaseAnimationTime=1.500000\r\nReleaseAnimationDelay=0.000000\r\n", nullptr},
      {"no release animation", "ReleaseAnimationID=0\nReleaseAnimationTime=1.5\n",
       "ReleaseAnimationID=-1\r\nEODisplayFlags=0\r\n", "ReleaseAnimationTime"},
      {"lowest release animation number", "ReleaseAnimationID=-2147483648\nReleaseAnimationTime=1.5\n",
       "ReleaseAnimationID=-1\r\nEODisplayFlags=0\r\n", "ReleaseAnimationTime"},
      {"highest release animation number", "ReleaseAnimationID=2147483647\nReleaseAnimationTime=1.5\n",
       "ReleaseAnimationID=2147483647\r\nReleaseAnimationTime=1.500000\r\n", nullptr},
      {"export keys of a weapon not exported", "Exported=FALSE\nExportEndYear=1999\n",
       "Exported=FALSE\r\nExportStartYear=0\r\nExportEndYear=0\r\nExportAvailability=0\r\n", nullptr},
      {"rack long name written short", "WeaponDataType=6\nWeaponsRackType=twin_irm\n",
       "WeaponsRackType=2IR\r\nNumWeapons=0\r\n", nullptr},
      {"rack without a known code", "WeaponDataType=6\nWeaponsRackType=QUAD\n",
       "WeaponDataType=6\r\nNumWeapons=0\r\n", "WeaponsRackType"},
      {"effect class of a rocket pod", "WeaponDataType=2\nEffectClassName=Pod\n",
       "ShowRockets=FALSE\r\nEffectClassName=Pod\r\n\r\n", nullptr},
      {"capability flags in hexadecimal", "WeaponDataType=1\nCapabilityFlags=4096\n",
       "CapabilityFlags=0x00001000\r\n", nullptr},
      {"gun pod ejection", "WeaponDataType=3\nEjectShells=2\nEjectVelocity=1,2,3\n",
       "EjectShells=2\r\nEjectPosition=0.000000,0.000000,0.000000\r\nEjectVelocity=1.000000,2.000000,3.000000\r\n",
       nullptr},
      {"asymmetrical tank", "WeaponDataType=5\nAsymmetrical=TRUE\nRightModelName=r\n",
       "Asymmetrical=TRUE\r\nRightModelName=r\r\n", nullptr},
      {"unknown store code writes nothing after it", "WeaponDataType=4\nStoreType=9\nJammerStrength=1\n",
       "StoreType=9\r\n\r\n", nullptr},
      {"kept keys after the written ones", "WeaponDataType=5\nWear=  0.5 \nMaxFuelAmount=10\nzeta=\n",
       "Asymmetrical=FALSE\r\nWear=0.5\r\nzeta=\r\n\r\n", nullptr},
  };
  // A case with a null not_expected checks presence only.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The header is added here, so sections omit it.
    const std::string saved = RoundTrip(CrLf(std::string("[WeaponData001]\n") + c.section));
    EXPECT_NE(saved.find(c.expected), std::string::npos) << saved;
    if (c.not_expected != nullptr) {
      EXPECT_EQ(saved.find(c.not_expected), std::string::npos) << saved;
    }
  }
}

// A held ID at the top of the int range stays as it is, matching the read-side case with the same
// number.
TEST_F(WeaponWriterTest, LargestHeldReleaseAnimationIsWrittenAsTheLargestFileNumber) {
  // No file number lies above it; it must not wrap round to a negative one.
  WeaponList list;
  auto bomb = WeaponRecord::Create(WeaponDataType::kBomb);
  bomb->munition()->ReleaseAnimationID = 2147483647;
  list.Add(std::move(bomb));
  ASSERT_TRUE(WriteWeaponDataFile(folder_ / "r.ini", list));
  const std::string saved = ReadFileBytes(folder_ / "r.ini");
  EXPECT_NE(saved.find("ReleaseAnimationID=2147483647\r\nReleaseAnimationTime"), std::string::npos) << saved;
}

// The save sets the camera store marker in the record and in the text (0x10000000, written as
// 268435456). The image of that same save still carries 0, and only the next save puts the marker
// into the image.
TEST_F(WeaponWriterTest, CameraStoreMarkerReachesTheImageFromTheNextSave) {
  WeaponList list;
  auto store = WeaponRecord::Create(WeaponDataType::kMiscStore);
  store->As<MiscStoreData>().StoreType = 6;
  list.Add(std::move(store));
  ASSERT_TRUE(WriteWeaponDataFile(folder_ / "s.ini", list));
  // Past the 4-byte count and the 4-byte type code, 536 bytes into the record.
  constexpr std::size_t kFlagsInImage = 4 + 4 + 536;
  std::uint32_t flags = 0;
  std::memcpy(&flags, ReadFileBytes(folder_ / "s.dat").data() + kFlagsInImage, 4);
  EXPECT_EQ(flags, 0u);
  EXPECT_EQ(list.RecordAt(0)->As<MiscStoreData>().EODisplayFlags, 0x10000000u);
  EXPECT_NE(ReadFileBytes(folder_ / "s.ini").find("EODisplayFlags=268435456\r\n"), std::string::npos);

  ASSERT_TRUE(WriteWeaponDataFile(folder_ / "s.ini", list));
  std::memcpy(&flags, ReadFileBytes(folder_ / "s.dat").data() + kFlagsInImage, 4);
  EXPECT_EQ(flags, 0x10000000u);
}

// With no weapons the image is just a 4-byte zero count and the text file is empty.
TEST_F(WeaponWriterTest, EmptyListWritesACountOfZeroAndNoSections) {
  WeaponList list;
  ASSERT_TRUE(WriteWeaponDataFile(folder_ / "empty.ini", list));
  EXPECT_EQ(ReadFileBytes(folder_ / "empty.dat"), std::string(4, '\0'));
  EXPECT_EQ(ReadFileBytes(folder_ / "empty.ini"), "");
}

// The writer of one weapon at a time commits only what it promised: a count
// that does not match, or a writer never opened, writes nothing.
TEST_F(WeaponWriterTest, WeaponAtATimeWriterRefusesAnythingButWhatItWasOpenedFor) {
  // Opened for 2 weapons but given 1, the commit fails. A writer never opened refuses both Add and
  // Commit. The empty folder shows that nothing, not even a temporary, is left behind.
  std::unique_ptr<WeaponRecord> weapon = WeaponRecord::Create(WeaponDataType::kFuelTank);
  {
    WeaponFileWriter writer;
    ASSERT_TRUE(writer.Open(folder_ / "short.ini", 2));
    ASSERT_TRUE(writer.Add(*weapon));
    EXPECT_FALSE(writer.Commit());
  }
  {
    WeaponFileWriter writer;
    EXPECT_FALSE(writer.Add(*weapon));
    EXPECT_FALSE(writer.Commit());
  }
  EXPECT_EQ(FolderListing(folder_.path()), "");
}

// An existing "W.INI" keeps its upper-case extension and gets "W.dat" beside it. A name without an
// extension gets both. A ".dat" name is taken as the image, and its text file is named ".ini".
TEST_F(WeaponWriterTest, FileNamesFollowTheExtensionRules) {
  WeaponList list;
  list.Add(WeaponRecord::Create(WeaponDataType::kBomb));
  WriteFileBytes(folder_ / "W.INI", "old");
  ASSERT_TRUE(WriteWeaponDataFile(folder_ / "W.INI", list));
  ASSERT_TRUE(WriteWeaponDataFile(folder_ / "plain", list));
  ASSERT_TRUE(WriteWeaponDataFile(folder_ / "other.dat", list));
  // No second text file beside W.INI, and no temporary file left.
  EXPECT_EQ(FolderListing(folder_.path()), "W.INI,W.dat,other.dat,other.ini,plain.dat,plain.ini");
  EXPECT_NE(ReadFileBytes(folder_ / "W.INI"), "old");
}

// A save replaces the files a link points at and keeps their mode, owner
// and group.
TEST_F(WeaponWriterTest, BothFilesKeepTheirIdentity) {
  WeaponList list;
  list.Add(WeaponRecord::Create(WeaponDataType::kBomb));
  std::filesystem::create_directories(folder_ / "real");
  WriteFileBytes(folder_ / "real/w.ini", "old text");
  WriteFileBytes(folder_ / "w.dat", "old image");
  std::filesystem::create_symlink("real/w.ini", folder_ / "w.ini");
  ASSERT_EQ(::chmod((folder_ / "real/w.ini").c_str(), 0600), 0);
  ASSERT_EQ(::chmod((folder_ / "w.dat").c_str(), 0640), 0);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown((folder_ / "w.dat").c_str(), 4242, 4343), 0);
  }

  ASSERT_TRUE(WriteWeaponDataFile(folder_ / "w.ini", list));
  EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "w.ini"));
  EXPECT_NE(ReadFileBytes(folder_ / "real/w.ini").find("[WeaponData001]"), std::string::npos);
  EXPECT_EQ(FolderListing(folder_ / "real"), "w.ini");
  struct stat text {}, image {};
  ASSERT_EQ(::stat((folder_ / "real/w.ini").c_str(), &text), 0);
  ASSERT_EQ(::stat((folder_ / "w.dat").c_str(), &image), 0);
  EXPECT_EQ(text.st_mode & 07777, 0600u);
  EXPECT_EQ(image.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(image.st_uid, 4242u);
    EXPECT_EQ(image.st_gid, 4343u);
  }
}

// "WEAPONS" finds weapons.ini and weapons.dat, and "pair.ini" finds Pair.INI and PAIR.DAT. "lone"
// finds Lone.INI but no image, so a new Lone.dat takes the text file's spelling.
TEST_F(WeaponWriterTest, NameThatFindsAFileWithoutRegardToCaseRewritesThatFile) {
  WeaponList list;
  list.Add(WeaponRecord::Create(WeaponDataType::kBomb));
  for (const char *name : {"weapons.ini", "weapons.dat", "Pair.INI", "PAIR.DAT", "Lone.INI"}) {
    WriteFileBytes(folder_ / name, "old");
  }
  EXPECT_EQ(WeaponDataFilePath(folder_ / "WEAPONS"), folder_ / "weapons.ini");
  EXPECT_EQ(WeaponImageFilePath(folder_ / "WEAPONS"), folder_ / "weapons.dat");
  ASSERT_TRUE(WriteWeaponDataFile(folder_ / "WEAPONS", list));
  ASSERT_TRUE(WriteWeaponDataFile(folder_ / "pair.ini", list));
  // The image file takes the spelling of the text file that was found.
  ASSERT_TRUE(WriteWeaponDataFile(folder_ / "lone", list));
  EXPECT_EQ(FolderListing(folder_.path()), "Lone.INI,Lone.dat,PAIR.DAT,Pair.INI,weapons.dat,weapons.ini");
  for (const char *name : {"weapons.ini", "weapons.dat", "Pair.INI", "PAIR.DAT", "Lone.INI"}) {
    EXPECT_NE(ReadFileBytes(folder_ / name), "old") << name;
  }
}

// A failed save is reported and leaves both old files exactly as they were.
class WeaponWriterFailureTest : public WeaponWriterTest {
 protected:
  // The list is large enough that the size limits below are crossed in the middle of a file.
  void SetUp() override {
    list_.Add(WeaponRecord::Create(WeaponDataType::kMissile));
    // About 470 KB of image and 800 KB of text.
    for (int i = 0; i < 400; ++i) {
      auto pod = WeaponRecord::Create(WeaponDataType::kRocketPod);
      pod->As<RocketPodData>().NumRockets = 32;
      list_.Add(std::move(pod));
    }
    WriteFileBytes(folder_ / "w.ini", "old text");
    WriteFileBytes(folder_ / "w.dat", "old image");
  }
  // Both old contents are unchanged and no third entry, such as a temporary, remains.
  void ExpectOldFilesOnly() {
    EXPECT_TRUE(ReadFileBytes(folder_ / "w.ini") == "old text");
    EXPECT_TRUE(ReadFileBytes(folder_ / "w.dat") == "old image");
    EXPECT_EQ(FolderListing(folder_.path()), "w.dat,w.ini");
  }

  WeaponList list_;
};

TEST_F(WeaponWriterFailureTest, MissingFolderOrAFileInPlaceOfTheFolder) {
  // The first target's folder does not exist; in the second, a regular file stands where the
  // folder should be.
  const std::string targets[] = {folder_ / "missing/w.ini", folder_ / "w.ini/w.ini"};
  for (const std::string &target : targets) {
    SCOPED_TRACE(target);
    const Status saved = WriteWeaponDataFile(target, list_);
    EXPECT_FALSE(saved);
    // The reported path names the folder, so the message says where the save failed.
    EXPECT_NE(saved.path().find(folder_.path()), std::string::npos) << saved.message();
  }
  ExpectOldFilesOnly();
}

// Either replacement failing leaves both old files; the text, replaced
// first, is put back when the image cannot follow it.
TEST_F(WeaponWriterFailureTest, AFolderInPlaceOfEitherFileKeepsThePair) {
  // Each case uses a fresh folder in which one of the pair is a directory with a file inside, so
  // it is not empty.
  for (const char *blocked : {"w.ini", "w.dat"}) {
    SCOPED_TRACE(blocked);
    TemporaryFolder folder;
    WriteFileBytes(folder / "w.ini", "old text");
    WriteFileBytes(folder / "w.dat", "old image");
    std::filesystem::remove(folder / blocked);
    std::filesystem::create_directory(folder / blocked);
    WriteFileBytes(folder / blocked + "/inside", "x");

    const Status saved = WriteWeaponDataFile(folder / "w.ini", list_);
    EXPECT_EQ(saved.message(), (folder / blocked) + ": Is a directory");
    EXPECT_EQ(FolderListing(folder.path()), "w.dat,w.ini");
    // Only the file that was not blocked is checked, since the blocked name is a directory.
    if (std::string_view(blocked) == "w.ini") {
      EXPECT_TRUE(ReadFileBytes(folder / "w.dat") == "old image");
    } else {
      EXPECT_TRUE(ReadFileBytes(folder / "w.ini") == "old text");
    }
  }
}

// Runs `work` in a child process and returns its exit status (or -signal).
template <typename Work>
int InChild(Work work) {
  // The child leaves through _exit with the work's result, skipping the exit handlers and test
  // teardown inherited from the parent.
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(work());
  int status = 0;
  ::waitpid(pid, &status, 0);
  // For example, a child killed by SIGKILL gives -9.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// A status of 1 means the save failed with EACCES as expected, 2 means it failed some other way, 3
// that root could not drop to uid and gid 65534, and 0 that it wrongly succeeded. Write permission
// is restored before the checks so the folder can be cleaned up.
TEST_F(WeaponWriterFailureTest, ReadOnlyFolder) {
  ASSERT_EQ(::chmod(folder_.path().c_str(), 0555), 0);
  // A read-only folder does not stop root: the save runs as nobody.
  const int status = InChild([&] {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
      return 3;
    }
    const Status saved = WriteWeaponDataFile(folder_ / "w.ini", list_);
    if (saved) return 0;
    return saved.code() == EACCES && saved.reason() == "Permission denied" ? 1 : 2;
  });
  ::chmod(folder_.path().c_str(), 0755);
  EXPECT_EQ(status, 1);
  ExpectOldFilesOnly();
}

// The image is about 470 KB and the text about 800 KB, so 64 KB is below both and 600 KB lies
// between them. With SIGXFSZ ignored, crossing the limit makes the write fail with "File too
// large" instead of killing the child.
TEST_F(WeaponWriterFailureTest, FileSizeLimitFailsTheSaveInBothFiles) {
  // The lower limit stops the image file, the higher one the text file.
  const struct {
    rlim_t limit;
    const char *failing;
  } cases[] = {{64 * 1024, "w.dat"}, {600 * 1024, "w.ini"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.limit);
    const int status = InChild([&] {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit rl{c.limit, c.limit};
      if (::setrlimit(RLIMIT_FSIZE, &rl) != 0) return 3;
      const Status saved = WriteWeaponDataFile(folder_ / "w.ini", list_);
      if (saved) return 0;
      return saved.message() == (folder_ / c.failing) + ": File too large" ? 1 : 2;
    });
    EXPECT_EQ(status, 1);
    ExpectOldFilesOnly();
  }
}

// Killed at any moment of a save, the process leaves the old pair, the new
// pair, or the new text beside the old image (which the next save rewrites),
// never the old text beside a new image, and never a partly written file.
TEST_F(WeaponWriterFailureTest, KilledSaveLeavesAConsistentPair) {
  // Sixty copies of the examples make a save long enough for kills to land inside it. TakeCurrent
  // moves each record out of the temporary list.
  WeaponList big;
  for (int copy = 0; copy < 60; ++copy) {
    WeaponList again;
    ASSERT_TRUE(ReadWeaponDataFile(SourceDir() + "/examples/weapons.ini", again));
    again.Rewind();
    while (auto record = again.TakeCurrent()) big.Add(std::move(record));
  }
  // A save in a separate folder gives the exact bytes a finished save must produce.
  TemporaryFolder reference;
  ASSERT_TRUE(WriteWeaponDataFile(reference / "w.ini", big));
  const std::string new_text = ReadFileBytes(reference / "w.ini");
  const std::string new_image = ReadFileBytes(reference / "w.dat");
  // How long a child takes from its start to the end of its save.
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(InChild([&] { return WriteWeaponDataFile(folder_ / "w.ini", big) ? 0 : 1; }), 0);
  const long long save_time =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();

  constexpr int kKills = 120;
  std::mt19937 random(20261212);
  // Half of the kills anywhere in the save, half near its end, where the
  // files are replaced.
  std::uniform_int_distribution<long long> anywhere(0, save_time * 11 / 10);
  // Both ranges run 10% past the measured time, so some kills arrive after the save has ended.
  std::uniform_int_distribution<long long> near_end(save_time * 8 / 10, save_time * 11 / 10);
  int old_pair = 0;
  int new_pair = 0;
  int new_text_old_image = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    // The old pair is restored before each kill, so every outcome is judged against the same
    // start.
    WriteFileBytes(folder_ / "w.ini", "old text");
    WriteFileBytes(folder_ / "w.dat", "old image");
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(WriteWeaponDataFile(folder_ / "w.ini", big) ? 0 : 1);
    std::this_thread::sleep_for(std::chrono::microseconds(kill % 2 == 0 ? anywhere(random) : near_end(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const std::string text = ReadFileBytes(folder_ / "w.ini");
    const std::string image = ReadFileBytes(folder_ / "w.dat");
    SCOPED_TRACE(kill);
    // A partly written file matches neither the old nor the new content and fails here.
    ASSERT_TRUE(text == "old text" || text == new_text) << text.size();
    ASSERT_TRUE(image == "old image" || image == new_image) << image.size();
    // Old text with a new image is the one mix that must never happen.
    ASSERT_FALSE(text == "old text" && image == new_image);
    old_pair += text == "old text";
    new_pair += text == new_text && image == new_image;
    new_text_old_image += text == new_text && image == "old image";
  }
  std::printf("%d killed saves: %d old pair, %d new pair, %d new text with old image\n", kKills, old_pair,
              new_pair, new_text_old_image);
  // The temporaries the kills left are gone after the next save.
  ASSERT_TRUE(WriteWeaponDataFile(folder_ / "w.ini", big));
  EXPECT_EQ(FolderListing(folder_.path()), "w.dat,w.ini");
}

}  // namespace
}  // namespace ordwright
