#include "weapons/listed_name_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ordwright {
namespace {

TEST(ListedNameSet, ComparesAsTheNameIndexDoesAndAsksOnlyForAMatchingName) {
  // Names of list weapons 1, 2, ...
  const std::vector<std::string> names = {
      "GP250", "\xc3\xa9t\xc3\xa9", "", "A-1", "gp250", "\xc3\x89T\xc3\x89", "", "a-1 ", "a-1"};
  std::vector<int> asked;
  ListedNameSet set([&](std::int32_t number) {
    asked.push_back(number);
    return names[static_cast<std::size_t>(number - 1)];
  });
  std::string added;
  for (std::size_t i = 0; i < names.size(); ++i) {
    added += set.Insert(names[i], static_cast<std::int32_t>(i + 1)) ? '+' : '-';
  }
  // Letters fold in ASCII only; two empty names are one name.
  EXPECT_EQ(added, "++++-+-+-");
  // Only the names that are taken are read back, each from its first weapon.
  EXPECT_EQ(asked, (std::vector<int>{1, 3, 4}));
}

TEST(ListedNameSet, HoldsManyNames) {
  std::vector<std::string> names;
  for (int i = 0; i < 5000; ++i) names.push_back("W" + std::to_string(i));
  ListedNameSet set([&](std::int32_t number) { return names[static_cast<std::size_t>(number - 1)]; });
  for (int i = 0; i < 5000; ++i) ASSERT_TRUE(set.Insert(names[static_cast<std::size_t>(i)], i + 1));
  for (int i = 0; i < 5000; i += 7) EXPECT_FALSE(set.Insert("w" + std::to_string(i), 6000)) << i;
}

}  // namespace
}  // namespace ordwright
