/*
 * Keeps the started configuration and the tracked tokens under one mutex and reports back through
 * the configuration's callbacks. Each method that calls back copies the callback under the lock
 * and runs it after unlocking. Otherwise a callback that called GetAdid, for example, would block
 * on the mutex while OnSdkThread waited for it to end.
 */
#include "ThirdParty/Sdk/AttributionSdk.h"

namespace Vantrel::ThirdParty::Sdk
{

void AttributionSdk::OnSdkThread(std::function<void()> work)
{
    // The callback runs on a thread of the SDK's own, as the native side's do; the call waits for it, so a
    // session's lines come in the same order every run.
    std::thread(std::move(work)).join();
}

void AttributionSdk::Start(AttributionConfig config)
{
    std::function<void()> onSession;
    {
        std::lock_guard lock(_mutex);
        _config = std::move(config);
        // Read from the stored configuration, since the parameter has just been moved from.
        onSession = _config->SessionSuccessCallback;
    }
    if (onSession)
    {
        OnSdkThread(onSession);
    }
}

void AttributionSdk::TrackEvent(const AttributionSdkEvent& event)
{
    std::function<void()> onSuccess;
    {
        std::lock_guard lock(_mutex);
        // The token is recorded even before Start; without a configuration there is just no
        // success callback to run.
        _tracked.push_back(event.EventToken());
        if (_config)
        {
            onSuccess = _config->EventSuccessCallback;
        }
    }
    if (onSuccess)
    {
        OnSdkThread(onSuccess);
    }
}

std::string AttributionSdk::GetAdid() const
{
    std::lock_guard lock(_mutex);
    return _config ? "standin-adid-0001" : "";
}

void AttributionSdk::RequestTrackingAuthorization(std::function<void(int status)> completion)
{
    OnSdkThread([completion = std::move(completion)] { completion(0); });
}

void AttributionSdk::OpenDeferredDeeplink(const std::string& url)
{
    std::function<void(const std::string&)> callback;
    {
        std::lock_guard lock(_mutex);
        if (_config && _config->LaunchDeferredDeeplink)
        {
            // Copied only when a configuration exists and allows deferred links; otherwise the URL
            // is dropped. Unlike the session and event callbacks, this one runs on the caller's
            // thread.
            callback = _config->DeferredDeeplinkCallback;
        }
    }
    if (callback)
    {
        callback(url);
    }
}

std::optional<AttributionConfig> AttributionSdk::StartedConfig() const
{
    std::lock_guard lock(_mutex);
    return _config;
}

std::vector<std::string> AttributionSdk::TrackedTokens() const
{
    std::lock_guard lock(_mutex);
    return _tracked;
}

} // namespace Vantrel::ThirdParty::Sdk
