#pragma once

#include <string_view>

// The platform the game believes it runs on. It is a setting (Android unless changed), because the
// game's platform branches are written for the phones; its name is what headers and reports carry.

namespace Engine::Platform
{
enum class RuntimePlatform
{
    Android,
    IPhonePlayer,
    LinuxPlayer,
};

constexpr std::string_view NameOf(RuntimePlatform platform) noexcept
{
    switch (platform)
    {
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhonePlayer:
        return "IPhonePlayer";
    case RuntimePlatform::LinuxPlayer:
        return "LinuxPlayer";
    }
    return "Unknown";
}
} // namespace Engine::Platform
