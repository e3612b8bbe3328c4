#pragma once

#include "app/Scene/UiKit.h"

// The information popup: the game's name, the build version, and the buttons of the maker's
// privacy policy and terms of service, with a close button. Inactive until it shows.

namespace Vantrel::Game::UI::InformationPopup
{
class InformationController;
class InformationPopup;
} // namespace Vantrel::Game::UI::InformationPopup

namespace App::Scene
{
struct InformationPopupObjects
{
    Vantrel::Game::UI::InformationPopup::InformationPopup* Popup = nullptr;
    Vantrel::Game::UI::InformationPopup::InformationController* Controller = nullptr;
    Engine::UI::Text* Version = nullptr;
    Engine::UI::Button* CloseButton = nullptr;
    Engine::UI::Button* PrivacyPolicyButton = nullptr;
    Engine::UI::Button* TermOfServiceButton = nullptr;
};

InformationPopupObjects BuildInformationPopup(const UiKit::Kit& kit, const UiKit::UiRoot& root);
} // namespace App::Scene
