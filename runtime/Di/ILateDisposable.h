#pragma once

// A lifetime contract of the container: runs once when its container is late-disposed (after
// every Dispose), highest execution order first.
// See DiContainer::Initialize and the passes next to it.

namespace Di
{
class ILateDisposable
{
  public:
    virtual ~ILateDisposable() = default;
    virtual void LateDispose() = 0;
};
} // namespace Di
