// Checks arbitrary bytes as a weapon data file: no crash, and every finding
// names a line of the text and says something.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "weapons/weapon_checker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char *>(data), size);
  // Every line end, and every NUL, can start a line.
  const std::size_t lines = 1 + size;
  for (const ordwright::CheckFinding &finding : ordwright::CheckWeaponText("fuzz.ini", text)) {
    if (finding.line < 1 || static_cast<std::size_t>(finding.line) > lines || finding.message.empty()) std::abort();
  }
  return 0;
}
