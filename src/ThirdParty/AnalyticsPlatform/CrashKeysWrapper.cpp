/*
 * Wraps each key and value in a start-up callback, keeps the handles in a list, and uses one
 * atomic flag to limit the error lines.
 */
#include "ThirdParty/AnalyticsPlatform/CrashKeysWrapper.h"

namespace Vantrel::ThirdParty::AnalyticsPlatform
{

void CrashKeysWrapper::SetCustomKey(const std::string& key, const std::string& value)
{
    auto subscription = _analyticsPlatform->OnInitialized(
        [this, key, value](Status status)
        {
            if (status == Status::Initialized)
            {
                _sdk->SetCustomKey(key, value);
                // exchange returns the old value, so when callbacks run at once only the one that
                // clears the flag logs.
                if (_setKeyBeforeInitialization.exchange(false))
                {
                    _logger->Error("Crash keys are available now");
                }
                return;
            }
            if (!_setKeyBeforeInitialization.exchange(true))
            {
                _logger->Error("Could not set the crash key {0}: analytics did not finish its initialization",
                               key);
            }
        });
    // Locked after OnInitialized returns, so a callback that runs at once does not run under this
    // mutex.
    std::lock_guard lock(_subscriptionsMutex);
    _subscriptions.push_back(std::move(subscription));
}

} // namespace Vantrel::ThirdParty::AnalyticsPlatform
