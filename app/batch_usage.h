#pragma once

#include <cstdio>

namespace ordwright {

// Prints the batch mode's usage text to `out`.
void PrintBatchUsage(std::FILE *out);

}  // namespace ordwright
