/*
 * Gives the popup view its first switch state and opens two further popups with the gameplay timer
 * held. Construct has to run before OnStarted, which reads the data provider stored there.
 * ShowInfo and ShowTutorial pass ShowWithGamePause an action that finds the other popup's
 * controller and shows it.
 */
#include "Modules/Settings/View/SettingsController.h"

#include "Game/Constants/TimerId.h"
#include "Game/UI/InformationPopup/IInformationController.h"
#include "Game/UI/TutorialPopup/ITutorialController.h"

#include <stdexcept>
#include <string>

namespace Vantrel::Modules::Settings::View
{
void SettingsController::Construct(std::shared_ptr<ViewModule::IControllerRegistry> registry,
                                   std::shared_ptr<ISettingsViewDataProvider> viewDataProvider,
                                   std::shared_ptr<Interactor::ISettingsInteractor> settingsInteractor,
                                   std::shared_ptr<ViewModule::IViewModule> viewModule,
                                   std::shared_ptr<Timer::ITimerModule> timerModule)
{
    Controller::Construct(std::move(registry));
    _viewDataProvider = std::move(viewDataProvider);
    _settingsInteractor = std::move(settingsInteractor);
    _viewModule = std::move(viewModule);
    _timerModule = std::move(timerModule);
}

void SettingsController::OnStarted()
{
    ISettingsView* view = View();
    if (view == nullptr)
    {
        throw std::logic_error("The settings controller has no view beside it");
    }
    view->Initialize(_viewDataProvider->Provide());
}

void SettingsController::ShowInfo()
{
    // The lookup sits inside the action, so it runs after the pause, and an error in it ends up in
    // the forgotten task instead of reaching the caller.
    ViewModule::IViewModule* viewModule = _viewModule.get();
    ShowWithGamePause(
        this,
        [viewModule] { return viewModule->Get<Game::UI::InformationPopup::IInformationController>().Show(); })
        .Forget();
}

void SettingsController::ShowTutorial()
{
    ViewModule::IViewModule* viewModule = _viewModule.get();
    ShowWithGamePause(this, [viewModule]
                      { return viewModule->Get<Game::UI::TutorialPopup::ITutorialController>().Show(); })
        .Forget();
}

Async::Task<> SettingsController::ShowWithGamePause(SettingsController* self, ShowAction action)
{
    // self is read only here, before the await; afterwards the coroutine needs just the clock,
    // which it co-owns.
    std::shared_ptr<Timer::IEndlessTimer> clock =
        self->_timerModule->TryGetEndless(std::string(Game::Constants::TimerId::GameplayTimer));
    // A clock that something else had already stopped is dropped, so closing the popup does not
    // start it.
    if (clock && !clock->IsTicking())
    {
        clock.reset();
    }
    if (clock)
    {
        clock->Pause();
    }
    Async::Task<> shown = action();
    co_await std::move(shown);
    if (clock)
    {
        clock->Resume();
    }
}
} // namespace Vantrel::Modules::Settings::View
