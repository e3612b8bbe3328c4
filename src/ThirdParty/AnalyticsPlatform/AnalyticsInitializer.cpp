/*
 * Runs the SDK's dependency check and turns its answer into a status that others can read or wait
 * for. Initialize starts the check, OnStatus stores the result and calls the waiting callbacks,
 * and OnInitialized queues a callback or answers it directly. The mutex in State guards the status
 * and the queue, and callbacks run outside it.
 */
#include "ThirdParty/AnalyticsPlatform/AnalyticsInitializer.h"

#include "Extensions/Disposable.h"

#include <vector>

namespace Vantrel::ThirdParty::AnalyticsPlatform
{
namespace
{
std::string_view NameOf(Sdk::DependencyStatus status)
{
    switch (status)
    {
    case Sdk::DependencyStatus::Available:
        return "Available";
    case Sdk::DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case Sdk::DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    }
    return "Unknown";
}
} // namespace

AnalyticsInitializer::AnalyticsInitializer(std::shared_ptr<Core::Logger::IULogger> logger,
                                           std::shared_ptr<Sdk::AnalyticsSdk> sdk)
    : _logger(std::move(logger)), _sdk(std::move(sdk))
{
}

void AnalyticsInitializer::Initialize()
{
    _logger->Trace("Analytics initialization started");
    // The callback holds a plain this, so the object must live until the check has ended; Dispose
    // waits for that.
    _sdk->CheckAndFixDependenciesAsync([this](Sdk::DependencyStatus status) { OnStatus(status); });
}

Status AnalyticsInitializer::GetStatus() const
{
    std::lock_guard lock(_state->Mutex);
    return _state->Current;
}

std::unique_ptr<Lifetime::IDisposable> AnalyticsInitializer::OnInitialized(
    std::function<void(Status)> callback)
{
    Status status;
    {
        std::lock_guard lock(_state->Mutex);
        status = _state->Current;
        if (status == Status::NotInitialized)
        {
            // Ids only grow, so an old handle cannot erase a later subscriber.
            const std::uint64_t id = _state->NextId++;
            _state->Subscribers.emplace(id, std::move(callback));
            // The weak pointer lets the handle outlive the initializer. Once OnStatus has taken
            // the callbacks, the erase finds nothing and a taken callback still runs.
            return Extensions::Disposable::Create(
                [weak = std::weak_ptr<State>(_state), id]
                {
                    if (const auto state = weak.lock())
                    {
                        std::lock_guard lock(state->Mutex);
                        state->Subscribers.erase(id);
                    }
                });
        }
    }
    // Called after the lock is released, so the callback may use GetStatus or OnInitialized
    // itself.
    callback(status);
    return Extensions::Disposable::Empty();
}

void AnalyticsInitializer::OnStatus(Sdk::DependencyStatus status)
{
    _logger->Trace("Analytics dependency status: {0}", NameOf(status));
    const bool available = status == Sdk::DependencyStatus::Available;
    if (available)
    {
        // Done before the status changes, so whoever reads Initialized finds the app made and
        // collection on.
        _sdk->InitializeApp();
        _sdk->SetAnalyticsCollectionEnabled(true);
    }
    std::vector<std::function<void(Status)>> subscribers;
    const Status result = available ? Status::Initialized : Status::InitializedWithError;
    {
        std::lock_guard lock(_state->Mutex);
        _state->Current = result;
        for (auto& [id, subscriber] : _state->Subscribers)
        {
            // The map is ordered by id: with 1, 2 and 3 subscribed and 2 disposed, 1 is called
            // before 3.
            subscribers.push_back(std::move(subscriber));
        }
        _state->Subscribers.clear();
    }
    if (available)
    {
        _logger->Trace("Analytics has been initialized");
    }
    else
    {
        _logger->Error("Could not resolve all analytics dependencies: {0}", NameOf(status));
    }
    for (const auto& subscriber : subscribers)
    {
        // One try per subscriber, so a std::exception from one does not stop the later ones from
        // hearing the result.
        try
        {
            subscriber(result);
        }
        catch (const std::exception& error)
        {
            _logger->Error(error, "An analytics start-up listener failed");
        }
    }
}

} // namespace Vantrel::ThirdParty::AnalyticsPlatform
