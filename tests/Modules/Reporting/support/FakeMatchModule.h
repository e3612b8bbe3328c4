/*
 * Supplies a match module that tests control by writing to public members, as in
 * Match.InfoValues.MatchIdValue. Current and Info return references to those nested members, so a
 * new id is seen at the next read without any notification, and the references are valid only
 * while the module lives.
 */
#pragma once

#include "Modules/Match/Module/IMatchModule.h"

#include <stdexcept>
#include <string>

// A match module whose running match has only ids, for the usage events that read them. Everything else
// of the match is out of these tests' reach and fails when touched.

namespace Vantrel::Tests::Reporting
{
namespace MM = Modules::Match;

class FakeMatchInfo final : public MM::Module::IMatchInfoProvider
{
  public:
    // Follows from the match id alone: setting just the layout ids leaves the match not started.
    bool IsMatchStarted() const override { return !MatchIdValue.empty(); }
    // Table and Timer answer null and do not throw, so callers have to check the result before
    // using it.
    const MM::Model::ITable* Table() const override { return nullptr; }
    const std::string& LayoutId() const override { return LayoutIdValue; }
    const std::string& MatchId() const override { return MatchIdValue; }
    const std::string& RawLayoutId() const override { return RawLayoutIdValue; }
    std::shared_ptr<Modules::Timer::IEndlessTimer> Timer() const override { return nullptr; }
    const MM::Model::IMoveHistory& History() const override { throw Unused(); }
    Async::ReadOnlyReactiveProperty<int> Moves() const override { throw Unused(); }
    const MM::Module::IScoreInfoProvider& Score() const override { throw Unused(); }
    bool IsVictory() const override { return false; }
    bool IsLastMove() const override { return false; }

    std::string MatchIdValue;
    std::string LayoutIdValue;
    std::string RawLayoutIdValue;

  private:
    // Returns the error and leaves the throw to the caller, so functions that return a reference
    // need no return statement after it.
    static std::logic_error Unused() { return std::logic_error("not part of the fake match"); }
};

class FakeMatch final : public MM::Module::IMatch
{
  public:
    const MM::Module::IMatchInfoProvider& Info() const override { return InfoValues; }
    std::optional<MM::Model::MoveResult> UndoMove() override { throw std::logic_error("no moves"); }
    // A default result, whatever the ids hold.
    MM::Model::MatchResult GetResult() const override { return {}; }
    MM::Model::MoveResult PerformMove(const MM::Model::Move&) override { throw std::logic_error("no moves"); }
    bool TryGetHint(MM::Model::Move&, MM::Model::SearchStrategy) override { return false; }

    FakeMatchInfo InfoValues;
};

class FakeMatchModule final : public MM::Module::IMatchModule
{
  public:
    MM::Module::IMatch& Current() override { return Match; }
    // Not a coroutine, so the error leaves the call itself and not the awaited task.
    Async::Task<> StartMatch(std::string) override { throw std::logic_error("no deals"); }
    // Accepts the call and leaves the ids as they are, so the match still counts as started
    // afterwards.
    void FinishMatch(MM::Model::EndGameReason) override {}

    FakeMatch Match;
};
} // namespace Vantrel::Tests::Reporting
