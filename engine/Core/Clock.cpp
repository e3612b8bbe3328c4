/*
 * Asks the C library for the local time at the given moment; tm_gmtoff is its seconds east of UTC.
 */
#include "engine/Core/Clock.h"

#include <ctime>

namespace Engine::Core
{
std::chrono::seconds SystemWallClock::LocalOffset(std::chrono::system_clock::time_point at) const
{
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&t, &local);
    return std::chrono::seconds{local.tm_gmtoff};
}
} // namespace Engine::Core
