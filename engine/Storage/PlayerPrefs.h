#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

// The engine's key-value preferences: int, float and text values by key, kept in memory and written
// to one file only by Save(). The file lives in the data folder given at construction (the game
// passes $XDG_DATA_HOME/tavik or ~/.local/share/tavik, see DefaultDataFolder; tests a temporary one).
// Save writes a temporary file beside it, syncs it and renames it over the old one, so the file on
// disk is always either the previous or the new contents. A file that cannot be read or is not a
// preferences file is moved aside (to "<name>.damaged", numbered when that exists), reported once as
// a warning, and the store starts empty; loading never throws.

namespace Engine::Diagnostics
{
class EngineLog;
}

namespace Engine::Storage
{
class PlayerPrefs
{
  public:
    static constexpr const char* FileName = "preferences.json";

    PlayerPrefs(std::filesystem::path dataFolder, Diagnostics::EngineLog& log);

    // $XDG_DATA_HOME/<application>, else $HOME/.local/share/<application>.
    static std::filesystem::path DefaultDataFolder(const std::string& application);

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    void DeleteKey(const std::string& key) { _values.erase(key); }
    void DeleteAll() { _values.clear(); }

    void SetInt(const std::string& key, int value) { _values[key] = value; }
    void SetFloat(const std::string& key, float value) { _values[key] = value; }
    void SetString(const std::string& key, const std::string& value) { _values[key] = value; }

    // The stored value, or the fallback when the key is absent or holds another type.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;

    // Writes the file; throws std::system_error when the folder cannot be written.
    void Save() const;
    // Drops unsaved changes and reads the file again.
    void Reload();

    const std::filesystem::path& FilePath() const noexcept { return _file; }

  private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void MoveAside(const std::string& reason);

    std::filesystem::path _folder;
    std::filesystem::path _file;
    Diagnostics::EngineLog& _log;
    std::map<std::string, Value> _values;
};
} // namespace Engine::Storage
