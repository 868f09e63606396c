/*
 * Checks that a map lists its keys in the order they were added, and that a copy does not follow
 * later changes.
 */
#include "base/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>

namespace gorath {
namespace {

TEST(OrderedMap, KeepsInsertionOrderThroughChangesAndCopies) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    map.insert_or_assign("z", 4);
    map.erase("a");
    map["a"] = 5;
    EXPECT_THROW(map.Add("m", 0), std::invalid_argument);

    const auto copy = map;
    map.at("m") = 9;
    map.clear();
    std::string listed;
    for (const auto& [key, value] : copy) listed += key + std::to_string(value);
    // z keeps its place when assigned anew, but a was erased and comes back behind m.
    EXPECT_EQ(listed, "z4m3a5");
    EXPECT_EQ(copy.at("m"), 3);
}

}  // namespace
}  // namespace gorath
