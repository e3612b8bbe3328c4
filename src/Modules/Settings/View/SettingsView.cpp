/*
 * Runs the popup as one long-lived loop beside a set of button handlers. Initialize stores the
 * switch state and starts ListenShow, which awaits a click on the settings button and then one
 * whole run of Show. OnActivation separately subscribes the switches and the information and
 * tutorial buttons, whose handlers report the press and go to the controller through
 * ViewController. The switch handlers and UpdateToggles share _viewData, which is empty until
 * Initialize, and do nothing before then.
 */
#include "Modules/Settings/View/SettingsView.h"

#include "Extensions/Animator/Async/AnimatorAsyncExtensions.h"
#include "Extensions/TaskFlowHelper.h"
#include "Game/Constants/BI.h"
#include "Game/UI/ButtonView.h"
#include "Game/UI/FadeArea.h"
#include "Game/Utils/PopupWaits.h"
#include "Game/Utils/UILayer/UILayerUtility.h"
#include "Modules/Reporting/Model/Event/Base/BIEvent.h"
#include "Modules/Reporting/Model/Event/Base/DefaultBIEvent.h"
#include "Modules/Reporting/Model/Event/SettingsClickBIEvents.h"
#include "engine/Animation/Animator.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "runtime/Async/OperationCanceledError.h"

#include <exception>
#include <stdexcept>

namespace Vantrel::Modules::Settings::View
{
namespace
{
namespace AnimatorAsync = ::Extensions::Animator::Async::AnimatorAsyncExtensions;
using Reporting::Model::Event::Base::BIEvent;
using Reporting::Model::Event::Base::DefaultBIEvent;
using EventName = Game::Constants::BI::Event::Name;

using Game::Utils::PopupWaits::BackKey;
using Game::Utils::PopupWaits::QuietClick;
} // namespace

void SettingsView::Construct(std::shared_ptr<Reporting::Module::IReportingModule> reportingModule,
                             std::shared_ptr<Core::Logger::IULogger> logger)
{
    _reportingModule = std::move(reportingModule);
    _logger = std::move(logger);
}

// Call it once per view, as each call starts a further ListenShow loop on the same button. The
// state is stored first because UpdateToggles returns at once without it.
void SettingsView::Initialize(SettingsViewData viewData)
{
    _viewData = viewData;
    UpdateToggles();
    ListenShow(this, DestroyToken()).Forget();
}

void SettingsView::OnActivation()
{
    View::OnActivation();
    Extensions::IDisposableCollection& disposables = DisableDisposables();
    // The handlers capture this, so the collection must release these subscriptions before the
    // view is gone.
    disposables.Add(_parts.InfoButton->OnClick([this] { OnInfoButtonClick(); }));
    disposables.Add(_parts.MusicToggle.Button->OnClick([this] { OnMusicToggle(); }));
    disposables.Add(_parts.SoundToggle.Button->OnClick([this] { OnSoundsToggle(); }));
    disposables.Add(_parts.TutorialButton->OnClick([this] { OnTutorialButtonClick(); }));
    disposables.Add(_parts.VibrationToggle.Button->OnClick([this] { OnVibrationToggle(); }));
    // Does nothing when activation comes before Initialize, which then makes the call itself. On a
    // later activation it applies the off look from the current state, toggles made since the
    // start included.
    UpdateToggles();
}

Async::Task<> SettingsView::ListenShow(SettingsView* self, Async::CancellationToken token)
{
    Async::AsyncStreamReader<int> clicks =
        self->_parts.SettingsButton->OnClickEnumerable(token).GetReader(token);
    while (true)
    {
        Async::Task<bool> next = clicks.MoveNext();
        if (!co_await std::move(next))
        {
            break;
        }
        try
        {
            Async::Task<> shown = Show(self, token);
            co_await std::move(shown);
        }
        catch (const Async::OperationCanceledError&)
        {
            // Only the view's own token ends the loop. A cancellation that came from elsewhere
            // just drops this showing, and the loop waits for the next click.
            if (token.IsCancellationRequested())
            {
                break;
            }
        }
        catch (const std::exception& error)
        {
            self->_logger->Error(error, "The settings popup failed to open or close");
        }
    }
    // Both breaks lead here, the end of the clicks and the cancelled token, so the reader is
    // released in either case.
    Async::Task<> release = clicks.DisposeAsync();
    co_await std::move(release);
}

Async::Task<> SettingsView::Show(SettingsView* self, Async::CancellationToken token)
{
    Game::UI::FadeArea* outside = self->_parts.OutsideArea;
    outside->ShowFaded(self);
    std::unique_ptr<Lifetime::IDisposable> raise =
        Game::Utils::UILayer::UILayerUtility::PlaceOnTop(self->GetGameObject(), true);
    // Tells the cleanup below whether the dimmer has already been given back. Cancelled during the
    // opening, it is still false and the cleanup hides the dimmer; cancelled during the closing,
    // it is true and TryHide is not called a second time.
    bool dimmerReturned = false;
    std::exception_ptr error;
    try
    {
        Async::Task<> opened = AnimatorAsync::SetBoolOnExitAsync(*self->_parts.Animator, Constants::Open,
                                                                 true, Constants::OpenId, token);
        co_await std::move(opened);

        Engine::UI::Button* info = self->_parts.InfoButton;
        Engine::UI::Button* tutorial = self->_parts.TutorialButton;
        Game::UI::ButtonView* settings = self->_parts.SettingsButton;
        // These waits begin only after the opening task has completed, so they do not cover the
        // time while the panel opens. Each takes the linked token, not the outer one, so that the
        // waits that lose can be ended when the first finishes. The information and tutorial
        // clicks count here only as reasons to close; their popups are opened by the handlers from
        // OnActivation.
        Async::Task<> closeAsked = ::Extensions::TaskFlowHelper::WhenAnyWithCancellation(
            [](Async::CancellationToken linked) { return BackKey(std::move(linked)); },
            [info](Async::CancellationToken linked)
            { return QuietClick(info->NextClickAsync(std::move(linked))); },
            [outside](Async::CancellationToken linked)
            { return QuietClick(outside->OnClickAsync(std::move(linked))); },
            [tutorial](Async::CancellationToken linked)
            { return QuietClick(tutorial->NextClickAsync(std::move(linked))); },
            [settings](Async::CancellationToken linked)
            { return QuietClick(settings->OnClick(std::move(linked))); },
            token);
        co_await std::move(closeAsked);

        outside->TryHide(self);
        dimmerReturned = true;
        Async::Task<> closed = AnimatorAsync::SetBoolOnExitAsync(*self->_parts.Animator, Constants::Open,
                                                                 false, Constants::CloseId, token);
        co_await std::move(closed);
    }
    catch (...)
    {
        // Kept and rethrown after the cleanup, so that one cleanup serves normal and failed
        // endings alike, and ListenShow can still tell a cancellation from an error.
        error = std::current_exception();
    }
    // Whatever ended the show: the dimmer goes back (when the popup still holds it) and the raise is
    // released, so no layer or canvas stays behind.
    if (!dimmerReturned)
    {
        outside->TryHide(self);
    }
    raise->Dispose();
    if (error)
    {
        std::rethrow_exception(error);
    }
}

void SettingsView::UpdateToggles()
{
    if (!_viewData)
    {
        return;
    }
    const std::pair<bool, const Toggle*> toggles[] = {
        {_viewData->IsMusicEnabled, &_parts.MusicToggle},
        {_viewData->IsSoundEnabled, &_parts.SoundToggle},
        {_viewData->IsVibrationEnabled, &_parts.VibrationToggle}};
    for (const auto& [enabled, toggle] : toggles)
    {
        // Switches that are on get no trigger, since on is their starting look. With music off and
        // the other two on, only the music animator is triggered.
        if (!enabled)
        {
            toggle->Animator->SetTrigger(Constants::Disabled);
        }
    }
}

// Throws instead of returning null, so the handlers can call straight through the reference.
ISettingsViewController& SettingsView::ViewController()
{
    ISettingsViewController* controller = Controller();
    if (controller == nullptr)
    {
        throw std::logic_error("The settings view has no controller beside it");
    }
    return *controller;
}

namespace
{
// Reports the toggle and moves the switch to the other side when the state changed.
template <typename TEvent>
void Toggled(Reporting::Module::IReportingModule& reporting, bool result, bool& shown,
             Engine::Animation::Animator& animator)
{
    // The report goes out even when nothing moved. With shown true and result false, shown becomes
    // false and the switch animates; with both false, only the report is made. shown refers into
    // _viewData, so the next press and UpdateToggles see the new state.
    reporting.Report(BIEvent::Create<TEvent>().Provide(result));
    if (shown != result)
    {
        shown = result;
        animator.SetTrigger(SettingsView::Constants::Tap);
    }
}
} // namespace

void SettingsView::OnMusicToggle()
{
    if (!_viewData)
    {
        return; // not started yet
    }
    // The state the controller returns decides what is shown; the view does not flip its own copy,
    // because a toggle may leave the setting as it was.
    const bool result = ViewController().ToggleMusic();
    Toggled<Reporting::Model::Event::SettingsMusicClickBIEvent>(
        *_reportingModule, result, _viewData->IsMusicEnabled, *_parts.MusicToggle.Animator);
}

void SettingsView::OnSoundsToggle()
{
    if (!_viewData)
    {
        return; // not started yet
    }
    const bool result = ViewController().ToggleSounds();
    Toggled<Reporting::Model::Event::SettingsSoundClickBIEvent>(
        *_reportingModule, result, _viewData->IsSoundEnabled, *_parts.SoundToggle.Animator);
}

void SettingsView::OnVibrationToggle()
{
    if (!_viewData)
    {
        return; // not started yet
    }
    // On a device that cannot vibrate each press returns false, so once the switch shows off,
    // further presses are reported without an animation.
    const bool result = ViewController().ToggleVibration();
    Toggled<Reporting::Model::Event::SettingsVibrateClickReportBIEvent>(
        *_reportingModule, result, _viewData->IsVibrationEnabled, *_parts.VibrationToggle.Animator);
}

void SettingsView::OnInfoButtonClick()
{
    // Reported first, so the press is recorded even if ViewController throws. No _viewData check
    // is needed, as nothing here uses the switch state.
    _reportingModule->Report(BIEvent::Create<DefaultBIEvent>().Provide(EventName::SettingsInfoClick));
    ViewController().ShowInfo();
}

void SettingsView::OnTutorialButtonClick()
{
    _reportingModule->Report(BIEvent::Create<DefaultBIEvent>().Provide(EventName::SettingsTutorialClick));
    ViewController().ShowTutorial();
}
} // namespace Vantrel::Modules::Settings::View
