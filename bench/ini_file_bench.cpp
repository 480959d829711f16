// Load and save of a ~30 MB INI text: sections of weapon-like keys written to
// a temporary folder once, then loaded (parse in place, duplicate checks,
// hashed index) and saved (CR LF text, atomic replace) repeatedly.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/ini_file.h"
#include "config/ini_values.h"

namespace {

using namespace ordwright;

// Generation stops at the first section that reaches this size, so the text runs a little over it;
// the reserve leaves room for that last section.
constexpr std::size_t kTargetBytes = 30u * 1024 * 1024;

struct Fixture {
  std::string folder;
  std::string path;
  std::size_t bytes = 0;
  std::int32_t sections = 0;

  Fixture() {
    // mkdtemp fills in the X characters of the pattern in place, which is why the pattern is a
    // writable array.
    char pattern[] = "/tmp/ini_file_bench.XXXXXX";
    folder = mkdtemp(pattern);
    path = folder + "/big.ini";
    std::string text;
    text.reserve(kTargetBytes + 4096);
    char line[160];
    while (text.size() < kTargetBytes) {
      ++sections;
      // %03d pads only to three digits, so names grow wider past 999. They stay unique, and the
      // readers below format names the same way.
      std::snprintf(line, sizeof line, "[WeaponData%03d]\r\n", sections);
      text += line;
      std::snprintf(line, sizeof line, "FullName=Generated store number %d\r\nDataType=%d\r\n", sections,
                    sections % 7);
      text += line;
      for (int key = 0; key < 24; ++key) {
        std::snprintf(line, sizeof line, "Value%02d=%d.%06d\r\n", key, sections % 1000, key * 4111);
        text += line;
      }
      text += "MuzzlePosition=0.000000,-1.250000,3.500000\r\nFlags=0x0000001f\r\n\r\n";
    }
    // Binary mode keeps the CR LF line ends exactly as they were generated.
    std::ofstream(path, std::ios::binary) << text;
    bytes = text.size();
  }
  ~Fixture() { std::filesystem::remove_all(folder); }
};

// The function-local static generates the file once for all benchmarks and removes its folder when
// the program exits.
Fixture &TheFixture() {
  static Fixture fixture;
  return fixture;
}

void BM_IniLoad(benchmark::State &state) {
  Fixture &fixture = TheFixture();
  for (auto _ : state) {
    IniFile ini(fixture.path, IniAutoAdd::kOff, IniLoad::kLoad, 61440);
    // A count different from the number generated means sections were lost or merged while
    // loading.
    if (ini.SectionCount() != fixture.sections) state.SkipWithError("sections lost");
    benchmark::DoNotOptimize(ini.SectionCount());
  }
  // Throughput is counted in bytes of the source file per round.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.bytes));
}
BENCHMARK(BM_IniLoad)->Unit(benchmark::kMillisecond);

void BM_IniLoadAndReadEveryKey(benchmark::State &state) {
  Fixture &fixture = TheFixture();
  for (auto _ : state) {
    IniFile ini(fixture.path, IniAutoAdd::kOff, IniLoad::kLoad, 61440);
    char name[64];
    std::int64_t sum = 0;
    for (std::int32_t i = 1; i <= fixture.sections; ++i) {
      std::snprintf(name, sizeof name, "WeaponData%03d", i);
      sum += ReadInt(ini, name, "DataType", 0);
      sum += static_cast<std::int64_t>(ReadReal(ini, name, "Value23", 0));
      sum += ReadHex(ini, name, "Flags", 0);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.bytes));
}
BENCHMARK(BM_IniLoadAndReadEveryKey)->Unit(benchmark::kMillisecond);

void BM_IniSave(benchmark::State &state) {
  Fixture &fixture = TheFixture();
  // The file is loaded once, outside the loop, so only Save is timed; each round overwrites
  // saved.ini.
  IniFile ini(fixture.path, IniAutoAdd::kOff, IniLoad::kLoad, 61440);
  const std::string out = fixture.folder + "/saved.ini";
  for (auto _ : state) {
    if (!ini.Save(out)) state.SkipWithError("save failed");
  }
  // Throughput uses the size of the saved file, which can differ from the source size.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(out)));
}
BENCHMARK(BM_IniSave)->Unit(benchmark::kMillisecond);

}  // namespace
