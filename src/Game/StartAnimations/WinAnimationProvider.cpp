/*
 * Provide looks for the forced figure first and falls through to a random draw when no animation
 * has it; the order of _animations and _isFirstTime carry the memory from call to call.
 */
#include "Game/StartAnimations/WinAnimationProvider.h"

#include "Core/DevOptions/GameOptions.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Vantrel::Game::StartAnimations
{
IWinAnimation& WinAnimationProvider::Provide()
{
    using Core::DevOptions::GameOptions;
    if (GameOptions::HasInstance() && GameOptions::Instance().UseCustomWinAnimation())
    {
        const WinAnimations::WinAnimationType forced = GameOptions::Instance().WinAnimationType();
        for (const auto& animation : _animations)
        {
            if (animation->Type() == forced)
            {
                return *animation;
            }
        }
    }
    if (_animations.empty())
    {
        throw std::out_of_range("No win animation is bound");
    }
    const int count = static_cast<int>(_animations.size());
    // With one animation a later draw has upper 0, so index 0 is taken without asking the random
    // source.
    const int upper = std::clamp(_isFirstTime ? count : count - 1, 0, count);
    _isFirstTime = false;
    const int index = upper > 0 ? _random->Range(upper) : 0;
    // From A, B, C, index 0 gives C, B, A; the next draw spans only C and B.
    std::swap(_animations[static_cast<std::size_t>(index)], _animations.back());
    return *_animations.back();
}
} // namespace Vantrel::Game::StartAnimations
