#pragma once

#include <cstdint>
#include <string_view>

// The stable hash of a parameter, state or tag name. Views compute it once and keep it, then
// address animator parameters by it instead of by name. The value is the same on every platform
// and in every run (32-bit FNV-1a of the name's bytes, read as a signed integer).

namespace Engine::Animation
{
constexpr std::int32_t StringToHash(std::string_view name) noexcept
{
    std::uint32_t hash = 2166136261u;
    for (char c : name)
    {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}
} // namespace Engine::Animation
