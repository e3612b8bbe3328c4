#pragma once

#include "Core/DI/ISignalBus.h"
#include "Game/UI/GameScreen/IGameScreen.h"
#include "Game/UI/GameScreen/IGameScreenController.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "Modules/ViewModule/Controller.h"
#include "runtime/Di/Inject.h"

#include <memory>

// The game screen's controller, on the screen's object: it keeps the buttons in step with the
// current match while the screen is active, at once when the screen becomes active and after every
// move and undo (failed ones too): the auto-complete button shows once every tableau card is face
// up, undo is possible once the match has a move, and the hint button works while a move is left
// (else the play button glints).

namespace Vantrel::Game::UI::GameScreen
{
class GameScreenController final : public Modules::ViewModule::Controller<IGameScreen>,
                                   public IGameScreenController
{
  public:
    using InjectMethod = Di::Inject<Modules::Match::Module::IMatchModule, Core::DI::ISignalBus>;
    void Construct(std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule,
                   std::shared_ptr<Core::DI::ISignalBus> signalBus);
    void InjectDependencies(Di::DiContainer& container) override;

    Async::Task<> Show() override;
    Async::Task<> Hide() override;
    void ResetScreen() override;

    void RefreshUI();

  protected:
    void OnActivation() override;

  private:
    std::shared_ptr<Core::DI::ISignalBus> _signalBus;
    std::shared_ptr<Modules::Match::Module::IMatchModule> _matchModule;
};
} // namespace Vantrel::Game::UI::GameScreen
