#pragma once

#include "runtime/Di/TypeId.h"

#include <memory>
#include <utility>
#include <vector>

// Every object of a contract that the root container resolves: its own bindings and those routed
// from modules. Resolved afresh on every call, so listeners bound later are found.

namespace Vantrel::Core::DI
{
class ILifeTimeTypesProvider
{
  public:
    virtual ~ILifeTimeTypesProvider() = default;

    template <typename T> std::vector<std::shared_ptr<T>> Get() const
    {
        std::vector<std::shared_ptr<void>> objects = GetAll(Di::TypeId::Of<T>());
        std::vector<std::shared_ptr<T>> result;
        result.reserve(objects.size());
        for (auto& object : objects)
        {
            result.push_back(std::static_pointer_cast<T>(std::move(object)));
        }
        return result;
    }

    // Type-erased form: each pointer points at the contract's part of its object.
    virtual std::vector<std::shared_ptr<void>> GetAll(Di::TypeId contract) const = 0;
};
} // namespace Vantrel::Core::DI
