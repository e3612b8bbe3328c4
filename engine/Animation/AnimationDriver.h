#pragma once

#include "engine/Animation/IAnimated.h"
#include "runtime/Lifetime/Subscription.h"

#include <cstdint>
#include <vector>

namespace Engine::Core
{
class Loop;
class Time;
} // namespace Engine::Core

// Runs step 6 of a frame: advances every registered animator, particle system and animation
// graph once, in the order they were registered. Components register while they are enabled.
// One registered during a step first runs in the next step; one removed during a step is not
// run any more. The driver must outlive the handles it returns; one driver serves one loop.

namespace Engine::Animation
{
class AnimationDriver
{
  public:
    AnimationDriver() = default;
    AnimationDriver(const AnimationDriver&) = delete;
    AnimationDriver& operator=(const AnimationDriver&) = delete;

    [[nodiscard]] Lifetime::Subscription Register(IAnimated& animated);

    void Advance(float scaledDelta, float unscaledDelta);
    void Advance(const Core::Time& time);

    // Makes this driver the loop's animator step; the driver must outlive the loop's use of it.
    void AttachTo(Core::Loop& loop);

    // Seconds of real time until the first of the registered ones changes what it drives, at this
    // time scale (scaled time stands still at 0); IAnimated::Still when none will by itself.
    double SecondsUntilChange(double timeScale) const;

    std::size_t Count() const noexcept { return _entries.size(); }

  private:
    struct Entry
    {
        std::uint64_t Id = 0;
        IAnimated* Animated = nullptr;
    };
    std::vector<Entry> _entries;
    std::uint64_t _nextId = 1;
};
} // namespace Engine::Animation
