// A log target that writes every line of the game into a few small rotating files in the data folder,
// "tavik_1.log", "tavik_2.log", ..., and reads back the tail of the newest one for the crash report.
//
// Nothing is written until tracking is switched on (the crash module does, after it has read the previous
// run's tail). The first line of a run then deletes every "tavik*.log" of earlier runs and starts
// tavik_1.log; a file takes 501 lines before the next line rolls to a new one; at each roll the files are
// listed in the text order of their names and, when four or more exist, the first of that list is deleted
// (so from tavik_10.log on the newest earlier file goes: after tavik_12 the set left is 7, 8, 9 and 12).
// A line reads "[HH:mm]text" in local time, its line breaks turned into tabs and a tab at its end; texts
// are valid UTF-8. Every line is flushed at once.
//
// While the application is paused 21 lines are accepted and later ones dropped, until a line arrives while
// it runs. After the eleventh failure to open, roll or write, nothing more is written in this run (a file
// that is already gone when it is deleted is no failure). Dispose closes the file for good.
//
// Lines may come from any thread: each write takes the lock once; the counters and flags are atomic.
// GetLogs opens its own reader and takes no lock.
#pragma once

#include "Core/IAppPauseListener.h"
#include "Core/Logger/BaseTarget.h"
#include "Core/Logger/IULogger.h"
#include "Modules/Crash/Interactor/IRollingLog.h"
#include "engine/Core/Clock.h"
#include "runtime/Di/Inject.h"
#include "runtime/Lifetime/IDisposable.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace Engine::Storage
{
class PlayerPrefs;
}

namespace Vantrel::Modules::Crash::Interactor
{

class RollingLogInteractor final : public Core::Logger::BaseTarget,
                                   public IRollingLog,
                                   public Lifetime::IDisposable,
                                   public Core::IAppPauseListener
{
  public:
    static constexpr int LogsLinesLimit = 500;
    static constexpr int WriteErrorsLimit = 10;
    static constexpr int PausedLogsLinesLimit = 20;
    static constexpr const char* FileNamePrefix = "tavik";

    // The files go into the folder of the preferences file (the data folder).
    using Dependencies =
        Di::Inject<Core::Logger::IULogger, Engine::Storage::PlayerPrefs, Engine::Core::IWallClock>;

    RollingLogInteractor(std::shared_ptr<Core::Logger::IULogger> logger,
                         std::shared_ptr<const Engine::Storage::PlayerPrefs> prefs,
                         std::shared_ptr<const Engine::Core::IWallClock> wallClock,
                         Core::Logger::LogLevel minLevel);
    RollingLogInteractor(std::shared_ptr<Core::Logger::IULogger> logger, std::filesystem::path folder,
                         std::shared_ptr<const Engine::Core::IWallClock> wallClock,
                         Core::Logger::LogLevel minLevel);
    ~RollingLogInteractor() override;

    std::string GetLogs(int amountOfLines) override;
    void SetLogTracking(bool enabled) override { _isLogTrackingEnabled.store(enabled); }
    void Dispose() override;
    void OnAppPause(bool isPaused) override { _isAppPaused.store(isPaused); }

    // "[HH:mm]text\t" for a message formatted at `localTime`.
    static std::string FormatLine(std::chrono::system_clock::time_point localTime, std::string_view text);

  protected:
    void DoWrite(const Core::Logger::LogMessage& log) override;

  private:
    // Under _lock: the file to write to, rolled when it is full; throws when it cannot be had.
    std::FILE* OpenedFile();
    std::filesystem::path RollLogFile();
    void CloseFile() noexcept;

    std::shared_ptr<Core::Logger::IULogger> _logger;
    std::string _logFilePath;
    std::shared_ptr<const Engine::Core::IWallClock> _wallClock;
    std::mutex _lock;
    int _fileCounter = 0;
    std::FILE* _logsStreamWriter = nullptr;
    bool _closed = false;
    std::atomic<bool> _isAppPaused{false};
    std::atomic<bool> _isLogTrackingEnabled{false};
    std::atomic<int> _logsLinesAmount{0};
    std::atomic<int> _writeErrorsCount{0};
    std::atomic<int> _pausedLogsLinesAmount{0};
};

} // namespace Vantrel::Modules::Crash::Interactor
