#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Physics and event layers: 32 numbered layers, a mask of them, and the table of their names.
// The names belong to one scene (no process-wide table), so tests set their own.

namespace Engine::Scene
{
inline constexpr int LayerCount = 32;

struct LayerMask
{
    std::uint32_t Bits = 0;

    static constexpr LayerMask Everything() noexcept { return {0xFFFFFFFFu}; }
    static constexpr LayerMask Only(int layer) noexcept { return {1u << layer}; }

    constexpr bool Contains(int layer) const noexcept
    {
        return layer >= 0 && layer < LayerCount && (Bits & (1u << layer)) != 0;
    }
    constexpr LayerMask With(int layer) const noexcept { return {Bits | (1u << layer)}; }
    constexpr LayerMask Without(int layer) const noexcept { return {Bits & ~(1u << layer)}; }
    friend constexpr bool operator==(LayerMask, LayerMask) noexcept = default;
};

class LayerNames
{
  public:
    // Starts with the engine's built-in names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
    // 4 "Water", 5 "UI".
    LayerNames();

    // Throws std::out_of_range for an index outside 0..31.
    void SetName(int layer, std::string name);
    // The layer's name, empty when it has none.
    const std::string& LayerToName(int layer) const;
    // The lowest layer with that exact name, or -1.
    int NameToLayer(std::string_view name) const noexcept;

  private:
    std::array<std::string, LayerCount> _names;
};
} // namespace Engine::Scene
