#pragma once

#include "runtime/Di/DiContainer.h"

#include <memory>
#include <utility>

// Makes objects with constructor and inject-method injection from the container that owns the
// factory, extra arguments filling the constructor's trailing parameters by type. The factory is
// copied into every module's container, so a module's factory sees that module's internal
// services; the root's sees only what the root offers. The caller owns what it makes.

namespace Vantrel::Core::DI
{
class ITypeFactory
{
  public:
    virtual ~ITypeFactory() = default;

    template <typename T, typename... TArgs> std::unique_ptr<T> Create(TArgs&&... extraArgs)
    {
        return Container().template Instantiate<T>(std::forward<TArgs>(extraArgs)...);
    }

  protected:
    virtual Di::DiContainer& Container() const = 0;
};
} // namespace Vantrel::Core::DI
