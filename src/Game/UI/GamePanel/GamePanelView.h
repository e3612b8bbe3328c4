#pragma once

#include "Core/Logger/IULogger.h"
#include "Game/UI/GamePanel/IGamePanelView.h"
#include "Modules/ViewModule/View.h"
#include "runtime/Async/CancellationTokenSource.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <optional>

// The strip of the running match's time, score and moves. Setup ends the bindings of an earlier
// Setup and binds the labels to one match until ResetPanel or the panel's deactivation:
//   moves  the move count in decimal, and "999+" from 1000 on;
//   time   each whole second of the match clock as mm:ss (hours are not shown: 1 h 2 min 5 s reads
//          02:05, and the clock reads 00:00 again at one hour);
//   score  every new score counted up or down to over 0.5 s from what the label shows then.
// A label write that fails is logged and the binding starts again (the stream's current value
// first) at the next frame. ResetPanel ends the bindings, counts the score down to 0 over 0.5 s
// and shows 00:00 and 0 at once. AnimateTimeToScore counts the score to a target while the time
// counts down to 00:00, both over 1 s, and completes when both have (or when the count is killed).
//
// The labels and the tween manager must outlive the view. Main thread only.

namespace Engine::UI
{
class Text;
}
namespace Tween
{
class TweenManager;
}

namespace Vantrel::Game::UI::GamePanel
{
class GamePanelView final : public Modules::ViewModule::View<>, public IGamePanelView
{
  public:
    static constexpr float ScoreCountSeconds = 0.5f;
    static constexpr float TimeToScoreSeconds = 1.0f;
    static constexpr int MaxShownMoves = 999;

    GamePanelView(Engine::UI::Text& timerText, Engine::UI::Text& scoreText, Engine::UI::Text& movesText)
        : _timerText(&timerText), _scoreText(&scoreText), _movesText(&movesText)
    {
    }

    using InjectMethod = Di::Inject<Core::Logger::IULogger, Tween::TweenManager>;
    void Construct(std::shared_ptr<Core::Logger::IULogger> logger,
                   std::shared_ptr<Tween::TweenManager> tweens);
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    void Setup(GamePanelData data) override;
    void ResetPanel() override;
    Async::Task<> AnimateTimeToScore(int targetScore) override;

    bool IsBound() const noexcept { return _tokenSource.has_value(); }

  protected:
    void OnDestruction() override;

  private:
    void EndBindings();

    Engine::UI::Text* _timerText;
    Engine::UI::Text* _scoreText;
    Engine::UI::Text* _movesText;
    std::shared_ptr<Core::Logger::IULogger> _logger;
    std::shared_ptr<Tween::TweenManager> _tweens;
    // The source of the current bindings; none before the first Setup and after a reset.
    std::optional<Async::CancellationTokenSource> _tokenSource;
};
} // namespace Vantrel::Game::UI::GamePanel
