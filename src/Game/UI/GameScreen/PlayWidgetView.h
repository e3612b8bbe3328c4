#pragma once

#include "Game/UI/GameScreen/NewGameType.h"
#include "engine/Animation/Animator.h"
#include "engine/Scene/Component.h"
#include "runtime/Async/CancellationTokenSource.h"
#include "runtime/Async/Task.h"

#include <cstdint>

// The play chooser: over the dimmer and above everything raised before it, a small panel with two
// buttons, restart the same deal or start a new one. Show opens it and completes with the player's
// choice once it has closed again: Restart, NewDeal, or None for a tap on the dimmer or the back
// key (the chooser is then the latest request of the back-key stack). Its animator (bool "Show")
// shows and hides the panel; the object itself stays active.

namespace Engine::UI
{
class Button;
}
namespace Vantrel::Game::UI
{
class FadeArea;
}

namespace Vantrel::Game::UI::GameScreen
{
class PlayWidgetView final : public Engine::Scene::Component
{
  public:
    struct Constants
    {
        static constexpr std::int32_t Show = Engine::Animation::Animator::StringToHash("Show");
    };

    PlayWidgetView(Engine::Animation::Animator& animator, FadeArea& fadeArea,
                   Engine::UI::Button& restartButton, Engine::UI::Button& startNewButton)
        : _animator(&animator), _fadeArea(&fadeArea), _restartButton(&restartButton),
          _startNewButton(&startNewButton)
    {
    }

    Async::Task<NewGameType> Show();

    // Cancelled when the widget is destroyed.
    const Async::CancellationToken& Token() const noexcept { return _token; }

  protected:
    void OnCreated() override { _token = _destroySource.Token(); }
    void OnDestroyed() override { _destroySource.Cancel(); }

  private:
    static Async::Task<NewGameType> Run(PlayWidgetView* self);

    Engine::Animation::Animator* _animator;
    FadeArea* _fadeArea;
    Engine::UI::Button* _restartButton;
    Engine::UI::Button* _startNewButton;
    Async::CancellationTokenSource _destroySource;
    Async::CancellationToken _token;
};
} // namespace Vantrel::Game::UI::GameScreen
