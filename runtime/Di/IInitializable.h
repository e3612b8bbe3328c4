#pragma once

// A lifetime contract of the container: runs once when its container is initialized, lowest execution order
// first. See DiContainer::Initialize and the passes next to it.

namespace Di
{
class IInitializable
{
  public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};
} // namespace Di
