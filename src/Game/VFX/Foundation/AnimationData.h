#pragma once

#include "Modules/Match/Model/Card.h"
#include "engine/Math/Vector2.h"

namespace Vantrel::Game::VFX::Foundation
{
// A landing effect to play: the landed card's suit (it colours the burst) and world position.
struct AnimationData
{
    Modules::Match::Model::CardSuit Suit = Modules::Match::Model::CardSuit::Diamonds;
    Engine::Math::Vector2 Position{};
};
} // namespace Vantrel::Game::VFX::Foundation
