#pragma once

#include "Game/Cards/FrontElementData.h"
#include "Game/Cards/ICardSkinView.h"
#include "engine/Scene/Component.h"

#include <vector>

// The card template's element slots and back, dressed anew at every spawn of the pooled card. A slot
// whose element the face has shows its sprite; the others are switched off. Corner marks are placed
// with their outer edges on the background's edges; the middle, the background and the diagonal
// marks sit at the card's centre. The renderers belong to the card object.

namespace Vantrel::Game::Cards
{
class CardSkinView final : public Engine::Scene::Component, public ICardSkinView
{
  public:
    CardSkinView(std::vector<FrontElementData> frontElements, Engine::Rendering::SpriteRenderer& backSide)
        : _frontElements(std::move(frontElements)), _backSide(&backSide)
    {
    }

    void ApplySkin(const Skin::FrontSkin& frontSkin, const Engine::Rendering::Sprite* backSkin) override;

  private:
    std::vector<FrontElementData> _frontElements;
    Engine::Rendering::SpriteRenderer* _backSide;
};
} // namespace Vantrel::Game::Cards
