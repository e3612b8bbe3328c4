#pragma once

#include "Core/Logger/ULogTargetLogger.h"
#include "Core/Logger/ULogger.h"
#include "runtime/Di/TypeId.h"

#include <memory>
#include <string>

// Makes loggers: named after a type's simple name (its own name without namespace) or by a given
// name. A log target class takes CreateForLogTarget, whose logger skips targets of that class.
// Classes outside the container make their loggers by name ("BaseHttpProxy", "AndroidNativeDialog").

namespace Vantrel::Core::Logger
{
class ULoggerFactory final
{
  public:
    ULoggerFactory() = delete;

    static std::unique_ptr<ULogger> Create(Di::TypeId type) { return Create(std::string(type.Name())); }
    static std::unique_ptr<ULogger> Create(std::string name)
    {
        return std::make_unique<ULogger>(std::move(name));
    }
    template <typename T> static std::unique_ptr<ULogger> Create() { return Create(Di::TypeId::Of<T>()); }
    static std::unique_ptr<ULogger> CreateForLogTarget(Di::TypeId type)
    {
        return std::make_unique<ULogTargetLogger>(std::string(type.Name()), type);
    }
};
} // namespace Vantrel::Core::Logger
