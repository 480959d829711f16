#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <cstdint>
#include <vector>

namespace ordwright {

// Weapon names to list positions, for the name searches of batch work. Names
// compare as two texts do: ASCII letters without regard to case, every other
// byte as it stands, and two empty names are equal (a nameless weapon is
// found by another nameless one). Because positions are kept in the order
// they were added (callers add them in list order), the first position of a
// name is exactly the element a walk from the first element would find, at
// constant cost instead of a walk.
class WeaponNameIndex {
 public:
  // Records `name` at `position` (a list position, below 2^32). Positions of
  // one name must be added in ascending order.
  void Add(std::string_view name, std::size_t position);
  // True when some position with this name remains.
  [[nodiscard]] bool Contains(std::string_view name) const;
  // The first remaining position with this name, which is removed from the
  // index; std::nullopt when none remains.
  [[nodiscard]] std::optional<std::size_t> TakeFirst(std::string_view name);

 private:
  static constexpr std::uint32_t kNone = 0xffffffffu;
  // One name added: where its folded text lies in text_, its position and
  // the next entry of the same name.
  struct Entry {
    std::uint64_t offset = 0;
    std::uint32_t position = 0;
    std::uint32_t length = 0;
    std::uint32_t hash = 0;
    std::uint32_t next_same = kNone;
  };
  // One distinct name: its first entry, the first entry not taken yet and
  // the last one added.
  struct Name {
    std::uint32_t first = 0;
    std::uint32_t first_left = kNone;
    std::uint32_t last = 0;
  };

  // The name equal to `name`, or nullptr.
  [[nodiscard]] const Name *Find(std::string_view name, std::uint32_t hash) const;
  void Place(std::uint32_t name_index);

  // Every name, folded, one after another: a name costs its bytes and an
  // entry, not an allocation of its own.
  std::string text_;
  std::vector<Entry> entries_;
  std::vector<Name> names_;
  // Open addressing over names_: index + 1, 0 for an empty slot.
  std::vector<std::uint32_t> slots_;
};

}  // namespace ordwright
