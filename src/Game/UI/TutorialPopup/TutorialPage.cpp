/*
 * Drives the page and its indicator mark with the same animator bool; Hide leaves the sibling
 * order alone, since the next Show puts its own page last.
 */
#include "Game/UI/TutorialPopup/TutorialPage.h"

#include "engine/Animation/Animator.h"
#include "engine/Scene/GameObject.h"

namespace Vantrel::Game::UI::TutorialPopup
{
void TutorialPage::Show()
{
    _pageAnimator->SetBool(Constants::ShowBool, true);
    _markAnimator->SetBool(Constants::ShowBool, true);
    GetTransform().SetAsLastSibling();
}

void TutorialPage::Hide()
{
    _pageAnimator->SetBool(Constants::ShowBool, false);
    _markAnimator->SetBool(Constants::ShowBool, false);
}
} // namespace Vantrel::Game::UI::TutorialPopup
