#pragma once

#include <cstdint>

// The figure a win animation draws with the cards.

namespace Vantrel::Game::StartAnimations
{
enum class WinAnimationType : std::int32_t
{
    Heart = 0,
    Spades = 1,
    Crown = 2,
    Star = 3,
};
} // namespace Vantrel::Game::StartAnimations
