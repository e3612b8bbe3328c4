#pragma once

#include "engine/Math/Vector3.h"

namespace Vantrel::Game::VFX::Score
{
// A score popup to show: where the points were earned (world) and how many.
struct AnimationData
{
    Engine::Math::Vector3 Position{};
    int Score = 0;
};
} // namespace Vantrel::Game::VFX::Score
