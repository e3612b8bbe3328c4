#pragma once

#include "runtime/Async/CompletionSource.h"
#include "runtime/Async/FrameScheduler.h"
#include "runtime/Async/Task.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <type_traits>
#include <utility>

// One background thread for blocking work (file reads, parsing) that must not hold up a frame.
//
// Run(work) is called on the main thread while a frame scheduler is current. `work` runs on the worker
// thread, jobs one at a time in the order they were queued; a work that takes a std::stop_token is
// handed the worker's token, which is requested when the worker starts to shut down. The task that
// Run returns is ended on the main thread by that scheduler's DrainPosted (frame step 2) after the work
// returned, with its value or its error, never inside the worker thread. The task's completion is only
// ever touched on the main thread.
//
// The destructor (main thread) requests the stop, lets the work that is running finish (its result is
// still posted and ends its task at the next drain), drops the work still queued and joins the thread.
// The tasks of dropped work never end: their awaiters are destroyed without being resumed. Because the
// thread posts to the scheduler, the worker must be destroyed before the scheduler it posts to.

namespace Async
{
namespace Detail
{
class BackgroundJob
{
  public:
    virtual ~BackgroundJob() = default;
    // Worker thread: runs the work and keeps its outcome.
    virtual void Execute(std::stop_token stop) noexcept = 0;
    // Main thread: ends the task with the kept outcome.
    virtual void Complete() = 0;
    FrameScheduler* Scheduler = nullptr;
};

template <typename F, typename R> class BackgroundJobOf final : public BackgroundJob
{
  public:
    explicit BackgroundJobOf(F work) : _work(std::move(work)) {}

    Task<R> GetTask() const { return _source->GetTask(); }

    void Execute(std::stop_token stop) noexcept override
    {
        try
        {
            if constexpr (std::is_void_v<R>)
            {
                Invoke(stop);
            }
            else
            {
                _value.emplace(Invoke(stop));
            }
        }
        catch (...)
        {
            _error = std::current_exception();
        }
    }

    void Complete() override
    {
        CompletionSource<R> source = std::move(*_source);
        _source.reset();
        if (_error)
        {
            source.TrySetException(_error);
        }
        else if constexpr (std::is_void_v<R>)
        {
            source.TrySetResult();
        }
        else
        {
            source.TrySetResult(std::move(*_value));
        }
    }

  private:
    decltype(auto) Invoke(std::stop_token stop)
    {
        if constexpr (std::is_invocable_v<F&, std::stop_token>)
        {
            return _work(std::move(stop));
        }
        else
        {
            return _work();
        }
    }

    F _work;
    // Created, set and released on the main thread only; empty once the job has completed.
    std::optional<CompletionSource<R>> _source{std::in_place};
    std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> _value{};
    std::exception_ptr _error;
};

template <typename F> struct BackgroundResult
{
    using Type = std::invoke_result_t<F&>;
};
template <typename F>
requires std::is_invocable_v<F&, std::stop_token>
struct BackgroundResult<F>
{
    using Type = std::invoke_result_t<F&, std::stop_token>;
};
} // namespace Detail

class BackgroundWorker
{
  public:
    BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;
    ~BackgroundWorker();

    template <typename F, typename R = typename Detail::BackgroundResult<F>::Type> Task<R> Run(F work)
    {
        auto job = std::make_shared<Detail::BackgroundJobOf<F, R>>(std::move(work));
        job->Scheduler = &FrameScheduler::Current();
        Task<R> task = job->GetTask();
        Enqueue(std::move(job));
        return task;
    }

    // How many jobs wait for the thread, not counting the one running (thread-safe).
    std::size_t QueuedCount() const;

  private:
    void Enqueue(std::shared_ptr<Detail::BackgroundJob> job);
    void Loop(std::stop_token stop);

    mutable std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::shared_ptr<Detail::BackgroundJob>> _queue;
    // Last: the thread starts once everything it uses exists.
    std::jthread _thread;
};
} // namespace Async
