#include "Game/CardAnimations/PileCardAnimation.h"

#include "Game/Cards/ICardFacade.h"
#include "Game/Constants/CardConstants.h"
#include "Game/Helpers/SortingOrderHelper.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "runtime/Tween/TweenManager.h"

namespace Vantrel::Game::CardAnimations
{
namespace
{
using Constants::CardConstants;
using Engine::Math::Vector2;
using Engine::Math::Vector3;

constexpr float ZeroLength = 1e-5f;
} // namespace

float PileCardAnimation::DurationOf(const AnimationCardData& data)
{
    return data.OverrideDuration.value_or(CardConstants::Animation::MoveDuration);
}

int PileCardAnimation::FlightOrder(const AnimationCardData& data)
{
    return data.IsNewCard ? Helpers::SortingOrderHelper::LastCardAnimationSortingOrder()
                          : data.Card->View().Order();
}

void PileCardAnimation::DoFlip(Tween::Sequence& sequence, Cards::ICardFacade& card, float d) const
{
    Cards::ICardView& view = card.View();
    sequence.Insert(0.0f, Engine::Tween::TweenLocalRotate(Tweens(), view.LocalTransform(),
                                                          view.GetCardRotationFor(card.Info().IsOpen()), d,
                                                          Engine::Tween::RotateMode::Full));
}

void PileCardAnimation::DoMove(Tween::Sequence& sequence, Cards::ICardView& view, float d, Vector2 position,
                               Vector2 localPosition) const
{
    sequence.Insert(0.0f, Engine::Tween::TweenLocalMove2d(Tweens(), view.Transform(), position, d));
    sequence.Insert(0.0f, Engine::Tween::TweenLocalMove2d(Tweens(), view.LocalTransform(), localPosition, d));
}

void PileCardAnimation::DoTilt(Tween::Sequence& sequence, Cards::ICardView& view,
                               const Engine::Scene::Transform* pileTransform, float d) const
{
    Vector2 direction{};
    if (pileTransform != nullptr)
    {
        direction = pileTransform->Position().XY() - view.Transform().Position().XY();
    }
    const float length = direction.Length();
    const float x = length > ZeroLength ? direction.x / length : 0.0f;
    const float angle =
        x >= 0.0f ? -CardConstants::Animation::TiltAngle : CardConstants::Animation::TiltAngle;
    Engine::Scene::Transform& root = view.Transform();
    sequence.Insert(0.0f, Engine::Tween::TweenLocalRotate(Tweens(), root, {0.0f, 0.0f, angle}, d / 2.0f));
    sequence.Insert(d / 2.0f, Engine::Tween::TweenLocalRotate(Tweens(), root, {0.0f, 0.0f, 0.0f}, d / 2.0f));
}

void PileCardAnimation::DoScale(Tween::Sequence& sequence, Cards::ICardView& view, float d) const
{
    Engine::Scene::Transform& root = view.Transform();
    sequence.Insert(
        0.0f, Engine::Tween::TweenScale(Tweens(), root, CardConstants::Animation::ScaleIntensity, d / 2.0f));
    sequence.Insert(d / 2.0f, Engine::Tween::TweenScale(Tweens(), root, 1.0f, d / 2.0f));
}

void PileCardAnimation::DoResetScale(Tween::Sequence& sequence, Cards::ICardView& view, float d) const
{
    sequence.Insert(0.0f, Engine::Tween::TweenScale(Tweens(), view.Transform(), 1.0f, d));
}

void PileCardAnimation::DoResetTilt(Tween::Sequence& sequence, Cards::ICardView& view, float d) const
{
    sequence.Insert(0.0f, Engine::Tween::TweenLocalRotate(Tweens(), view.Transform(), Vector3{}, d));
}
} // namespace Vantrel::Game::CardAnimations
