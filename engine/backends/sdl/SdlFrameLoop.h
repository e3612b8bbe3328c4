#pragma once

// Runs the frame loop in a window at the loop's target frame rate. After each frame it waits for
// the next one in the event pump's wait rather than sleeping and then polling, so an idle window
// wakes once a frame and otherwise only for its events. Frame starts lie one period apart; after a
// frame that ran more than a period late the schedule restarts from now instead of hurrying the
// frames after it. A target frame rate of 0 or less runs frames back to back.

#include <functional>

namespace Engine::Core
{
class Loop;
}

namespace Engine::Backends::Sdl
{
class SdlEventPump;

// Until keepRunning returns false or the loop is asked to quit. The pump must be the loop's event
// pump hook.
void RunFrameLoop(Core::Loop& loop, SdlEventPump& pump, const std::function<bool()>& keepRunning);
} // namespace Engine::Backends::Sdl
