#pragma once

#include "runtime/Di/TypeId.h"

#include <optional>

// What a factory method, an on-instantiated hook or a condition learns about one request: the
// container that holds the binding being used (where the object is made and its dependencies
// come from), the contract asked for, and the type receiving the object (the class whose
// constructor or inject method is being filled), which is empty for a direct Resolve call.

namespace Di
{
class DiContainer;

class InjectContext
{
  public:
    InjectContext(DiContainer& container, TypeId contract, std::optional<TypeId> objectType) noexcept
        : _container(&container), _contract(contract), _objectType(objectType)
    {
    }

    DiContainer& Container() const noexcept { return *_container; }
    TypeId Contract() const noexcept { return _contract; }
    const std::optional<TypeId>& ObjectType() const noexcept { return _objectType; }

  private:
    DiContainer* _container;
    TypeId _contract;
    std::optional<TypeId> _objectType;
};
} // namespace Di
