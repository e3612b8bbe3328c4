/*
 * Runs the dependency check on one worker thread and records what callers log. A single mutex
 * guards the hold flag, the status and the records, while the condition variable wakes a held
 * worker. The thread handle itself is outside that mutex, so starting a check and waiting for it
 * should not overlap from different threads.
 */
#include "ThirdParty/Sdk/AnalyticsSdk.h"

namespace Vantrel::ThirdParty::Sdk
{

AnalyticsSdk::~AnalyticsSdk()
{
    FinishCheck();
}

void AnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation)
{
    // Assigning to a std::thread that is still joinable terminates the process, so an earlier
    // check is joined first. If that check is held, this call blocks until Release.
    WaitForCheck();
    _check = std::thread(
        [this, continuation = std::move(continuation)]
        {
            DependencyStatus status;
            {
                std::unique_lock lock(_mutex);
                _released.wait(lock, [this] { return !_held; });
                status = _status;
            }
            // Called with the mutex unlocked, so the continuation can use members that lock it,
            // such as InitializeApp. It must not wait for the check, because a thread cannot join
            // itself.
            continuation(status);
        });
}

void AnalyticsSdk::WaitForCheck()
{
    if (_check.joinable())
    {
        _check.join();
    }
}

void AnalyticsSdk::Hold()
{
    std::lock_guard lock(_mutex);
    _held = true;
}

void AnalyticsSdk::Release()
{
    {
        std::lock_guard lock(_mutex);
        _held = false;
    }
    _released.notify_all();
}

void AnalyticsSdk::InitializeApp()
{
    std::lock_guard lock(_mutex);
    _appInitialized = true;
}

void AnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled)
{
    std::lock_guard lock(_mutex);
    _collectionEnabled = enabled;
}

void AnalyticsSdk::LogEvent(const std::string& name)
{
    LogEvent(name, {});
}

void AnalyticsSdk::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters)
{
    std::lock_guard lock(_mutex);
    _events.push_back({name, parameters});
}

void AnalyticsSdk::SetCustomKey(const std::string& key, const std::string& value)
{
    std::lock_guard lock(_mutex);
    // Appends without looking for the key: setting the same key twice leaves two entries, in call
    // order.
    _customKeys.emplace_back(key, value);
}

bool AnalyticsSdk::IsAppInitialized() const
{
    std::lock_guard lock(_mutex);
    return _appInitialized;
}

bool AnalyticsSdk::IsCollectionEnabled() const
{
    std::lock_guard lock(_mutex);
    return _collectionEnabled;
}

std::vector<AnalyticsSdk::LoggedEvent> AnalyticsSdk::LoggedEvents() const
{
    std::lock_guard lock(_mutex);
    return _events;
}

std::vector<std::pair<std::string, std::string>> AnalyticsSdk::CustomKeys() const
{
    std::lock_guard lock(_mutex);
    return _customKeys;
}

} // namespace Vantrel::ThirdParty::Sdk
