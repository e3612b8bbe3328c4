/*
 * Stores the move handler and, each time the developer option fires, passes it the hint found for
 * the current match.
 */
#include "Game/Input/Source/AutoHintMoveSource.h"

#include "Core/DevOptions/GameOptions.h"

#include <utility>

namespace Vantrel::Game::Input::Source
{
AutoHintMoveSource::AutoHintMoveSource(std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule)
    : _matchModule(std::move(matchModule))
{
}

std::unique_ptr<Lifetime::IDisposable> AutoHintMoveSource::OnMove(
    std::function<void(const Modules::Match::Model::Move&)> action)
{
    _onMove = std::move(action);
    return Core::DevOptions::GameOptions::Instance().OnAutoHintMove([this] { AutoMove(); });
}

void AutoHintMoveSource::AutoMove()
{
    Modules::Match::Module::IMatch& match = _matchModule->Current();
    Modules::Match::Model::Move move;
    // The started check short-circuits, so no hint is searched outside a started match, and move
    // is used only when the search returns true.
    if (match.Info().IsMatchStarted() && match.TryGetHint(move, Modules::Match::Model::SearchStrategy::Smart))
    {
        _onMove(move);
    }
}
} // namespace Vantrel::Game::Input::Source
