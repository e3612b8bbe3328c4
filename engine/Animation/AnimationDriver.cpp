/*
 * Keeps a list of registered objects and hands each of them the scaled and unscaled time of a
 * step. Registering returns a subscription that takes the entry out again by its id. The same list
 * answers how long nothing will move.
 */
#include "engine/Animation/AnimationDriver.h"

#include "engine/Core/Loop.h"
#include "engine/Core/Time.h"

#include <algorithm>

namespace Engine::Animation
{
Lifetime::Subscription AnimationDriver::Register(IAnimated& animated)
{
    // The id, not the pointer, identifies an entry, so an object registered twice has two entries
    // and each handle removes just its own.
    const auto id = _nextId++;
    _entries.push_back({id, &animated});
    return Lifetime::Subscription(
        [this, id]() { std::erase_if(_entries, [id](const Entry& entry) { return entry.Id == id; }); });
}

void AnimationDriver::Advance(float scaledDelta, float unscaledDelta)
{
    // Ids grow, so entries registered during this step have an id above the last one taken now.
    const auto snapshot = _entries;
    // Walks the copy because an Advance call may add or remove entries. The check by id comes
    // before the pointer is used, as a removed object may already be gone.
    for (const auto& entry : snapshot)
    {
        const bool stillRegistered =
            std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.Id == entry.Id; });
        if (stillRegistered)
        {
            entry.Animated->Advance(scaledDelta, unscaledDelta);
        }
    }
}

void AnimationDriver::Advance(const Core::Time& time)
{
    Advance(static_cast<float>(time.DeltaTime()), static_cast<float>(time.UnscaledDeltaTime()));
}

double AnimationDriver::SecondsUntilChange(double timeScale) const
{
    double earliest = IAnimated::Still;
    for (const auto& entry : _entries)
    {
        const double seconds = entry.Animated->SecondsUntilChange();
        if (entry.Animated->RunsOnUnscaledTime())
        {
            earliest = std::min(earliest, seconds);
        }
        else if (seconds <= 0.0)
        {
            // Its next step changes something even when that step moves it by nothing.
            earliest = 0.0;
        }
        else if (timeScale > 0.0)
        {
            // Converts scaled seconds to real ones: 2 seconds at a time scale of 0.5 take 4. At
            // scale 0 the entry is passed over.
            earliest = std::min(earliest, seconds / timeScale);
        }
        if (earliest <= 0.0)
        {
            return 0.0;
        }
    }
    return earliest;
}

void AnimationDriver::AttachTo(Core::Loop& loop)
{
    loop.SetAnimatorDriver([this](const Core::Time& time) { Advance(time); });
}
} // namespace Engine::Animation
