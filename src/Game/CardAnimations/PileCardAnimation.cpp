/*
 * Translates a card's layout data into channels on a CardPose, which move nothing until the pose
 * is built into a tween. FlyToPlace combines the blocks for a whole flight, and the reset blocks
 * stand apart from it. The card's face, the positions behind the lean and the constants are read
 * while the channels are added, so later changes to them do not reach the flight.
 */
#include "Game/CardAnimations/PileCardAnimation.h"

#include "Game/Cards/ICardFacade.h"
#include "Game/Constants/CardConstants.h"
#include "Game/Helpers/SortingOrderHelper.h"
#include "engine/Scene/Transform.h"
#include "runtime/Tween/TweenManager.h"

namespace Vantrel::Game::CardAnimations
{
namespace
{
using Constants::CardConstants;
using Engine::Math::Vector2;
using Engine::Math::Vector3;

// Up to this length the card counts as lying on the pile, and the direction is not divided by it.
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

void PileCardAnimation::DoFlip(CardPose& pose, Cards::ICardFacade& card)
{
    pose.Add({.Target = CardPose::Property::InnerRotation,
              .Rotation = CardPose::Turn::Full,
              .End = card.View().GetCardRotationFor(card.Info().IsOpen())});
}

void PileCardAnimation::DoMove(CardPose& pose, Vector2 position, Vector2 localPosition)
{
    pose.Add({.Target = CardPose::Property::RootPosition, .End = Vector3(position)});
    pose.Add({.Target = CardPose::Property::InnerPosition, .End = Vector3(localPosition)});
}

void PileCardAnimation::DoTilt(CardPose& pose, Cards::ICardView& view,
                               const Engine::Scene::Transform* pileTransform)
{
    Vector2 direction{};
    if (pileTransform != nullptr)
    {
        direction = pileTransform->Position().XY() - view.Transform().Position().XY();
    }
    const float length = direction.Length();
    const float x = length > ZeroLength ? direction.x / length : 0.0f;
    // Only the sign of x counts: a direction of (3, 4) gives x = 0.6 and -TiltAngle, (-3, 4) gives
    // x = -0.6 and +TiltAngle. Without a pile x is 0, hence -TiltAngle.
    const float angle =
        x >= 0.0f ? -CardConstants::Animation::TiltAngle : CardConstants::Animation::TiltAngle;
    pose.Add({.Target = CardPose::Property::RootRotation,
              .Rotation = CardPose::Turn::Shortest,
              .Length = 0.5f,
              .End = {0.0f, 0.0f, angle}});
    // Added after the lean, since both write the root's rotation and this half starts from the
    // angle the first one reaches.
    pose.Add({.Target = CardPose::Property::RootRotation,
              .Rotation = CardPose::Turn::Shortest,
              .From = 0.5f,
              .Length = 0.5f,
              .End = {0.0f, 0.0f, 0.0f}});
}

void PileCardAnimation::DoScale(CardPose& pose)
{
    const float lift = CardConstants::Animation::ScaleIntensity;
    pose.Add({.Target = CardPose::Property::RootScale, .Length = 0.5f, .End = {lift, lift, lift}});
    pose.Add({.Target = CardPose::Property::RootScale, .From = 0.5f, .Length = 0.5f, .End = Vector3::One()});
}

void PileCardAnimation::DoResetScale(CardPose& pose)
{
    pose.Add({.Target = CardPose::Property::RootScale, .End = Vector3::One()});
}

void PileCardAnimation::DoResetTilt(CardPose& pose)
{
    pose.Add({.Target = CardPose::Property::RootRotation, .Rotation = CardPose::Turn::Shortest, .End = {}});
}

// Takes seven of the pose's eight channels, one for the flip and two each for move, lift and lean,
// so one more fits before Add throws.
void PileCardAnimation::FlyToPlace(CardPose& pose, const AnimationCardData& data)
{
    DoFlip(pose, *data.Card);
    DoMove(pose, data.Position, {});
    DoScale(pose);
    DoTilt(pose, data.Card->View(), data.PileTransform);
}
} // namespace Vantrel::Game::CardAnimations
