#pragma once

#include "app/Scene/UiKit.h"

#include <vector>

// The tutorial popup: a panel in the middle of the safe area with a title, a close button, the
// pages (each a short lesson with a drawing and a few lines of text), the page marks, the previous
// and next arrows and the OK button. The popup object is inactive until the tutorial shows.

namespace Vantrel::Game::UI::TutorialPopup
{
class TutorialController;
class TutorialPopup;
} // namespace Vantrel::Game::UI::TutorialPopup

namespace App::Scene
{
struct TutorialPopupObjects
{
    Vantrel::Game::UI::TutorialPopup::TutorialPopup* Popup = nullptr;
    Vantrel::Game::UI::TutorialPopup::TutorialController* Controller = nullptr;
    Engine::UI::Button* OkButton = nullptr;
    Engine::UI::Button* CloseButton = nullptr;
    Engine::UI::Button* PrevButton = nullptr;
    Engine::UI::Button* NextButton = nullptr;
    // Each page's content object, shown while its page is.
    std::vector<Engine::Scene::GameObject*> PageContents;
};

TutorialPopupObjects BuildTutorialPopup(const UiKit::Kit& kit, const UiKit::UiRoot& root);
} // namespace App::Scene
