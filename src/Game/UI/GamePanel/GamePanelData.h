#pragma once

#include "Modules/Timer/ITimer.h"
#include "runtime/Async/ReactiveProperty.h"

#include <memory>

// What the game panel shows of one match: its clock (whole seconds), its score and its move count.

namespace Vantrel::Game::UI::GamePanel
{
struct GamePanelData
{
    std::shared_ptr<Modules::Timer::ITimer> Timer;
    Async::ReadOnlyReactiveProperty<int> Score;
    Async::ReadOnlyReactiveProperty<int> Moves;
};
} // namespace Vantrel::Game::UI::GamePanel
