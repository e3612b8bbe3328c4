// Sends the game's analytics events: at once once the service has started and the events that waited for
// it have gone, in their order, before any later one; kept while it starts; dropped when it failed to
// start (the waiting ones too). The cache and the status test share one lock, because the start ends on
// the SDK's worker thread while the game sends on the main thread.
#pragma once

#include "Core/Logger/IULogger.h"
#include "ThirdParty/AnalyticsPlatform/IAnalyticsEventSender.h"
#include "ThirdParty/AnalyticsPlatform/IAnalyticsPlatform.h"
#include "ThirdParty/Sdk/AnalyticsSdk.h"
#include "runtime/Di/IInitializable.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Vantrel::ThirdParty::AnalyticsPlatform
{

class AnalyticsEventSender final : public IAnalyticsEventSender, public Di::IInitializable
{
  public:
    using Dependencies = Di::Inject<IAnalyticsPlatform, Sdk::AnalyticsSdk, Core::Logger::IULogger>;

    AnalyticsEventSender(std::shared_ptr<IAnalyticsPlatform> analyticsPlatform,
                         std::shared_ptr<Sdk::AnalyticsSdk> sdk,
                         std::shared_ptr<Core::Logger::IULogger> logger)
        : _analyticsPlatform(std::move(analyticsPlatform)), _sdk(std::move(sdk)), _logger(std::move(logger))
    {
    }

    void Initialize() override;
    void Send(Modules::Reporting::Model::Event::Base::AnalyticsEvent event) override;

  private:
    void SendCachedEvents(Status status);
    void SendInternal(const Modules::Reporting::Model::Event::Base::AnalyticsEvent& event);

    std::shared_ptr<IAnalyticsPlatform> _analyticsPlatform;
    std::shared_ptr<Sdk::AnalyticsSdk> _sdk;
    std::shared_ptr<Core::Logger::IULogger> _logger;
    std::mutex _lock;
    std::vector<Modules::Reporting::Model::Event::Base::AnalyticsEvent> _cache;
    bool _flushed = false;
    std::unique_ptr<Lifetime::IDisposable> _subscription;
};

} // namespace Vantrel::ThirdParty::AnalyticsPlatform
