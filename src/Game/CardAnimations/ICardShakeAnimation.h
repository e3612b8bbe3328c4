#pragma once

#include "Game/CardAnimations/IPileCardAnimation.h"

// The wrong-tap shake: a card animation with a binding of its own. It reads only the record's Card.

namespace Vantrel::Game::CardAnimations
{
class ICardShakeAnimation : public IPileCardAnimation
{
};
} // namespace Vantrel::Game::CardAnimations
