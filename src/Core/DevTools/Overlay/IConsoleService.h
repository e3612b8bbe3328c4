#pragma once

#include "Core/DevTools/Overlay/ConsoleEntry.h"
#include "runtime/Lifetime/Subscription.h"

#include <functional>
#include <vector>

// What the overlay's console shows: the entries since the last clear (all of them before the first
// clear), the whole history, and the counts of errors, warnings and other lines of the shown entries.
// Implementations may be written to from any thread: the reads return copies taken under their lock,
// and the handlers may run on the thread that logged (a handler only notes that something changed and
// reads a snapshot later, on the main thread).

namespace Vantrel::Core::DevTools::Overlay
{
struct ConsoleSnapshot
{
    std::vector<ConsoleEntry> Entries;
    int ErrorCount = 0;
    int WarningCount = 0;
    int InfoCount = 0;
};

class IConsoleService
{
  public:
    using Handler = std::function<void(IConsoleService&)>;

    virtual ~IConsoleService() = default;

    // The shown entries (oldest first) with their counts, taken together.
    virtual ConsoleSnapshot Snapshot() const = 0;
    // Every entry kept, also those from before the last clear, oldest first.
    virtual std::vector<ConsoleEntry> AllEntries() const = 0;
    virtual void Clear() = 0;

    // Updated: after every change of the entries; Error: after every change of the error count. No
    // handler runs once its subscription has ended; the service must outlive the subscriptions.
    virtual Lifetime::Subscription Updated(Handler handler) = 0;
    virtual Lifetime::Subscription Error(Handler handler) = 0;
};
} // namespace Vantrel::Core::DevTools::Overlay
