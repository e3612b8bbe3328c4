#pragma once

#include "Core/DI/ILifeTimeTypesProvider.h"
#include "runtime/Di/DiContainer.h"

// ILifeTimeTypesProvider over the root container, which owns the provider and outlives it.

namespace Vantrel::Core::DI
{
class LifeTimeTypesProvider final : public ILifeTimeTypesProvider
{
  public:
    // Bound with the root as its argument: .To<LifeTimeTypesProvider>().WithArguments(&root).
    explicit LifeTimeTypesProvider(Di::DiContainer* root) noexcept : _container(root) {}

    std::vector<std::shared_ptr<void>> GetAll(Di::TypeId contract) const override
    {
        return _container->ResolveAll(contract);
    }
    std::vector<std::shared_ptr<void>> GetAll(Di::TypeId contract, const ErrorSink& onError) const override
    {
        return _container->ResolveAll(contract, onError);
    }

  private:
    Di::DiContainer* _container;
};
} // namespace Vantrel::Core::DI
