#pragma once

#include "runtime/Di/IFixedTickable.h"
#include "runtime/Di/IInitializable.h"
#include "runtime/Di/ILateDisposable.h"
#include "runtime/Di/ILateTickable.h"
#include "runtime/Di/ITickable.h"
#include "runtime/Lifetime/IDisposable.h"

#include <memory>
#include <vector>

// The lists a container's lifetime passes run over, gathered once and sorted by execution order.
// See DiContainer::Initialize for the rules.

namespace Di
{
class DiContainer;

namespace Detail
{
class LifetimeKernel
{
  public:
    explicit LifetimeKernel(DiContainer& container) : _container(&container) {}

    void Initialize();
    void Tick();
    void LateTick();
    void FixedTick();
    void Dispose();
    void LateDispose();

  private:
    void Gather();

    DiContainer* _container;
    bool _gathered = false;
    bool _initialized = false;
    bool _disposed = false;
    bool _lateDisposed = false;
    std::vector<std::shared_ptr<IInitializable>> _initializables;
    std::vector<std::shared_ptr<ITickable>> _tickables;
    std::vector<std::shared_ptr<ILateTickable>> _lateTickables;
    std::vector<std::shared_ptr<IFixedTickable>> _fixedTickables;
    std::vector<std::shared_ptr<Lifetime::IDisposable>> _disposables;
    std::vector<std::shared_ptr<ILateDisposable>> _lateDisposables;
};
} // namespace Detail
} // namespace Di
