// The match facade: Current is the module's one IMatch; starting and finishing go to their interactors.
#pragma once

#include "Modules/Match/Interactor/FinishMatchInteractor.h"
#include "Modules/Match/Interactor/StartMatchInteractor.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Vantrel::Modules::Match::Module
{

// Hands each call on to one of three shared collaborators and keeps no match state of its own.
// Shared ownership means that the interactors and the match live at least as long as this facade.
class MatchModule final : public IMatchModule
{
  public:
    using Dependencies =
        Di::Inject<Interactor::IStartMatchInteractor, Interactor::IFinishMatchInteractor, IMatch>;

    MatchModule(std::shared_ptr<Interactor::IStartMatchInteractor> startMatchInteractor,
                std::shared_ptr<Interactor::IFinishMatchInteractor> finishMatchInteractor,
                std::shared_ptr<IMatch> current)
        : _startMatchInteractor(std::move(startMatchInteractor)),
          _finishMatchInteractor(std::move(finishMatchInteractor)), _current(std::move(current))
    {
    }

    // The caller gets a reference without ownership, so it must not outlive the last holder of the
    // match.
    IMatch& Current() override { return *_current; }
    Async::Task<> StartMatch(std::string layoutId) override
    {
        // The interactor's task is returned unawaited, so waiting for the start and handling its
        // outcome are up to the caller.
        return _startMatchInteractor->StartMatch(std::move(layoutId));
    }
    void FinishMatch(Model::EndGameReason reason) override { _finishMatchInteractor->FinishMatch(reason); }

  private:
    std::shared_ptr<Interactor::IStartMatchInteractor> _startMatchInteractor;
    std::shared_ptr<Interactor::IFinishMatchInteractor> _finishMatchInteractor;
    std::shared_ptr<IMatch> _current;
};

} // namespace Vantrel::Modules::Match::Module
