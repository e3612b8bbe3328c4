// Stands in for the analytics service's SDK: the asynchronous dependency check (its continuation runs on a
// worker thread, as the real one's does), the default app, the collection switch, event logging with or
// without parameters and crash keys. Nothing leaves the process: what the game hands it is recorded, for
// tests and for the developer to look at.
//
// Settings (for tests): the status the check reports, and a hold that keeps the check from finishing until
// released. The destructor releases the hold and joins the worker. Every member is thread-safe.
#pragma once

#include "ThirdParty/Sdk/AnalyticsParameter.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Vantrel::ThirdParty::Sdk
{

enum class DependencyStatus
{
    Available,
    UnavailableDisabled,
    UnavailableMissing,
};

class AnalyticsSdk
{
  public:
    struct LoggedEvent
    {
        std::string Name;
        std::vector<AnalyticsParameter> Parameters;
    };

    explicit AnalyticsSdk(DependencyStatus status = DependencyStatus::Available) : _status(status) {}
    AnalyticsSdk(const AnalyticsSdk&) = delete;
    AnalyticsSdk& operator=(const AnalyticsSdk&) = delete;
    ~AnalyticsSdk();

    // Runs the check on a worker thread and calls `continuation` there with its result.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
    void InitializeApp();
    void SetAnalyticsCollectionEnabled(bool enabled);
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    void SetCustomKey(const std::string& key, const std::string& value);

    void Hold();
    void Release();
    // Blocks until the check that was started has finished (for tests).
    void WaitForCheck();
    // Lets a held check go on and waits for it: what the application does when it ends.
    void FinishCheck()
    {
        Release();
        WaitForCheck();
    }

    bool IsAppInitialized() const;
    bool IsCollectionEnabled() const;
    std::vector<LoggedEvent> LoggedEvents() const;
    std::vector<std::pair<std::string, std::string>> CustomKeys() const;

  private:
    mutable std::mutex _mutex;
    std::condition_variable _released;
    DependencyStatus _status;
    bool _held = false;
    bool _appInitialized = false;
    bool _collectionEnabled = false;
    std::vector<LoggedEvent> _events;
    std::vector<std::pair<std::string, std::string>> _customKeys;
    std::thread _check;
};

} // namespace Vantrel::ThirdParty::Sdk
