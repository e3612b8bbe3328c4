// Turns every error and exception line of the engine's log into an "error" event, with the text
// "[Error]message=>stack trace" (or "[Exception]..."); other lines are ignored. The game's own Error and
// Fatal lines reach the engine's log through the native log target and are reported the same way, except
// those of the reporting path itself (the HTTP layer's and the reporting server calls'), which would
// otherwise report their own failures forever. A line logged on another thread is reported on the main
// thread, at the next drain of posted work. Subscribed from Initialize until Dispose.
#pragma once

#include "Modules/Reporting/Module/IReportingModule.h"
#include "engine/Diagnostics/EngineLog.h"
#include "runtime/Di/IInitializable.h"
#include "runtime/Di/Inject.h"
#include "runtime/Lifetime/IDisposable.h"
#include "runtime/Lifetime/Subscription.h"

#include <array>
#include <memory>
#include <string_view>

namespace Vantrel::Modules::Reporting::Interactor
{

class ErrorReporterInteractor final : public Di::IInitializable, public Lifetime::IDisposable
{
  public:
    // The loggers of the reporting path, whose errors are not reported.
    static constexpr std::array<std::string_view, 2> SilentLoggers{"BaseHttpProxy", "ReportingApiService"};

    using Dependencies = Di::Inject<Module::IReportingModule, Engine::Diagnostics::EngineLog>;

    ErrorReporterInteractor(std::shared_ptr<Module::IReportingModule> reportingModule,
                            std::shared_ptr<Engine::Diagnostics::EngineLog> engineLog)
        : _reportingModule(std::move(reportingModule)), _engineLog(std::move(engineLog))
    {
    }
    ~ErrorReporterInteractor() override { Dispose(); }

    void Initialize() override;
    void Dispose() override;

    // The logger's name of a line in the logger's format ("[Error][Name] text"), or "" for another line.
    static std::string_view LoggerNameOf(std::string_view line) noexcept;

    struct Sink;

  private:
    std::shared_ptr<Module::IReportingModule> _reportingModule;
    std::shared_ptr<Engine::Diagnostics::EngineLog> _engineLog;
    std::shared_ptr<Sink> _sink;
    Lifetime::Subscription _subscription;
};

} // namespace Vantrel::Modules::Reporting::Interactor
