#pragma once

// A lifetime contract of the container: runs every frame in the late-update phase, lowest execution order
// first. See DiContainer::Initialize and the passes next to it.

namespace Di
{
class ILateTickable
{
  public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};
} // namespace Di
