#pragma once

#include "Game/Layout/LayoutSources.h"
#include "Game/StartAnimations/IWinAnimationProvider.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <vector>

// Chooses the win animation of a won match among those of the scene: the one of the figure that the
// developer option forces, when one has it; otherwise one at random, never the previous pick again
// while there are two or more (the previous pick is kept last and later draws leave the last place
// out; the first draw may take any). With none bound, Provide throws std::out_of_range.

namespace Vantrel::Game::StartAnimations
{
class WinAnimationProvider final : public IWinAnimationProvider
{
  public:
    using Dependencies = Di::Inject<Di::All<IWinAnimation>, Layout::IRandomSource>;

    WinAnimationProvider(std::vector<std::shared_ptr<IWinAnimation>> animations,
                         std::shared_ptr<Layout::IRandomSource> random)
        : _animations(std::move(animations)), _random(std::move(random))
    {
    }

    IWinAnimation& Provide() override;

  private:
    std::vector<std::shared_ptr<IWinAnimation>> _animations;
    std::shared_ptr<Layout::IRandomSource> _random;
    bool _isFirstTime = true;
};
} // namespace Vantrel::Game::StartAnimations
