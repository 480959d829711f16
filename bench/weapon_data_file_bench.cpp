// Read, check, write, batch add and batch delete over generated weapon data files.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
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

// The path of the file `name`, whose text `make` gives, written once.
std::string Generated(const std::string &name, const std::function<std::string()> &make) {
  static std::set<std::string> made;
  const std::string path = BenchFolder() + "/" + name + ".ini";
  if (made.insert(path).second) std::ofstream(path, std::ios::binary) << make();
  return path;
}

// The path of a generated file of `count` weapons.
std::string File(const std::string &name, int count, const std::string &prefix, int first_number) {
  return Generated(name + std::to_string(count),
                   [&] { return GenerateWeaponFile(count, prefix, first_number); });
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

// One weapon whose section holds `keys` keys the reader does not name: read,
// and carried through a batch run that changes nothing (read, then written
// back with every key). The run should cost about what the read does, at
// any number of keys.
std::string ManyKeysFile(int keys) {
  return Generated("keys" + std::to_string(keys), [keys] { return GenerateWeaponWithKeys(keys); });
}

void ManyKeysRead(benchmark::State &state) {
  const std::string path = ManyKeysFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    WeaponList list;
    benchmark::DoNotOptimize(ReadWeaponDataFile(path, list));
    if (list.Count() != 1) state.SkipWithError("wrong count");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ManyKeysRoundTrip(benchmark::State &state) {
  const std::string data = ManyKeysFile(static_cast<int>(state.range(0)));
  const std::string none = Generated("none", [] { return std::string(); });
  std::FILE *out = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    const BatchReport report = BatchDelete(data, none, BenchFolder() + "/round_trip.ini", out);
    if (!report.saved) state.SkipWithError("round trip failed");
  }
  std::fclose(out);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A line of state.range(0) MB, a key name or a section header, read and
// checked: the check should cost about what the read does.
std::string LongLineFile(LongLine line, std::int64_t megabytes) {
  const char *kind = line == LongLine::kHeader ? "long_header" : "long_key";
  return Generated(kind + std::to_string(megabytes),
                   [=] { return GenerateLongLine(static_cast<std::size_t>(megabytes) << 20, line); });
}

void LongLineRead(benchmark::State &state, LongLine line) {
  const std::string path = LongLineFile(line, state.range(0));
  for (auto _ : state) {
    WeaponList list;
    benchmark::DoNotOptimize(ReadWeaponDataFile(path, list));
    if (list.Count() != 1) state.SkipWithError("wrong count");
  }
  state.SetBytesProcessed(state.iterations() * (state.range(0) << 20));
}

void LongLineCheck(benchmark::State &state, LongLine line) {
  const std::string path = LongLineFile(line, state.range(0));
  for (auto _ : state) {
    std::vector<CheckFinding> findings;
    if (!CheckWeaponDataFile(path, findings).ok()) state.SkipWithError("check failed");
    benchmark::DoNotOptimize(findings.data());
  }
  state.SetBytesProcessed(state.iterations() * (state.range(0) << 20));
}

// A list of state.range(0) minimal weapons added to a file of one weapon,
// and the same list checked. Their memory is measured on the whole program
// (bench/whole_process/run.sh).
std::string MinimalList(int count) {
  return Generated("minimal" + std::to_string(count), [count] { return GenerateMinimalWeapons(count, "M"); });
}

void ListAdd(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  const std::string data = DataFile(1);
  const std::string list = MinimalList(count);
  std::FILE *out = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    const BatchReport report = BatchAdd(data, list, BenchFolder() + "/list_added.ini", out);
    if (report.count != count || !report.saved) state.SkipWithError("add failed");
  }
  std::fclose(out);
  state.SetItemsProcessed(state.iterations() * count);
}

void ListCheck(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  const std::string list = MinimalList(count);
  for (auto _ : state) {
    std::size_t findings = 0;
    if (!CheckWeaponDataFile(list, [&findings](const CheckFinding &) { ++findings; }).ok())
      state.SkipWithError("check failed");
    benchmark::DoNotOptimize(findings);
  }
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

void KeyCounts(benchmark::internal::Benchmark *b) {
  for (int keys : {25000, 50000, 100000, 200000}) b->Arg(keys);
  b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}
BENCHMARK(ManyKeysRead)->Apply(KeyCounts);
BENCHMARK(ManyKeysRoundTrip)->Apply(KeyCounts);

void Megabytes(benchmark::internal::Benchmark *b) {
  for (int megabytes : {25, 100}) b->Arg(megabytes);
  b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}
BENCHMARK_CAPTURE(LongLineRead, key, LongLine::kKeyName)->Apply(Megabytes);
BENCHMARK_CAPTURE(LongLineCheck, key, LongLine::kKeyName)->Apply(Megabytes);
BENCHMARK_CAPTURE(LongLineRead, header, LongLine::kHeader)->Apply(Megabytes);
BENCHMARK_CAPTURE(LongLineCheck, header, LongLine::kHeader)->Apply(Megabytes);

void ListSizes(benchmark::internal::Benchmark *b) {
  for (int count : {100000, 1000000}) b->Arg(count);
  b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}
BENCHMARK(ListAdd)->Apply(ListSizes);
BENCHMARK(ListCheck)->Apply(ListSizes);

}  // namespace
}  // namespace ordwright
