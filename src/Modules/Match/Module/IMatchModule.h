// The match facade: starts and finishes matches and reaches the running one. The game finishes a match
// before it starts the next.
#pragma once

#include "Modules/Match/Model/EndGameReason.h"
#include "Modules/Match/Module/IMatch.h"
#include "runtime/Async/Task.h"

#include <string>

namespace Vantrel::Modules::Match::Module
{

class IMatchModule
{
  public:
    virtual ~IMatchModule() = default;

    virtual IMatch& Current() = 0;
    // Deals the deal of `layoutId`, or a random one of the player's level when it is empty. The task ends
    // once the deal has loaded and the match is set up; it fails, leaving the previous match as it was,
    // when no deal can be loaded.
    virtual Async::Task<> StartMatch(std::string layoutId) = 0;
    // Stops the match clock and marks the match as over; the rest stays readable until the next start.
    virtual void FinishMatch(Model::EndGameReason reason) = 0;
};

} // namespace Vantrel::Modules::Match::Module
