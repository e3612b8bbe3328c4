/*
 * Keeps weak references to the models and hands out strong ones, so a returned list keeps its
 * models alive while the caller holds it.
 */
#include "Core/Model/ModelRegistry.h"

#include <utility>

namespace Vantrel::Core::Model
{
std::vector<RegisteredModel> ModelRegistry::GetModels() const
{
    std::vector<RegisteredModel> models;
    models.reserve(_models.size());
    for (const Entry& entry : _models)
    {
        // Expired entries are skipped but stay in _models.
        if (auto instance = entry.Instance.lock())
        {
            models.push_back(RegisteredModel{entry.Type, std::move(instance), entry.Writer});
        }
    }
    return models;
}

void ModelRegistry::AddModel(Di::TypeId type, std::shared_ptr<void> model, ModelWriter writer)
{
    _models.push_back(Entry{type, std::move(model), std::move(writer)});
}
} // namespace Vantrel::Core::Model
