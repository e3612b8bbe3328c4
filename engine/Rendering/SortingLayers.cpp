/*
 * Keeps the layers in one list whose positions are the drawing values, while ids come from a
 * counter and stay fixed. Both ways of adding check the name first, then change the list and raise
 * the revision.
 */
#include "engine/Rendering/SortingLayers.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Rendering
{
SortingLayers::SortingLayers()
{
    _layers.push_back({0, "Default"});
}

void SortingLayers::CheckName(const std::string& name) const
{
    if (name.empty())
        throw std::invalid_argument("a sorting layer needs a name");
    if (IdOf(name) >= 0)
        throw std::invalid_argument("sorting layer \"" + name + "\" exists already");
}

int SortingLayers::Add(std::string name)
{
    CheckName(name);
    _layers.push_back({_nextId, std::move(name)});
    ++_revision;
    return _nextId++;
}

int SortingLayers::InsertBelow(std::string name, std::string_view above)
{
    CheckName(name);
    const auto it =
        std::find_if(_layers.begin(), _layers.end(), [&](const SortingLayer& l) { return l.Name == above; });
    if (it == _layers.end())
        throw std::invalid_argument("no sorting layer \"" + std::string(above) + "\"");
    // With Default (value 0) and Cards (value 1), inserting Back below Cards gives Back value 1
    // and moves Cards to 2.
    _layers.insert(it, {_nextId, std::move(name)});
    ++_revision;
    return _nextId++;
}

int SortingLayers::ValueOf(int id) const noexcept
{
    for (std::size_t i = 0; i < _layers.size(); ++i)
        if (_layers[i].Id == id)
            return static_cast<int>(i);
    // The constructor adds id 0 and no method removes it, so this second call ends inside the
    // loop.
    return ValueOf(0);
}

int SortingLayers::IdOf(std::string_view name) const noexcept
{
    for (const auto& layer : _layers)
        if (layer.Name == name)
            return layer.Id;
    return -1;
}
} // namespace Engine::Rendering
