/*
 * Builds the tween sequences that carry a card to its place in a pile, plus a shake that leaves it
 * where it is. The desk, foundation, stock and waste animations go through Flight, which wraps
 * their moves between an opening callback that raises the card's sorting order and a closing one
 * that gives it its index in the pile. The selection animation skips that wrapper and sets the
 * order while building. A method here returns its sequence without storing it, so keeping and
 * replacing the running one is left to the caller.
 */
#include "Game/CardAnimations/CardShakeAnimation.h"
#include "Game/CardAnimations/DeskPileCardAnimation.h"
#include "Game/CardAnimations/FoundationPileCardAnimation.h"
#include "Game/CardAnimations/SelectionPileCardAnimation.h"
#include "Game/CardAnimations/StockPileCardAnimation.h"
#include "Game/CardAnimations/WastePileCardAnimation.h"
#include "Game/Cards/ICardFacade.h"
#include "Game/Constants/CardConstants.h"
#include "engine/Tween/TransformTweens.h"
#include "runtime/Tween/TweenManager.h"

#include <algorithm>

namespace Vantrel::Game::CardAnimations
{
// The two callables run at different times: addMoves is called once, before Flight returns, while
// onOpen is copied into the callback at time zero and runs when the sequence plays. That is why
// addMoves may capture data by reference and onOpen must capture by value.
template <typename OnOpen, typename AddMoves>
Tween::Sequence PileCardAnimation::Flight(const AnimationCardData& data, OnOpen onOpen,
                                          AddMoves addMoves) const
{
    // The callbacks outlive the data reference, so they capture this pointer and plain numbers;
    // the card itself must stay alive until the sequence has ended.
    Cards::ICardFacade* card = data.Card;
    const int flightOrder = FlightOrder(data);
    Tween::Sequence sequence = Tweens().CreateSequence();
    sequence.InsertCallback(0.0f,
                            [card, flightOrder, onOpen]
                            {
                                card->View().SetOrder(flightOrder);
                                onOpen(*card);
                            });
    CardPose pose(card->View().Transform(), card->View().LocalTransform());
    addMoves(pose);
    sequence.Insert(0.0f, pose.Build(Tweens(), DurationOf(data)));
    // Appended after the pose has been inserted, so it runs once the moves are over and the card
    // leaves its flight order for its resting one.
    sequence.AppendCallback([card, index = data.Index] { card->View().SetOrder(index); });
    return sequence;
}

Tween::Sequence DeskPileCardAnimation::CreateAnimation(const AnimationCardData& data)
{
    return Flight(
        data, [](Cards::ICardFacade& flying) { flying.SetInteractable(true); },
        [&data](CardPose& pose) { FlyToPlace(pose, data); });
}

Tween::Sequence FoundationPileCardAnimation::CreateAnimation(const AnimationCardData& data)
{
    return Flight(
        data, [](Cards::ICardFacade&) {}, [&data](CardPose& pose) { FlyToPlace(pose, data); });
}

Tween::Sequence StockPileCardAnimation::CreateAnimation(const AnimationCardData& data)
{
    return Flight(
        data, [](Cards::ICardFacade& flying) { flying.SetInteractable(false); },
        [&data](CardPose& pose)
        {
            DoMove(pose, {}, {});
            DoScale(pose);
            DoFlip(pose, *data.Card);
            DoTilt(pose, data.Card->View(), data.PileTransform);
        });
}

// With a count of 5, index 4 gives t = 0 and rests at the origin, index 3 gives t = 0.5 and half
// the full offset, and index 2 gives t = 1 and the full offset. Index 1 fails the window test (1 >
// 1) and takes the full offset directly, as does an index outside the pile.
float WastePileCardAnimation::FanOffset(int index, int count) noexcept
{
    const float full = 0.75f * Constants::CardConstants::CardSize.x;
    if (index < count && index > count - 4)
    {
        const float t = std::clamp(static_cast<float>(count - 1 - index) * 0.5f, 0.0f, 1.0f);
        return full * t;
    }
    return full;
}

Tween::Sequence WastePileCardAnimation::CreateAnimation(const AnimationCardData& data)
{
    // Fixed from the count at build time, so a card covered later needs a new animation before it
    // stops taking input.
    const bool isTop = data.Index == data.CardsCount - 1;
    return Flight(
        data, [isTop](Cards::ICardFacade& flying) { flying.SetInteractable(isTop); },
        [&data](CardPose& pose)
        {
            DoFlip(pose, *data.Card);
            if (data.IsNewCard)
            {
                DoTilt(pose, data.Card->View(), data.PileTransform);
                DoScale(pose);
            }
            else
            {
                DoResetTilt(pose);
                DoResetScale(pose);
            }
            DoMove(pose, {-FanOffset(data.Index, data.CardsCount), 0.0f}, {});
        });
}

Tween::Sequence SelectionPileCardAnimation::CreateAnimation(const AnimationCardData& data)
{
    const float d = DurationOf(data);
    Cards::ICardFacade* card = data.Card;
    // Runs during the build rather than in a callback, so the card is sorted within the stack even
    // before the sequence first updates.
    card->View().SetOrder(data.Index);
    Tween::Sequence sequence = Tweens().CreateSequence();
    CardPose pose(card->View().Transform(), card->View().LocalTransform());
    DoMove(pose, data.Position, {});
    DoResetTilt(pose);
    DoResetScale(pose);
    DoFlip(pose, *card);
    sequence.Insert(0.0f, pose.Build(Tweens(), d));
    return sequence;
}

Tween::Sequence CardShakeAnimation::CreateAnimation(const AnimationCardData& data)
{
    // Both punches act on the root and start together: one swings it around z, the other stretches
    // it along x only. A punch returns to its starting value, so the card ends as it began.
    Engine::Scene::Transform& root = data.Card->View().Transform();
    Tween::Sequence sequence = _tweens->CreateSequence();
    sequence.Insert(0.0f, Engine::Tween::PunchLocalRotation(*_tweens, root, {0.0f, 0.0f, RotationPunch},
                                                            Duration, Vibrato, Elasticity));
    sequence.Join(
        Engine::Tween::PunchScale(*_tweens, root, {ScalePunch, 0.0f, 0.0f}, Duration, Vibrato, Elasticity));
    sequence.SetEase(Tween::Ease::InSine);
    return sequence;
}
} // namespace Vantrel::Game::CardAnimations
