#pragma once

#include "Core/DI/ITypeFactory.h"

// ITypeFactory over the container that made it (which owns it, and so outlives it).

namespace Vantrel::Core::DI
{
class TypeFactory final : public ITypeFactory
{
  public:
    explicit TypeFactory(Di::DiContainer& container) noexcept : _container(&container) {}

  protected:
    Di::DiContainer& Container() const override { return *_container; }

  private:
    Di::DiContainer* _container;
};
} // namespace Vantrel::Core::DI
