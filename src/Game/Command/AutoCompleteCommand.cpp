#include "Game/Command/AutoCompleteCommand.h"

#include "Extensions/TaskFlowHelper.h"
#include "Game/Constants/CardConstants.h"
#include "Game/Utils/UIBlockerUtility.h"

#include <chrono>
#include <cstddef>
#include <utility>

namespace Vantrel::Game::Command
{
namespace
{
namespace M = Modules::Match::Model;
using Constants::CardConstants;

// Holds the input block and the stretched animation duration for as long as the run lives.
class RunScope
{
  public:
    RunScope()
        : _block(Utils::UIBlockerUtility::Block()), _moveDuration(CardConstants::Animation::MoveDuration)
    {
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
    ~RunScope()
    {
        CardConstants::Animation::MoveDuration = _moveDuration;
        _block->Dispose();
    }

    void StretchDuration() const
    {
        CardConstants::Animation::MoveDuration = _moveDuration * AutoCompleteCommand::DurationFactor;
    }

  private:
    std::unique_ptr<Lifetime::IDisposable> _block;
    const float _moveDuration;
};

bool IsStockMove(const M::MoveResult& result)
{
    return result.Type == M::MoveType::StockTap || result.Type == M::MoveType::StockFlip;
}

std::size_t StockAndWasteCount(const M::ITable& table)
{
    return table.Stock().Cards().size() + table.Waste().Cards().size();
}
} // namespace

AutoCompleteCommand::AutoCompleteCommand(std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule,
                                         std::shared_ptr<IUserMoveHandler> userMoveHandler)
    : _matchModule(std::move(matchModule)), _userMoveHandler(std::move(userMoveHandler))
{
}

Async::Task<> AutoCompleteCommand::Execute(Async::CancellationToken cancellationToken)
{
    return Run(_matchModule, _userMoveHandler, std::move(cancellationToken));
}

Async::Task<> AutoCompleteCommand::Run(std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule,
                                       std::shared_ptr<IUserMoveHandler> userMoveHandler,
                                       Async::CancellationToken token)
{
    RunScope scope;
    Modules::Match::Module::IMatch& match = matchModule->Current();
    const Modules::Match::Module::IMatchInfoProvider& info = match.Info();
    info.Timer()->Resume();
    scope.StretchDuration();

    // Stock draws and recycles in a row since the last card went anywhere else.
    std::size_t stockMovesInARow = 0;
    M::Move move;
    while (!info.IsVictory() && match.TryGetHint(move, M::SearchStrategy::Simple))
    {
        M::MoveResult result = match.PerformMove(move);
        if (!result.IsSuccess)
        {
            break;
        }
        stockMovesInARow = IsStockMove(result) ? stockMovesInARow + 1 : 0;
        Async::Task<> update = userMoveHandler->HandleMove(std::move(result), token);
        if (info.IsVictory())
        {
            co_await std::move(update);
        }
        Async::Task<> pause =
            Extensions::TaskFlowHelper::Delay(std::chrono::duration<double>(StepDelay), token);
        co_await std::move(pause);
        // Every card of the stock and the waste has been on top of the waste once, and one recycle
        // has turned the waste over: another pass would find nothing new.
        if (stockMovesInARow > StockAndWasteCount(*info.Table()) + 1)
        {
            break;
        }
    }
}
} // namespace Vantrel::Game::Command
