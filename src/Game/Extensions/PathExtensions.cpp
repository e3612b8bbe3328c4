/*
 * Finds the waypoint nearest to a 2D point by a linear scan, and samples a tween path with z
 * dropped.
 */
#include "Game/Extensions/PathExtensions.h"

namespace Vantrel::Game::Extensions
{
int PathExtensions::GetClosestPointIndex(std::span<const Tween::Vector3> waypoints,
                                         Engine::Math::Vector2 point)
{
    int closest = -1;
    float closestDistance = 0.0f;
    for (std::size_t i = 0; i < waypoints.size(); ++i)
    {
        const float dx = waypoints[i].x - point.x;
        const float dy = waypoints[i].y - point.y;
        // Squared distances order the points the same way, so no root is needed.
        const float distance = dx * dx + dy * dy;
        // The first waypoint enters through closest < 0; squared distances 4, 1, 1 give index 1.
        if (closest < 0 || distance < closestDistance)
        {
            closest = static_cast<int>(i);
            closestDistance = distance;
        }
    }
    return closest;
}

Engine::Math::Vector2 TweenPathExtensions::GetPointAt(const Tween::PathCore& path, float t)
{
    const Tween::Vector3 point = path.PointAt(t);
    return {point.x, point.y};
}
} // namespace Vantrel::Game::Extensions
