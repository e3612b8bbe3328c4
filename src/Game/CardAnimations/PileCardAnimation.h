#pragma once

#include "Game/CardAnimations/CardPose.h"
#include "Game/CardAnimations/IPileCardAnimation.h"
#include "engine/Math/Vector2.h"
#include "runtime/Di/Inject.h"

#include <memory>

// The base of the pile animations and their building blocks. Each block adds its moves to the card's
// flight (CardPose), over the whole flight or a half of it:
//   DoFlip       the inner transform turns to the card's face (y 0 face up, 180 face down) over the
//                flight, by the full angle difference;
//   DoMove       the root's local x, y to position and the inner's to localPosition over the flight;
//   DoTilt       the root leans by the tilt angle towards the pile over the first half and back over
//                the second, the shortest way; the pile's direction is read now (to the right,
//                straight above or below, or on the card: -angle; to the left: +angle);
//   DoScale      the root grows to the scale intensity over the first half and back to 1 over the
//                second;
//   DoResetScale the root's scale back to 1 over the flight;
//   DoResetTilt  the root's rotation back to 0 over the flight, the shortest way.
// Every move eases with the tweens' default easing over its own part. No pile animation plays a
// sound.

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

    static void DoFlip(CardPose& pose, Cards::ICardFacade& card);
    static void DoMove(CardPose& pose, Engine::Math::Vector2 position, Engine::Math::Vector2 localPosition);
    static void DoTilt(CardPose& pose, Cards::ICardView& view, const Engine::Scene::Transform* pileTransform);
    static void DoScale(CardPose& pose);
    static void DoResetScale(CardPose& pose);
    static void DoResetTilt(CardPose& pose);

    // The sequence of a flight: its opening callback gives the card its flight order and runs
    // onOpen(card), the moves that addMoves(pose) puts on the card's pose run over the duration, and
    // the closing callback gives the card its index.
    template <typename OnOpen, typename AddMoves>
    Tween::Sequence Flight(const AnimationCardData& data, OnOpen onOpen, AddMoves addMoves) const;
    // The moves of a flight onto a tableau or a foundation: face, place, lift and lean.
    static void FlyToPlace(CardPose& pose, const AnimationCardData& data);

    Tween::TweenManager& Tweens() const noexcept { return *_tweens; }

  private:
    std::shared_ptr<Tween::TweenManager> _tweens;
};
} // namespace Vantrel::Game::CardAnimations
