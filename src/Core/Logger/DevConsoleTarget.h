#pragma once

#include "Core/DevTools/Overlay/ConsoleEntry.h"
#include "Core/DevTools/Overlay/IConsoleService.h"
#include "Core/DevTools/Overlay/OverlaySettings.h"
#include "Core/DevTools/Overlay/RingBuffer.h"
#include "Core/Logger/BaseTarget.h"
#include "runtime/Di/Inject.h"
#include "runtime/Lifetime/IDisposable.h"

#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The log target behind the overlay's console. It keeps the latest lines in a ring of the overlay's
// maximum entry count, folds a line that repeats the newest one (same kind, text and stack trace) into
// that entry's count when the overlay collapses duplicates, and counts the shown entries by kind: errors
// (error, assert, exception), warnings, and the rest (info).
//
// Before the first Clear the shown entries are all entries. Clear empties the shown entries and the
// counts and keeps the history (AllEntries), which the bug report copies. Counts follow the shown
// entries: an entry dropped from them lowers its kind's count by its repeat count. A repeat of the
// newest line right after a clear raises that entry's count in the history and shows one copy of it
// with count 1; later repeats raise the newest entry of both.
//
// Any thread may log. The entries, the counts and the clear are guarded by one lock; Updated and Error
// are raised after the change is stored, outside that lock, each handler guarded (one that throws is
// skipped), so a handler may log or read the console. Dispose empties both rings.

namespace Vantrel::Core::Logger
{
class DevConsoleTarget final : public BaseTarget,
                               public DevTools::Overlay::IConsoleService,
                               public Lifetime::IDisposable
{
  public:
    using Dependencies = Di::Inject<DevTools::Overlay::OverlaySettings>;

    DevConsoleTarget(std::shared_ptr<DevTools::Overlay::OverlaySettings> settings, LogLevel minLevel,
                     std::vector<std::string> acceptedLoggers = {});

    DevTools::Overlay::ConsoleSnapshot Snapshot() const override;
    std::vector<DevTools::Overlay::ConsoleEntry> AllEntries() const override;
    void Clear() override;
    Lifetime::Subscription Updated(Handler handler) override;
    Lifetime::Subscription Error(Handler handler) override;

    int ErrorCount() const;
    int WarningCount() const;
    int InfoCount() const;

    void Dispose() override;

  protected:
    void DoWrite(const LogMessage& log) override;

  private:
    // Handlers called outside the entries' lock. Their own lock is held while they run, so a handler
    // whose subscription has ended is never called again, and a handler may log on the same thread.
    class Handlers
    {
      public:
        Lifetime::Subscription Add(Handler handler);
        void Raise(IConsoleService& service);

      private:
        std::recursive_mutex _mutex;
        std::list<std::pair<std::uint64_t, Handler>> _handlers;
        std::uint64_t _nextId = 1;
    };

    using Ring = DevTools::Overlay::RingBuffer<DevTools::Overlay::ConsoleEntry>;

    // Under _threadLock. Changes the count of `logType` by `amount`; true when it was the error count.
    bool ChangeCount(Engine::Diagnostics::LogType logType, int amount);
    // Under _threadLock; true when the error count changed.
    bool AddEntry(DevTools::Overlay::ConsoleEntry entry);

    const bool _collapseEnabled;
    mutable std::mutex _threadLock;
    bool _hasCleared = false;
    Ring _allConsoleEntries;
    std::optional<Ring> _consoleEntries;
    int _errorCount = 0;
    int _warningCount = 0;
    int _infoCount = 0;
    Handlers _updated;
    Handlers _error;
};
} // namespace Vantrel::Core::Logger
