#pragma once

#include "Game/Input/IMoveSource.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "runtime/Di/Inject.h"

#include <functional>
#include <memory>

// The developer option page's automatic-hint button as a move source: at each press while a match
// is started, the smart hint search's move, which the match engine then performs as it is.

namespace Vantrel::Game::Input::Source
{
class AutoHintMoveSource final : public IMoveSource
{
  public:
    using Dependencies = Di::Inject<Modules::Match::Module::IMatchModule>;

    explicit AutoHintMoveSource(std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule);

    std::unique_ptr<Lifetime::IDisposable> OnMove(
        std::function<void(const Modules::Match::Model::Move&)> action) override;

  private:
    void AutoMove();

    const std::shared_ptr<Modules::Match::Module::IMatchModule> _matchModule;
    std::function<void(const Modules::Match::Model::Move&)> _onMove;
};
} // namespace Vantrel::Game::Input::Source
