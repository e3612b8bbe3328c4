#pragma once

#include "app/Scene/UiKit.h"

// The settings popup: the settings button in the top right corner of the safe area, and the panel
// it opens in the middle: the music, sounds and vibration switches, and the buttons of the
// information popup and the tutorial. The view stays active; its animator keeps the panel closed.

namespace Vantrel::Modules::Settings::View
{
class SettingsController;
class SettingsView;
} // namespace Vantrel::Modules::Settings::View

namespace App::Scene
{
struct SettingsPopupObjects
{
    Vantrel::Modules::Settings::View::SettingsView* View = nullptr;
    Vantrel::Modules::Settings::View::SettingsController* Controller = nullptr;
    Engine::UI::Button* SettingsButton = nullptr;
    Engine::UI::Button* MusicToggle = nullptr;
    Engine::UI::Button* SoundToggle = nullptr;
    Engine::UI::Button* VibrationToggle = nullptr;
    // Each switch's knob, which sits right when the switch is on.
    Engine::Scene::GameObject* MusicKnob = nullptr;
    Engine::Scene::GameObject* SoundKnob = nullptr;
    Engine::Scene::GameObject* VibrationKnob = nullptr;
    Engine::UI::Button* InfoButton = nullptr;
    Engine::UI::Button* TutorialButton = nullptr;
    // The panel's frame (everything but the switches), active while the panel is open.
    Engine::Scene::GameObject* Frame = nullptr;
};

SettingsPopupObjects BuildSettingsPopup(const UiKit::Kit& kit, const UiKit::UiRoot& root);
} // namespace App::Scene
