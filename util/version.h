#pragma once

#include <string>

namespace ordwright {

// The engine's version text, "v04.24.06".
std::string VersionText();

}  // namespace ordwright
