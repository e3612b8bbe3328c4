// Starts the analytics service: the SDK's dependency check finishes on the SDK's worker thread, where the
// result is logged and the status set; when the dependencies are there the default app is made and
// collection is switched on, otherwise the service stays off for the run (InitializedWithError, one error
// line). Either way the subscribers then hear the status, so that what waited for the start is sent or
// dropped. A subscriber's error is logged and goes no further. Dispose waits for a check still running. The
// status and the subscriber list share one lock, so a subscription made while the worker sets the status is
// either called with it or called at once.
#pragma once

#include "Core/Logger/IULogger.h"
#include "ThirdParty/AnalyticsPlatform/IAnalyticsPlatform.h"
#include "ThirdParty/Sdk/AnalyticsSdk.h"
#include "runtime/Di/IInitializable.h"
#include "runtime/Di/Inject.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace Vantrel::ThirdParty::AnalyticsPlatform
{

class AnalyticsInitializer final : public IAnalyticsPlatform,
                                   public Di::IInitializable,
                                   public Lifetime::IDisposable
{
  public:
    using Dependencies = Di::Inject<Core::Logger::IULogger, Sdk::AnalyticsSdk>;

    AnalyticsInitializer(std::shared_ptr<Core::Logger::IULogger> logger,
                         std::shared_ptr<Sdk::AnalyticsSdk> sdk);

    void Initialize() override;
    // Waits for a check still running, so that nothing of the start runs once the application ends.
    void Dispose() override { _sdk->FinishCheck(); }

    Status GetStatus() const override;
    std::unique_ptr<Lifetime::IDisposable> OnInitialized(std::function<void(Status)> callback) override;

  private:
    void OnStatus(Sdk::DependencyStatus status);

    struct State
    {
        std::mutex Mutex;
        Status Current = Status::NotInitialized;
        std::map<std::uint64_t, std::function<void(Status)>> Subscribers;
        std::uint64_t NextId = 1;
    };

    std::shared_ptr<Core::Logger::IULogger> _logger;
    std::shared_ptr<Sdk::AnalyticsSdk> _sdk;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Vantrel::ThirdParty::AnalyticsPlatform
