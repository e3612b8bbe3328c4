#pragma once

#include "Game/CardAnimations/IPileCardAnimation.h"
#include "engine/Math/Vector2.h"
#include "runtime/Di/Inject.h"

#include <memory>

// The base of the pile animations and their building blocks. Each block places its tweens into the
// given sequence, starting at time 0 (d is a duration in seconds):
//   DoFlip       the inner transform turns to the card's face (y 0 face up, 180 face down) over d,
//                by the full angle difference;
//   DoMove       the root's local x, y to position and the inner's to localPosition over d;
//   DoTilt       the root leans by the tilt angle towards the pile over d/2 and back over d/2,
//                the pile's direction read now (to the right, straight above or below, or on the
//                card: -angle; to the left: +angle);
//   DoScale      the root grows to the scale intensity over d/2 and back to 1 over d/2;
//   DoResetScale the root's scale back to 1 over d;
//   DoResetTilt  the root's rotation back to 0 over d, the shortest way.
// No pile animation plays a sound or sets an easing of its own.

namespace Tween
{
class TweenManager;
}
namespace Vantrel::Game::Cards
{
class ICardFacade;
class ICardView;
} // namespace Vantrel::Game::Cards

namespace Vantrel::Game::CardAnimations
{
class PileCardAnimation : public IPileCardAnimation
{
  public:
    using Dependencies = Di::Inject<Tween::TweenManager>;

    explicit PileCardAnimation(std::shared_ptr<Tween::TweenManager> tweens) : _tweens(std::move(tweens)) {}

  protected:
    // OverrideDuration, or the current move duration.
    static float DurationOf(const AnimationCardData& data);
    // The next flight order for a card new to its pile, else the card's current order.
    static int FlightOrder(const AnimationCardData& data);

    void DoFlip(Tween::Sequence& sequence, Cards::ICardFacade& card, float d) const;
    void DoMove(Tween::Sequence& sequence, Cards::ICardView& view, float d, Engine::Math::Vector2 position,
                Engine::Math::Vector2 localPosition) const;
    void DoTilt(Tween::Sequence& sequence, Cards::ICardView& view,
                const Engine::Scene::Transform* pileTransform, float d) const;
    void DoScale(Tween::Sequence& sequence, Cards::ICardView& view, float d) const;
    void DoResetScale(Tween::Sequence& sequence, Cards::ICardView& view, float d) const;
    void DoResetTilt(Tween::Sequence& sequence, Cards::ICardView& view, float d) const;

    Tween::TweenManager& Tweens() const noexcept { return *_tweens; }

  private:
    std::shared_ptr<Tween::TweenManager> _tweens;
};
} // namespace Vantrel::Game::CardAnimations
