#pragma once

#include "Game/Extensions/TimeSpanExtensions.h"
#include "runtime/Tween/TweenManager.h"

// Count-up tweens on a text label: from the number (or mm:ss time) the label shows now to a new
// one, writing every step into the label. The label is the tween's target, so a new count on the
// same label first kills the running one (without completing it). A label that does not show a
// number counts from 0. The label must outlive the tween.

namespace Engine::UI
{
class Text;
}

namespace Vantrel::Game::Extensions
{
struct TweenTextExtensions
{
    static Tween::Tweener DoAnimate(Tween::TweenManager& manager, Engine::UI::Text& label, int value,
                                    float duration);
    static Tween::Tweener DoAnimate(Tween::TweenManager& manager, Engine::UI::Text& label, TimeSpan value,
                                    float duration);
};
} // namespace Vantrel::Game::Extensions
