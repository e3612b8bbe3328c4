#pragma once

#include <string_view>

// Ids of the timer module's timers that several parts of the game share.

namespace Vantrel::Game::Constants
{
struct TimerId
{
    // The match clock: a stopwatch the match engine creates at every match start.
    static constexpr std::string_view GameplayTimer = "gameplayTimer";
};
} // namespace Vantrel::Game::Constants
