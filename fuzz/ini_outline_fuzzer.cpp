// Arbitrary bytes as a file: its outline, with each section loaded alone,
// must tell the same sections, lines, keys and values as a document of the
// whole file.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/fuzz_work_folder.h"
#include "tests/support/ini_outline_agreement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string path = ordwright::fuzz::WorkFolder("ini_outline_fuzzer") + "/outline.ini";
  if (!ordwright::fuzz::WriteInput(path, data, size)) abort();
  const std::string disagreement = ordwright::testing::OutlineDisagreement(path);
  if (!disagreement.empty()) {
    std::fprintf(stderr, "outline and document disagree: %s\n", disagreement.c_str());
    abort();
  }
  return 0;
}
