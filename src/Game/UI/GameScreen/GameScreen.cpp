/*
 * Drives the match's button layer: presses go to the view controller or the play chooser, while
 * flags set from outside decide what shows and glints. Subscriptions and waits hang on the current
 * activation through its disposables and its disable token, so each activation sets them up again.
 * The flags outlive an activation, and both the delayed restore and the idle hint pass read them.
 */
#include "Game/UI/GameScreen/GameScreen.h"

#include "Extensions/Animator/Async/AnimatorAsyncExtensions.h"
#include "Extensions/AsyncTaskExtensions.h"
#include "Extensions/CancellationTokenExtensions.h"
#include "Extensions/InputHelper.h"
#include "Extensions/TaskFlowHelper.h"
#include "Game/Constants/BI.h"
#include "Game/UI/ButtonView.h"
#include "Game/UI/GameScreen/PlayWidgetView.h"
#include "Modules/Reporting/Model/Event/Base/BIEvent.h"
#include "Modules/Reporting/Model/Event/Base/DefaultBIEvent.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "runtime/Async/Waits.h"

namespace Vantrel::Game::UI::GameScreen
{
namespace
{
using ::Extensions::Animator::Async::AnimatorAsyncExtensions::SetBoolOnExitAsync;

// Releases the input block of a hide however the wait ends.
struct BlockScope
{
    std::unique_ptr<Lifetime::IDisposable> Block;
    ~BlockScope() { Block->Dispose(); }
};

// Gives the pass's linked source back however the pass ends; that ends the tap wait if it still runs.
struct PassScope
{
    ::Extensions::ITokenSource& Source;
    ~PassScope() { Source.Dispose(); }
};
} // namespace

Async::Task<> GameScreen::Show()
{
    if (GetGameObject().ActiveSelf())
    {
        return Async::Task<>::CompletedTask();
    }
    // Activation comes before the token is taken, because the run is tied to the disable token of
    // the activation it starts.
    GetGameObject().SetActive(true);
    return ShowRun(this, DisableToken());
}

Async::Task<> GameScreen::ShowRun(GameScreen* self, Async::CancellationToken token)
{
    Async::Task<> shown =
        SetBoolOnExitAsync(*self->_animator, Constants::Show, true, Constants::ShowId, token);
    co_await std::move(shown);
    // A show that outlived its activation (the screen was hidden meanwhile) subscribes nothing.
    if (token.IsCancellationRequested())
    {
        co_return;
    }
    // This is the second subscription to the play button. The one made on activation only reports
    // the click, so a press during the show animation is reported but opens nothing.
    self->DisableDisposables().Add(self->_playButton->OnClick([self] { OnPlayButton(self).Forget(); }));
}

Async::Task<> GameScreen::Hide()
{
    if (!GetGameObject().ActiveSelf())
    {
        return Async::Task<>::CompletedTask();
    }
    return HideRun(this, DisableToken());
}

Async::Task<> GameScreen::HideRun(GameScreen* self, Async::CancellationToken token)
{
    // Declared first, so the block is released only when the run ends, after the screen has been
    // deactivated, and not as soon as the animation is over.
    const BlockScope block{self->BlockUI()};
    Async::Task<> hidden =
        SetBoolOnExitAsync(*self->_animator, Constants::Show, false, Constants::HideId, token);
    co_await std::move(hidden);
    self->GetGameObject().SetActive(false);
}

void GameScreen::OnActivation()
{
    Screen::OnActivation();
    IGameScreenViewController* controller = Controller();
    DisableDisposables().Add(_hintButton->OnClick([controller] { controller->Hint(); }));
    DisableDisposables().Add(_undoButton->OnClick([controller] { controller->Undo(); }));
    DisableDisposables().Add(_autoCompleteButton->OnClick([this] { OnAutoCompleteButton(); }));
    DisableDisposables().Add(_playButton->OnClick(
        [this]
        {
            using namespace Modules::Reporting::Model::Event::Base;
            _reportingModule->Report(
                BIEvent::Create<DefaultBIEvent>().Provide(Game::Constants::BI::Event::Name::PlayClick));
        }));
    ::Extensions::TaskFlowHelper::Repeat([this](Async::CancellationToken token)
                                         { return SuggestHintWhenNoAction(this, std::move(token)); },
                                         DisableToken());
    RestoreButtons(this, DisableToken()).Forget();
}

Async::Task<> GameScreen::RestoreButtons(GameScreen* self, Async::CancellationToken token)
{
    // The buttons' animators start over when they become active, after this object's activation
    // (and its controller's first refresh) has run: once they have, they get their states again.
    Async::Task<> started = Async::Yield(Async::FramePhase::Update, token);
    co_await std::move(started);
    if (self->_isAutoCompleteButtonShowing)
    {
        self->_autoCompleteButton->Show();
    }
    self->_playButton->Glint(self->_isNoAvailableMoves);
}

// One pass of the repeated idle watch: a tap after two seconds ends the wait with isTimeout false
// and turns the glint off, while five seconds without one turn it on. Either way the next pass
// counts from zero.
Async::Task<> GameScreen::SuggestHintWhenNoAction(GameScreen* self, Async::CancellationToken token)
{
    const PassScope pass{::Extensions::CancellationTokenExtensions::LinkedDisposableSource(token)};
    Async::Task<> tap = ::Extensions::InputHelper::OnAnyTapAsync(pass.Source.Token());
    Async::Task<bool> quiet = ::Extensions::AsyncTaskExtensions::TimeoutSilent(std::move(tap), IdleTime);
    const bool isTimeout = co_await std::move(quiet);
    // Cancellation can end the wait too, so the token is checked to keep a screen that is going
    // inactive from glinting.
    self->SuggestHint(isTimeout && !token.IsCancellationRequested() && !self->_isNoAvailableMoves &&
                      !self->_isAutoCompleteButtonShowing);
}

Async::Task<> GameScreen::OnPlayButton(GameScreen* self)
{
    IGameScreenViewController* controller = self->Controller();
    Async::Task<NewGameType> chosen = self->_playWidgetView->Show();
    const NewGameType choice = co_await std::move(chosen);
    controller->ForceNewGame(choice);
}

void GameScreen::OnAutoCompleteButton()
{
    // The hide comes before the flag: once _isAutoCompletePressed is true, ShowAutoComplete
    // returns early and the button would stay visible.
    ShowAutoComplete(false);
    _isAutoCompletePressed = true;
    Controller()->AutoComplete();
}

void GameScreen::ShowAutoComplete(bool isShow)
{
    // After a press the controller's refreshes still ask for the button as long as every card is
    // face up; this guard ignores them until ResetScreen clears the flag.
    if (_isAutoCompletePressed)
    {
        return;
    }
    _isAutoCompleteButtonShowing = isShow;
    if (isShow)
    {
        _autoCompleteButton->Show();
    }
    else
    {
        _autoCompleteButton->Hide();
    }
}

void GameScreen::ShowNoAvailableMoves(bool show)
{
    // Stored as well as shown, because RestoreButtons replays it and the idle pass withholds the
    // hint glint by it.
    _isNoAvailableMoves = show;
    _playButton->Glint(show);
}

void GameScreen::SetUndoButtonInteractable(bool isActive)
{
    _undoButton->SetInteractable(isActive);
}

void GameScreen::SetHintButtonInteractable(bool isActive)
{
    _hintButton->Disable(!isActive);
}

void GameScreen::SuggestHint(bool show)
{
    _hintButton->Glint(show);
}

void GameScreen::ResetScreen()
{
    SuggestHint(false);
    ShowAutoComplete(false);
    // Cleared after the hide above: if the button was pressed, that call does nothing because the
    // press already hid it, and from here on a refresh can show it again.
    _isAutoCompletePressed = false;
    ShowNoAvailableMoves(false);
    SetUndoButtonInteractable(false);
}
} // namespace Vantrel::Game::UI::GameScreen
