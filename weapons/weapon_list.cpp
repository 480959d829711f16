#include "weapons/weapon_list.h"

#include "util/text_equal.h"

namespace ordwright {

WeaponList::~WeaponList() { DeleteAll(); }

void WeaponList::Add(std::unique_ptr<WeaponRecord> record) {
  if (record == nullptr) return;
  list_.Append(record.release());
  Changed();
}

void WeaponList::InsertAt(std::int32_t index, std::unique_ptr<WeaponRecord> record) {
  if (record == nullptr) return;
  list_.InsertAt(index, record.release());
  Changed();
}

bool WeaponList::DeleteCurrent() { return TakeCurrent() != nullptr; }

void WeaponList::DeleteAll() {
  list_.Rewind();
  while (list_.Current() != nullptr) {
    std::unique_ptr<WeaponRecord> freed(list_.Current());
    list_.RemoveCurrent();
  }
  list_.Clear();  // an empty list ends with cursor index -1 whatever happened before
  layout_ = WeaponFileLayout();
  Changed();
}

std::unique_ptr<WeaponRecord> WeaponList::TakeCurrent() {
  std::unique_ptr<WeaponRecord> record(list_.Current());
  if (record == nullptr) return nullptr;
  list_.RemoveCurrent();
  Changed();
  return record;
}

WeaponRecord *WeaponList::FindByName(std::string_view name) {
  // From the first element, so the first match in list order wins. An empty
  // name matches nothing; like any failed find it ends without a cursor.
  list_.Rewind();
  const bool found = list_.FindIf([name](const WeaponRecord &record) {
    return !name.empty() && TextEqual(CursorListKeys<WeaponRecord>::Name(record), name);
  });
  return found ? list_.Current() : nullptr;
}

bool WeaponList::Move(std::int32_t from, std::int32_t to) {
  if (from < 0 || from >= list_.Count()) return false;
  list_.Seek(from);
  std::unique_ptr<WeaponRecord> record = TakeCurrent();
  InsertAt(to, std::move(record));
  return true;
}

WeaponRecord *WeaponList::RecordAt(std::int32_t index) const {
  if (index < 0 || index >= list_.Count()) return nullptr;
  if (!index_valid_) {
    index_.clear();
    index_.reserve(static_cast<std::size_t>(list_.Count()));
    list_.ForEach([this](WeaponRecord *record) { index_.push_back(record); });
    index_valid_ = true;
  }
  return index_[static_cast<std::size_t>(index)];
}

}  // namespace ordwright
