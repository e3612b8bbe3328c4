#pragma once

#include "Game/Cards/Skin/FrontSkin.h"
#include "Modules/Match/Model/CardInfo.h"
#include "engine/Rendering/Sprite.h"

// What a pooled card is spawned with: the model card it shows and the skin to dress it in. The skin
// and the back belong to the card skin; the back may be null.

namespace Vantrel::Game::Cards
{
struct CardSpawnData
{
    Modules::Match::Model::ICardInfo* CardInfo = nullptr;
    const Skin::FrontSkin* FrontSkin = nullptr;
    const Engine::Rendering::Sprite* BackSkin = nullptr;
};
} // namespace Vantrel::Game::Cards
