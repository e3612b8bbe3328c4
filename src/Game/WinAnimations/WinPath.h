#pragma once

#include "engine/Math/Vector3.h"
#include "runtime/Tween/PathOptions.h"

#include <vector>

// A path of a win animation as the scene gives it: its waypoints, in the coordinates of the
// animation's object, and how the tweens follow them.

namespace Vantrel::Game::WinAnimations
{
struct WinPath
{
    std::vector<Engine::Math::Vector3> Waypoints;
    Tween::PathType Type = Tween::PathType::Linear;
};
} // namespace Vantrel::Game::WinAnimations
