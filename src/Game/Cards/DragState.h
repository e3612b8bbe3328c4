#pragma once

// The phases of a card drag, as ICardInput::ListenDrag reports them.

namespace Vantrel::Game::Cards
{
enum class DragState
{
    Start = 0,
    Update = 1,
    Finish = 2,
};
} // namespace Vantrel::Game::Cards
