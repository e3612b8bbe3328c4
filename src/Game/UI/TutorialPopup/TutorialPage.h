#pragma once

#include "engine/Animation/AnimatorHash.h"
#include "engine/Scene/Component.h"

#include <cstdint>

// One page of the tutorial with its mark in the page indicator: Show turns both on (bool "On" of
// their animators) and draws the page above the others; Hide turns both off. The animators must
// outlive the page.

namespace Engine::Animation
{
class Animator;
}

namespace Vantrel::Game::UI::TutorialPopup
{
class TutorialPage final : public Engine::Scene::Component
{
  public:
    struct Constants
    {
        static constexpr std::int32_t ShowBool = Engine::Animation::StringToHash("On");
    };

    TutorialPage(Engine::Animation::Animator& pageAnimator, Engine::Animation::Animator& markAnimator)
        : _pageAnimator(&pageAnimator), _markAnimator(&markAnimator)
    {
    }

    void Show();
    void Hide();

  private:
    Engine::Animation::Animator* _pageAnimator;
    Engine::Animation::Animator* _markAnimator;
};
} // namespace Vantrel::Game::UI::TutorialPopup
