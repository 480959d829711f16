#pragma once

#include <QElapsedTimer>

namespace ordwright {

// Work that goes over every weapon runs on the GUI thread a slice at a time
// between events. True when a slice started at `clock` that has handled
// `items` so far should let the event loop run: after 8 ms, so that a key
// pressed meanwhile shows at once. The clock is read every 256 items.
[[nodiscard]] inline bool SliceIsOver(const QElapsedTimer &clock, long long items) {
  return items % 256 == 0 && clock.elapsed() >= 8;
}

}  // namespace ordwright
