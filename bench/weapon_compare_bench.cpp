// --diff, --apply and --merge over two generated files of the same weapons
// that differ in 1% of their keys, beside the batch round trip of one such
// file (read, then written back), which each should take no more than twice.
#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/batch_mode.h"
#include "bench/bench_folder.h"
#include "bench/weapon_file_generator.h"
#include "util/atomic_file.h"
#include "weapons/weapon_change_file.h"
#include "weapons/weapon_diff.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_merge.h"
#include "weapons/weapon_patch.h"
#include "weapons/weapon_set_file.h"
#include "weapons/weapon_writer.h"

namespace ordwright {
namespace {

// Keys whose value takes a leading "1" and still reads as a different value
// of its kind.
bool IsChangeableKey(std::string_view key) {
  static const std::set<std::string_view> keys = {"FullName", "ModelName", "Mass", "Diameter", "Length",
                                                 "StartYear", "EndYear", "BaseQuantity"};
  return keys.count(key) != 0;
}

// `text` with one key line in every hundred changed, counted from `offset`:
// the first changeable key from each hundredth on.
std::string ChangedKeys(const std::string &text, int offset) {
  std::string changed;
  changed.reserve(text.size() + text.size() / 1000);
  int key_lines = offset;
  bool due = false;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string_view line(text.data() + begin, end - begin);
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos && line.front() != '[') {
      if (++key_lines % 100 == 0) due = true;
      if (due && IsChangeableKey(line.substr(0, equals))) {
        changed.append(line.substr(0, equals + 1)).append("1").append(line.substr(equals + 1));
        due = false;
        begin = end;
        continue;
      }
    }
    changed.append(line);
    begin = end;
  }
  return changed;
}

// The path of the file `name`, whose text `make` gives, written once.
std::string Generated(const std::string &name, const std::function<std::string()> &make) {
  static std::set<std::string> made;
  const std::string path = BenchFolder() + "/" + name + ".ini";
  if (made.insert(path).second) std::ofstream(path, std::ios::binary) << make();
  return path;
}

std::string Base(int count) {
  return Generated("compare_base" + std::to_string(count), [count] { return GenerateWeaponFile(count); });
}
std::string Changed(int count, int offset) {
  return Generated("compare_changed" + std::to_string(count) + "_" + std::to_string(offset),
                   [count, offset] { return ChangedKeys(GenerateWeaponFile(count), offset); });
}

void Save(benchmark::State &state, WeaponRecords weapons, const std::string &path) {
  WeaponList list;
  for (auto &weapon : weapons) list.Add(std::move(weapon));
  if (!WriteWeaponDataFile(path, list)) state.SkipWithError("save failed");
}

// Read, then written back whole: what every batch run costs at least.
void BatchRoundTrip(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  const std::string data = Base(count);
  const std::string none = Generated("compare_none", [] { return std::string(); });
  std::FILE *out = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    const BatchReport report = BatchDelete(data, none, BenchFolder() + "/compare_round_trip.ini", out);
    if (!report.saved) state.SkipWithError("round trip failed");
  }
  std::fclose(out);
  state.SetItemsProcessed(state.iterations() * count);
}

// --diff OLD NEW -o:CHANGES
void Diff(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  const std::string old_path = Base(count);
  const std::string new_path = Changed(count, 0);
  for (auto _ : state) {
    WeaponSetFile old_file;
    WeaponSetFile new_file;
    if (!ReadForCompare(old_path, new_path, old_file, new_file)) state.SkipWithError("read");
    const std::vector<WeaponDifference> differences = DiffWeapons(old_file.weapons(), new_file.weapons());
    if (differences.size() < static_cast<std::size_t>(count) / 10) state.SkipWithError("too few differences");
    if (!ReplaceFileContents(BenchFolder() + "/compare_changes.ini", ChangeFileText(differences, old_path, new_path)))
      state.SkipWithError("save failed");
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// --apply CHANGES OLD -o:OUT
void Apply(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  const std::string old_path = Base(count);
  const std::string changes_path = Generated("compare_changes_file" + std::to_string(count), [&] {
    WeaponRecords old_weapons;
    WeaponRecords new_weapons;
    (void)ReadWeaponSet(old_path, old_weapons);
    (void)ReadWeaponSet(Changed(count, 0), new_weapons);
    return ChangeFileText(DiffWeapons(old_weapons, new_weapons), "old", "new");
  });
  for (auto _ : state) {
    std::vector<WeaponDifference> changes;
    WeaponRecords weapons;
    if (!ReadChangeFile(changes_path, changes) || !ReadWeaponSet(old_path, weapons)) state.SkipWithError("read");
    ApplyResult result = ApplyDifferences(changes, std::move(weapons));
    if (!result.conflicts.empty()) state.SkipWithError("conflicts");
    Save(state, std::move(result.weapons), BenchFolder() + "/compare_applied.ini");
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// --merge BASE MINE THEIRS -o:OUT, the two sides changing different keys.
void Merge(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  const std::string base_path = Base(count);
  const std::string mine_path = Changed(count, 0);
  const std::string theirs_path = Changed(count, 50);
  for (auto _ : state) {
    std::vector<WeaponSetFile> sets;
    const std::string paths[] = {base_path, mine_path, theirs_path};
    if (!ReadWeaponSets(paths, sets)) state.SkipWithError("read");
    MergeResult result = MergeWeapons(sets[0].weapons(), sets[1].weapons(), sets[2].weapons());
    sets.clear();
    if (!result.conflicts.empty()) state.SkipWithError("conflicts");
    Save(state, std::move(result.weapons), BenchFolder() + "/compare_merged.ini");
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void Sizes(benchmark::internal::Benchmark *b) {
  for (int count : {10000, 100000}) b->Arg(count);
  b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

BENCHMARK(BatchRoundTrip)->Apply(Sizes);
BENCHMARK(Diff)->Apply(Sizes);
BENCHMARK(Apply)->Apply(Sizes);
BENCHMARK(Merge)->Apply(Sizes);

}  // namespace
}  // namespace ordwright
