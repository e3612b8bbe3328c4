#include "runtime/Async/BackgroundWorker.h"

namespace Async
{
BackgroundWorker::BackgroundWorker() : _thread([this](std::stop_token stop) { Loop(std::move(stop)); }) {}

BackgroundWorker::~BackgroundWorker()
{
    _thread.request_stop();
    _thread.join();
    // Dropped jobs are released here, on the main thread, together with their completions.
    std::deque<std::shared_ptr<Detail::BackgroundJob>> dropped;
    {
        std::lock_guard lock(_mutex);
        dropped.swap(_queue);
    }
}

std::size_t BackgroundWorker::QueuedCount() const
{
    std::lock_guard lock(_mutex);
    return _queue.size();
}

void BackgroundWorker::Enqueue(std::shared_ptr<Detail::BackgroundJob> job)
{
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(job));
    }
    _wake.notify_one();
}

void BackgroundWorker::Loop(std::stop_token stop)
{
    while (true)
    {
        std::shared_ptr<Detail::BackgroundJob> job;
        {
            std::unique_lock lock(_mutex);
            // Once the stop is requested, queued work is left for the destructor to drop.
            if (!_wake.wait(lock, stop, [this] { return !_queue.empty(); }) || stop.stop_requested())
            {
                return;
            }
            job = std::move(_queue.front());
            _queue.pop_front();
        }
        job->Execute(stop);
        // The job moves into the posted work, so this thread holds no reference once Post returns and
        // the job's completion is released on the main thread.
        FrameScheduler* scheduler = job->Scheduler;
        scheduler->Post([job = std::move(job)] { job->Complete(); });
    }
}
} // namespace Async
