// Sets a crash key once the analytics service has started (at once when it has). A key that cannot be set
// because the start failed logs one error line, naming the key but not its value, for the first such key
// only; a later success after such a failure is noted once.
#pragma once

#include "Core/Logger/IULogger.h"
#include "ThirdParty/AnalyticsPlatform/IAnalyticsPlatform.h"
#include "ThirdParty/AnalyticsPlatform/ICrashKeys.h"
#include "ThirdParty/Sdk/AnalyticsSdk.h"
#include "runtime/Di/Inject.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Vantrel::ThirdParty::AnalyticsPlatform
{

class CrashKeysWrapper final : public ICrashKeys
{
  public:
    using Dependencies = Di::Inject<IAnalyticsPlatform, Sdk::AnalyticsSdk, Core::Logger::IULogger>;

    CrashKeysWrapper(std::shared_ptr<IAnalyticsPlatform> analyticsPlatform,
                     std::shared_ptr<Sdk::AnalyticsSdk> sdk, std::shared_ptr<Core::Logger::IULogger> logger)
        : _analyticsPlatform(std::move(analyticsPlatform)), _sdk(std::move(sdk)), _logger(std::move(logger))
    {
    }

    void SetCustomKey(const std::string& key, const std::string& value) override;

  private:
    std::shared_ptr<IAnalyticsPlatform> _analyticsPlatform;
    std::shared_ptr<Sdk::AnalyticsSdk> _sdk;
    std::shared_ptr<Core::Logger::IULogger> _logger;
    std::atomic<bool> _setKeyBeforeInitialization{false};
    std::mutex _subscriptionsMutex;
    std::vector<std::unique_ptr<Lifetime::IDisposable>> _subscriptions;
};

} // namespace Vantrel::ThirdParty::AnalyticsPlatform
