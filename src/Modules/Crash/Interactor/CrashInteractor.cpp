/*
 * Uses the mere presence of one stored record as the sign that the last session was cut off.
 * Initialize must read that record before it writes its own, because both use the same key. From
 * then on, pause, focus and low-memory signals remove or rewrite the record, and Dispose removes
 * it. _isInitialized keeps these handlers from touching the previous session's record too early.
 */
#include "Modules/Crash/Interactor/CrashInteractor.h"

#include "Modules/Crash/Model/CrashEventStoredValue.h"
#include "Modules/Crash/Model/SnapshotFactory.h"

namespace Vantrel::Modules::Crash::Interactor
{

CrashInteractor::CrashInteractor(std::shared_ptr<Core::Logger::IULogger> logger,
                                 std::shared_ptr<IRollingLog> rollingLog,
                                 std::shared_ptr<Storage::IStorageModule> storageModule,
                                 std::shared_ptr<Reporting::Module::IReportingModule> reportingModule,
                                 std::shared_ptr<Engine::Platform::Application> application,
                                 std::shared_ptr<const Engine::Platform::DeviceInfo> device,
                                 std::shared_ptr<const Engine::Platform::Screen> screen,
                                 std::shared_ptr<const Engine::Core::Time> time)
    : _logger(std::move(logger)), _rollingLog(std::move(rollingLog)),
      _storageModule(std::move(storageModule)), _reportingModule(std::move(reportingModule)),
      _application(std::move(application)), _device(std::move(device)), _screen(std::move(screen)),
      _time(std::move(time))
{
}

CrashInteractor::~CrashInteractor() = default;

void CrashInteractor::Initialize()
{
    // This comes before SaveCrashEvent, which overwrites the record, and before tracking is
    // switched on, since the first line written deletes the old log files.
    if (std::optional<Model::CrashEvent> crash = TryGetReportableCrash())
    {
        _logger->Debug("Saved Crash report found. Session Id {0}", crash->Game->Sid);
        _reportingModule->Report(std::move(*crash));
    }
    SaveCrashEvent();
    _isInitialized = true;
    _rollingLog->SetLogTracking(true);
    _lowMemory = _application->OnLowMemory([this] { OnLowMemory(); });
    // A resume whose focus came late is saved again with the focus it has then.
    _focus = _application->OnFocus(
        [this](bool)
        {
            // During a pause the record has to stay removed, so a focus change then must not write
            // it back.
            if (_isInitialized && !_application->IsPaused())
            {
                SaveCrashEvent();
            }
        });
}

std::optional<Model::CrashEvent> CrashInteractor::TryGetReportableCrash()
{
    const Model::ApplicationInfo current =
        Model::SnapshotFactory::CreateApplicationInfo(*_device, *_screen, *_application);
    Model::CrashEvent stored;
    if (!_storageModule->TryGet(std::string(CrashEventKey), stored))
    {
        return std::nullopt;
    }
    std::string logs = _rollingLog->GetLogs(LogLinesToReport);
    if (!stored.Application || !stored.Game)
    {
        return std::nullopt;
    }
    // A record without runtime data passes this check; one is rejected here only when it says that
    // focus was missing.
    if (stored.Game->Runtime && !stored.Game->Runtime->IsFocused)
    {
        return std::nullopt;
    }
    // A record saved by version 1.2 is not reported once 1.3 runs; Initialize then overwrites it.
    if (stored.Application->AppVersion != current.AppVersion)
    {
        return std::nullopt;
    }
    stored.Game->Logs = std::move(logs);
    return stored;
}

void CrashInteractor::SaveCrashEvent()
{
    const auto& info = _reportingModule->Info();
    Model::CrashEvent crash;
    crash.AppId = std::string(AppId);
    crash.Application = Model::SnapshotFactory::CreateApplicationInfo(*_device, *_screen, *_application);
    crash.Game = Model::GameInfo{
        info.UserId(), info.SessionId(), std::nullopt,
        Model::SnapshotFactory::CreateRuntimeInfo(*_device, *_application, *_time, _isLowMemoryCaution)};
    _storageModule->Set(std::string(CrashEventKey), crash);
    _storageModule->Flush();
}

void CrashInteractor::ResetCrashEvent()
{
    _storageModule->Remove(std::string(CrashEventKey));
    _storageModule->Flush();
}

void CrashInteractor::OnAppPause(bool isPaused)
{
    // A pause handled before Initialize would remove the previous session's record before it was
    // read.
    if (!_isInitialized)
    {
        return;
    }
    if (isPaused)
    {
        ResetCrashEvent();
    }
    else
    {
        SaveCrashEvent();
    }
}

void CrashInteractor::OnLowMemory()
{
    // Set before saving, so that this snapshot already carries the mark.
    _isLowMemoryCaution = true;
    SaveCrashEvent();
    // The flag never goes back to false, so a second signal would add nothing.
    _lowMemory.Dispose();
}

void CrashInteractor::Dispose()
{
    // Without a prior Initialize, the previous run's record stays for the next launch. A second
    // Dispose skips the removal.
    if (_isInitialized)
    {
        ResetCrashEvent();
        _isInitialized = false;
    }
    _lowMemory.Dispose();
    _focus.Dispose();
}

} // namespace Vantrel::Modules::Crash::Interactor
