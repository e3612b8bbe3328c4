#pragma once

#include "Core/DI/IInjectedComponent.h"
#include "Game/ICommandFactory.h"
#include "Game/IGame.h"
#include "Game/UI/GameScreen/IGameScreen.h"
#include "Game/UI/GameScreen/IGameScreenViewController.h"
#include "Modules/Audio/Module/IAudioModule.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "Modules/Reporting/Module/IReportingModule.h"
#include "Modules/ViewModule/ViewController.h"
#include "runtime/Di/Inject.h"

#include <memory>

// Turns the game screen's presses into gameplay commands, usage events and forced new games, on
// the screen's object. Undo, hint and auto-complete only queue their commands (the hint only while
// a move is left); the play chooser's choice ends the match at once, without the queue. An
// unknown choice is an Extensions::ArgumentOutOfRangeError ("newGameType").

namespace Vantrel::Game::UI::GameScreen
{
class GameScreenViewController final : public Modules::ViewModule::ViewController<IGameScreen>,
                                       public Core::DI::IInjectedComponent,
                                       public IGameScreenViewController
{
  public:
    using InjectMethod =
        Di::Inject<IGame, ICommandFactory, Modules::Reporting::Module::IReportingModule,
                   Modules::Match::Module::IMatchModule, Modules::Audio::Module::IAudioModule>;
    void Construct(std::shared_ptr<IGame> game, std::shared_ptr<ICommandFactory> commandFactory,
                   std::shared_ptr<Modules::Reporting::Module::IReportingModule> reportingModule,
                   std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule,
                   std::shared_ptr<Modules::Audio::Module::IAudioModule> audioModule);
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    void Undo() override;
    void Hint() override;
    void AutoComplete() override;
    void ForceNewGame(NewGameType newGameType) override;

  private:
    void Report(std::string_view eventName);

    std::shared_ptr<IGame> _game;
    std::shared_ptr<Modules::Match::Module::IMatchModule> _matchModule;
    std::shared_ptr<Modules::Audio::Module::IAudioModule> _audioModule;
    std::shared_ptr<ICommandFactory> _commandFactory;
    std::shared_ptr<Modules::Reporting::Module::IReportingModule> _reportingModule;
};
} // namespace Vantrel::Game::UI::GameScreen
