#pragma once

#include "Game/UI/GameScreen/IGameScreen.h"
#include "Game/UI/GameScreen/IGameScreenViewController.h"
#include "Modules/Reporting/Module/IReportingModule.h"
#include "Modules/ViewModule/View.h"
#include "engine/Animation/Animator.h"
#include "runtime/Di/Inject.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>

// The layer of buttons over the table while a match is played: undo, hint, auto-complete and the
// play button that opens the play chooser. Show activates the screen and plays its show animation;
// the play button opens the chooser only once that has ended. Hide blocks the input, plays the hide
// animation and deactivates the screen. While the screen is active, five quiet seconds without a
// tap make the hint button glint (unless no move is left or the auto-complete button is shown),
// and a tap stops the glint. The auto-complete button hides when it is pressed and stays hidden
// until ResetScreen.

namespace Engine::UI
{
class Button;
}
namespace Vantrel::Game::UI
{
class ButtonView;
}

namespace Vantrel::Game::UI::GameScreen
{
class PlayWidgetView;

class GameScreen final : public Modules::ViewModule::Screen<IGameScreenViewController>, public IGameScreen
{
  public:
    static constexpr std::chrono::duration<double> IdleTime{5.0};

    struct Constants
    {
        static constexpr std::int32_t Show = Engine::Animation::Animator::StringToHash("Show");
        static constexpr std::string_view ShowId = "Show";
        static constexpr std::string_view HideId = "Hide";
    };

    GameScreen(Engine::Animation::Animator& animator, PlayWidgetView& playWidgetView,
               Engine::UI::Button& undoButton, ButtonView& hintButton, ButtonView& autoCompleteButton,
               ButtonView& playButton)
        : _animator(&animator), _playWidgetView(&playWidgetView), _undoButton(&undoButton),
          _hintButton(&hintButton), _autoCompleteButton(&autoCompleteButton), _playButton(&playButton)
    {
    }

    using InjectMethod = Di::Inject<Modules::Reporting::Module::IReportingModule>;
    void Construct(std::shared_ptr<Modules::Reporting::Module::IReportingModule> reportingModule)
    {
        _reportingModule = std::move(reportingModule);
    }
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    Async::Task<> Show() override;
    Async::Task<> Hide() override;
    void ResetScreen() override;
    void ShowNoAvailableMoves(bool show) override;
    void ShowAutoComplete(bool isShow) override;
    void SetUndoButtonInteractable(bool isActive) override;
    void SetHintButtonInteractable(bool isActive) override;

    bool IsAutoCompleteButtonShowing() const noexcept { return _isAutoCompleteButtonShowing; }

  protected:
    void OnActivation() override;

  private:
    static Async::Task<> ShowRun(GameScreen* self, Async::CancellationToken token);
    static Async::Task<> HideRun(GameScreen* self, Async::CancellationToken token);
    static Async::Task<> SuggestHintWhenNoAction(GameScreen* self, Async::CancellationToken token);
    static Async::Task<> OnPlayButton(GameScreen* self);
    static Async::Task<> RestoreButtons(GameScreen* self, Async::CancellationToken token);
    void OnAutoCompleteButton();
    void SuggestHint(bool show);

    Engine::Animation::Animator* _animator;
    PlayWidgetView* _playWidgetView;
    Engine::UI::Button* _undoButton;
    ButtonView* _hintButton;
    ButtonView* _autoCompleteButton;
    ButtonView* _playButton;
    std::shared_ptr<Modules::Reporting::Module::IReportingModule> _reportingModule;
    bool _isNoAvailableMoves = false;
    bool _isAutoCompleteButtonShowing = false;
    bool _isAutoCompletePressed = false;
};
} // namespace Vantrel::Game::UI::GameScreen
