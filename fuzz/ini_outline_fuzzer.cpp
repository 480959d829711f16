// Arbitrary bytes as a file: its outline, with each section loaded alone,
// must tell the same sections, lines, keys and values as a document of the
// whole file.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/support/ini_outline_agreement.h"

namespace {

const std::string &WorkFolder() {
  static const std::string folder = [] {
    char pattern[] = "/dev/shm/ini_outline_fuzzer.XXXXXX";
    char fallback[] = "/tmp/ini_outline_fuzzer.XXXXXX";
    const char *made = mkdtemp(pattern);
    if (made == nullptr) made = mkdtemp(fallback);
    if (made == nullptr || chdir(made) != 0) abort();
    return std::string(made);
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string path = WorkFolder() + "/outline.ini";
  std::FILE *file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) abort();
  const bool written = std::fwrite(data, 1, size, file) == size;
  if (std::fclose(file) != 0 || !written) abort();
  const std::string disagreement = ordwright::testing::OutlineDisagreement(path);
  if (!disagreement.empty()) {
    std::fprintf(stderr, "outline and document disagree: %s\n", disagreement.c_str());
    abort();
  }
  return 0;
}
