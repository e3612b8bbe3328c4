// Tracks the game's attribution events: kept until the service has started, then sent in their order, and
// at once afterwards. The SDK's callbacks arrive on its own thread and only log; no line carries an event
// token or the device id. Main thread only, apart from those callbacks.
#pragma once

#include "Core/Logger/IULogger.h"
#include "ThirdParty/AttributionAnalytics/IAttributionEventSender.h"
#include "ThirdParty/AttributionAnalytics/IAttributionEventsTracker.h"
#include "ThirdParty/AttributionAnalytics/Status.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <optional>
#include <vector>

namespace Vantrel::ThirdParty::AttributionAnalytics
{

class AttributionEventsTracker final : public IAttributionEventsTracker, public IAttributionEventSender
{
  public:
    using Dependencies = Di::Inject<Core::Logger::IULogger, Sdk::AttributionSdk>;

    AttributionEventsTracker(std::shared_ptr<Core::Logger::IULogger> logger,
                             std::shared_ptr<Sdk::AttributionSdk> sdk)
        : _logger(std::move(logger)), _sdk(std::move(sdk))
    {
    }

    void Init(Sdk::AttributionConfig config) override;
    void Start() override;
    void SendEvent(Modules::Reporting::Model::Event::Base::AttributionEvent event) override;

    Status GetStatus() const noexcept { return _status; }

  private:
    std::shared_ptr<Core::Logger::IULogger> _logger;
    std::shared_ptr<Sdk::AttributionSdk> _sdk;
    Status _status = Status::NotInitialized;
    std::optional<Sdk::AttributionConfig> _config;
    std::vector<Modules::Reporting::Model::Event::Base::AttributionEvent> _cache;
};

} // namespace Vantrel::ThirdParty::AttributionAnalytics
