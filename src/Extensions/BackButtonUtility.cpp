#include "Extensions/BackButtonUtility.h"

#include "Extensions/Disposable.h"
#include "Extensions/InputHelper.h"
#include "Extensions/ListExtensions.h"
#include "engine/Input/KeyCode.h"
#include "runtime/Async/CancellationRegistration.h"
#include "runtime/Async/CompletionSource.h"
#include "runtime/Async/FramePhase.h"
#include "runtime/Async/OperationCanceledError.h"
#include "runtime/Async/Waits.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Extensions
{
namespace
{
struct Request
{
    std::uint64_t Id = 0;
    BackButtonUtility::Action Run;
};

struct BackButtonState
{
    std::vector<Request> Requests;
    bool IsTracking = false;
    // Tells a loop that Reset() forgot it, so it neither runs on nor touches the flag of a newer one.
    std::uint64_t LoopGeneration = 0;
    std::uint64_t NextId = 1;
};

BackButtonState& State()
{
    static BackButtonState state;
    return state;
}

std::uint64_t Push(BackButtonUtility::Action action)
{
    auto& state = State();
    const std::uint64_t id = state.NextId++;
    state.Requests.push_back(Request{id, std::move(action)});
    return id;
}

void Withdraw(std::uint64_t id)
{
    auto& requests = State().Requests;
    auto found =
        std::find_if(requests.begin(), requests.end(), [id](const Request& r) { return r.Id == id; });
    if (found != requests.end())
    {
        requests.erase(found);
    }
}

// Resets the tracking flag on every way out of the loop: its end, an action's error, and the
// destruction of its frame when the scheduler goes away.
class TrackingScope
{
  public:
    explicit TrackingScope(std::uint64_t generation) : _generation(generation) { State().IsTracking = true; }
    TrackingScope(const TrackingScope&) = delete;
    TrackingScope& operator=(const TrackingScope&) = delete;
    ~TrackingScope()
    {
        auto& state = State();
        if (state.LoopGeneration == _generation)
        {
            state.IsTracking = false;
        }
    }

  private:
    std::uint64_t _generation;
};

Async::Task<> BackButtonUpdate(std::uint64_t generation)
{
    TrackingScope scope(generation);
    auto& state = State();
    while (true)
    {
        // Tested in every frame that runs, without asking for frames or waking the loop to test
        // it: a key arrives with a frame. (A Reset() is seen at the next frame, whenever it runs.)
        Async::Task<> release = Async::WaitUntilInput(
            [generation]
            {
                return State().LoopGeneration != generation ||
                       InputHelper::Input().GetKeyUp(Engine::Input::KeyCode::Escape);
            });
        co_await std::move(release);
        if (state.LoopGeneration != generation)
        {
            co_return;
        }
        Request request;
        if (ListExtensions::RemoveLast(state.Requests, request))
        {
            request.Run();
        }
        if (state.LoopGeneration != generation || state.Requests.empty())
        {
            co_return;
        }
    }
}
} // namespace

std::unique_ptr<Lifetime::IDisposable> BackButtonUtility::OnBackButton(Action action)
{
    const std::uint64_t id = Push(std::move(action));
    ActivateTracking();
    return Disposable::Create([id] { Withdraw(id); });
}

Async::Task<bool> BackButtonUtility::OnBackButtonAsync(Async::CancellationToken token)
{
    Async::Task<> wait;
    Async::CancellationRegistration registration;
    {
        // The frame keeps no copy of the source while it waits: when the request and the token
        // registration are dropped unanswered (Reset, a disposed token source), the wait is freed.
        Async::CompletionSource<> answered;
        wait = answered.GetTask();
        const std::uint64_t id = Push([answered]() mutable { answered.TrySetResult(); });
        registration = token.Register(
            [id, answered]() mutable
            {
                Withdraw(id);
                answered.TrySetCanceled();
            });
    }
    ActivateTracking();
    bool cancelled = false;
    try
    {
        co_await std::move(wait);
    }
    catch (const Async::OperationCanceledError&)
    {
        cancelled = true;
    }
    registration.Dispose();
    co_return cancelled;
}

void BackButtonUtility::ActivateTracking()
{
    auto& state = State();
    if (state.IsTracking)
    {
        return;
    }
    BackButtonUpdate(state.LoopGeneration).Forget();
}

std::size_t BackButtonUtility::RequestCount() noexcept
{
    return State().Requests.size();
}

bool BackButtonUtility::IsTracking() noexcept
{
    return State().IsTracking;
}

void BackButtonUtility::Reset()
{
    auto& state = State();
    ++state.LoopGeneration;
    state.IsTracking = false;
    // Dropping the requests may destroy waiters that withdraw themselves: clear a moved-out list.
    auto requests = std::move(state.Requests);
    state.Requests.clear();
    requests.clear();
}
} // namespace Extensions
