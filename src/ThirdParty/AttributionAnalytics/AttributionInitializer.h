// Starts the attribution service at application start: configures it with the app token (a build setting,
// never logged), the production environment, the Info log level, sending in the background, event buffering
// and deferred deep links, then starts it, and yields one frame. A deferred deep link is only logged.
#pragma once

#include "Core/Logger/IULogger.h"
#include "ThirdParty/AttributionAnalytics/IAppleATTChecker.h"
#include "ThirdParty/AttributionAnalytics/IAttributionEventsTracker.h"
#include "runtime/Async/Task.h"
#include "runtime/Di/IInitializable.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <string>

namespace Vantrel::ThirdParty::AttributionAnalytics
{

class AttributionInitializer final : public Di::IInitializable
{
  public:
    using Dependencies = Di::Inject<Core::Logger::IULogger, IAppleATTChecker, IAttributionEventsTracker>;

    AttributionInitializer(std::shared_ptr<Core::Logger::IULogger> logger,
                           std::shared_ptr<IAppleATTChecker> appleATTChecker,
                           std::shared_ptr<IAttributionEventsTracker> attributionEventsTracker)
        : _logger(std::move(logger)), _appleATTChecker(std::move(appleATTChecker)),
          _attributionEventsTracker(std::move(attributionEventsTracker))
    {
    }

    void Initialize() override;

    static std::string AppToken();

  private:
    static Async::Task<> InitializeAsync(std::shared_ptr<Core::Logger::IULogger> logger,
                                         std::shared_ptr<IAttributionEventsTracker> tracker);
    static void UsualInitialization(const std::shared_ptr<Core::Logger::IULogger>& logger,
                                    IAttributionEventsTracker& tracker, bool isStartAfterInitialization);

    std::shared_ptr<Core::Logger::IULogger> _logger;
    std::shared_ptr<IAppleATTChecker> _appleATTChecker;
    std::shared_ptr<IAttributionEventsTracker> _attributionEventsTracker;
};

} // namespace Vantrel::ThirdParty::AttributionAnalytics
