// Builds every move result of the match engine and the one-line text of a result that the game logs.
// Builders take the real time since start-up at which the result is made.
#pragma once

#include "Modules/Match/Model/Move.h"
#include "Modules/Match/Model/MoveResult.h"

#include <string>

namespace Vantrel::Game::Helpers
{

class MoveResultHelper
{
  public:
    using Move = Modules::Match::Model::Move;
    using MoveResult = Modules::Match::Model::MoveResult;
    using Cards = std::span<Modules::Match::Model::ICardInfo* const>;

    static MoveResult FromMove(const Move& move, Cards cards, bool isSuccess, float time);
    static MoveResult FromSuccessMove(const Move& move, float time);
    static MoveResult FromSuccessMoveWithCards(const Move& move, Cards cards, float time);
    static MoveResult FromFailedMove(const Move& move, float time);
    // An undo result travels back: its source is the undone move's destination, which must be present.
    static MoveResult FromUndo(const Move& move, Cards cards, bool isSuccess, float time);
    static MoveResult FromSuccessUndo(const Move& move, float time);
    static MoveResult FromSuccessUndoWithCards(const Move& move, Cards cards, float time);

    // "Success Tap Move [Desk] 2 -> [Desk] 5 with Cards [Spades] Seven"; "Attempt ..." for a failed one.
    static std::string ToStringExplained(const MoveResult& result);
};

} // namespace Vantrel::Game::Helpers
