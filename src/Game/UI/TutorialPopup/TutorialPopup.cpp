/*
 * Runs one tutorial show around a completion source that Show creates and hands to WaitForClose. A
 * close from inside goes through HideAsync, which completes the source after the hide animation; a
 * disable cancels it instead. Both ways end in EndShow, whose steps are guarded so that it may run
 * twice for one show.
 */
#include "Game/UI/TutorialPopup/TutorialPopup.h"

#include "Extensions/Animator/Async/AnimatorAsyncExtensions.h"
#include "Extensions/BackButtonUtility.h"
#include "Game/Constants/BI.h"
#include "Game/UI/FadeArea.h"
#include "Game/UI/TutorialPopup/TutorialPage.h"
#include "Game/Utils/UILayer/UILayerUtility.h"
#include "Modules/Reporting/Model/Event/Base/BIEvent.h"
#include "Modules/Reporting/Model/Event/Base/DefaultBIEvent.h"
#include "engine/Animation/Animator.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "runtime/Async/Waits.h"

#include <exception>

namespace Vantrel::Game::UI::TutorialPopup
{
namespace
{
using Modules::Reporting::Model::Event::Base::BIEvent;
using Modules::Reporting::Model::Event::Base::DefaultBIEvent;
} // namespace

TutorialPopup::TutorialPopup(TutorialPopupParts parts)
    : _fadeArea(parts.FadeArea), _animator(parts.Animator), _okButton(parts.OkButton),
      _closeButton(parts.CloseButton), _pages(std::move(parts.Pages)), _nextButton(parts.NextButton),
      _prevButton(parts.PrevButton)
{
}

TutorialPopup::~TutorialPopup() = default;

void TutorialPopup::Construct(std::shared_ptr<Modules::Reporting::Module::IReportingModule> reportingModule)
{
    _reportingModule = std::move(reportingModule);
}

// False before the first Show and after a close, as the completed source stays in the optional.
// During the hide animation the source is still open, so a Show made then joins the show that is
// ending.
bool TutorialPopup::IsShowing() const noexcept
{
    return _hideTaskCompletionSource && !_hideTaskCompletionSource->IsCompleted();
}

Async::Task<> TutorialPopup::Show()
{
    if (IsShowing())
    {
        return _hideTaskCompletionSource->GetTask();
    }
    _reportingModule->Report(
        BIEvent::Create<DefaultBIEvent>().Provide(Game::Constants::BI::Event::Name::TutorialShow));
    GetGameObject().SetActive(true);
    _fadeArea->ShowFaded(this);
    _ownsDimmer = true;
    _raise = Utils::UILayer::UILayerUtility::PlaceOnTop(GetGameObject(), true);
    Async::CompletionSource<>& source = _hideTaskCompletionSource.emplace();
    _animator->SetBool(Constants::Show, true);
    SwitchPage(0);
    return WaitForClose(this, source, DisableToken());
}

Async::Task<> TutorialPopup::WaitForClose(TutorialPopup* self, Async::CompletionSource<> source,
                                          Async::CancellationToken disableToken)
{
    std::exception_ptr error;
    {
        // The registration lives only in this block, so the deactivation in EndShow can no longer
        // reach the source through it.
        Async::CancellationRegistration registration =
            disableToken.Register([source]() mutable { source.TrySetCanceled(); });
        try
        {
            Async::Task<> closed = source.GetTask();
            co_await std::move(closed);
        }
        catch (...)
        {
            // Held rather than left to propagate, so that EndShow also runs for a cancelled show
            // before the caller sees the exception.
            error = std::current_exception();
        }
    }
    self->EndShow();
    if (error)
    {
        std::rethrow_exception(error);
    }
}

void TutorialPopup::OnActivation()
{
    Popup<>::OnActivation();
    // Each activation subscribes afresh, so the subscriptions go into the collection for the
    // disable; one left over would make a single click turn two pages.
    Extensions::IDisposableCollection& disposables = DisableDisposables();
    disposables.Add(_okButton->OnClick([this] { OnOkButton(); }));
    disposables.Add(_fadeArea->OnClick([this] { Hide(); }));
    disposables.Add(_closeButton->OnClick([this] { Hide(); }));
    disposables.Add(::Extensions::BackButtonUtility::OnBackButton([this] { Hide(); }));
    disposables.Add(_prevButton->OnClick([this] { SwitchPage(_currentPage - 1); }));
    disposables.Add(_nextButton->OnClick([this] { SwitchPage(_currentPage + 1); }));
}

void TutorialPopup::OnOkButton()
{
    // The size is cast before the subtraction, so an empty list gives -1 and OK closes. With three
    // pages, OK moves on from 0 and 1 and closes on 2.
    if (_currentPage < static_cast<int>(_pages.size()) - 1)
    {
        SwitchPage(_currentPage + 1);
    }
    else
    {
        Hide();
    }
}

void TutorialPopup::SwitchPage(int index)
{
    if (index < 0 || index >= static_cast<int>(_pages.size()))
    {
        return;
    }
    // Hide comes before Show because both may be the same page: a first show starts with
    // _currentPage already 0, and the reverse order would leave that page off.
    _pages[static_cast<std::size_t>(_currentPage)]->Hide();
    _currentPage = index;
    _pages[static_cast<std::size_t>(_currentPage)]->Show();
    UpdateArrowsAtEndOfFrame(this, DisableToken()).Forget();
}

Async::Task<> TutorialPopup::UpdateArrowsAtEndOfFrame(TutorialPopup* self,
                                                      Async::CancellationToken disableToken)
{
    Async::Task<> endOfFrame = Async::Yield(Async::FramePhase::EndOfFrame, disableToken);
    co_await std::move(endOfFrame);
    if (disableToken.IsCancellationRequested())
    {
        co_return;
    }
    // The page is read after the wait, so several changes within one frame all set the arrows for
    // the last one.
    self->_prevButton->SetInteractable(self->_currentPage > 0);
    self->_nextButton->SetInteractable(self->_currentPage < static_cast<int>(self->_pages.size()) - 1);
}

void TutorialPopup::Hide()
{
    HideAsync(this, DisableToken()).Forget();
}

Async::Task<> TutorialPopup::HideAsync(TutorialPopup* self, Async::CancellationToken disableToken)
{
    self->ReturnDimmer();
    Async::Task<> hidden = ::Extensions::Animator::Async::AnimatorAsyncExtensions::SetBoolOnExitAsync(
        *self->_animator, Constants::Show, false, Constants::HideId, disableToken);
    // If the popup is disabled during the animation, the cancelled source lets WaitForClose do the
    // cleanup, whatever becomes of this coroutine.
    co_await std::move(hidden);
    if (self->_hideTaskCompletionSource)
    {
        Async::CompletionSource<> source = *self->_hideTaskCompletionSource;
        source.TrySetResult();
    }
    self->EndShow();
}

void TutorialPopup::ReturnDimmer()
{
    if (_ownsDimmer)
    {
        // Cleared first, so the later call from EndShow does not hide the dimmer a second time.
        _ownsDimmer = false;
        _fadeArea->TryHide(this);
    }
}

void TutorialPopup::EndShow()
{
    ReturnDimmer();
    if (GetGameObject().ActiveSelf())
    {
        GetGameObject().SetActive(false);
    }
    // Moving out empties the member, so a repeated EndShow finds nothing to dispose.
    if (std::unique_ptr<Lifetime::IDisposable> raise = std::move(_raise))
    {
        raise->Dispose();
    }
}
} // namespace Vantrel::Game::UI::TutorialPopup
