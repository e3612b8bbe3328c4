#pragma once

// The sorting layers in drawing order: a layer's value is its position in this list, and a
// renderer on a later layer draws above every renderer on an earlier one whatever their orders.
// Ids stay the same when layers are inserted; "Default" (id 0) always exists.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Rendering
{
struct SortingLayer
{
    int Id = 0;
    std::string Name;
};

class SortingLayers
{
  public:
    SortingLayers();

    // Appends a layer above every other one and returns its id; throws std::invalid_argument when
    // the name is taken or empty.
    int Add(std::string name);
    // Inserts a layer directly below the named one.
    int InsertBelow(std::string name, std::string_view above);

    const std::vector<SortingLayer>& Layers() const noexcept { return _layers; }
    // The layer's position in the list; layers that do not exist count as "Default".
    int ValueOf(int id) const noexcept;
    // -1 when no layer has that name.
    int IdOf(std::string_view name) const noexcept;
    // Grows with every layer added, so that drawing orders made from the values can be remade.
    std::uint64_t Revision() const noexcept { return _revision; }

  private:
    void CheckName(const std::string& name) const;

    std::vector<SortingLayer> _layers;
    int _nextId = 1;
    std::uint64_t _revision = 0;
};
} // namespace Engine::Rendering
