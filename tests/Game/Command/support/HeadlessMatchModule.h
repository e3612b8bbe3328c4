// The match facade over a headless match on a board written in the table notation, with a stopwatch
// on manual clocks, for the tests of the gameplay commands.
#pragma once

#include "Game/Helpers/TableNotation.h"
#include "Modules/Match/Interactor/HeadlessMatch.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "Modules/Timer/EndlessTimer.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Time.h"

#include <memory>
#include <string>
#include <string_view>

namespace Vantrel::Tests::Game
{
namespace M = Modules::Match::Model;

// One object plays three roles: Current and Info both return this object, so a command that goes
// from module to match to info stays on the same engine and sees each move at once.
class HeadlessMatchModule final : public Modules::Match::Module::IMatchModule,
                                  public Modules::Match::Module::IMatch,
                                  public Modules::Match::Module::IMatchInfoProvider
{
  public:
    // The match is started here, so a new object is ready for moves; that is why StartMatch below
    // has nothing to do.
    explicit HeadlessMatchModule(std::string_view board) : _engine(_clock, _clock)
    {
        M::CardsLayout layout = Vantrel::Game::Helpers::TableNotation::Parse(board);
        layout.Id = "regular_0";
        layout.RawId = "fixture";
        _engine.Start(layout);
    }

    // Writes the table as it stands now in the same notation the constructor reads.
    std::string Board() const
    {
        return Vantrel::Game::Helpers::TableNotation::Format(*_engine.State().Table);
    }
    // The same timer that Timer returns, but as its concrete type, so that a test can pause it and
    // ask whether it ticks.
    std::shared_ptr<Modules::Timer::EndlessTimer> Clock() const { return _timer; }

    // IMatchModule
    IMatch& Current() override { return *this; }
    Async::Task<> StartMatch(std::string) override { return Async::Task<>::CompletedTask(); }
    void FinishMatch(M::EndGameReason) override {}

    // IMatch
    const IMatchInfoProvider& Info() const override { return *this; }
    std::optional<M::MoveResult> UndoMove() override { return _engine.UndoMove(); }
    M::MatchResult GetResult() const override { return _engine.GetResult(); }
    M::MoveResult PerformMove(const M::Move& move) override { return _engine.PerformMove(move); }
    bool TryGetHint(M::Move& move, M::SearchStrategy strategy) override
    {
        return _engine.TryGetHint(move, strategy);
    }

    // IMatchInfoProvider
    bool IsMatchStarted() const override { return true; }
    // The pointer is borrowed from the engine's state, which keeps ownership.
    const M::ITable* Table() const override { return _engine.State().Table.get(); }
    const std::string& LayoutId() const override { return _layoutId; }
    const std::string& MatchId() const override { return _layoutId; }
    const std::string& RawLayoutId() const override { return _layoutId; }
    std::shared_ptr<Modules::Timer::IEndlessTimer> Timer() const override { return _timer; }
    const M::IMoveHistory& History() const override { return _engine.State().Move.History; }
    // Stays at 0 however many moves are played, since nothing writes _moves.
    Async::ReadOnlyReactiveProperty<int> Moves() const override { return _moves.AsReadOnly(); }
    const Modules::Match::Module::IScoreInfoProvider& Score() const override
    {
        // Code under test that reads the score fails loudly instead of working with an invented
        // one.
        throw std::logic_error("no score");
    }
    bool IsVictory() const override { return _engine.IsVictory(); }
    // Gives the same answer as IsVictory, so the last move is the one that has just won the match.
    bool IsLastMove() const override { return _engine.IsVictory(); }

  private:
    // Declaration order matters here, as members are initialised in this order: _engine takes
    // _clock, _time takes _wallClock and _timer takes _time.
    M::ManualClock _clock;
    Modules::Match::Interactor::HeadlessMatch _engine;
    Engine::Core::ManualWallClock _wallClock{std::chrono::system_clock::time_point{}};
    Engine::Core::Time _time{_wallClock};
    std::shared_ptr<Modules::Timer::EndlessTimer> _timer =
        std::make_shared<Modules::Timer::EndlessTimer>("gameplayTimer", _time);
    Async::ReactiveProperty<int> _moves{0};
    std::string _layoutId = "regular_0";
};
} // namespace Vantrel::Tests::Game
