#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "util/atomic_file.h"
#include "util/save_lock.h"
#include "util/status.h"

namespace ordwright {

class IniTextWriter;
class WeaponList;
class WeaponRecord;
struct WeaponFileLayout;

// Saves `list` as the weapon image file (path with extension "dat") and the
// weapon data file (path with extension "ini"; an extension that already
// reads "ini" in another case keeps its spelling, so "W.INI" rewrites
// "W.INI").
//
// The text keeps what the file read held beside the data: the list's
// layout (line ends, the comments at the top) and each weapon's comments,
// in their places (WeaponComments).
//
// Writing the text marks every camera store (Misc. Store with store type 3
// to 6) with the camera store bit of its EODisplayFlags; the image file,
// taken first, holds that bit from the next save on.
//
// Both files are written completely under temporary names beside their
// targets and flushed; then the text replaces its target, then the image
// (util/atomic_file.h: CommitFiles), each keeping its mode, owner, group,
// extended attributes and ACL and written through a symbolic link. One save
// of a pair at a time: the text file's SaveLock is held from before the
// first named temporary to the last rename.
//
// Ok when both files were replaced. On failure (a folder that does not exist
// or cannot be written, a target that is a folder, a full disk, a file size
// limit, another save of the pair that does not end: "busy") both old files
// are exactly as they were, the temporary files are removed and the status
// names the file that failed with the system's reason. `warnings`, when
// given, receives what the user should hear of either way (AtomicFile::
// TakeWarnings: files left behind, identity not kept). The list's cursor
// ends past the last weapon.
Status WriteWeaponDataFile(std::string_view path, WeaponList &list,
                           std::vector<std::string> *warnings = nullptr);

// Writes the two files of WriteWeaponDataFile one weapon at a time, for a
// caller that never holds every weapon: the same bytes, the same temporary
// files and the same commit. Open, Add each weapon, then Commit; a writer
// destroyed before its commit leaves both old files as they were.
class WeaponFileWriter {
 public:
  WeaponFileWriter();
  ~WeaponFileWriter();
  WeaponFileWriter(const WeaponFileWriter &) = delete;
  WeaponFileWriter &operator=(const WeaponFileWriter &) = delete;

  // Creates both temporaries for the files of `path`; exactly `count`
  // weapons are to follow (the image file starts with the count). The text
  // takes `layout`'s line ends and opening comments (as a new file: CR LF
  // and none, when not given).
  Status Open(std::string_view path, std::int32_t count, const WeaponFileLayout &layout);
  Status Open(std::string_view path, std::int32_t count);
  // Writes the next weapon's section and image, marking a camera store as a
  // save does. The first failure sticks.
  Status Add(WeaponRecord &record);
  // Completes both files and puts them in place, the text first. Fails (and
  // writes nothing) when the weapons added are not the count given.
  Status Commit();
  // Ends the save, committed or not (removing the temporaries of one that
  // was not), and returns its warnings (AtomicFile::TakeWarnings), the
  // text's first.
  [[nodiscard]] std::vector<std::string> Close();

 private:
  // True when Open succeeded and nothing failed since.
  bool Opened();
  // Hands the image bytes gathered so far to the image file.
  Status FlushImage();

  // Declared first, so that it is released after the temporaries are gone.
  SaveLock lock_;
  AtomicFile image_;
  AtomicFile text_;
  std::vector<std::byte> image_piece_;
  std::unique_ptr<IniTextWriter> ini_;
  Status status_;
  std::int32_t count_ = 0;
  std::int32_t added_ = 0;
};

// The weapon data file's text for `list`, exactly as WriteWeaponDataFile
// writes it, handed to `sink` piece by piece; the sink returns false to stop.
// Marks the camera stores as a save does. True when every piece was taken.
[[nodiscard]] bool WriteWeaponText(WeaponList &list, const std::function<bool(std::string_view)> &sink);

// Writes weapon `number`'s section ("WeaponData%03d") for `record` to `ini`,
// as a save writes it, marking a camera store as a save does.
void WriteWeaponSection(IniTextWriter &ini, std::int32_t number, WeaponRecord &record);

// The names the two files get for `path`: the image file's and the text
// file's. A name that finds an existing file without regard to case gives
// that file ("WEAPONS" gives "weapons.ini" when that exists), and the image
// file takes the found text file's name ("weapons.dat", or an existing file
// that matches it without regard to case).
[[nodiscard]] std::string WeaponImageFilePath(std::string_view path);
[[nodiscard]] std::string WeaponDataFilePath(std::string_view path);

}  // namespace ordwright
