#pragma once

// How a path tween follows its waypoints. The path starts at the target's position when the tween
// starts and runs through the waypoints in order; a closed path runs back to that start at the
// end. Linear paths go straight between points; CatmullRom paths curve through every point, each
// segment measured in Resolution steps so the target moves at an even speed along the curve.
// Sidescroller2D follows the path in x and y and keeps the target's z as it was at the start.

namespace Tween
{
enum class PathType
{
    Linear,
    CatmullRom,
};

enum class PathMode
{
    Full3D,
    Sidescroller2D,
};

struct PathOptions
{
    PathType Type = PathType::Linear;
    PathMode Mode = PathMode::Full3D;
    bool Closed = false;
    int Resolution = 10;
};
} // namespace Tween
