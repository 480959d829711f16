#pragma once

// The weapon list: the ordered weapon records of one document. List order is
// row order in the main window and section order in the saved file. The list
// owns its records; a record leaves it only as a std::unique_ptr.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "util/cursor_list.h"
#include "weapons/weapon_record.h"

namespace ordwright {

// Records are found by `TypeName`.
template <>
struct CursorListKeys<WeaponRecord> {
  static std::string_view Name(const WeaponRecord &record) { return TextOf(record.header().TypeName); }
};

// What a weapon data file holds beside its weapons, kept for its save.
struct WeaponFileLayout {
  // Every line of the file read ended with LF alone: the save does too.
  bool lf_line_ends = false;
  // The comment lines before the first section, each ended with '\n'.
  std::string opening_comments;
};

// Like the cursor list underneath it, the weapon list has a cursor (the
// current record and its 0-based index, -1 for none) that iteration, seek and
// find move. Names compare without regard to case; uniqueness is the
// caller's business.
class WeaponList {
 public:
  WeaponList() = default;
  WeaponList(const WeaponList &) = delete;
  WeaponList &operator=(const WeaponList &) = delete;
  // Frees every record still in the list.
  ~WeaponList();

  // Appends the record; the cursor ends on it. A null record is ignored.
  void Add(std::unique_ptr<WeaponRecord> record);

  // Inserts the record so that it gets index `index` (a negative index puts it
  // first, one at or past the end appends). The cursor ends on it. A null
  // record is ignored.
  void InsertAt(std::int32_t index, std::unique_ptr<WeaponRecord> record);

  // Frees the cursor's record and removes its node; the cursor moves to the
  // successor, or to the new last record when the last one was removed.
  // Returns false (and does nothing) without a cursor.
  bool DeleteCurrent();

  // Frees every record and forgets the layout; afterwards the list is
  // empty with cursor index -1.
  void DeleteAll();

  // The layout of the file the list was read from (ReadWeaponDataFile into
  // an empty list); a save writes it.
  [[nodiscard]] WeaponFileLayout &layout() { return layout_; }
  [[nodiscard]] const WeaponFileLayout &layout() const { return layout_; }

  // Removes the cursor's record from the list and hands it to the caller; the
  // cursor moves as for DeleteCurrent. Returns nullptr without a cursor.
  [[nodiscard]] std::unique_ptr<WeaponRecord> TakeCurrent();

  // The first record, from the first element on, whose `TypeName` equals
  // `name` without regard to case; the cursor ends on it. Returns nullptr
  // (no cursor, index -1) when there is none or `name` is empty.
  [[nodiscard]] WeaponRecord *FindByName(std::string_view name);

  // Moves the record at index `from` so that it ends at index `to` (counted
  // in the list without it; past the end appends). The cursor ends on it.
  // Returns false and changes nothing when `from` is not a valid index.
  bool Move(std::int32_t from, std::int32_t to);

  // Cursor movement, as the cursor list does it.
  void Seek(std::int32_t index) { list_.Seek(index); }
  void Rewind() { list_.Rewind(); }
  void Next() { list_.Next(); }
  // The cursor's record, or nullptr without a cursor.
  [[nodiscard]] WeaponRecord *Current() const { return list_.Current(); }
  [[nodiscard]] std::int32_t CursorIndex() const { return list_.CursorIndex(); }
  [[nodiscard]] std::int32_t Count() const { return list_.Count(); }
  [[nodiscard]] bool Empty() const { return list_.Count() == 0; }

  // The record at `index` without moving the cursor, or nullptr outside the
  // list. Constant time after the first call following a change of the list,
  // so a view can ask for any row cheaply.
  [[nodiscard]] WeaponRecord *RecordAt(std::int32_t index) const;

  // Visits every record from first to last without moving the cursor.
  template <typename Visitor>
  void ForEach(Visitor visit) const {
    list_.ForEach([&visit](WeaponRecord *record) { visit(*record); });
  }

 private:
  void Changed() { index_valid_ = false; }

  CursorList<WeaponRecord> list_;
  WeaponFileLayout layout_;
  // Row index over the list, rebuilt on demand after a change.
  mutable std::vector<WeaponRecord *> index_;
  mutable bool index_valid_ = false;
};

}  // namespace ordwright
