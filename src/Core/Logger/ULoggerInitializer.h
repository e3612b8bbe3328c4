#pragma once

#include "Core/Logger/ILogTarget.h"
#include "runtime/Di/IInitializable.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <vector>

// Registers every log target the container knows (the native target, the debug console, the
// rolling log) in the order the container gives them, then turns caller stack traces on from Error
// up. Runs right after the native target (execution order -1000).

namespace Vantrel::Core::Logger
{
class ULoggerInitializer final : public Di::IInitializable
{
  public:
    using Dependencies = Di::Inject<Di::All<ILogTarget>>;

    explicit ULoggerInitializer(std::vector<std::shared_ptr<ILogTarget>> targets)
        : _targets(std::move(targets))
    {
    }

    void Initialize() override;

  private:
    std::vector<std::shared_ptr<ILogTarget>> _targets;
};
} // namespace Vantrel::Core::Logger
