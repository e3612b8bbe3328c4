#pragma once

#include "Modules/Match/Model/Move.h"
#include "runtime/Lifetime/IDisposable.h"

#include <functional>
#include <memory>

// One kind of the player's input turned into moves (a tap on a card, a tap on the stock, a drag, the
// developer's automatic hint). OnMove starts listening and reports every move to the action until
// the returned handle is disposed. A source only describes what was asked for: whether the move is
// legal, and where a tapped card goes, the match engine decides when the move is performed.

namespace Vantrel::Game::Input
{
class IMoveSource
{
  public:
    virtual ~IMoveSource() = default;

    virtual std::unique_ptr<Lifetime::IDisposable> OnMove(
        std::function<void(const Modules::Match::Model::Move&)> action) = 0;
};
} // namespace Vantrel::Game::Input
