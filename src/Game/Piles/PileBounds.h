#pragma once

#include "engine/Scene/Component.h"
#include "runtime/Lifetime/Subscription.h"

// The pointer area of a tableau pile: its collider runs from the top edge of the pile's first card
// down to one card height below the bottom edge of its top card, so a drop just below the pile
// still lands on it. It follows the pile's card count at every refresh. The collider and the
// pile's layout (an IPileInfoProvider) are on the same object.

namespace Vantrel::Game::Piles
{
class PileBounds final : public Engine::Scene::Component
{
  public:
    void RecalculateCollider(int count);

  protected:
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    Lifetime::Subscription _disposable;
};
} // namespace Vantrel::Game::Piles
