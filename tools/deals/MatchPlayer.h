// Plays a deal through the match engine: from a script of moves or by following the engine's own hints.
//
// Script notation, one move per word: "S" taps the stock, "R" recycles the waste, a pile name alone taps
// its top card ("W", "D3", "F0") and lets the engine find the place, "D3:2" taps the top two cards of desk 3,
// and "D3:2>D5" or "W>F0" moves the cards to the named pile. Piles: D<n>, F<n>, W, S.
#pragma once

#include "Modules/Match/Interactor/HeadlessMatch.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Vantrel::Tools::Deals
{

// The move of a script word on the table as it stands, or nothing when the word cannot be read.
std::optional<Modules::Match::Model::Move> ParseScriptMove(std::string_view word,
                                                           const Modules::Match::Model::ITable& table);

struct PlayOutcome
{
    bool Won = false;
    int Moves = 0;
};

using MoveObserver = std::function<void(const Modules::Match::Model::MoveResult&)>;

// Follows the hint of `strategy` until the match is won, no hint is left or `maxMoves` moves were made. With
// `autoComplete`, once every desk card lies face up the Simple hint takes over, as the game's auto-complete
// does.
PlayOutcome PlayByHints(Modules::Match::Interactor::HeadlessMatch& match,
                        Modules::Match::Model::SearchStrategy strategy, int maxMoves, bool autoComplete,
                        const MoveObserver& observer = {});

bool AllDeskCardsOpen(const Modules::Match::Model::ITable& table);

} // namespace Vantrel::Tools::Deals
