#pragma once

// A lifetime contract of the container: runs at every fixed time step, lowest execution order first.
// See DiContainer::Initialize and the passes next to it.

namespace Di
{
class IFixedTickable
{
  public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};
} // namespace Di
