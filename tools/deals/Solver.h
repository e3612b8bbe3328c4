// Proves a deal winnable under the game's rules (one card per stock tap, unlimited recycles) by a depth-first
// search over a compact copy of the table, with state hashing, a move ordering and a node cap, and gives the
// winning line as moves the match engine can replay.
#pragma once

#include "Modules/Match/Interactor/HeadlessMatch.h"
#include "Modules/Match/Model/CardsLayout.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Tools::Deals
{

// One step of a line, named by piles and a card count; it becomes a Move against the table as it then stands.
struct LineMove
{
    enum class Kind
    {
        StockTap,
        Recycle,
        Cards,
    };
    Kind Type = Kind::Cards;
    Modules::Match::Model::PileId From;
    Modules::Match::Model::PileId To;
    int Count = 1;
};

struct SolveResult
{
    bool Solved = false;
    bool HitCap = false;
    // Why the search did not start: the solver plays fresh deals only (seven desks, four empty
    // foundations, an empty waste); empty when it searched.
    std::string NotAFreshDeal;
    std::size_t Nodes = 0;
    std::vector<LineMove> Line;
};

SolveResult Solve(const Modules::Match::Model::CardsLayout& layout, std::size_t nodeCap = 200000);

// The engine move of a line step on the table as it stands (top cards of the source, the whole waste for a
// recycle).
Modules::Match::Model::Move ToEngineMove(const Modules::Match::Model::ITable& table, const LineMove& step);

// Plays a line through the engine; the number of the first step the engine refuses, or nothing when every
// step succeeded.
std::optional<std::size_t> Replay(Modules::Match::Interactor::HeadlessMatch& match,
                                  const std::vector<LineMove>& line);

// Text of a step in the player's script notation.
std::string ToScript(const LineMove& step);

} // namespace Vantrel::Tools::Deals
