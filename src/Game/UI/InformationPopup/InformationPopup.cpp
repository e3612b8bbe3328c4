/*
 * Runs the information popup from opening to closing as one coroutine, with its link buttons
 * working alongside it. Show activates the object and hands over to Run, which goes through the
 * opening, the wait for a close request and the hiding in sequence. The link buttons call the
 * controller and do not touch that sequence. The waits in Run share the disable token, so the
 * popup has to stay active until the last of them is over.
 */
#include "Game/UI/InformationPopup/InformationPopup.h"

#include "Extensions/Animator/Async/AnimatorAsyncExtensions.h"
#include "Extensions/TaskFlowHelper.h"
#include "Game/UI/FadeArea.h"
#include "Game/Utils/PopupWaits.h"
#include "Game/Utils/UILayer/UILayerUtility.h"
#include "engine/Animation/Animator.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace Vantrel::Game::UI::InformationPopup
{
namespace
{
namespace AnimatorAsync = ::Extensions::Animator::Async::AnimatorAsyncExtensions;

using Utils::PopupWaits::BackKey;
using Utils::PopupWaits::QuietClick;
} // namespace

void InformationPopup::OnCreation()
{
    Popup::OnCreation();
    // Without an application the label holds the prefix alone.
    _parts.Text->SetText(std::string(Constants::VersionPrefix) +
                         (_application ? _application->Version() : ""));
}

void InformationPopup::OnActivation()
{
    Popup::OnActivation();
    DisableDisposables().Add(_parts.PrivacyPolicyButton->OnClick(
        [this]
        {
            // The controller is looked up at each press, not captured at activation; a press while
            // there is none does nothing.
            if (IInformationPopupController* controller = Controller())
            {
                controller->OpenPrivacyPolicyPage();
            }
        }));
    DisableDisposables().Add(_parts.TermOfServicePageButton->OnClick(
        [this]
        {
            if (IInformationPopupController* controller = Controller())
            {
                controller->OpenTermOfServicePage();
            }
        }));
}

Async::Task<> InformationPopup::Show()
{
    GetGameObject().SetActive(true);
    // The token is taken after activation and covers the waits of this run.
    return Run(this, DisableToken());
}

Async::Task<> InformationPopup::Run(InformationPopup* self, Async::CancellationToken disableToken)
{
    Async::Task<Engine::Animation::Animator*> ready =
        AnimatorAsync::OnInitializeAsync(*self->_parts.Animator, disableToken);
    // A cancellation during this wait leaves before the dimmer is taken or the popup raised, so
    // there is nothing to give back.
    co_await std::move(ready);
    self->_parts.FadeArea->ShowFaded(self);
    struct ReleaseOnExit
    {
        std::unique_ptr<Lifetime::IDisposable> Raise;
        // Runs when the coroutine's locals are destroyed: after the final deactivation on a normal
        // close, or during unwinding when a wait throws.
        ~ReleaseOnExit() { Raise->Dispose(); }
    } release{Utils::UILayer::UILayerUtility::PlaceOnTop(self->GetGameObject(), true)};
    self->_parts.Animator->SetBool(Constants::Show, true);

    FadeArea* fade = self->_parts.FadeArea;
    Engine::UI::Button* close = self->_parts.CloseButton;
    // The three ways to close are equal: which one finished is not kept, and each leads to the
    // same hiding steps.
    Async::Task<> closed = ::Extensions::TaskFlowHelper::WhenAnyWithCancellation(
        [](Async::CancellationToken token) { return BackKey(std::move(token)); },
        [fade](Async::CancellationToken token) { return QuietClick(fade->OnClickAsync(std::move(token))); },
        [close](Async::CancellationToken token)
        { return QuietClick(close->NextClickAsync(std::move(token))); },
        disableToken);
    co_await std::move(closed);

    Async::Task<> hidden = AnimatorAsync::SetBoolOnExitAsync(*self->_parts.Animator, Constants::Show, false,
                                                             Constants::HideId, disableToken);
    co_await std::move(hidden);
    self->_parts.FadeArea->TryHide(self);
    // Deactivation comes last because the hide wait above listens to the disable token; done
    // earlier, it would cancel that wait and skip TryHide.
    self->GetGameObject().SetActive(false);
}
} // namespace Vantrel::Game::UI::InformationPopup
