#pragma once

#include "Modules/Settings/Interactor/ISettingsInteractor.h"
#include "Modules/Settings/View/ISettingsView.h"
#include "Modules/Settings/View/ISettingsViewDataProvider.h"
#include "Modules/Timer/ITimerModule.h"
#include "Modules/ViewModule/Controller.h"
#include "Modules/ViewModule/IViewModule.h"
#include "runtime/Di/Inject.h"

#include <functional>
#include <memory>

// The settings popup's controller, a scene component that takes the settings module's own
// bindings. When it starts it gives its view the switches read from the model. The toggles go to
// the module's interactor; ShowInfo and ShowTutorial open the information popup and the tutorial
// (fire and forget) with the match clock paused while they show, when it was ticking: it goes on
// after a normal close and stays paused after an error or a cancellation (the next move resumes
// it). An error of those popups goes to the handler of errors nobody awaits, which logs it.

namespace Vantrel::Modules::Settings::View
{
class SettingsController final : public ViewModule::Controller<ISettingsView>, public ISettingsViewController
{
  public:
    using InjectMethod =
        Di::Inject<ViewModule::IControllerRegistry, ISettingsViewDataProvider,
                   Interactor::ISettingsInteractor, ViewModule::IViewModule, Timer::ITimerModule>;
    void Construct(std::shared_ptr<ViewModule::IControllerRegistry> registry,
                   std::shared_ptr<ISettingsViewDataProvider> viewDataProvider,
                   std::shared_ptr<Interactor::ISettingsInteractor> settingsInteractor,
                   std::shared_ptr<ViewModule::IViewModule> viewModule,
                   std::shared_ptr<Timer::ITimerModule> timerModule);
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    bool ToggleMusic() override { return _settingsInteractor->ToggleMusic(); }
    bool ToggleSounds() override { return _settingsInteractor->ToggleSounds(); }
    bool ToggleVibration() override { return _settingsInteractor->ToggleVibration(); }
    void ShowInfo() override;
    void ShowTutorial() override;

  protected:
    void OnStarted() override;

  private:
    using ShowAction = std::function<Async::Task<>()>;
    static Async::Task<> ShowWithGamePause(SettingsController* self, ShowAction action);

    std::shared_ptr<ISettingsViewDataProvider> _viewDataProvider;
    std::shared_ptr<Interactor::ISettingsInteractor> _settingsInteractor;
    std::shared_ptr<ViewModule::IViewModule> _viewModule;
    std::shared_ptr<Timer::ITimerModule> _timerModule;
};
} // namespace Vantrel::Modules::Settings::View
