#pragma once

#include "Game/Cards/ICardView.h"
#include "engine/Scene/Component.h"
#include "runtime/Tween/Sequence.h"

#include <vector>

// The card's look and place, on the card's inner object (the face). The root is the object with the
// card's sorting group, which piles re-parent and move. The current sequence targets the root
// transform, so that destroying the card or killing the tweens of its root stops it.

namespace Engine::Rendering
{
class SortingGroup;
class SpriteRenderer;
} // namespace Engine::Rendering

namespace Vantrel::Game::Cards
{
class CardView final : public Engine::Scene::Component, public ICardView
{
  public:
    // The group sits on the card's root; the renderers are every sprite renderer of the card.
    CardView(Engine::Rendering::SortingGroup& sortingGroup,
             std::vector<Engine::Rendering::SpriteRenderer*> renderers);

    Engine::Scene::Transform& Transform() const override { return *_transform; }
    Engine::Scene::Transform& LocalTransform() const override;
    Engine::Math::Vector2 Position() const override;
    float Alpha() const override;
    int Order() const override;
    void SetOrder(int order) override;
    void SetVisible(bool isVisible) override;
    void SetAlpha(float alpha) override;
    Engine::Math::Vector3 GetCardRotationFor(bool openedCard) const override;
    void SetRotation(bool isOpen) override;
    bool IsAnimating() const override;
    void SetCurrentAnimation(Tween::Sequence sequence, bool completeOnKill) override;
    void SetParent(Engine::Scene::Transform* parent, bool savePosition) override;

    Engine::Rendering::SortingGroup& SortingGroup() const noexcept { return *_sortingGroup; }
    const std::vector<Engine::Rendering::SpriteRenderer*>& Renderers() const noexcept { return _renderers; }

  private:
    Engine::Rendering::SortingGroup* _sortingGroup;
    Engine::Scene::Transform* _transform;
    std::vector<Engine::Rendering::SpriteRenderer*> _renderers;
    Tween::Sequence _currentAnimation;
    bool _completeOnKill = false;
};
} // namespace Vantrel::Game::Cards
