#pragma once

// A lifetime contract of the container: runs every frame in the update phase, lowest execution order first.
// See DiContainer::Initialize and the passes next to it.

namespace Di
{
class ITickable
{
  public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};
} // namespace Di
