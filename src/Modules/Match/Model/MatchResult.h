// The record of a finished match for the level-completed popup and the usage events.
#pragma once

#include <chrono>

namespace Vantrel::Modules::Match::Model
{

struct MatchResult
{
    bool IsScorable = false;
    int Moves = 0;
    int Score = 0;
    std::chrono::duration<double> Time{};
};

} // namespace Vantrel::Modules::Match::Model
