/*
 * Writes fixed version numbers as "v" and three two-digit fields.
 */
#include "util/version.h"

#include <cstdio>

namespace ordwright {

std::string VersionText() {
  char text[16];
  std::snprintf(text, sizeof text, "v%02d.%02d.%02d", 4, 24, 6);
  return text;
}

}  // namespace ordwright
