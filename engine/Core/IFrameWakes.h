#pragma once

#include "runtime/Lifetime/Subscription.h"

#include <functional>

// Where services say when they next need a frame, so that a game at rest sleeps until then instead
// of running frames that change nothing. After every frame the loop asks each wake source how many
// seconds of real time, counted from that frame's time (Time::RealtimeSinceStartup), it has until
// it next needs a frame: 0 while it changes something every frame, a positive number while it
// holds still until then, infinity while only something else (input, a call) can set it going.
// A source that runs on scaled time converts with the time scale itself.

namespace Engine::Core
{
class IFrameWakes
{
  public:
    using WakeSource = std::function<double()>;

    virtual ~IFrameWakes() = default;

    // Asked after every frame until the handle is disposed (before the loop goes).
    [[nodiscard]] virtual Lifetime::Subscription AddWakeSource(WakeSource source) = 0;
    // One more frame, as soon as the frame rate allows: something changed that no source reports.
    virtual void RequestFrame() noexcept = 0;
};
} // namespace Engine::Core
