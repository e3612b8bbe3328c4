#pragma once

#include "runtime/Lifetime/Subscription.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

// The engine's key-value preferences: int, float and text values by key, kept in memory and written
// to one file in the data folder given at construction (the game passes DefaultDataFolder; tests a
// temporary one).
//
// Writing: Save, and, once SaveOnPauseAndQuit was called, every pause of the application and its
// quit when something changed. A save takes an exclusive lock on the data folder, reads the file as
// it now stands, applies this store's changes since its last save or load on top (so another game
// on the same folder loses nothing it saved), writes a temporary file of its own, syncs it, renames
// it over the file and syncs the folder. A reader therefore always finds the old or the new file
// whole, and saves of several processes follow one another.
//
// Keys and texts must be valid UTF-8: a set call with anything else is refused with a warning and
// stores nothing.
//
// Reading: a file that reads but is not a preferences file (damaged JSON, another format, a value
// out of its type's range, more than MaxFileBytes) is moved aside as "<name>.damaged" (the three
// newest damaged copies are kept, as .damaged, .damaged.1 and .damaged.2), reported as a warning,
// and the store starts empty. A file that cannot be read at all (no permission, a folder that cannot
// be searched, a FIFO, a directory or anything else that is not a regular file) is reported and
// left in place, the store starts empty, and saves are refused for the rest of the run so that the
// file is not overwritten. Loading never throws.
//
// Main thread only; the engine log and the application given to SaveOnPauseAndQuit must outlive
// the store.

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
class PreferencesError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class PlayerPrefs
{
  public:
    static constexpr const char* FileName = "preferences.json";
    static constexpr std::size_t MaxFileBytes = 16 * 1024 * 1024;
    static constexpr int DamagedCopiesKept = 3;

    PlayerPrefs(std::filesystem::path dataFolder, Diagnostics::EngineLog& log);
    PlayerPrefs(const PlayerPrefs&) = delete;
    PlayerPrefs& operator=(const PlayerPrefs&) = delete;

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

    // Writes the file, merged with what another process saved meanwhile. Throws PreferencesError
    // when the file was left in place at load, std::system_error when the folder cannot be
    // written or synced.
    void Save();
    // Drops unsaved changes and reads the file again.
    void Reload();
    // Whether there are changes that no save has written yet.
    bool HasUnsavedChanges() const noexcept { return _clearedAll || !_changes.empty(); }

    // From now on the store saves itself whenever the application is paused and when it quits,
    // if something changed; a failed save is logged as a warning. Calling it again moves the
    // listeners to the new application.
    void SaveOnPauseAndQuit(Platform::Application& application);

    const std::filesystem::path& FilePath() const noexcept { return _file; }

  private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value>;

    // What reading the file found.
    struct FileContents
    {
        enum class Kind
        {
            Absent,
            Valid,
            Damaged,
            Unreadable,
        };
        Kind State = Kind::Absent;
        Values Read;
        std::string Reason;
    };

    bool Accepts(const std::string& key, const std::string* text) const;
    void Store(const std::string& key, Value value);
    void Load();
    FileContents ReadFile() const;
    void MoveAside(const std::string& reason, const std::string& consequence);
    void SaveChanged();

    std::filesystem::path _folder;
    std::filesystem::path _file;
    Diagnostics::EngineLog& _log;
    Values _values;
    // Keys set (a value) or deleted (none) since the last save or load.
    std::map<std::string, std::optional<Value>> _changes;
    bool _clearedAll = false;
    // Why the file was left in place; saves are refused while it is set.
    std::string _leftInPlace;
    Lifetime::Subscription _pauseSave;
    Lifetime::Subscription _quitSave;
};
} // namespace Engine::Storage
