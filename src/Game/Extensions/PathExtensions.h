#pragma once

#include "engine/Math/Vector2.h"
#include "runtime/Tween/PathCore.h"
#include "runtime/Tween/Vector3.h"

#include <span>

// Points of tween paths, in x and y.

namespace Vantrel::Game::Extensions
{
struct PathExtensions
{
    // The index of the waypoint nearest to point by its x and y (z ignored); the lowest index on
    // equal distances; -1 without waypoints.
    static int GetClosestPointIndex(std::span<const Tween::Vector3> waypoints, Engine::Math::Vector2 point);
};

struct TweenPathExtensions
{
    // x and y of the point at t (0 to 1) along the path.
    static Engine::Math::Vector2 GetPointAt(const Tween::PathCore& path, float t);
};
} // namespace Vantrel::Game::Extensions
