/*
 * A one-dimensional table keeps its sampled values in an owned array that Set replaces. Read
 * fetches the count, step, start and data keys from a document, rejects unusable counts, and
 * passes the parsed values to Set.
 */
#include "config/lookup_table.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "config/ini_values.h"
#include "util/debug_message.h"

namespace ordwright {

bool LookupTable1D::Set(std::int32_t count, float step, float start, std::span<const float> source) {
  // Freed first, so a failed allocation leaves no stale values behind a count of 0.
  values_.reset();
  count_ = count;
  step_ = step;
  start_ = start;
  // A step of 0 gives an infinite reciprocal, not an error.
  reciprocal_step_ = 1.0f / step;
  const long bytes = static_cast<long>(count) * static_cast<long>(sizeof(float));
  if (count >= 0) values_.reset(new (std::nothrow) float[static_cast<std::size_t>(count)]());
  if (values_ == nullptr && count != 0) {
    DebugMessage("Unable to allocate memory for 1-D look-up table (size %ld)!", bytes);
    count_ = 0;
    return false;
  }
  if (!source.empty()) {
    // A shorter source leaves the tail at the zeros from value-initialisation.
    std::copy_n(source.begin(), std::min(source.size(), static_cast<std::size_t>(count)), values_.get());
  }
  return true;
}

bool LookupTable1D::Read(IniFile &ini, std::string_view section, std::string_view prefix) {
  const std::string name(prefix);
  const std::int32_t count = ReadInt(ini, section, name + "NumData", 0);
  // Returning before Set leaves the existing table untouched.
  if (count <= 0) return false;
  const float step = ReadReal(ini, section, name + "DeltaX", 0.0f);
  const float start = ReadReal(ini, section, name + "StartX", 0.0f);
  if (count > kMaxReadCount) {
    DebugMessage("Unable to allocate memory for 1-D look-up table (size %ld)!",
                 static_cast<long>(count) * static_cast<long>(sizeof(float)));
    (void)Set(0, step, start);
    return false;
  }
  std::vector<float> data(static_cast<std::size_t>(count));
  (void)ReadRealList(ini, section, name + "Data", data);  // missing values stay 0
  return Set(count, step, start, data);
}

}  // namespace ordwright
