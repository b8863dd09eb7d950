/*
 * Checks that fire() calls the entries of an EventList in list order, passes over a null one and
 * accepts an empty list.
 */
#include "engine/scene/EventList.h"

#include <gtest/gtest.h>

#include <vector>

TEST(EventListTest, FiresInOrderAndSkipsEmptyEntries) {
    std::vector<int> calls;
    EventList none;
    fire(none);
    EventList list{[&] { calls.push_back(1); }, nullptr, [&] { calls.push_back(3); }};
    fire(list);
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}
