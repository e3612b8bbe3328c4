/*
 * Looks up, creates and removes timers by id in the shared model, giving each new timer the engine
 * clock. An id names one timer at a time: asking to create a taken id logs a warning and hands
 * back what is there.
 */
#include "Modules/Timer/TimersInteractor.h"

#include "Extensions/PQuery/PList.h"
#include "Modules/Timer/DurationTimer.h"
#include "Modules/Timer/EndlessTimer.h"

namespace Vantrel::Modules::Timer
{
namespace
{
constexpr const char* AlreadyExists = "Attempt to create timer that already exists. Id: {0}";
} // namespace

void TimersInteractor::CheckDisposed()
{
    // The ids are collected first, because erasing from the model's vector inside the loop would
    // invalidate the iteration.
    auto& disposed = Extensions::PQuery::PList<std::string>::Get();
    for (const auto& [id, timer] : _model->Timers())
    {
        if (timer->IsDisposed())
        {
            disposed.push_back(id);
        }
    }
    for (const auto& id : disposed)
    {
        _model->Remove(id);
    }
    disposed.Dispose();
}

bool TimersInteractor::Exists(const std::string& id)
{
    CheckDisposed();
    return _model->Find(id) != nullptr;
}

bool TimersInteractor::Remove(const std::string& id)
{
    // This lookup runs without the sweep, so a timer that its holder disposed but that is still
    // listed counts as existing here.
    const auto timer = _model->Find(id);
    if (!timer)
    {
        _logger->Warning("Attempt to remove timer that doesn't exist.");
        return false;
    }
    timer->Dispose();
    _model->Remove(id);
    return true;
}

std::shared_ptr<ITimer> TimersInteractor::TryGet(const std::string& id)
{
    CheckDisposed();
    return _model->Find(id);
}

std::shared_ptr<IEndlessTimer> TimersInteractor::TryGetEndless(const std::string& id)
{
    return std::dynamic_pointer_cast<IEndlessTimer>(TryGet(id));
}

std::shared_ptr<ITimer> TimersInteractor::CreateWithDuration(const std::string& id,
                                                             std::chrono::duration<double> duration)
{
    CheckDisposed();
    if (auto existing = _model->Find(id))
    {
        _logger->Warning(AlreadyExists, id);
        // The requested duration is ignored: asking for 10 seconds under an id already created
        // with 30 returns the 30-second timer unchanged.
        return existing;
    }
    auto timer = std::make_shared<DurationTimer>(id, duration, *_clock);
    _model->Add(id, timer);
    return timer;
}

std::shared_ptr<IEndlessTimer> TimersInteractor::CreateEndless(const std::string& id)
{
    CheckDisposed();
    if (auto existing = _model->Find(id))
    {
        _logger->Warning(AlreadyExists, id);
        // Null when the id belongs to a timer that is not an IEndlessTimer; that timer stays in
        // the model.
        return std::dynamic_pointer_cast<IEndlessTimer>(existing);
    }
    auto timer = std::make_shared<EndlessTimer>(id, *_clock);
    _model->Add(id, timer);
    return timer;
}
} // namespace Vantrel::Modules::Timer
