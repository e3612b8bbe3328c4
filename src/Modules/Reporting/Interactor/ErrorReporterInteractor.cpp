/*
 * Listens to the engine's log and passes error and exception lines to the reporting module. The
 * listener filters by type, by the thread's reporting flag and by logger name, then reports
 * directly or posts the line to the main thread. Its state lives in a shared Sink, so posted work
 * can still run after the interactor is gone. Initialize has to run on the main thread, because it
 * records the calling thread as such.
 */
#include "Modules/Reporting/Interactor/ErrorReporterInteractor.h"

#include "Modules/Reporting/Model/Event/ErrorBIEvent.h"
#include "runtime/Async/FrameScheduler.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace Vantrel::Modules::Reporting::Interactor
{
using Engine::Diagnostics::LogType;

namespace
{
// Set while this thread reports a line, so that a report that itself logs an error cannot loop.
thread_local bool reporting = false;
} // namespace

// What the listener needs; shared with posted work, so it outlives the interactor when it must.
struct ErrorReporterInteractor::Sink
{
    std::thread::id MainThread;
    Async::FrameScheduler* Scheduler = nullptr;
    // Weak, so that a listener or posted work does not keep the module alive.
    std::weak_ptr<Module::IReportingModule> ReportingModule;
    std::atomic<bool> Open{true};

    void Report(const std::string& text)
    {
        // Checked again here because a posted line may run after Dispose or after the module has
        // gone.
        const auto module = ReportingModule.lock();
        if (!module || !Open.load())
        {
            return;
        }
        reporting = true;
        try
        {
            module->Report(Model::Event::Base::BIEvent::Create<Model::Event::ErrorBIEvent>().Provide(text));
        }
        catch (...)
        {
            // Reporting an error must never raise one.
        }
        reporting = false;
    }
};

std::string_view ErrorReporterInteractor::LoggerNameOf(std::string_view line) noexcept
{
    if (line.empty() || line[0] != '[')
    {
        return {};
    }
    const auto levelEnd = line.find("][");
    if (levelEnd == std::string_view::npos)
    {
        return {};
    }
    // In "[Error][BaseHttpProxy] text" levelEnd is 6 and nameEnd is 21, so the name is the 13
    // characters from index 8. The view points into the caller's line and is valid only as long as
    // that text.
    const auto nameEnd = line.find(']', levelEnd + 2);
    return nameEnd == std::string_view::npos ? std::string_view{}
                                             : line.substr(levelEnd + 2, nameEnd - levelEnd - 2);
}

void ErrorReporterInteractor::Initialize()
{
    _sink = std::make_shared<Sink>();
    _sink->MainThread = std::this_thread::get_id();
    // Without a scheduler at this point, lines from other threads are dropped, while those of the
    // main thread are still reported.
    _sink->Scheduler = Async::FrameScheduler::HasCurrent() ? &Async::FrameScheduler::Current() : nullptr;
    _sink->ReportingModule = _reportingModule;
    _subscription = _engineLog->OnMessageReceived(
        [sink = _sink](const std::string& message, const std::string& stackTrace, LogType type)
        {
            if ((type != LogType::Error && type != LogType::Exception) || reporting || !sink->Open.load())
            {
                return;
            }
            const std::string_view logger = LoggerNameOf(message);
            // A line in another format yields an empty name, which matches no silent logger, so it
            // is reported.
            if (std::find(SilentLoggers.begin(), SilentLoggers.end(), logger) != SilentLoggers.end())
            {
                return;
            }
            std::string text = "[" + std::string(type == LogType::Error ? "Error" : "Exception") + "]" +
                               message + "=>" + stackTrace;
            if (std::this_thread::get_id() == sink->MainThread)
            {
                sink->Report(text);
            }
            else if (sink->Scheduler != nullptr)
            {
                sink->Scheduler->Post([sink, text = std::move(text)] { sink->Report(text); });
            }
        });
}

void ErrorReporterInteractor::Dispose()
{
    if (_sink)
    {
        // Closed before unsubscribing, so lines already posted are dropped when they run. The sink
        // is null if Initialize never ran.
        _sink->Open.store(false);
    }
    _subscription.Dispose();
}

} // namespace Vantrel::Modules::Reporting::Interactor
