// CSV export and import of generated weapon data files beside the batch
// round trip of the same file (read, then write), which they should cost no
// more than twice. Each runs the command as the program does.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/csv_mode.h"
#include "bench/bench_folder.h"
#include "bench/weapon_file_generator.h"
#include "util/command_line.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_writer.h"

namespace ordwright {
namespace {

// Writes the generated file for count weapons on the first request for its path in this process
// and reuses it afterwards; made remembers which paths were written.
std::string DataFile(int count) {
  const std::string path = BenchFolder() + "/csv_data" + std::to_string(count) + ".ini";
  static std::vector<std::string> made;
  if (std::find(made.begin(), made.end(), path) == made.end()) {
    std::ofstream(path, std::ios::binary) << GenerateWeaponFile(count);
    made.push_back(path);
  }
  return path;
}

// Runs the CSV mode as the command line would, with the program name first and then the words,
// whose buffers stay alive until the call returns. Both output streams go to /dev/null, and the
// status is returned, with 0 counted as success by the callers.
int RunCommand(std::vector<std::string> words) {
  std::vector<char *> argv;
  static char program[] = "ordwright";
  argv.push_back(program);
  for (std::string &word : words) argv.push_back(word.data());
  std::FILE *sink = std::fopen("/dev/null", "w");
  const int status = RunCsvMode(CommandLine(static_cast<int>(argv.size()), argv.data()), sink, sink);
  std::fclose(sink);
  return status;
}

// The baseline: each pass reads into a fresh list, ignoring the read's result, and writes it back
// whole.
void BatchRoundTrip(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  const std::string path = DataFile(count);
  for (auto _ : state) {
    WeaponList list;
    (void)ReadWeaponDataFile(path, list);
    if (!WriteWeaponDataFile(BenchFolder() + "/csv_plain.ini", list)) state.SkipWithError("write failed");
  }
  // Counting weapons as items makes the report give weapons per second.
  state.SetItemsProcessed(state.iterations() * count);
}

void ExportCsv(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  const std::string path = DataFile(count);
  for (auto _ : state) {
    if (RunCommand({"--export-csv", path, "-o:" + BenchFolder() + "/sheet.csv"}) != 0)
      state.SkipWithError("export failed");
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// An unchanged sheet: every cell read and compared, the file saved.
void ImportCsv(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  const std::string path = DataFile(count);
  const std::string csv = BenchFolder() + "/sheet" + std::to_string(count) + ".csv";
  // Exported once, untimed, to a file named by count, so each size imports its own unchanged sheet
  // and only the import runs in the loop.
  if (RunCommand({"--export-csv", path, "-o:" + csv}) != 0) state.SkipWithError("export failed");
  for (auto _ : state) {
    if (RunCommand({"--import-csv", csv, path, "-o:" + BenchFolder() + "/imported.ini"}) != 0)
      state.SkipWithError("import failed");
  }
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BatchRoundTrip)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportCsv)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportCsv)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ordwright
