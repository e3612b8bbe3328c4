#pragma once

#include <chrono>

// What the level-completed popup shows of a won match: for the score, the moves and the time,
// this match's value, the best value read before this win (-1, or -1 minute, when there was
// none), and whether this match set a new record; and whether the deal keeps records at all.

namespace Vantrel::Game::UI::LevelCompletedPopup
{
template <typename T> struct ResultLine
{
    T Current{};
    T Best{};
    bool IsNewBest = false;
};

struct LevelCompletedViewData
{
    bool IsScorable = false;
    ResultLine<int> Score;
    ResultLine<int> Moves;
    ResultLine<std::chrono::duration<double>> Time;
};
} // namespace Vantrel::Game::UI::LevelCompletedPopup
