#include "runtime/Async/CancellationRegistration.h"
#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/CancellationTokenSource.h"
#include "runtime/Async/Detail/CancellationState.h"
#include "runtime/Async/FrameScheduler.h"
#include "runtime/Async/Task.h"
#include "runtime/Async/UnobservedErrors.h"
#include "runtime/Async/Waits.h"

#include <algorithm>
#include <stdexcept>

namespace Async
{
namespace Detail
{
CancellationState::CancellationState() = default;
CancellationState::~CancellationState() = default;

CancellationState::Entry* CancellationState::Find(std::vector<Entry>& entries, std::uint64_t id) noexcept
{
    // Ids grow with every registration, so the entries stay sorted by id.
    auto it = std::lower_bound(entries.begin(), entries.end(), id,
                               [](const Entry& entry, std::uint64_t value) { return entry.Id < value; });
    return it != entries.end() && it->Id == id ? &*it : nullptr;
}

std::uint64_t CancellationState::Register(std::function<void()> callback)
{
    assert(!_canceled);
    if (_disposed)
    {
        return 0;
    }
    auto id = _nextId++;
    _entries.push_back({id, std::move(callback)});
    return id;
}

void CancellationState::Unregister(std::uint64_t id) noexcept
{
    if (_running)
    {
        if (auto* entry = Find(*_running, id))
        {
            // Cancel() is walking these entries: leave the slot, drop the callback after its turn.
            entry->Id = 0;
            return;
        }
    }
    auto it = std::lower_bound(_entries.begin(), _entries.end(), id,
                               [](const Entry& entry, std::uint64_t value) { return entry.Id < value; });
    if (it != _entries.end() && it->Id == id)
    {
        // Move the callback out first: destroying it may run code that registers or unregisters.
        auto callback = std::move(it->Callback);
        _entries.erase(it);
    }
}

void CancellationState::Cancel()
{
    if (_canceled || _disposed)
    {
        return;
    }
    // A callback may drop the last handle of this state.
    Ref<CancellationState> keepAlive(this);
    _canceled = true;
    StopTimer();
    std::vector<Entry> running = std::exchange(_entries, {});
    _running = &running;
    std::exception_ptr firstError;
    for (auto& entry : running)
    {
        if (entry.Id == 0)
        {
            continue;
        }
        // Ids are never reused, so a withdrawn slot is marked 0 and skipped; a callback keeps its
        // own id while it runs so that it can still find itself.
        try
        {
            entry.Callback();
        }
        catch (...)
        {
            if (!firstError)
            {
                firstError = std::current_exception();
            }
        }
    }
    _running = nullptr;
    running.clear();
    auto links = std::exchange(_links, {});
    links.clear();
    if (firstError)
    {
        std::rethrow_exception(firstError);
    }
}

void CancellationState::Dispose() noexcept
{
    if (_disposed)
    {
        return;
    }
    Ref<CancellationState> keepAlive(this);
    _disposed = true;
    StopTimer();
    auto entries = std::exchange(_entries, {});
    auto links = std::exchange(_links, {});
    entries.clear();
    links.clear();
}

void CancellationState::AddLink(CancellationRegistration registration)
{
    if (registration.IsActive())
    {
        _links.push_back(std::move(registration));
    }
}

void CancellationState::SetTimer(Ref<CancellationState> timer) noexcept
{
    StopTimer();
    _timer = std::move(timer);
}

void CancellationState::StopTimer() noexcept
{
    if (auto timer = std::move(_timer))
    {
        // The timer's only callback is the wait inside the CancelAfter coroutine, which ends quietly.
        try
        {
            timer->Cancel();
        }
        catch (...)
        {
            ReportUnobservedError(std::current_exception());
        }
    }
}
} // namespace Detail

namespace
{
Task<> CancelAfterTimer(Detail::Ref<Detail::CancellationState> target, double seconds,
                        CancellationToken timerToken)
{
    try
    {
        co_await Delay(seconds, timerToken, TimeKind::Real, FramePhase::Update);
    }
    catch (const OperationCanceledError&)
    {
        co_return;
    }
    target->Cancel();
}
} // namespace

CancellationTokenSource::CancellationTokenSource() : _state(Detail::MakeRef<Detail::CancellationState>()) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept
{
    if (this != &other)
    {
        auto previous = std::move(_state);
        _state = std::move(other._state);
        if (previous)
        {
            previous->Dispose();
        }
    }
    return *this;
}

CancellationTokenSource::~CancellationTokenSource()
{
    Dispose();
}

void CancellationTokenSource::Cancel()
{
    if (!_state)
    {
        return;
    }
    // Cancel through a local reference: a callback may destroy this object.
    auto state = _state;
    state->Cancel();
}

void CancellationTokenSource::CancelAfter(double seconds)
{
    if (!_state || _state->IsCancellationRequested() || _state->IsDisposed())
    {
        return;
    }
    if (seconds <= 0)
    {
        Cancel();
        return;
    }
    if (!FrameScheduler::HasCurrent())
    {
        throw std::logic_error("CancelAfter needs a frame scheduler.");
    }
    auto timer = Detail::MakeRef<Detail::CancellationState>();
    _state->SetTimer(timer);
    CancelAfterTimer(_state, seconds, CancellationToken(timer)).Forget();
}

void CancellationTokenSource::Dispose() noexcept
{
    if (_state)
    {
        auto state = _state;
        state->Dispose();
    }
}

CancellationTokenSource CancellationTokenSource::CreateLinked(std::span<const CancellationToken> tokens)
{
    CancellationTokenSource source;
    Detail::CancellationState* child = source._state.Get();
    for (const auto& token : tokens)
    {
        if (token.IsCancellationRequested())
        {
            source.Cancel();
            break;
        }
        // The link is withdrawn when the child is disposed or destroyed, so the raw pointer is safe.
        child->AddLink(token.Register(
            [child]
            {
                Detail::Ref<Detail::CancellationState> keepAlive(child);
                keepAlive->Cancel();
            }));
    }
    return source;
}
} // namespace Async
