// Starts the social network's SDK at application start; its completion is only logged.
#pragma once

#include "Core/Logger/IULogger.h"
#include "ThirdParty/Sdk/SocialSdk.h"
#include "runtime/Di/IInitializable.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Vantrel::Assets::Scripts::ThirdParty::SocialSdk
{

// Receives its logger and SDK through the constructor, in the order that Dependencies lists them,
// and starts the SDK when Initialize is called. Initialize does not wait for the completion
// callback.
class SocialSdkInitializer final : public Di::IInitializable
{
  public:
    using Dependencies = Di::Inject<Core::Logger::IULogger, Vantrel::ThirdParty::Sdk::SocialSdk>;

    SocialSdkInitializer(std::shared_ptr<Core::Logger::IULogger> logger,
                         std::shared_ptr<Vantrel::ThirdParty::Sdk::SocialSdk> sdk)
        : _logger(std::move(logger)), _sdk(std::move(sdk))
    {
    }

    void Initialize() override
    {
        _logger->Debug("Social SDK initialization started");
        // The callback holds its own shared pointer to the logger and does not capture this, so it
        // can still log after the initializer is gone.
        _sdk->Init([logger = _logger] { logger->Debug("Social SDK initialization complete"); });
    }

  private:
    std::shared_ptr<Core::Logger::IULogger> _logger;
    std::shared_ptr<Vantrel::ThirdParty::Sdk::SocialSdk> _sdk;
};

} // namespace Vantrel::Assets::Scripts::ThirdParty::SocialSdk
