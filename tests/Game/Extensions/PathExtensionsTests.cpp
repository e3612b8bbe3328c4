/*
 * Checks the search for the waypoint nearest to a 2D point, including ties and an empty path.
 */
#include "Game/Extensions/PathExtensions.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using Vantrel::Game::Extensions::PathExtensions;

TEST(PathExtensions, ClosestWaypointCountsXAndYOnly)
{
    const std::vector<Tween::Vector3> waypoints{{0, 0, 0}, {2, 0, -50}, {-2, 0, 0}, {1, 3, 0}};
    // Waypoint 1 is 50 away in depth but only about 0.14 away in x and y, so it wins.
    EXPECT_EQ(PathExtensions::GetClosestPointIndex(waypoints, {1.9f, 0.1f}), 1);
    EXPECT_EQ(PathExtensions::GetClosestPointIndex(waypoints, {0.9f, 2.5f}), 3);
}

TEST(PathExtensions, EqualDistancesGoToTheFirstWaypointAndNoWaypointsToMinusOne)
{
    const std::vector<Tween::Vector3> waypoints{{5, 5, 0}, {2, 0, 0}, {-2, 0, 0}};
    // Waypoints 1 and 2 are both 2 away; the lower index is kept.
    EXPECT_EQ(PathExtensions::GetClosestPointIndex(waypoints, {0.0f, 0.0f}), 1);
    EXPECT_EQ(PathExtensions::GetClosestPointIndex({}, {0.0f, 0.0f}), -1);
}
} // namespace
