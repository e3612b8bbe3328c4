/*
 * Keeps one scene's table of 32 layer names and looks them up in both directions.
 */
#include "engine/Scene/Layers.h"

#include <stdexcept>

namespace Engine::Scene
{
namespace
{
void CheckLayer(int layer)
{
    if (layer < 0 || layer >= LayerCount)
    {
        throw std::out_of_range("layer index " + std::to_string(layer) + " is outside 0..31");
    }
}
} // namespace

LayerNames::LayerNames()
{
    // Layer 3 and those from 6 up stay empty, meaning unnamed.
    _names[0] = "Default";
    _names[1] = "TransparentFX";
    _names[2] = "Ignore Raycast";
    _names[4] = "Water";
    _names[5] = "UI";
}

void LayerNames::SetName(int layer, std::string name)
{
    CheckLayer(layer);
    _names[static_cast<std::size_t>(layer)] = std::move(name);
}

const std::string& LayerNames::LayerToName(int layer) const
{
    CheckLayer(layer);
    return _names[static_cast<std::size_t>(layer)];
}

int LayerNames::NameToLayer(std::string_view name) const noexcept
{
    // Unnamed layers hold empty strings, so without this test "" would match layer 3 in a fresh
    // table.
    if (name.empty())
    {
        return -1;
    }
    // Names may repeat: if layer 8 is also called "UI", the result is 5.
    for (int i = 0; i < LayerCount; ++i)
    {
        if (_names[static_cast<std::size_t>(i)] == name)
        {
            return i;
        }
    }
    return -1;
}
} // namespace Engine::Scene
