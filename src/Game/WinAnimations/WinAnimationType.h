#pragma once

#include <cstdint>

// The figures of the win animations; a developer option can force one.

namespace Vantrel::Game::WinAnimations
{
enum class WinAnimationType : std::int32_t
{
    Heart = 0,
    Spades = 1,
    Crown = 2,
    Star = 3,
};
} // namespace Vantrel::Game::WinAnimations
