#pragma once

#include "engine/Storage/PreferenceChanges.h"
#include "engine/Storage/PreferencesFile.h"
#include "engine/Storage/PreferencesWriter.h"
#include "runtime/Lifetime/Subscription.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

// The engine's key-value preferences: int, float and text values by key, kept in memory and written
// to one file in the data folder given at construction (the game passes DefaultDataFolder; tests a
// temporary one). PreferencesFile says how the file is read and replaced, so that two games on one
// folder never tear it and lose nothing.
//
// Writing: a background writer does the disk work (PreferencesWriter). RequestSave hands it the
// edits made since the last request and returns at once; the outcome comes back to the main thread
// through the posted work of the frame scheduler that was current at the request (step 2 of a later
// frame), or at the next Save or WaitForSaves: a failure is logged as a warning there, and the
// store then holds what the file holds merged with the edits not saved yet. Save does the same and
// waits for it, throwing its failure. Once SaveOnPauseAndQuit was called, every pause of the
// application and its quit wait for the saves under way and save what is left, before the callback
// returns, since a paused process may be ended without a further word. The edits of a failed save
// stay unsaved and go with the next one.
//
// Keys and texts must be valid UTF-8: a set call with anything else is refused with a warning and
// stores nothing.
//
// Reading: a damaged file is moved aside, reported as a warning, and the store starts empty. A file
// that cannot be read at all is reported and left in place, the store starts empty, and saves are
// refused for the rest of the run so that the file is not overwritten. Loading never throws.
//
// Main thread only. The engine log and the application given to SaveOnPauseAndQuit must outlive the
// store, and a frame scheduler that a request reported to must outlive the request: WaitForSaves
// before it goes (the destructor waits too).

namespace Engine::Diagnostics
{
class EngineLog;
}

namespace Engine::Platform
{
class Application;
}

namespace Engine::Storage
{
class PlayerPrefs
{
  public:
    static constexpr const char* FileName = PreferencesFile::FileName;
    static constexpr std::size_t MaxFileBytes = PreferencesFile::MaxFileBytes;
    static constexpr int DamagedCopiesKept = PreferencesFile::DamagedCopiesKept;

    PlayerPrefs(std::filesystem::path dataFolder, Diagnostics::EngineLog& log);
    PlayerPrefs(const PlayerPrefs&) = delete;
    PlayerPrefs& operator=(const PlayerPrefs&) = delete;
    // Waits for the saves under way.
    ~PlayerPrefs();

    // $XDG_DATA_HOME/<application> when that is an absolute path, else <home>/.local/share/
    // <application>, the home folder being $HOME when it is an absolute path, else the user's entry
    // in the password database. Throws std::runtime_error when there is neither.
    static std::filesystem::path DefaultDataFolder(const std::string& application);

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // False, with a warning and nothing stored, when the key or the text is not valid UTF-8.
    bool SetInt(const std::string& key, int value);
    bool SetFloat(const std::string& key, float value);
    bool SetString(const std::string& key, const std::string& value);

    // The stored value, or the fallback when the key is absent or holds another type.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;

    // Hands the edits made so far to the writer and returns at once; see above for the outcome.
    // While the file is left in place nothing is written and the refusal is a warning.
    void RequestSave();
    // Writes the file, merged with what another process saved meanwhile, after every save
    // requested before, and returns once it is on disk. Throws PreferencesError when the file was
    // left in place or the values are too large, std::system_error when the folder cannot be
    // written or synced.
    void Save();
    // Returns once every save requested so far has ended, with their outcomes taken in.
    void WaitForSaves();
    // Waits for the saves under way, drops unsaved changes and reads the file again.
    void Reload();
    // Whether there are changes that no save is known to have written yet.
    bool HasUnsavedChanges() const noexcept { return !_unsaved.Empty() || !_requested.empty(); }

    // From now on the store saves itself whenever the application is paused and when it quits,
    // if something changed, and waits for that; a failed save is logged as a warning. Calling it
    // again moves the listeners to the new application.
    void SaveOnPauseAndQuit(Platform::Application& application);

    const std::filesystem::path& FilePath() const noexcept { return _file.Path(); }

  private:
    bool Accepts(const std::string& key, const std::string* text) const;
    void Load();
    // Hands the unsaved edits to the writer; returns the request's number.
    std::uint64_t Enqueue();
    // Takes in the outcomes of the saves that ended: logs their warnings and failures (throwing
    // instead the failure of a save that carried request `rethrowFrom` or a later one, when it is
    // not 0) and rebases the values on the file's as last saved.
    void TakeOutcomes(std::uint64_t rethrowFrom = 0);
    void SaveChanged();

    const PreferencesFile _file;
    Diagnostics::EngineLog& _log;
    PreferenceValues _values;
    // Edits since the last request.
    PreferenceChanges _unsaved;
    // Requested edits whose save has not been seen to succeed, by request number.
    std::deque<std::pair<std::uint64_t, PreferenceChanges>> _requested;
    // Why the file was left in place; saves are refused while it is set.
    std::string _leftInPlace;
    PreferencesWriter _writer;
    // Posted outcomes reach the store only while it lives.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    Lifetime::Subscription _pauseSave;
    Lifetime::Subscription _quitSave;
};
} // namespace Engine::Storage
