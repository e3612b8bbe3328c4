#pragma once

#include <cstddef>

// The overlay's settings that the console and the overlay share.

namespace Vantrel::Core::DevTools::Overlay
{
struct OverlaySettings
{
    // A line that repeats the newest one only raises that entry's count.
    bool CollapseDuplicateLogEntries = true;
    // The console keeps at most this many entries; older ones are dropped.
    std::size_t MaximumConsoleEntries = 1500;
    // The overlay's window is first shown collapsed to its title bar, out of the game's way.
    bool StartCollapsed = true;
};
} // namespace Vantrel::Core::DevTools::Overlay
