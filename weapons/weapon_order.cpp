/*
 * Name-order helpers for the merge. FoldedName gives the case-folded key used by NamePositions and
 * PlaceWeapons. MovedPositions finds the longest strictly ascending run of old positions and marks
 * the rest as moved. PlaceWeapons lays out the kept names in order and puts each placement after
 * its named neighbour, recursively.
 */
#include "weapons/weapon_order.h"

#include <algorithm>

#include "util/text_equal.h"

namespace ordwright {

std::string FoldedName(std::string_view name) {
  std::string folded(name);
  for (char &c : folded) c = FoldAscii(c);
  return folded;
}

bool NamePositions::Add(std::string_view name, std::size_t position) {
  // emplace never overwrites, so a repeated name returns false and keeps its first position.
  return positions_.emplace(FoldedName(name), position).second;
}

std::optional<std::size_t> NamePositions::Find(std::string_view name) const {
  const auto found = positions_.find(FoldedName(name));
  if (found == positions_.end()) return std::nullopt;
  return found->second;
}

std::vector<bool> MovedPositions(const std::vector<std::size_t> &old_positions) {
  const std::size_t count = old_positions.size();
  // Patience sorting: tails[k] is the index ending the best run of length
  // k + 1 found so far; previous[] links each index to the one before it.
  std::vector<std::size_t> tails;
  // `count` is the sentinel that ends the walk back through the run.
  std::vector<std::size_t> previous(count, count);
  for (std::size_t i = 0; i < count; ++i) {
    // Using lower_bound with < makes the run strictly ascending; an equal value replaces a tail
    // instead of extending it.
    const auto place = std::lower_bound(tails.begin(), tails.end(), old_positions[i],
                                        [&](std::size_t tail, std::size_t value) { return old_positions[tail] < value; });
    if (place != tails.begin()) previous[i] = *(place - 1);
    if (place == tails.end()) {
      tails.push_back(i);
    } else {
      *place = i;
    }
  }
  std::vector<bool> moved(count, true);
  // Walks back from the end of the longest run and clears `moved` along it. Empty input leaves `i`
  // at 0 == count, so the result is empty.
  for (std::size_t i = tails.empty() ? count : tails.back(); i < count; i = previous[i]) moved[i] = false;
  return moved;
}

// Placements with an `after` name follow that name; the others are emitted after the kept names.
// Indices of placements whose neighbour never appears are appended to `unplaced`, which is not
// cleared first.
std::vector<std::string> PlaceWeapons(const std::vector<std::string> &kept, const std::vector<Placement> &placements,
                                      std::vector<std::size_t> &unplaced) {
  // The placements that follow each name, in the order given; the first
  // place is the empty name, the end a name no weapon has.
  std::unordered_map<std::string, std::vector<std::size_t>> followers;
  std::vector<std::size_t> at_end;
  for (std::size_t i = 0; i < placements.size(); ++i) {
    if (placements[i].after) {
      followers[FoldedName(*placements[i].after)].push_back(i);
    } else {
      at_end.push_back(i);
    }
  }
  std::vector<bool> placed(placements.size(), false);
  std::vector<std::string> order;
  order.reserve(kept.size() + placements.size());
  // Emits `name` and then, depth first, what follows it.
  std::vector<std::size_t> pending;
  const auto emit_followers = [&](std::string_view name) {
    const auto push = [&](std::string_view after) {
      const auto found = followers.find(FoldedName(after));
      if (found == followers.end()) return;
      // Pushing in reverse means popping in the given order. For example, followers [p1,p2] of "A"
      // emit A, then p1 and everything after p1, then p2.
      for (auto it = found->second.rbegin(); it != found->second.rend(); ++it) pending.push_back(*it);
    };
    push(name);
    while (!pending.empty()) {
      const std::size_t next = pending.back();
      pending.pop_back();
      // The same index can be pushed again when names repeat; `placed` keeps it to one emission.
      if (placed[next]) continue;
      placed[next] = true;
      order.push_back(placements[next].name);
      push(placements[next].name);
    }
  };
  emit_followers("");
  for (const std::string &name : kept) {
    order.push_back(name);
    // Followers of the empty name were already emitted at the start.
    if (!name.empty()) emit_followers(name);
  }
  for (const std::size_t i : at_end) {
    if (placed[i]) continue;
    placed[i] = true;
    order.push_back(placements[i].name);
    emit_followers(placements[i].name);
  }
  // Whatever is still unplaced here follows a name that was never emitted.
  for (std::size_t i = 0; i < placements.size(); ++i) {
    if (!placed[i]) unplaced.push_back(i);
  }
  return order;
}

}  // namespace ordwright
