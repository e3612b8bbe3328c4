#pragma once

#include "Core/Model/IModelDumpProvider.h"
#include "Core/Model/IModelRegistry.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <string>

// Writes every registered model, in registration order, as one JSON object: "{", then per model its
// full type name as a JSON string, a colon and the model's JSON indented by two blanks per level,
// entries separated by a single comma, then "}" and "\n" ("{}\n" for no model). A model that does not
// describe itself, or whose writing fails, is written as null, so the text always parses.

namespace Vantrel::Core::Model
{
class ModelDumpProvider final : public IModelDumpProvider
{
  public:
    using Dependencies = Di::Inject<IModelRegistry>;

    explicit ModelDumpProvider(std::shared_ptr<IModelRegistry> registry) : _registry(std::move(registry)) {}

    std::string Provide() override;

  private:
    std::shared_ptr<IModelRegistry> _registry;
};
} // namespace Vantrel::Core::Model
