/*
 * Carries out saves one at a time on a background thread. Request folds edits into a pending set
 * and wakes Run, which takes the whole set, applies it to the file with the lock released and
 * stores an outcome for TakeOutcomes. The edits of a failed save return to the pending set and go
 * with the next request. One mutex guards everything the two sides share.
 */
#include "engine/Storage/PreferencesWriter.h"

#include <utility>

namespace Engine::Storage
{
PreferencesWriter::~PreferencesWriter()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _work.notify_one();
    // The thread starts with the first request, so there may be none to join.
    if (_thread.joinable())
    {
        _thread.join();
    }
}

std::uint64_t PreferencesWriter::Request(PreferenceChanges changes, std::function<void()> notify)
{
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(_mutex);
        _pending.Append(std::move(changes));
        _requested = true;
        _notify = std::move(notify);
        // Requests made while a save runs are merged: if 2 and 3 arrive during 1, one save follows
        // with generation 3, which covers both. Only the latest notify is kept.
        generation = ++_generation;
        if (!_thread.joinable())
        {
            _thread = std::thread([this] { Run(); });
        }
    }
    _work.notify_one();
    return generation;
}

void PreferencesWriter::WaitIdle()
{
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return !_requested && !_busy; });
}

std::vector<PreferencesWriter::Outcome> PreferencesWriter::TakeOutcomes()
{
    std::lock_guard lock(_mutex);
    return std::exchange(_outcomes, {});
}

void PreferencesWriter::Discard()
{
    std::lock_guard lock(_mutex);
    // Does nothing while a save is wanted or running. Clearing the reason lets the next save try
    // the file again.
    if (!_requested && !_busy)
    {
        _pending = {};
        _leftInPlace.clear();
    }
}

void PreferencesWriter::Run()
{
    std::unique_lock lock(_mutex);
    for (;;)
    {
        // Saves requested before the destructor still run: nothing asked for is dropped.
        _work.wait(lock, [this] { return _requested || _stopping; });
        if (!_requested)
        {
            return;
        }
        PreferenceChanges changes = std::exchange(_pending, {});
        Outcome outcome;
        outcome.Generation = _generation;
        const std::string leftInPlace = _leftInPlace;
        _requested = false;
        _busy = true;
        lock.unlock();

        try
        {
            if (!leftInPlace.empty())
            {
                throw PreferencesLeftInPlace(leftInPlace);
            }
            PreferencesFile::Saved saved = _file.Apply(changes);
            outcome.Saved = std::move(saved.Values);
            outcome.Warnings = std::move(saved.Warnings);
        }
        catch (const PreferencesLeftInPlace& error)
        {
            outcome.Error = std::current_exception();
            lock.lock();
            _leftInPlace = error.Reason();
            lock.unlock();
        }
        catch (...)
        {
            outcome.Error = std::current_exception();
        }

        lock.lock();
        if (outcome.Error)
        {
            // Kept for the next request, under what was requested meanwhile.
            changes.Append(std::exchange(_pending, {}));
            _pending = std::move(changes);
        }
        _outcomes.push_back(std::move(outcome));
        // Cleared in the same locked stretch that stores the outcome, so whoever returns from
        // WaitIdle finds it with TakeOutcomes.
        _busy = false;
        // Under the lock, so that no notification follows the end of a WaitIdle.
        if (_notify)
        {
            _notify();
        }
        _idle.notify_all();
    }
}
} // namespace Engine::Storage
