#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "runtime/Tween/Sequence.h"

// What a card looks like and where it is. A card has two transforms: the root, which pile views
// re-parent and move and which carries the tilt and lift of a flight, and the inner one, which
// carries the face (local y rotation 0 face up, 180 face down). A card runs at most one tween
// sequence at a time: a new one stops the previous one where it is, unless the previous one was set
// to be completed when it is replaced (the wrong-tap shake).

namespace Engine::Scene
{
class Transform;
}

namespace Vantrel::Game::Cards
{
class ICardView
{
  public:
    virtual ~ICardView() = default;

    virtual Engine::Scene::Transform& Transform() const = 0;
    virtual Engine::Scene::Transform& LocalTransform() const = 0;
    // World x, y of the root.
    virtual Engine::Math::Vector2 Position() const = 0;
    virtual float Alpha() const = 0;
    // The card's sorting order within its sorting layer.
    virtual int Order() const = 0;
    // Also puts the root at the world z of that order (SortingOrderHelper::GetLayerZ), x and y kept.
    virtual void SetOrder(int order) = 0;
    // Shows or hides the card's drawing (the inner part).
    virtual void SetVisible(bool isVisible) = 0;
    virtual void SetAlpha(float alpha) = 0;
    // The inner transform's local Euler angles with y at 0 (face up) or 180 (face down).
    virtual Engine::Math::Vector3 GetCardRotationFor(bool openedCard) const = 0;
    virtual void SetRotation(bool isOpen) = 0;
    // A current sequence exists and is playing.
    virtual bool IsAnimating() const = 0;
    virtual void SetCurrentAnimation(Tween::Sequence sequence, bool completeOnKill) = 0;
    // Re-parents the root (nullptr: to the scene's root), keeping its world position when
    // savePosition is true.
    virtual void SetParent(Engine::Scene::Transform* parent, bool savePosition) = 0;
};
} // namespace Vantrel::Game::Cards
