#pragma once

#include <string>

// The debug dump of every registered model as one JSON text (see ModelDumpProvider).

namespace Vantrel::Core::Model
{
class IModelDumpProvider
{
  public:
    virtual ~IModelDumpProvider() = default;
    virtual std::string Provide() = 0;
};
} // namespace Vantrel::Core::Model
