#pragma once

#include <functional>
#include <string>

namespace ordwright {

// Texts for reals that read back to the value they were written from, so a
// file saved, read and saved again keeps every byte.

// Appends `value` as "%f" does (six decimals) when that text reads back to
// `value` (as a real key is read: a double narrowed to a float); else the
// nearest six-decimal text that does; else the fewest decimals that do. A
// value no text reads back to (none for a float) keeps the "%f" text.
void AppendRealText(std::string &out, float value);

// The same for an angle held in radians and written in degrees: the text
// is read as a float of degrees and turned into float radians.
void AppendDegreesText(std::string &out, float radians);

// The same for a value derived from the real read: `shown` is what the
// text approximates, and `gives_held` tells whether a real read gives back
// the value held.
void AppendRealText(std::string &out, double shown, const std::function<bool(float)> &gives_held);

}  // namespace ordwright
