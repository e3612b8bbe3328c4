/*
 * Gives the loop a callback that passes the frame's scaled delta first and its unscaled delta
 * second, narrowed to float.
 */
#include "engine/Tween/TweenDriver.h"

namespace Engine::Tween
{
void InstallTweenDriver(Core::Loop& loop, ::Tween::TweenManager& manager)
{
    loop.SetTweenDriver(
        [&manager](const Core::Time& time) {
            manager.Update(static_cast<float>(time.DeltaTime()),
                           static_cast<float>(time.UnscaledDeltaTime()));
        });
}
} // namespace Engine::Tween
