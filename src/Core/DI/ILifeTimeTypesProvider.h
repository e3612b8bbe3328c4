#pragma once

#include "runtime/Di/TypeId.h"

#include <exception>
#include <functional>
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
    using ErrorSink = std::function<void(std::exception_ptr)>;

    virtual ~ILifeTimeTypesProvider() = default;

    template <typename T> std::vector<std::shared_ptr<T>> Get() const
    {
        return Cast<T>(GetAll(Di::TypeId::Of<T>()));
    }
    // As Get, but a binding that fails to make its object is handed to onError and left out; the
    // objects of the others are still returned.
    template <typename T> std::vector<std::shared_ptr<T>> Get(const ErrorSink& onError) const
    {
        return Cast<T>(GetAll(Di::TypeId::Of<T>(), onError));
    }

    // Type-erased forms: each pointer points at the contract's part of its object.
    virtual std::vector<std::shared_ptr<void>> GetAll(Di::TypeId contract) const = 0;
    virtual std::vector<std::shared_ptr<void>> GetAll(Di::TypeId contract,
                                                      const ErrorSink& onError) const = 0;

  private:
    template <typename T>
    static std::vector<std::shared_ptr<T>> Cast(std::vector<std::shared_ptr<void>> objects)
    {
        std::vector<std::shared_ptr<T>> result;
        result.reserve(objects.size());
        for (auto& object : objects)
        {
            result.push_back(std::static_pointer_cast<T>(std::move(object)));
        }
        return result;
    }
};
} // namespace Vantrel::Core::DI
