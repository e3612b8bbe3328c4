#pragma once

#include "Core/DevOptions/Options.h"
#include "Game/WinAnimations/WinAnimationType.h"
#include "engine/Events/Event.h"
#include "runtime/Di/Inject.h"
#include "runtime/Lifetime/IDisposable.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The game page: the deal animation and win animation switches, a deal id to play instead of a random
// one, and the buttons that copy the current deal id, play the hint move and win the match.
//
//   - DistributeAnimation (on): the deal animation plays at match start only when on.
//   - UseCustomWinAnimation / WinAnimationType: the win animation of that figure is played when one
//     exists.
//   - LayoutId: read at match start through TryGetLayoutId, which logs an unknown id at Error.
//   - AutoHintMove() and Win() raise the events that OnAutoHintMove and OnAutoWin subscribe to;
//     disposing the returned handle unsubscribes.
//   - CopyCurrentLayoutId() puts the running match's deal id on the clipboard; between matches it
//     does nothing.

namespace Engine::Platform
{
class Application;
}
namespace Vantrel::Core::Logger
{
class IULogger;
}
namespace Vantrel::Game::Layout
{
class ILayoutConfig;
}
namespace Vantrel::Modules::Match::Module
{
class IMatchModule;
}

namespace Vantrel::Core::DevOptions
{
class GameOptions final : public Options<GameOptions>
{
  public:
    static constexpr std::string_view PageName = "GameOptions";
    static constexpr std::string_view Category = "GameOptions";

    using Dependencies = Di::Inject<Logger::IULogger, Modules::Match::Module::IMatchModule,
                                    Game::Layout::ILayoutConfig, Engine::Platform::Application>;

    GameOptions(std::shared_ptr<Logger::IULogger> logger,
                std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule,
                std::shared_ptr<Game::Layout::ILayoutConfig> layoutConfig,
                std::shared_ptr<Engine::Platform::Application> application);

    bool DistributeAnimation() const noexcept { return _distributeAnimation; }
    void SetDistributeAnimation(bool value) noexcept { _distributeAnimation = value; }
    bool UseCustomWinAnimation() const noexcept { return _useCustomWinAnimation; }
    void SetUseCustomWinAnimation(bool value) noexcept { _useCustomWinAnimation = value; }
    Game::WinAnimations::WinAnimationType WinAnimationType() const noexcept { return _winAnimationType; }
    void SetWinAnimationType(Game::WinAnimations::WinAnimationType value) noexcept
    {
        _winAnimationType = value;
    }
    const std::string& LayoutId() const noexcept { return _layoutId; }
    void SetLayoutId(std::string value) { _layoutId = std::move(value); }

    // id = LayoutId; true when it names a shipped deal. An empty id gives false silently; an unknown one
    // logs "Specified LayoutId <id> is not valid. Skipping." at Error and gives false.
    bool TryGetLayoutId(std::string& id);

    void CopyCurrentLayoutId();
    void AutoHintMove() { _autoHintMoveEvent.Invoke(); }
    void Win() { _winEvent.Invoke(); }

    // The page must outlive the handles.
    std::unique_ptr<Lifetime::IDisposable> OnAutoHintMove(std::function<void()> action);
    std::unique_ptr<Lifetime::IDisposable> OnAutoWin(std::function<void()> action);

    std::vector<OptionMember> Members() override;

  private:
    std::shared_ptr<Logger::IULogger> _logger;
    std::shared_ptr<Modules::Match::Module::IMatchModule> _matchModule;
    std::shared_ptr<Game::Layout::ILayoutConfig> _layoutConfig;
    std::shared_ptr<Engine::Platform::Application> _application;
    Engine::Events::Event<> _autoHintMoveEvent;
    Engine::Events::Event<> _winEvent;
    bool _distributeAnimation = true;
    bool _useCustomWinAnimation = false;
    Game::WinAnimations::WinAnimationType _winAnimationType = Game::WinAnimations::WinAnimationType::Heart;
    std::string _layoutId;
};
} // namespace Vantrel::Core::DevOptions
