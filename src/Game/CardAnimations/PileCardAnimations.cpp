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
namespace
{
// The sequence of a flight: its opening callback sets the flight order (and what else the pile
// asks), the building blocks follow, and the closing callback at the end gives the card its index.
template <typename OnOpen>
Tween::Sequence OpenFlight(Tween::TweenManager& tweens, Cards::ICardFacade* card, int flightOrder,
                           OnOpen onOpen)
{
    Tween::Sequence sequence = tweens.CreateSequence();
    sequence.InsertCallback(0.0f,
                            [card, flightOrder, onOpen]
                            {
                                card->View().SetOrder(flightOrder);
                                onOpen(*card);
                            });
    return sequence;
}

void CloseFlight(Tween::Sequence& sequence, Cards::ICardFacade* card, int index)
{
    sequence.AppendCallback([card, index] { card->View().SetOrder(index); });
}
} // namespace

Tween::Sequence DeskPileCardAnimation::CreateAnimation(const AnimationCardData& data)
{
    const float d = DurationOf(data);
    Cards::ICardFacade* card = data.Card;
    Tween::Sequence sequence = OpenFlight(Tweens(), card, FlightOrder(data),
                                          [](Cards::ICardFacade& flying) { flying.SetInteractable(true); });
    CardPose pose(card->View().Transform(), card->View().LocalTransform());
    DoFlip(pose, *card);
    DoMove(pose, data.Position, {});
    DoScale(pose);
    DoTilt(pose, card->View(), data.PileTransform);
    Fly(sequence, pose, d);
    CloseFlight(sequence, card, data.Index);
    return sequence;
}

Tween::Sequence FoundationPileCardAnimation::CreateAnimation(const AnimationCardData& data)
{
    const float d = DurationOf(data);
    Cards::ICardFacade* card = data.Card;
    Tween::Sequence sequence = OpenFlight(Tweens(), card, FlightOrder(data), [](Cards::ICardFacade&) {});
    CardPose pose(card->View().Transform(), card->View().LocalTransform());
    DoFlip(pose, *card);
    DoMove(pose, data.Position, {});
    DoScale(pose);
    DoTilt(pose, card->View(), data.PileTransform);
    Fly(sequence, pose, d);
    CloseFlight(sequence, card, data.Index);
    return sequence;
}

Tween::Sequence StockPileCardAnimation::CreateAnimation(const AnimationCardData& data)
{
    const float d = DurationOf(data);
    Cards::ICardFacade* card = data.Card;
    Tween::Sequence sequence = OpenFlight(Tweens(), card, FlightOrder(data),
                                          [](Cards::ICardFacade& flying) { flying.SetInteractable(false); });
    CardPose pose(card->View().Transform(), card->View().LocalTransform());
    DoMove(pose, {}, {});
    DoScale(pose);
    DoFlip(pose, *card);
    DoTilt(pose, card->View(), data.PileTransform);
    Fly(sequence, pose, d);
    CloseFlight(sequence, card, data.Index);
    return sequence;
}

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
    const float d = DurationOf(data);
    Cards::ICardFacade* card = data.Card;
    const bool isTop = data.Index == data.CardsCount - 1;
    Tween::Sequence sequence =
        OpenFlight(Tweens(), card, FlightOrder(data),
                   [isTop](Cards::ICardFacade& flying) { flying.SetInteractable(isTop); });
    CardPose pose(card->View().Transform(), card->View().LocalTransform());
    DoFlip(pose, *card);
    if (data.IsNewCard)
    {
        DoTilt(pose, card->View(), data.PileTransform);
        DoScale(pose);
    }
    else
    {
        DoResetTilt(pose);
        DoResetScale(pose);
    }
    DoMove(pose, {-FanOffset(data.Index, data.CardsCount), 0.0f}, {});
    Fly(sequence, pose, d);
    CloseFlight(sequence, card, data.Index);
    return sequence;
}

Tween::Sequence SelectionPileCardAnimation::CreateAnimation(const AnimationCardData& data)
{
    const float d = DurationOf(data);
    Cards::ICardFacade* card = data.Card;
    card->View().SetOrder(data.Index);
    Tween::Sequence sequence = Tweens().CreateSequence();
    CardPose pose(card->View().Transform(), card->View().LocalTransform());
    DoMove(pose, data.Position, {});
    DoResetTilt(pose);
    DoResetScale(pose);
    DoFlip(pose, *card);
    Fly(sequence, pose, d);
    return sequence;
}

Tween::Sequence CardShakeAnimation::CreateAnimation(const AnimationCardData& data)
{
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
