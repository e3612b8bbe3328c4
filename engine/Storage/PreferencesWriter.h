#pragma once

#include "engine/Storage/PreferenceChanges.h"
#include "engine/Storage/PreferencesFile.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The background thread that saves a store's edits to its preferences file, so that no frame waits
// for the disk. Requests are numbered; the thread applies them in order, and requests that arrive
// while a save runs are folded into the next one. Every save that ends, well or not, leaves an
// Outcome to take, and then calls the notify function of the newest request (from the writer
// thread, never after WaitIdle has returned and no request came since). The edits of a failed save
// are kept and go with the next request, under the edits made since, so a failure loses nothing.
// Once a save finds the file left in place (PreferencesLeftInPlace), every later one fails the same
// way without touching the disk, until Discard.
//
// The thread starts with the first request. The destructor lets every requested save finish, then
// joins the thread. All members may be called from any thread.

namespace Engine::Storage
{
class PreferencesWriter
{
  public:
    struct Outcome
    {
        // The newest request the save carried.
        std::uint64_t Generation = 0;
        // The file's values after a save that succeeded.
        std::optional<PreferenceValues> Saved;
        std::exception_ptr Error;
        std::vector<std::string> Warnings;
    };

    explicit PreferencesWriter(PreferencesFile file) : _file(std::move(file)) {}
    PreferencesWriter(const PreferencesWriter&) = delete;
    PreferencesWriter& operator=(const PreferencesWriter&) = delete;
    ~PreferencesWriter();

    // Queues a save of `changes` (after every edit requested before) and returns its number, from
    // 1 on. A request without edits still saves, which brings in what other stores wrote.
    std::uint64_t Request(PreferenceChanges changes, std::function<void()> notify);
    // Blocks until every requested save has ended.
    void WaitIdle();
    // The outcomes of the saves that ended since the last call, in order.
    std::vector<Outcome> TakeOutcomes();
    // Drops the kept edits of failed saves and forgets a file left in place. Call while idle.
    void Discard();

  private:
    void Run();

    const PreferencesFile _file;
    std::mutex _mutex;
    std::condition_variable _work;
    std::condition_variable _idle;
    // The edits not yet saved: those of failed saves, then those requested since.
    PreferenceChanges _pending;
    // Whether a request waits for the thread.
    bool _requested = false;
    bool _busy = false;
    bool _stopping = false;
    std::uint64_t _generation = 0;
    std::function<void()> _notify;
    std::string _leftInPlace;
    std::vector<Outcome> _outcomes;
    std::thread _thread;
};
} // namespace Engine::Storage
