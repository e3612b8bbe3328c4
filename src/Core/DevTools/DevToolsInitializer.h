#pragma once

#include "Core/DevOptions/IOptions.h"
#include "runtime/Di/IInitializable.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <vector>

// Holds every option page and the developer-mode switch. The container makes it (and with it the
// pages) when the root gathers its initializables, before any of them initializes, in every mode.

namespace Vantrel::Core
{
class DevSwitch;
}

namespace Vantrel::Core::DevTools
{
class DevToolsInitializer final : public Di::IInitializable
{
  public:
    using Dependencies = Di::Inject<Di::All<DevOptions::IOptions>, DevSwitch>;

    DevToolsInitializer(std::vector<std::shared_ptr<DevOptions::IOptions>> options,
                        std::shared_ptr<DevSwitch> debugMode)
        : _options(std::move(options)), _debugMode(std::move(debugMode))
    {
    }

    void Initialize() override {}

  private:
    std::vector<std::shared_ptr<DevOptions::IOptions>> _options;
    std::shared_ptr<DevSwitch> _debugMode;
};
} // namespace Vantrel::Core::DevTools
