#pragma once

#include "runtime/Di/TypeId.h"

#include <memory>
#include <utility>
#include <vector>

// The list of the application's models (plain state objects), kept for the debug model dump.
// Models bound with DiContainerExtensions::BindModel are added when the container creates them, so
// the list is in creation order. The registry does not own them: a model whose container is gone
// drops out of the list.

namespace Vantrel::Core::Model
{
struct RegisteredModel
{
    Di::TypeId Type;
    std::shared_ptr<void> Instance; // points at an object of Type
};

class IModelRegistry
{
  public:
    virtual ~IModelRegistry() = default;

    // The live models in registration order.
    virtual std::vector<RegisteredModel> GetModels() const = 0;
    // Appends; the same model added twice is listed twice.
    virtual void AddModel(Di::TypeId type, std::shared_ptr<void> model) = 0;

    template <typename T> void AddModel(std::shared_ptr<T> model)
    {
        AddModel(Di::TypeId::Of<T>(), std::shared_ptr<void>(std::move(model)));
    }
};
} // namespace Vantrel::Core::Model
