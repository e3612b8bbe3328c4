#pragma once

#include "runtime/Lifetime/IDisposable.h"

// Binds every move source for the current match and turns each move they report into a move
// command in the gameplay queue. Initialize after the match's card views are registered with the
// table view (the card sources bind to the cards present then); Dispose unbinds, and the emitter
// can be initialized again for the next match.

namespace Vantrel::Game::Input
{
class IMoveEmitter : public Lifetime::IDisposable
{
  public:
    virtual void Initialize() = 0;
};
} // namespace Vantrel::Game::Input
