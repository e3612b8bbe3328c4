/*
 * Turns presses into usage events, queued commands and forced new games. The three button methods
 * report the click first and then push a command made by the factory, leaving the game to run it.
 * ForceNewGame bypasses the queue and reports nothing itself. No state is kept here besides the
 * injected services.
 */
#include "Game/UI/GameScreen/GameScreenViewController.h"

#include "Extensions/ArgumentErrors.h"
#include "Game/Command/AutoCompleteCommand.h"
#include "Game/Command/HintCommand.h"
#include "Game/Command/UndoMoveCommand.h"
#include "Game/Constants/BI.h"
#include "Modules/Audio/Model/Custom/Channels.h"
#include "Modules/Audio/Model/Custom/Sounds.h"
#include "Modules/Reporting/Model/Event/Base/BIEvent.h"
#include "Modules/Reporting/Model/Event/Base/MatchBIEvent.h"

#include <string>

namespace Vantrel::Game::UI::GameScreen
{
namespace M = Modules::Match::Model;
using EventName = Constants::BI::Event::Name;

// The parameters follow the order of the types listed in InjectMethod, so a new dependency has to
// be added in both places.
void GameScreenViewController::Construct(
    std::shared_ptr<IGame> game, std::shared_ptr<ICommandFactory> commandFactory,
    std::shared_ptr<Modules::Reporting::Module::IReportingModule> reportingModule,
    std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule,
    std::shared_ptr<Modules::Audio::Module::IAudioModule> audioModule)
{
    _game = std::move(game);
    _commandFactory = std::move(commandFactory);
    _reportingModule = std::move(reportingModule);
    _matchModule = std::move(matchModule);
    _audioModule = std::move(audioModule);
}

void GameScreenViewController::Report(std::string_view eventName)
{
    using namespace Modules::Reporting::Model::Event::Base;
    _reportingModule->Report(BIEvent::Create<MatchBIEvent>().Provide(eventName));
}

void GameScreenViewController::Undo()
{
    Report(EventName::UndoClick);
    _audioModule->PlaySoundShot(Modules::Audio::Model::Custom::Sounds::UI::ButtonTap,
                                Modules::Audio::Model::Custom::Channels::UI);
    // The history is not checked here: the screen's controller keeps the undo button disabled
    // until the match has a move.
    _game->PushCommand(_commandFactory->Create<Command::UndoMoveCommand>());
}

void GameScreenViewController::Hint()
{
    Report(EventName::HintClick);
    M::Move move;
    // The click is already reported, so presses with no move left are counted too. The search only
    // decides whether to queue; the move it finds is not passed on.
    if (_matchModule->Current().TryGetHint(move, M::SearchStrategy::Smart))
    {
        // The command looks for the move again when it runs, on the table as it is then.
        _game->PushCommand(_commandFactory->Create<Command::HintCommand>());
    }
}

void GameScreenViewController::AutoComplete()
{
    Report(EventName::AutoCompleteClick);
    _game->PushCommand(_commandFactory->Create<Command::AutoCompleteCommand>());
}

void GameScreenViewController::ForceNewGame(NewGameType newGameType)
{
    switch (newGameType)
    {
    case NewGameType::None:
        return;
    case NewGameType::Restart:
        _game->ForceNewGame(M::EndGameReason::ForceRestart);
        return;
    case NewGameType::NewDeal:
        _game->ForceNewGame(M::EndGameReason::ForceNewDeal);
        return;
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above: a cast
    // 7 gives the message "No new game of type 7".
    throw ::Extensions::ArgumentOutOfRangeError(
        "newGameType", "No new game of type " + std::to_string(static_cast<int>(newGameType)));
}
} // namespace Vantrel::Game::UI::GameScreen
