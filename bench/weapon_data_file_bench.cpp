// Read, check, write, batch add and batch delete over generated weapon data files.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/batch_mode.h"
#include "bench/bench_folder.h"
#include "bench/weapon_file_generator.h"
#include "weapons/weapon_checker.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_writer.h"

namespace ordwright {
namespace {

// The path of a generated file, written once per name.
std::string File(const std::string &name, int count, const std::string &prefix, int first_number) {
  static std::map<std::string, std::string> made;
  const std::string path = BenchFolder() + "/" + name + std::to_string(count) + ".ini";
  if (made.emplace(path, path).second) {
    std::ofstream(path, std::ios::binary) << GenerateWeaponFile(count, prefix, first_number);
  }
  return path;
}

std::string DataFile(int count) { return File("data", count, "W", 0); }

void Read(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  const std::string path = DataFile(count);
  for (auto _ : state) {
    WeaponList list;
    benchmark::DoNotOptimize(ReadWeaponDataFile(path, list));
    if (list.Count() != count) state.SkipWithError("wrong count");
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// The checker over the same file, reading it included: a modder waits for
// it after every save, so it should cost no more than reading.
void Check(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  const std::string path = DataFile(count);
  for (auto _ : state) {
    std::vector<CheckFinding> findings;
    if (!CheckWeaponDataFile(path, findings).ok()) state.SkipWithError("check failed");
    benchmark::DoNotOptimize(findings.data());
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void Write(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  WeaponList list;
  (void)ReadWeaponDataFile(DataFile(count), list);
  const std::string out = BenchFolder() + "/written.ini";
  for (auto _ : state) {
    if (!WriteWeaponDataFile(out, list)) state.SkipWithError("write failed");
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// Adds `count` new weapons to a file of `count` weapons (read both, add,
// write the result).
void BatchAddNew(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  const std::string data = DataFile(count);
  const std::string list = File("new", count, "N", 0);
  std::FILE *out = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    const BatchReport report = BatchAdd(data, list, BenchFolder() + "/added.ini", out);
    if (report.count != count || !report.saved) state.SkipWithError("add failed");
  }
  std::fclose(out);
  state.SetItemsProcessed(state.iterations() * count);
}

// Deletes half of the weapons of a file of `count` weapons.
void BatchDeleteHalf(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  const std::string data = DataFile(count);
  const std::string list = File("half", count / 2, "W", count / 4);
  std::FILE *out = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    const BatchReport report = BatchDelete(data, list, BenchFolder() + "/deleted.ini", out);
    if (report.count != count / 2 || !report.saved) state.SkipWithError("delete failed");
  }
  std::fclose(out);
  state.SetItemsProcessed(state.iterations() * count);
}

// Wall time, and the CPU time of every thread: a large file is read on two
// threads, so the CPU column is what a piece of work costs.
void Sizes(benchmark::internal::Benchmark *b) {
  for (int count : {1000, 10000, 20000, 40000, 100000}) b->Arg(count);
  b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

BENCHMARK(Read)->Apply(Sizes);
BENCHMARK(Check)->Apply(Sizes);
BENCHMARK(Write)->Apply(Sizes);
BENCHMARK(BatchAddNew)->Apply(Sizes);
BENCHMARK(BatchDeleteHalf)->Apply(Sizes);

}  // namespace
}  // namespace ordwright
