/*
 * Backs the game page's deal id lookup, its copy button and the list the overlay draws. Members
 * hands out functions bound to this page: a field's pair calls its getter and setter, a button's
 * function calls its method. The hint and win buttons do no game work here; they raise events, and
 * whoever subscribed through OnAutoHintMove or OnAutoWin acts on them. A typed deal id is stored
 * unchecked and is tested against the layout config only when TryGetLayoutId is called.
 */
#include "Core/DevOptions/GameOptions.h"

#include "Core/Logger/IULogger.h"
#include "Extensions/EngineEventExtensions.h"
#include "Game/Layout/LayoutConfig.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "engine/Platform/Application.h"

namespace Vantrel::Core::DevOptions
{
using Figure = Game::WinAnimations::WinAnimationType;

GameOptions::GameOptions(std::shared_ptr<Logger::IULogger> logger,
                         std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule,
                         std::shared_ptr<Game::Layout::ILayoutConfig> layoutConfig,
                         std::shared_ptr<Engine::Platform::Application> application)
    : _logger(std::move(logger)), _matchModule(std::move(matchModule)),
      _layoutConfig(std::move(layoutConfig)), _application(std::move(application))
{
}

bool GameOptions::TryGetLayoutId(std::string& id)
{
    // Assigned before any check, so the caller's string is overwritten even when the result is
    // false; it then holds the empty or the unknown id.
    id = _layoutId;
    if (id.empty())
    {
        return false;
    }
    if (_layoutConfig->IsLayoutExists(id))
    {
        return true;
    }
    _logger->Error("Specified {0} {1} is not valid. Skipping.", "LayoutId", id);
    return false;
}

void GameOptions::CopyCurrentLayoutId()
{
    const auto& info = _matchModule->Current().Info();
    // Without this test a press between matches would replace the clipboard text with whatever id
    // the info holds then.
    if (info.IsMatchStarted())
    {
        _application->Clipboard().SetText(info.LayoutId());
    }
}

std::unique_ptr<Lifetime::IDisposable> GameOptions::OnAutoHintMove(std::function<void()> action)
{
    return Extensions::EngineEventExtensions::Subscribe(_autoHintMoveEvent, std::move(action));
}

std::unique_ptr<Lifetime::IDisposable> GameOptions::OnAutoWin(std::function<void()> action)
{
    return Extensions::EngineEventExtensions::Subscribe(_winEvent, std::move(action));
}

std::vector<OptionMember> GameOptions::Members()
{
    const std::string category(Category);
    std::vector<OptionMember> members;
    members.push_back(OptionMember::Bool(
        "DistributeAnimation", "Distribute Animation", category, [this] { return DistributeAnimation(); },
        [this](bool value) { SetDistributeAnimation(value); }));
    members.push_back(OptionMember::Bool(
        "UseCustomWinAnimation", "Use Custom Win Animation Type", category,
        [this] { return UseCustomWinAnimation(); }, [this](bool value) { SetUseCustomWinAnimation(value); }));
    // The figure travels as its int value, and the setter casts back without a range check. A
    // figure added to the enumeration is offered in the overlay only once it has a line here.
    members.push_back(OptionMember::Choice(
        "WinAnimationType", "Win Animation Type", category,
        {{"Heart", static_cast<int>(Figure::Heart)},
         {"Spades", static_cast<int>(Figure::Spades)},
         {"Crown", static_cast<int>(Figure::Crown)},
         {"Star", static_cast<int>(Figure::Star)}},
        [this] { return static_cast<int>(WinAnimationType()); },
        [this](int value) { SetWinAnimationType(static_cast<Figure>(value)); }));
    members.push_back(OptionMember::Text(
        "LayoutId", "Layout Id", category, [this] { return LayoutId(); },
        [this](const std::string& value) { SetLayoutId(value); }));
    members.push_back(OptionMember::Action("CopyCurrentLayoutId", "Copy Current Layout Id", category,
                                           [this] { CopyCurrentLayoutId(); }));
    members.push_back(
        OptionMember::Action("AutoHintMove", "Auto Hint Move", category, [this] { AutoHintMove(); }));
    members.push_back(OptionMember::Action("Win", "Win", category, [this] { Win(); }));
    return members;
}
} // namespace Vantrel::Core::DevOptions
