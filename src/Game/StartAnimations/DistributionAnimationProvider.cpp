/*
 * Rejects an empty list of animations at construction, so that each later request can pick one by
 * a random index.
 */
#include "Game/StartAnimations/DistributionAnimationProvider.h"

#include <stdexcept>

namespace Vantrel::Game::StartAnimations
{
DistributionAnimationProvider::DistributionAnimationProvider(
    std::vector<std::shared_ptr<IDistributionAnimation>> animations,
    std::shared_ptr<Layout::IRandomSource> random)
    : _animations(std::move(animations)), _random(std::move(random))
{
    if (_animations.empty())
    {
        throw std::invalid_argument("No deal animation is bound");
    }
}

IDistributionAnimation& DistributionAnimationProvider::Provide()
{
    const int index = _random->Range(static_cast<int>(_animations.size()));
    // The reference points into an animation owned by the provider's list; at() throws if the
    // index falls outside it.
    return *_animations.at(static_cast<std::size_t>(index));
}
} // namespace Vantrel::Game::StartAnimations
