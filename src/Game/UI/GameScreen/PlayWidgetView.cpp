/*
 * Opens the chooser and races four waits for the first choice: a tap on the dimmer, the back key
 * and the two buttons. The waits share one token linked to the widget's own, so the end of the
 * race and the widget's destruction both stop them. A scope object undoes the opening when the
 * coroutine ends, whether by a choice or an exception.
 */
#include "Game/UI/GameScreen/PlayWidgetView.h"

#include "Extensions/AsyncTaskExtensions.h"
#include "Extensions/BackButtonUtility.h"
#include "Extensions/CancellationTokenExtensions.h"
#include "Extensions/TaskFlowHelper.h"
#include "Game/UI/FadeArea.h"
#include "Game/Utils/UILayer/UILayerUtility.h"
#include "engine/UI/Button.h"

namespace Vantrel::Game::UI::GameScreen
{
namespace
{
// Closes the chooser however the wait ends: the panel hides, the dimmer goes unless another popup
// took it, the raise and the linked source are given back (the waits that lost end with it).
struct OpenScope
{
    Engine::Animation::Animator& Animator;
    FadeArea& Dimmer;
    const void* Owner;
    std::unique_ptr<Lifetime::IDisposable> Raise;
    ::Extensions::ITokenSource& Linked;

    ~OpenScope()
    {
        Animator.SetBool(PlayWidgetView::Constants::Show, false);
        // The owner has to be the same pointer that was given to ShowFaded, which is how the
        // dimmer tells this popup from another.
        Dimmer.TryHide(Owner);
        Raise->Dispose();
        Linked.Dispose();
    }
};

Async::Task<NewGameType> BackKey(Async::CancellationToken token)
{
    Async::Task<bool> pressed = ::Extensions::BackButtonUtility::OnBackButtonAsync(token);
    co_await std::move(pressed);
    // If the wait returns on cancellation, this check keeps it from counting as None, a dismissal
    // the player never made.
    token.ThrowIfCancellationRequested();
    co_return NewGameType::None;
}
} // namespace

Async::Task<NewGameType> PlayWidgetView::Show()
{
    return Run(this);
}

Async::Task<NewGameType> PlayWidgetView::Run(PlayWidgetView* self)
{
    using ::Extensions::AsyncTaskExtensions::Select;
    self->_fadeArea->ShowFaded(self);
    auto raise = Utils::UILayer::UILayerUtility::PlaceOnTop(self->GetGameObject(), true);
    self->_animator->SetBool(Constants::Show, true);
    ::Extensions::ITokenSource& linked =
        ::Extensions::CancellationTokenExtensions::LinkedDisposableSource(self->_token);
    const OpenScope open{*self->_animator, *self->_fadeArea, self, std::move(raise), linked};
    const Async::CancellationToken token = linked.Token();

    // Select gives each finished click its choice, so that all four tasks have one type for
    // WhenAny.
    Async::Task<NewGameType> outside = Select(self->_fadeArea->OnClickAsync(token), NewGameType::None);
    Async::Task<NewGameType> back = BackKey(token);
    Async::Task<NewGameType> restart =
        Select(self->_restartButton->NextClickAsync(token), NewGameType::Restart);
    Async::Task<NewGameType> startNew =
        Select(self->_startNewButton->NextClickAsync(token), NewGameType::NewDeal);
    Async::Task<NewGameType> first = ::Extensions::TaskFlowHelper::WhenAny(outside, back, restart, startNew);
    const NewGameType choice = co_await std::move(first);
    // The scope closes the chooser as the locals are destroyed, before the awaiting caller gets
    // the choice.
    co_return choice;
}
} // namespace Vantrel::Game::UI::GameScreen
