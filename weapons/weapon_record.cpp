/*
 * Holds a weapon as a byte image whose length comes from its data type, together with its kept
 * keys and comments, and copies text into fixed-length fields. Records are made through Create,
 * which refuses codes that are not a known data type. Copying duplicates the bytes along with the
 * kept keys and comments. CopyText cuts text to fit without splitting a UTF-8 sequence.
 */
#include "weapons/weapon_record.h"

#include <cassert>
#include <cstring>
#include <memory>

namespace ordwright {

namespace {

// Length of a UTF-8 sequence from its lead byte; 0 for a byte that cannot
// start a multi-byte sequence.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Where to cut `text` so that at most `limit` bytes remain without ending
// inside a UTF-8 sequence. Bytes that do not form a valid sequence (a legacy
// single-byte code page) are cut where the limit falls.
std::size_t CutPoint(std::string_view text, std::size_t limit) {
  // Looks at most three bytes back from the limit for a lead byte. Example: limit 5 with a 3-byte
  // sequence at bytes 4 to 6 gives 4, dropping the sequence whole; a 3-byte sequence at bytes 2 to
  // 4 ends at the limit and gives 5.
  if (text.size() <= limit) return text.size();
  for (std::size_t back = 1; back <= 3 && back <= limit; ++back) {
    const std::size_t start = limit - back;
    const auto lead = static_cast<unsigned char>(text[start]);
    if (IsContinuation(lead)) continue;
    const std::size_t length = SequenceLength(lead);
    // A length no longer than back means the sequence ends before the limit; running past the text
    // means it is incomplete, so it is cut at the limit.
    if (length <= back || start + length > text.size()) return limit;
    for (std::size_t i = start + 1; i < start + length; ++i) {
      if (!IsContinuation(static_cast<unsigned char>(text[i]))) return limit;
    }
    return start;
  }
  return limit;
}

}  // namespace

// Stops at an embedded NUL and keeps one byte for the terminator, then zero-fills the rest of the
// field so no earlier text is left. A one-byte field gets only a NUL.
void CopyText(std::span<char> field, std::string_view text) {
  if (field.empty()) return;
  const std::size_t nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);
  const std::size_t n = CutPoint(text, field.size() - 1);
  std::memcpy(field.data(), text.data(), n);
  std::memset(field.data() + n, 0, field.size() - n);
}

std::unique_ptr<WeaponRecord> WeaponRecord::Create(std::int64_t type_code) {
  const std::optional<WeaponDataType> type = ToWeaponDataType(type_code);
  if (!type) return nullptr;
  return Create(*type);
}

std::unique_ptr<WeaponRecord> WeaponRecord::Create(WeaponDataType type) {
  // The round trip refuses a value cast into the enum outside its known data types.
  if (!ToWeaponDataType(ToCode(type))) return nullptr;
  return std::make_unique<WeaponRecord>(CreateKey{}, type);
}

WeaponRecord::WeaponRecord(CreateKey, WeaponDataType type)
    : data_type_(type), storage_(std::make_unique<std::byte[]>(static_cast<std::size_t>(RecordLength(type)))) {
  // The only slot that is not zero before anything is read.
  if (type == WeaponDataType::kMiscStore) As<MiscStoreData>().handle_slot_764 = -1;
}

WeaponRecord::WeaponRecord(const WeaponRecord &other)
    : data_type_(other.data_type_),
      storage_(std::make_unique_for_overwrite<std::byte[]>(static_cast<std::size_t>(other.length()))),
      kept_keys_(other.kept_keys_),
      comments_(other.comments_) {
  std::memcpy(storage_.get(), other.storage_.get(), static_cast<std::size_t>(length()));
}

WeaponRecord &WeaponRecord::operator=(const WeaponRecord &other) {
  if (this == &other) return *this;
  // Storage is replaced only when the lengths differ; otherwise the existing buffer is
  // overwritten.
  if (other.length() != length()) {
    storage_ = std::make_unique_for_overwrite<std::byte[]>(static_cast<std::size_t>(other.length()));
  }
  data_type_ = other.data_type_;
  std::memcpy(storage_.get(), other.storage_.get(), static_cast<std::size_t>(length()));
  kept_keys_ = other.kept_keys_;
  comments_ = other.comments_;
  return *this;
}

// Only Bomb and Missile records carry munition fields; every other data type gives nullptr.
MunitionFields *WeaponRecord::munition() {
  if (BombData *bomb = TryAs<BombData>()) return &bomb->munition;
  if (MissileData *missile = TryAs<MissileData>()) return &missile->munition;
  return nullptr;
}

const MunitionFields *WeaponRecord::munition() const {
  if (const BombData *bomb = TryAs<BombData>()) return &bomb->munition;
  if (const MissileData *missile = TryAs<MissileData>()) return &missile->munition;
  return nullptr;
}

// The assert vanishes under NDEBUG, which is why the parameter is marked maybe_unused.
void WeaponRecord::AssertType([[maybe_unused]] WeaponDataType expected) const {
  assert(expected == data_type_ && "record viewed as another data type");
}

}  // namespace ordwright
