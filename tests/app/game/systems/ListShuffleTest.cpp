/*
 * Checks that an in-place shuffle only reorders its list, reaches all the orders of three
 * elements, and leaves a list of zero or one element as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "app/game/systems/ListShuffle.h"

namespace game {
namespace {

TEST(ListShuffle, KeepsTheElementsAndReachesEveryOrder) {
    ListShuffle::Seed(7);
    const std::vector<int> sorted{0, 1, 2};
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 300; ++i) {
        std::vector<int> list = sorted;
        ListShuffle::Shuffle(list);
        std::vector<int> again = list;
        std::sort(again.begin(), again.end());
        ASSERT_EQ(again, sorted);
        orders.insert(list);
    }
    // Three distinct elements have 3 * 2 * 1 = 6 orders; the set keeps each one once, however
    // often it comes up.
    EXPECT_EQ(orders.size(), 6u);

    std::vector<int> empty, one{42};
    ListShuffle::Shuffle(empty);
    ListShuffle::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{42});
}

}  // namespace
}  // namespace game
