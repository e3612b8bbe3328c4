#pragma once

#include "Core/DI/ITypeFactory.h"

#include <memory>
#include <utility>

// Makes gameplay commands: each is a new object built by the container with constructor injection,
// the extras filling the trailing constructor parameters that the container does not bind (the
// Move of a move command). None is reused.

namespace Vantrel::Game
{
class ICommandFactory
{
  public:
    virtual ~ICommandFactory() = default;

    template <typename T, typename... TExtras> std::unique_ptr<T> Create(TExtras&&... extras)
    {
        return TypeFactory().template Create<T>(std::forward<TExtras>(extras)...);
    }

  protected:
    virtual Core::DI::ITypeFactory& TypeFactory() = 0;
};
} // namespace Vantrel::Game
