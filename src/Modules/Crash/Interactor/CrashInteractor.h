// Keeps a snapshot of the session in the preferences store ("crash_event") for as long as the application
// runs in the foreground, and reports the snapshot of a session that did not end in order at the next
// launch.
//
// Initialize (order 0, after the reporting start): a stored snapshot of the same application version, taken
// with focus, is completed with the tail of the previous run's newest log file (its last 199 lines) and
// reported; then a fresh snapshot replaces it, the rolling log starts writing this run's files, and the
// first low-memory signal is awaited (it marks every later snapshot of the run). A pause removes the
// snapshot, a resume saves it, and so does every focus change while the game runs; an orderly end removes
// it. Every change is flushed to disk at once. Before Initialize, pauses change nothing. Main thread only.
#pragma once

#include "Core/IAppPauseListener.h"
#include "Core/Logger/IULogger.h"
#include "Modules/Crash/Interactor/IRollingLog.h"
#include "Modules/Crash/Model/CrashEvent.h"
#include "Modules/Reporting/Module/IReportingModule.h"
#include "Modules/Storage/IStorageModule.h"
#include "engine/Core/Time.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/DeviceInfo.h"
#include "engine/Platform/Screen.h"
#include "runtime/Di/IInitializable.h"
#include "runtime/Di/Inject.h"
#include "runtime/Lifetime/IDisposable.h"
#include "runtime/Lifetime/Subscription.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Vantrel::Modules::Crash::Interactor
{

class CrashInteractor final : public Di::IInitializable,
                              public Lifetime::IDisposable,
                              public Core::IAppPauseListener
{
  public:
    static constexpr std::string_view CrashEventKey = "crash_event";
    static constexpr std::string_view AppId = "tavik";
    static constexpr int LogLinesToReport = 200;

    using Dependencies =
        Di::Inject<Core::Logger::IULogger, IRollingLog, Storage::IStorageModule,
                   Reporting::Module::IReportingModule, Engine::Platform::Application,
                   Engine::Platform::DeviceInfo, Engine::Platform::Screen, Engine::Core::Time>;

    CrashInteractor(std::shared_ptr<Core::Logger::IULogger> logger, std::shared_ptr<IRollingLog> rollingLog,
                    std::shared_ptr<Storage::IStorageModule> storageModule,
                    std::shared_ptr<Reporting::Module::IReportingModule> reportingModule,
                    std::shared_ptr<Engine::Platform::Application> application,
                    std::shared_ptr<const Engine::Platform::DeviceInfo> device,
                    std::shared_ptr<const Engine::Platform::Screen> screen,
                    std::shared_ptr<const Engine::Core::Time> time);
    ~CrashInteractor() override;

    void Initialize() override;
    void OnAppPause(bool isPaused) override;
    void Dispose() override;

  private:
    std::optional<Model::CrashEvent> TryGetReportableCrash();
    void SaveCrashEvent();
    void ResetCrashEvent();
    void OnLowMemory();

    std::shared_ptr<Core::Logger::IULogger> _logger;
    std::shared_ptr<IRollingLog> _rollingLog;
    std::shared_ptr<Storage::IStorageModule> _storageModule;
    std::shared_ptr<Reporting::Module::IReportingModule> _reportingModule;
    std::shared_ptr<Engine::Platform::Application> _application;
    std::shared_ptr<const Engine::Platform::DeviceInfo> _device;
    std::shared_ptr<const Engine::Platform::Screen> _screen;
    std::shared_ptr<const Engine::Core::Time> _time;
    bool _isInitialized = false;
    bool _isLowMemoryCaution = false;
    Lifetime::Subscription _lowMemory;
    Lifetime::Subscription _focus;
};

} // namespace Vantrel::Modules::Crash::Interactor
