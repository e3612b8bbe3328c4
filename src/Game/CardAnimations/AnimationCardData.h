#pragma once

#include "Modules/Match/Model/MoveResult.h"
#include "engine/Math/Vector2.h"

#include <memory>
#include <optional>

// One card that a pile lays out anew, described for the card animation that flies it there and for
// the pile's animation-finished listeners that react to its landing. The animations read Index,
// CardsCount, Position, Card, IsNewCard, PileTransform and OverrideDuration; IsReturning, WithSounds
// and MoveResult travel to the listeners. The move result is shared, since the card lands after the
// code that made the move has returned.

namespace Engine::Scene
{
class Transform;
}
namespace Vantrel::Game::Cards
{
class ICardFacade;
}

namespace Vantrel::Game::CardAnimations
{
struct AnimationCardData
{
    // The card's place in its pile (0 = bottom), also the sorting order it ends with.
    int Index = 0;
    // Cards in the pile, or in the group being animated.
    int CardsCount = 0;
    // Target local offset of the card's root in its pile.
    Engine::Math::Vector2 Position{};
    Cards::ICardFacade* Card = nullptr;
    // The card has just been added to this pile.
    bool IsNewCard = false;
    // The card comes back to the pile it was dragged from after a failed move.
    bool IsReturning = false;
    // The landing belongs to a player's move whose effects (sounds, score popups) should play.
    bool WithSounds = false;
    // The pile's transform; its world position steers the tilt. Empty for the selection pile.
    Engine::Scene::Transform* PileTransform = nullptr;
    // Seconds to use instead of CardConstants::Animation::MoveDuration.
    std::optional<float> OverrideDuration;
    // The move this animation shows, or none (deal and forced layouts).
    std::shared_ptr<const Modules::Match::Model::MoveResult> MoveResult;
};
} // namespace Vantrel::Game::CardAnimations
