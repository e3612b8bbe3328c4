/*
 * Keeps console lines in two rings, the full history and the lines shown since the last clear,
 * along with counts per kind. DoWrite updates the counts, then either folds the line into the
 * newest entry or hands it to AddEntry, all under _threadLock. Handlers are called once that lock
 * is released, Error before Updated. Until the first Clear only the history ring exists and serves
 * as the shown list too.
 */
#include "Core/Logger/DevConsoleTarget.h"

#include "Core/Logger/LogLevelExtensions.h"

namespace Vantrel::Core::Logger
{
using DevTools::Overlay::ConsoleEntry;
using DevTools::Overlay::ConsoleSnapshot;
using Engine::Diagnostics::LogType;

// The settings are read once here and not kept, so later changes to them do not reach this target.
DevConsoleTarget::DevConsoleTarget(std::shared_ptr<DevTools::Overlay::OverlaySettings> settings,
                                   LogLevel minLevel, std::vector<std::string> acceptedLoggers)
    : BaseTarget(minLevel, std::move(acceptedLoggers)),
      _collapseEnabled(settings->CollapseDuplicateLogEntries),
      _allConsoleEntries(settings->MaximumConsoleEntries)
{
}

// Ids are never reused, so ending one subscription cannot remove another's handler. The ending
// callback holds a plain pointer to this object and needs it to be alive.
Lifetime::Subscription DevConsoleTarget::Handlers::Add(Handler handler)
{
    std::lock_guard lock(_mutex);
    const std::uint64_t id = _nextId++;
    _handlers.emplace_back(id, std::move(handler));
    return Lifetime::Subscription(
        [this, id]
        {
            std::lock_guard removing(_mutex);
            _handlers.remove_if([id](const auto& entry) { return entry.first == id; });
        });
}

void DevConsoleTarget::Handlers::Raise(IConsoleService& service)
{
    std::lock_guard lock(_mutex);
    if (_handlers.empty())
    {
        return;
    }
    // A handler may end subscriptions (its own too) while the others run.
    std::vector<std::uint64_t> ids;
    // The ids are copied first because handlers may change the list. One added during the round
    // waits for the next, and one removed is no longer found.
    for (const auto& entry : _handlers)
    {
        ids.push_back(entry.first);
    }
    for (std::uint64_t id : ids)
    {
        for (const auto& [entryId, handler] : _handlers)
        {
            if (entryId != id)
            {
                continue;
            }
            try
            {
                // Runs a copy, since a handler that ends its own subscription destroys the stored
                // one during the call.
                Handler call = handler;
                call(service);
            }
            catch (...)
            {
                // A failing handler loses no entry and stops nothing.
            }
            // Leaving the loop at once matters too: the call may have erased the element the
            // iterator stands on.
            break;
        }
    }
}

bool DevConsoleTarget::ChangeCount(LogType logType, int amount)
{
    switch (logType)
    {
    case LogType::Warning:
        _warningCount += amount;
        return false;
    case LogType::Log:
        _infoCount += amount;
        return false;
    case LogType::Error:
    case LogType::Assert:
    case LogType::Exception:
        _errorCount += amount;
        return true;
    }
    return false;
}

bool DevConsoleTarget::AddEntry(ConsoleEntry entry)
{
    bool errorChanged = false;
    if (_hasCleared)
    {
        if (_consoleEntries->IsFull())
        {
            // The count must be read before PopFront discards the entry. Dropping a warning with
            // Count 3 lowers the warnings by 3.
            errorChanged = ChangeCount(_consoleEntries->Front().LogType, -_consoleEntries->Front().Count);
            _consoleEntries->PopFront();
        }
        // Copied here because the history below takes the entry by move.
        _consoleEntries->PushBack(entry);
    }
    else if (_allConsoleEntries.IsFull())
    {
        errorChanged = ChangeCount(_allConsoleEntries.Front().LogType, -_allConsoleEntries.Front().Count);
        _allConsoleEntries.PopFront();
    }
    _allConsoleEntries.PushBack(std::move(entry));
    return errorChanged;
}

void DevConsoleTarget::DoWrite(const LogMessage& log)
{
    const LogType logType = LogLevelExtensions::ToLogType(log.Level());
    bool errorChanged = false;
    {
        std::lock_guard lock(_threadLock);
        errorChanged = ChangeCount(logType, 1);
        // The comparison uses the history even after a clear, so a repeat is recognized although
        // the shown ring is empty.
        if (_collapseEnabled && !_allConsoleEntries.Empty() &&
            _allConsoleEntries.Back().Matches(logType, log.Message(), log.StackTrace()))
        {
            ConsoleEntry& newest = _allConsoleEntries.Back();
            ++newest.Count;
            if (_hasCleared)
            {
                if (_consoleEntries->Empty())
                {
                    ConsoleEntry shown = newest;
                    shown.Count = 1;
                    _consoleEntries->PushBack(std::move(shown));
                }
                else
                {
                    // Since AddEntry pushes each line to both rings, a non-empty shown ring ends
                    // with the same line as the history.
                    ++_consoleEntries->Back().Count;
                }
            }
        }
        else
        {
            // AddEntry stands left of the || so that it runs even when errorChanged is already
            // true; the other way round, new error lines would not be stored.
            errorChanged =
                AddEntry(ConsoleEntry{logType, log.Message(), log.StackTrace(), 1}) || errorChanged;
        }
    }
    // _threadLock is not recursive, so a handler that reads the console would lock up if raised
    // inside the block above. An error that pushes out an old error still raises Error, even with
    // the total unchanged.
    if (errorChanged)
    {
        _error.Raise(*this);
    }
    _updated.Raise(*this);
}

void DevConsoleTarget::Clear()
{
    {
        std::lock_guard lock(_threadLock);
        // From here on _consoleEntries holds a ring, which lets other methods use it without a
        // check whenever _hasCleared is true.
        _hasCleared = true;
        if (_consoleEntries)
        {
            _consoleEntries->Clear();
        }
        else
        {
            _consoleEntries.emplace(_allConsoleEntries.Capacity());
        }
        _errorCount = 0;
        _warningCount = 0;
        _infoCount = 0;
    }
    // Only Updated is raised, though the error count may have dropped to zero as well.
    _updated.Raise(*this);
}

ConsoleSnapshot DevConsoleTarget::Snapshot() const
{
    // Entries and counts are copied under one lock, so they match; separate calls to the count
    // getters may have a new line fall between them.
    std::lock_guard lock(_threadLock);
    return ConsoleSnapshot{_hasCleared ? _consoleEntries->ToVector() : _allConsoleEntries.ToVector(),
                           _errorCount, _warningCount, _infoCount};
}

std::vector<ConsoleEntry> DevConsoleTarget::AllEntries() const
{
    std::lock_guard lock(_threadLock);
    return _allConsoleEntries.ToVector();
}

int DevConsoleTarget::ErrorCount() const
{
    std::lock_guard lock(_threadLock);
    return _errorCount;
}

int DevConsoleTarget::WarningCount() const
{
    std::lock_guard lock(_threadLock);
    return _warningCount;
}

int DevConsoleTarget::InfoCount() const
{
    std::lock_guard lock(_threadLock);
    return _infoCount;
}

Lifetime::Subscription DevConsoleTarget::Updated(Handler handler)
{
    return _updated.Add(std::move(handler));
}

Lifetime::Subscription DevConsoleTarget::Error(Handler handler)
{
    return _error.Add(std::move(handler));
}

void DevConsoleTarget::Dispose()
{
    std::lock_guard lock(_threadLock);
    _allConsoleEntries.Clear();
    if (_consoleEntries)
    {
        _consoleEntries->Clear();
    }
}
} // namespace Vantrel::Core::Logger
