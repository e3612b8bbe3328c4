/*
 * Builds a running reporting setup for a test and lets the test drive it by hand. The constructor
 * fills a container with the harness's own objects and registers two log targets. Initialize then
 * starts the module, ReportPlain feeds it events, and Deliver waits for a finished HTTP call and
 * steps the frame that hands it back. Results are read from the loopback server, the count of
 * logged attempts and the two recording senders. The log targets sit in process-wide logger state,
 * so the destructor takes the setup down in a fixed order.
 */
#pragma once

#include "Core/Logger/NativeLogTarget.h"
#include "Core/Logger/ULogger.h"
#include "Modules/Reporting/Model/Event/Base/DefaultBIEvent.h"
#include "Modules/Reporting/Module/IReportingModule.h"
#include "Modules/Reporting/Service/ReportingServerAddresses.h"
#include "Modules/Reporting/support/ReportingRoot.h"
#include "ThirdParty/AnalyticsPlatform/IAnalyticsEventSender.h"
#include "ThirdParty/AttributionAnalytics/IAttributionEventSender.h"
#include "Tools/WebTools/CurlHttpClient.h"
#include "engine/Core/Loop.h"
#include "engine/Diagnostics/EngineLog.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/PlayerPrefs.h"
#include "support/PostCounter.h"
#include "support/ReportingServer.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// The whole reporting module on a manual frame loop, sending to the development reporting server on a
// loopback port: the production address is the server's "/api/", the development one its "/dev/api/". The
// game's log lines reach the engine's log through the native log target, as in the game. Initialize starts
// the module (the launch event is its first record).

namespace Vantrel::Tests::Reporting
{
// Counts the HTTP layer's lines that start an attempt.
class AttemptCounter final : public Core::Logger::BaseTarget
{
  public:
    // DoWrite looks at the text alone, so narrowing by level or logger name is left to the base
    // class through these two arguments.
    AttemptCounter() : BaseTarget(Core::Logger::LogLevel::Trace, {"BaseHttpProxy"}) {}
    std::size_t Attempts() const { return _attempts.load(); }

  protected:
    void DoWrite(const Core::Logger::LogMessage& log) override
    {
        // The count rests on this exact wording: if the HTTP layer's log text changes, Attempts
        // stays at zero without an error.
        if (log.Message().find(") Request http") != std::string::npos)
        {
            ++_attempts;
        }
    }

  private:
    // Atomic, so a line may be counted on one thread while a test reads the number on another.
    std::atomic<std::size_t> _attempts{0};
};

// Keeps the event names in the order they were sent and drops the rest of the event. Names is a
// plain vector without a lock, so sends and reads belong on one thread.
class RecordingAttributionSender final : public ThirdParty::AttributionAnalytics::IAttributionEventSender
{
  public:
    void SendEvent(Modules::Reporting::Model::Event::Base::AttributionEvent event) override
    {
        Names.push_back(event.Name);
    }
    std::vector<std::string> Names;
};

class RecordingAnalyticsSender final : public ThirdParty::AnalyticsPlatform::IAnalyticsEventSender
{
  public:
    void Send(Modules::Reporting::Model::Event::Base::AnalyticsEvent event) override
    {
        Names.push_back(event.Name);
    }
    std::vector<std::string> Names;
};

// A folder of this test process's own, removed with it.
class ScratchFolder
{
  public:
    // The name depends on the process id alone (id 4321 gives "tavik-reporting-4321"), so two of
    // these alive at once in one process would share, and wipe, the same folder.
    ScratchFolder()
        : _path(std::filesystem::temp_directory_path() / ("tavik-reporting-" + std::to_string(getpid())))
    {
        // An earlier process with the same id may have left files here; they would otherwise be
        // read as stored preferences.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(_path); }
    const std::filesystem::path& Path() const noexcept { return _path; }

  private:
    std::filesystem::path _path;
};

// Wraps an object that somebody else owns. Aliasing an empty shared_ptr gives a non-null pointer
// with no owner count, so the last copy deletes nothing, and the object must outlive the copies.
template <typename T> std::shared_ptr<T> Borrowed(T& object)
{
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

class ReportingHarness
{
  public:
    ReportingHarness()
    {
        // Built in the constructor body because the lambda reads Loop, Prefs, Posts and Server
        // through `this`, and these must already exist. The lambda runs inside this call.
        Reporting = std::make_unique<ReportingRoot>(
            [this](Di::DiContainer& root)
            {
                root.Bind<Engine::Core::Time>().FromInstance(Borrowed(Loop.GetTime()));
                root.Bind<Engine::Diagnostics::EngineLog>().FromInstance(EngineLog);
                root.Bind<Engine::Storage::PlayerPrefs>().FromInstance(Prefs);
                root.Bind<Tools::WebTools::CompletionPoster>().FromInstance(
                    std::make_shared<Tools::WebTools::CompletionPoster>(
                        Tools::WebTools::CompletionPoster{Posts.Poster()}));
                // The second address is cut from the first: dropping the 4 characters of "api/"
                // from ".../api/" leaves ".../", and "dev/api/" is appended. This needs a base
                // address that ends in "api/".
                root.Bind<Modules::Reporting::Service::ReportingServerAddresses>().FromInstance(
                    std::make_shared<Modules::Reporting::Service::ReportingServerAddresses>(
                        Modules::Reporting::Service::ReportingServerAddresses{
                            Server.BaseUrl(),
                            Server.BaseUrl().substr(0, Server.BaseUrl().size() - 4) + "dev/api/"}));
                root.Bind<ThirdParty::AttributionAnalytics::IAttributionEventSender>().FromInstance(
                    Attribution);
                root.Bind<ThirdParty::AnalyticsPlatform::IAnalyticsEventSender>().FromInstance(Analytics);
            });
        NativeTarget->Initialize();
        Core::Logger::ULogger::AddTarget(NativeTarget);
        Core::Logger::ULogger::AddTarget(HttpLines);
        Core::Logger::ULogger::SetMinStackTraceLevel(Core::Logger::LogLevel::Error);
    }
    ReportingHarness(const ReportingHarness&) = delete;
    ReportingHarness& operator=(const ReportingHarness&) = delete;
    ~ReportingHarness()
    {
        // Disposal is the counterpart of Initialize, so a harness that was built but not started
        // skips it. The log targets are still registered here and can receive what the module logs
        // while it stops.
        if (_initialized)
        {
            Reporting->Root.Dispose();
            Reporting->Root.LateDispose();
        }
        // The logger lets go of its targets before the native one is shut down, so no later line
        // is written to a closed target.
        Core::Logger::ULogger::Reset();
        NativeTarget->LateDispose();
        Reporting.reset();
    }

    void Initialize()
    {
        // Set before the call, so that the destructor still disposes the root if Initialize throws
        // halfway.
        _initialized = true;
        Reporting->Root.Initialize();
    }

    Modules::Reporting::Module::IReportingModule& Module()
    {
        return *Reporting->Root.Resolve<Modules::Reporting::Module::IReportingModule>();
    }
    void ReportPlain(std::string_view name)
    {
        Module().Report(Modules::Reporting::Model::Event::Base::BIEvent::Create<
                            Modules::Reporting::Model::Event::Base::DefaultBIEvent>()
                            .Provide(name));
    }
    // Waits for the next completion of the HTTP client and runs the frame that hands it over.
    void Deliver()
    {
        // The wait has to come before the step: a frame run too early would find no completion to
        // hand over.
        Posts.Wait();
        Loop.Step(0.0);
    }
    // Counts what arrived at the server. An attempt that fails to connect raises Attempts but not
    // this number.
    std::size_t Requests() { return Server.Received().size(); }
    // The HTTP layer's attempts so far (the requests that went out, whether or not they arrived).
    std::size_t Attempts() const { return HttpLines->Attempts(); }

    // Declaration order matters from here on: Loop uses Scene and Clock, Posts uses the loop's
    // scheduler, and Prefs needs both the scratch folder and the engine log.
    Engine::Scene::Scene Scene;
    Engine::Core::ManualClock Clock;
    Engine::Core::Loop Loop{Scene, &Clock};
    TestSupport::PostCounter Posts{Loop.Scheduler()};
    TestSupport::ReportingServer Server;
    ScratchFolder Data;
    std::shared_ptr<Engine::Diagnostics::EngineLog> EngineLog =
        std::make_shared<Engine::Diagnostics::EngineLog>();
    std::shared_ptr<Engine::Storage::PlayerPrefs> Prefs =
        std::make_shared<Engine::Storage::PlayerPrefs>(Data.Path(), *EngineLog);
    std::shared_ptr<RecordingAttributionSender> Attribution = std::make_shared<RecordingAttributionSender>();
    std::shared_ptr<RecordingAnalyticsSender> Analytics = std::make_shared<RecordingAnalyticsSender>();
    std::shared_ptr<Core::Logger::NativeLogTarget> NativeTarget =
        std::make_shared<Core::Logger::NativeLogTarget>(EngineLog, Core::Logger::LogLevel::Trace);
    std::shared_ptr<AttemptCounter> HttpLines = std::make_shared<AttemptCounter>();
    // Declared after the objects it borrows or shares, so it would be destroyed before them even
    // without the explicit reset in the destructor.
    std::unique_ptr<ReportingRoot> Reporting;

  private:
    bool _initialized = false;
};
} // namespace Vantrel::Tests::Reporting
