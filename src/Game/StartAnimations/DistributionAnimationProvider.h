#pragma once

#include "Game/Layout/LayoutSources.h"
#include "Game/StartAnimations/IDistributionAnimationProvider.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <vector>

// Chooses the deal animation of a match at random among every one bound in the container (with one
// bound, always that one).

namespace Vantrel::Game::StartAnimations
{
class DistributionAnimationProvider final : public IDistributionAnimationProvider
{
  public:
    using Dependencies = Di::Inject<Di::All<IDistributionAnimation>, Layout::IRandomSource>;

    // Throws std::invalid_argument without any animation.
    DistributionAnimationProvider(std::vector<std::shared_ptr<IDistributionAnimation>> animations,
                                  std::shared_ptr<Layout::IRandomSource> random);

    IDistributionAnimation& Provide() override;

  private:
    std::vector<std::shared_ptr<IDistributionAnimation>> _animations;
    std::shared_ptr<Layout::IRandomSource> _random;
};
} // namespace Vantrel::Game::StartAnimations
