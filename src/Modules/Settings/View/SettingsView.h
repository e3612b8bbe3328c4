#pragma once

#include "Core/Logger/IULogger.h"
#include "Modules/Reporting/Module/IReportingModule.h"
#include "Modules/Settings/View/ISettingsView.h"
#include "Modules/ViewModule/View.h"
#include "engine/Animation/AnimatorHash.h"
#include "runtime/Async/Task.h"
#include "runtime/Di/Inject.h"

#include <cstdint>
#include <memory>
#include <optional>

// The settings popup: the settings button, and a panel with the music, sounds and vibration
// switches and the buttons of the information popup and the tutorial. The view stays active; its
// animator's bool "Open" opens the panel (state tagged "Open") and closes it (state tagged "Close"),
// and the closed state leaves the switches and the buttons unreachable.
//
// Initialize (from the controller, when it starts) takes the switches' state, shows the off look
// on the switches that are off (trigger "Disabled"; a switch starts in the on look) and listens to
// the settings button for as long as the view lives: a click opens the popup and the loop takes
// the next click only once it has closed. Opening takes the dimmer, raises the view above it and
// plays the opening; then the first of the back key, the information button, a tap on the dimmer,
// the tutorial button and the settings button closes it: the dimmer goes back and the closing
// plays. The raise is released when the popup has closed, and also when opening or closing fails
// or is cancelled (the dimmer then goes back too); an error is logged and the button still opens
// the popup at its next click.
//
// While the view is active the switches toggle their setting through the controller and report
// the new state ("settings_music_click", "settings_sound_click", "settings_vibrate_click", with
// "toggle" "on" or "off"); a switch animates to its other side (trigger "Tap") only when the state
// changed. The information and tutorial buttons report "settings_info_click" and
// "settings_tutorial_click" and open their popups; the same press closes the settings popup.
//
// The animator, the dimmer and the buttons must outlive the view.

namespace Engine::Animation
{
class Animator;
}
namespace Engine::UI
{
class Button;
}
namespace Vantrel::Game::UI
{
class ButtonView;
class FadeArea;
} // namespace Vantrel::Game::UI

namespace Vantrel::Modules::Settings::View
{
class SettingsView final : public ViewModule::View<ISettingsViewController>, public ISettingsView
{
  public:
    struct Constants
    {
        static constexpr const char* OpenId = "Open";
        static constexpr const char* CloseId = "Close";
        static constexpr std::int32_t Open = Engine::Animation::StringToHash("Open");
        static constexpr std::int32_t Tap = Engine::Animation::StringToHash("Tap");
        static constexpr std::int32_t Enabled = Engine::Animation::StringToHash("Enabled");
        static constexpr std::int32_t Disabled = Engine::Animation::StringToHash("Disabled");
    };

    struct Toggle
    {
        Engine::UI::Button* Button = nullptr;
        Engine::Animation::Animator* Animator = nullptr;
    };

    struct Parts
    {
        Engine::Animation::Animator* Animator = nullptr;
        Game::UI::FadeArea* OutsideArea = nullptr;
        Game::UI::ButtonView* SettingsButton = nullptr;
        Toggle MusicToggle;
        Toggle SoundToggle;
        Toggle VibrationToggle;
        Engine::UI::Button* InfoButton = nullptr;
        Engine::UI::Button* TutorialButton = nullptr;
    };

    explicit SettingsView(Parts parts) : _parts(parts) {}

    using InjectMethod = Di::Inject<Reporting::Module::IReportingModule, Core::Logger::IULogger>;
    void Construct(std::shared_ptr<Reporting::Module::IReportingModule> reportingModule,
                   std::shared_ptr<Core::Logger::IULogger> logger);
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    void Initialize(SettingsViewData viewData) override;

    const std::optional<SettingsViewData>& ViewData() const noexcept { return _viewData; }

  protected:
    void OnActivation() override;

  private:
    static Async::Task<> ListenShow(SettingsView* self, Async::CancellationToken token);
    static Async::Task<> Show(SettingsView* self, Async::CancellationToken token);

    void UpdateToggles();
    void OnMusicToggle();
    void OnSoundsToggle();
    void OnVibrationToggle();
    void OnInfoButtonClick();
    void OnTutorialButtonClick();
    ISettingsViewController& ViewController();

    Parts _parts;
    std::optional<SettingsViewData> _viewData;
    std::shared_ptr<Reporting::Module::IReportingModule> _reportingModule;
    std::shared_ptr<Core::Logger::IULogger> _logger;
};
} // namespace Vantrel::Modules::Settings::View
