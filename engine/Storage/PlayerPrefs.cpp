/*
 * Keeps preferences in memory and saves the edits through a background writer. Getters read
 * _values; setters change it and also record the edit in _unsaved. Enqueue hands those edits to
 * the writer and keeps them in _requested until TakeOutcomes learns that they were saved, at which
 * point _values is rebuilt from the saved state plus the edits still open. A non-empty
 * _leftInPlace blocks saving until Reload.
 */
#include "engine/Storage/PlayerPrefs.h"

#include "engine/Diagnostics/EngineLog.h"
#include "engine/Platform/Application.h"
#include "engine/Resources/Utf8Text.h"
#include "runtime/Async/FrameScheduler.h"

#include <cstdlib>
#include <exception>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace Engine::Storage
{
namespace
{
constexpr const char* SaveFailed = "Saving the preferences failed: ";

std::string Home()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/')
    {
        return home;
    }
    // Without HOME the program may run from any folder; the password database still knows the
    // user's home.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system names no limit, so a fixed size stands in.
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    struct passwd entry
    {
    };
    struct passwd* found = nullptr;
    const int error = ::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found);
    // getpwuid_r also returns 0 when the user has no entry; only a null result tells that case
    // apart. pw_dir points into buffer, and the return copies it into a string before the buffer
    // goes.
    if (error == 0 && found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] == '/')
    {
        return found->pw_dir;
    }
    throw std::runtime_error("no home folder for the data: HOME is not set to an absolute path and the "
                             "password database has no home for user " +
                             std::to_string(::geteuid()));
}
} // namespace

PlayerPrefs::PlayerPrefs(std::filesystem::path dataFolder, Diagnostics::EngineLog& log)
    : _file(std::move(dataFolder)), _log(log), _writer(_file)
{
    Load();
}

// Waits for the saves already requested and logs their failures. Edits that were not handed to the
// writer are not written here.
PlayerPrefs::~PlayerPrefs()
{
    WaitForSaves();
}

std::filesystem::path PlayerPrefs::DefaultDataFolder(const std::string& application)
{
    // A relative or empty XDG_DATA_HOME is ignored. With "/data" and the application "Game" the
    // folder is /data/Game, otherwise .local/share/Game below the home folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/')
    {
        return std::filesystem::path(xdg) / application;
    }
    return std::filesystem::path(Home()) / ".local" / "share" / application;
}

// Checks before a setter touches anything, so a refused edit changes neither _values nor _unsaved.
// Callers storing a number pass null for text.
bool PlayerPrefs::Accepts(const std::string& key, const std::string* text) const
{
    if (!Resources::IsValidUtf8(key))
    {
        _log.LogWarning("The preference key " + Resources::QuotePrefix(key) +
                        " is not valid UTF-8; nothing is stored under it.");
        return false;
    }
    if (text != nullptr && !Resources::IsValidUtf8(*text))
    {
        _log.LogWarning("The text for the preference " + Resources::QuotePrefix(key) + " (" +
                        Resources::QuotePrefix(*text) + ") is not valid UTF-8; it is not stored.");
        return false;
    }
    return true;
}

bool PlayerPrefs::SetInt(const std::string& key, int value)
{
    if (!Accepts(key, nullptr))
    {
        return false;
    }
    _values[key] = value;
    _unsaved.Set(key, value);
    return true;
}

bool PlayerPrefs::SetFloat(const std::string& key, float value)
{
    if (!Accepts(key, nullptr))
    {
        return false;
    }
    _values[key] = value;
    _unsaved.Set(key, value);
    return true;
}

bool PlayerPrefs::SetString(const std::string& key, const std::string& value)
{
    if (!Accepts(key, &value))
    {
        return false;
    }
    _values[key] = value;
    _unsaved.Set(key, value);
    return true;
}

void PlayerPrefs::DeleteKey(const std::string& key)
{
    _values.erase(key);
    // The deletion is recorded as an edit of its own; without it the key would come back when
    // TakeOutcomes replaces _values with the saved state.
    _unsaved.Delete(key);
}

void PlayerPrefs::DeleteAll()
{
    _values.clear();
    _unsaved.DeleteAll();
}

// The stored type has to match, with no conversion: after SetFloat stored 1.5, GetInt with the
// fallback 7 returns 7.
int PlayerPrefs::GetInt(const std::string& key, int fallback) const
{
    const auto found = _values.find(key);
    return found != _values.end() && std::holds_alternative<int>(found->second) ? std::get<int>(found->second)
                                                                                : fallback;
}

float PlayerPrefs::GetFloat(const std::string& key, float fallback) const
{
    const auto found = _values.find(key);
    return found != _values.end() && std::holds_alternative<float>(found->second)
               ? std::get<float>(found->second)
               : fallback;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) const
{
    const auto found = _values.find(key);
    return found != _values.end() && std::holds_alternative<std::string>(found->second)
               ? std::get<std::string>(found->second)
               : fallback;
}

// Hands over the current edits and returns the generation that identifies this request among the
// outcomes. Without a current scheduler there is no notification, and outcomes are taken only when
// Save or WaitForSaves runs.
std::uint64_t PlayerPrefs::Enqueue()
{
    std::function<void()> notify;
    if (Async::FrameScheduler::HasCurrent())
    {
        Async::FrameScheduler* scheduler = &Async::FrameScheduler::Current();
        std::weak_ptr<int> alive = _alive;
        // Runs on the writer thread; the posted work runs on the main thread.
        notify = [this, scheduler, alive]
        {
            scheduler->Post(
                [this, alive]
                {
                    // Tested here and not on the writer thread, because the store may be destroyed
                    // between the post and the moment this work runs.
                    if (!alive.expired())
                    {
                        TakeOutcomes();
                    }
                });
        };
    }
    const std::uint64_t generation = _writer.Request(_unsaved, std::move(notify));
    // Emptying _unsaved comes after the request that reads it. The batch stays in _requested, so a
    // failed save does not lose the edits from memory.
    _requested.emplace_back(generation, std::exchange(_unsaved, {}));
    return generation;
}

// Does not wait for the result: a failure ends up in the log, where Save throws it. While saving
// is blocked the edits stay in _unsaved.
void PlayerPrefs::RequestSave()
{
    if (!_leftInPlace.empty())
    {
        _log.LogWarning(std::string(SaveFailed) +
                        "The preferences are not saved in this run: " + _leftInPlace);
        return;
    }
    Enqueue();
}

void PlayerPrefs::Save()
{
    if (!_leftInPlace.empty())
    {
        throw PreferencesError("The preferences are not saved in this run: " + _leftInPlace);
    }
    const std::uint64_t generation = Enqueue();
    _writer.WaitIdle();
    // Passing the generation makes a failure of this request throw, while failures of earlier ones
    // are just logged.
    TakeOutcomes(generation);
}

void PlayerPrefs::WaitForSaves()
{
    _writer.WaitIdle();
    TakeOutcomes();
}

// With rethrowFrom 0 failures are logged and not rethrown. With 5, a failed outcome of generation
// 4 is logged and one of generation 5 is thrown, but only after the remaining outcomes were taken
// and _values was rebuilt.
void PlayerPrefs::TakeOutcomes(std::uint64_t rethrowFrom)
{
    std::exception_ptr thrown;
    std::optional<PreferenceValues> saved;
    std::uint64_t savedGeneration = 0;
    for (PreferencesWriter::Outcome& outcome : _writer.TakeOutcomes())
    {
        for (const std::string& warning : outcome.Warnings)
        {
            _log.LogWarning(warning);
        }
        if (outcome.Saved)
        {
            // A later saved outcome replaces an earlier one, so _values is rebuilt once, from the
            // newest state.
            saved = std::move(outcome.Saved);
            savedGeneration = outcome.Generation;
            continue;
        }
        std::string what = "an error that is not a std::exception";
        try
        {
            std::rethrow_exception(outcome.Error);
        }
        catch (const PreferencesLeftInPlace& error)
        {
            // Remembering the reason makes later calls of Save and RequestSave refuse.
            _leftInPlace = error.Reason();
            what = error.what();
        }
        catch (const std::exception& error)
        {
            what = error.what();
        }
        catch (...)
        {
        }
        if (rethrowFrom != 0 && outcome.Generation >= rethrowFrom)
        {
            thrown = outcome.Error;
        }
        else
        {
            _log.LogWarning(SaveFailed + what);
        }
    }
    if (saved)
    {
        // Relies on generations growing along the queue: a save of generation 3 settles requests 1
        // to 3, and 4 onwards stay.
        while (!_requested.empty() && _requested.front().first <= savedGeneration)
        {
            _requested.pop_front();
        }
        // What another store saved shows, and the edits not on disk yet stay on top of it.
        _values = std::move(*saved);
        // Applied from oldest to newest, with _unsaved last, so the latest edit wins: saved 1,
        // requested 2 and unsaved 3 read back as 3.
        for (const auto& [generation, changes] : _requested)
        {
            changes.ApplyTo(_values);
        }
        _unsaved.ApplyTo(_values);
    }
    if (thrown)
    {
        std::rethrow_exception(thrown);
    }
}

void PlayerPrefs::SaveChanged()
{
    try
    {
        // Settles the running saves first, so the question whether anything is unsaved is asked
        // with their outcomes known.
        WaitForSaves();
        if (HasUnsavedChanges())
        {
            Save();
        }
    }
    catch (const std::exception& error)
    {
        // Logged instead of thrown, since this runs inside the pause and quit callbacks.
        _log.LogWarning(SaveFailed + std::string(error.what()));
    }
}

void PlayerPrefs::SaveOnPauseAndQuit(Platform::Application& application)
{
    _pauseSave = application.OnPause(
        [this](bool paused)
        {
            if (paused)
            {
                SaveChanged();
            }
        });
    _quitSave = application.OnQuit([this] { SaveChanged(); });
}

// Throws away edits that are not on disk and reads the file again. Waiting comes first so that no
// running save changes the file after it was read. Clearing _leftInPlace lets saving work again
// unless Load reports a reason anew.
void PlayerPrefs::Reload()
{
    WaitForSaves();
    _writer.Discard();
    _requested.clear();
    _unsaved = {};
    _values.clear();
    _leftInPlace.clear();
    Load();
}

// Replaces _values without applying pending edits on top, so Reload empties _requested and
// _unsaved before calling it.
void PlayerPrefs::Load()
{
    PreferencesFile::Loaded loaded = _file.Load();
    for (const std::string& warning : loaded.Warnings)
    {
        _log.LogWarning(warning);
    }
    _values = std::move(loaded.Values);
    _leftInPlace = std::move(loaded.LeftInPlace);
}
} // namespace Engine::Storage
