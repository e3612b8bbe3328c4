#pragma once

#include <cstdint>

// The player's choice in the play chooser and in the level-completed popup.

namespace Vantrel::Game::UI::GameScreen
{
enum class NewGameType : std::int32_t
{
    // No change: the chooser was dismissed.
    None = 0,
    // Replay the same deal.
    Restart = 1,
    // A new deal.
    NewDeal = 2,
};
} // namespace Vantrel::Game::UI::GameScreen
