/*
 * Applies order, visibility, opacity, rotation and parent to a card and tracks its current
 * animation. Two transforms share the work: the root carries position, depth and parent, while the
 * inner one carries the turn between face and back. At most one sequence is current, and setting
 * another ends the previous one first.
 */
#include "Game/Cards/CardView.h"

#include "Game/Helpers/SortingOrderHelper.h"
#include "engine/Rendering/SortingGroup.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"

#include <utility>

namespace Vantrel::Game::Cards
{
CardView::CardView(Engine::Rendering::SortingGroup& sortingGroup,
                   std::vector<Engine::Rendering::SpriteRenderer*> renderers)
    : _sortingGroup(&sortingGroup), _transform(&sortingGroup.GetTransform()), _renderers(std::move(renderers))
{
}

Engine::Scene::Transform& CardView::LocalTransform() const
{
    return GetTransform();
}

Engine::Math::Vector2 CardView::Position() const
{
    return _transform->Position().XY();
}

// The first renderer speaks for the rest, since SetAlpha writes the same value to each; a card
// without renderers counts as opaque.
float CardView::Alpha() const
{
    return _renderers.empty() ? 1.0f : _renderers.front()->Alpha();
}

int CardView::Order() const
{
    return _sortingGroup->SortingOrder();
}

// Depth follows from both sorting layer and order, so after a change of layer the order has to be
// set again to refresh z.
void CardView::SetOrder(int order)
{
    _sortingGroup->SetSortingOrder(order);
    const float z = Helpers::SortingOrderHelper::GetLayerZ(_sortingGroup->SortingLayerId(), order);
    const Engine::Math::Vector3 position = _transform->Position();
    _transform->SetPosition({position.x, position.y, z});
}

// Switches off the inner object only, so the root and its input stay active.
void CardView::SetVisible(bool isVisible)
{
    GetGameObject().SetActive(isVisible);
}

void CardView::SetAlpha(float alpha)
{
    for (Engine::Rendering::SpriteRenderer* renderer : _renderers)
    {
        renderer->SetAlpha(alpha);
    }
}

// Replaces only the y angle, 0 for open and 180 for closed, so a tilt on x or z survives a flip.
Engine::Math::Vector3 CardView::GetCardRotationFor(bool openedCard) const
{
    Engine::Math::Vector3 euler = LocalTransform().LocalEulerAngles();
    euler.y = openedCard ? 0.0f : 180.0f;
    return euler;
}

void CardView::SetRotation(bool isOpen)
{
    LocalTransform().SetLocalEulerAngles(GetCardRotationFor(isOpen));
}

bool CardView::IsAnimating() const
{
    return _currentAnimation.IsPlaying();
}

void CardView::SetCurrentAnimation(Tween::Sequence sequence, bool completeOnKill)
{
    // Without this, passing the current sequence again would end the very animation being set.
    if (sequence == _currentAnimation)
    {
        return;
    }
    // Forget it first: completing it runs its callbacks, which may look at the current one.
    Tween::Sequence previous = std::exchange(_currentAnimation, Tween::Sequence());
    // Still the flag given with the previous sequence; the new one is stored at the end.
    if (_completeOnKill)
    {
        previous.Complete();
    }
    else
    {
        previous.Kill();
    }
    sequence.SetTarget(_transform);
    sequence.AppendCallback(
        [this, sequence]
        {
            // A sequence that finishes after being replaced must not clear its successor.
            if (_currentAnimation == sequence)
            {
                _currentAnimation = Tween::Sequence();
            }
        });
    _currentAnimation = sequence;
    _completeOnKill = completeOnKill;
}

void CardView::SetParent(Engine::Scene::Transform* parent, bool savePosition)
{
    _transform->SetParent(parent, savePosition);
}
} // namespace Vantrel::Game::Cards
