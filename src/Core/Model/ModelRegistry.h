#pragma once

#include "Core/Model/IModelRegistry.h"

#include <memory>
#include <vector>

// IModelRegistry over a list of weak references, in the order the models were added.

namespace Vantrel::Core::Model
{
class ModelRegistry final : public IModelRegistry
{
  public:
    using IModelRegistry::AddModel;

    std::vector<RegisteredModel> GetModels() const override;
    void AddModel(Di::TypeId type, std::shared_ptr<void> model, ModelWriter writer = {}) override;

  private:
    struct Entry
    {
        Di::TypeId Type;
        std::weak_ptr<void> Instance;
        ModelWriter Writer;
    };

    std::vector<Entry> _models;
};
} // namespace Vantrel::Core::Model
