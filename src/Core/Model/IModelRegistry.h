#pragma once

#include "Core/Model/ModelJson.h"
#include "runtime/Di/TypeId.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The list of the application's models (plain state objects), kept for the debug model dump.
// Models bound with DiContainerExtensions::BindModel are added when the container creates them, so
// the list is in creation order. The registry does not own them: a model whose container is gone
// drops out of the list.
//
// A model whose type describes its members (ModelJson.h) is registered with a writer for the debug dump;
// any other model has none and dumps as null.

namespace Vantrel::Core::Model
{
// The JSON of the model an Instance points at.
using ModelWriter = std::function<nlohmann::ordered_json(const void* instance)>;

struct RegisteredModel
{
    Di::TypeId Type;
    std::shared_ptr<void> Instance; // points at an object of Type
    ModelWriter Writer;             // empty when the model does not describe itself
};

class IModelRegistry
{
  public:
    virtual ~IModelRegistry() = default;

    // The live models in registration order.
    virtual std::vector<RegisteredModel> GetModels() const = 0;
    // Appends; the same model added twice is listed twice.
    virtual void AddModel(Di::TypeId type, std::shared_ptr<void> model, ModelWriter writer = {}) = 0;

    template <typename T> void AddModel(std::shared_ptr<T> model)
    {
        ModelWriter writer;
        if constexpr (DescribesMembers<T>)
        {
            writer = [](const void* instance) { return WriteModel(*static_cast<const T*>(instance)); };
        }
        AddModel(Di::TypeId::Of<T>(), std::shared_ptr<void>(std::move(model)), std::move(writer));
    }
};
} // namespace Vantrel::Core::Model
