#pragma once

#include "engine/Storage/PreferenceChanges.h"

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// The preferences file in a data folder, and the protocol by which stores read and replace it.
//
// Apply (a save) takes an exclusive lock on the data folder, reads the file as it now stands,
// applies the edits on top (so another game on the same folder loses nothing it saved), writes a
// temporary file of its own, syncs it, renames it over the file and syncs the folder. A reader
// therefore always finds the old or the new file whole, and saves of several processes follow one
// another.
//
// A file that reads but is not a preferences file (damaged JSON, another format, a value out of its
// type's range, more than MaxFileBytes) is moved aside as "<name>.damaged" (the three newest
// damaged copies are kept, as .damaged, .damaged.1 and .damaged.2). A file that cannot be read at
// all (no permission, a folder that cannot be searched, a FIFO, a directory or anything else that
// is not a regular file) is left in place and never replaced.
//
// Nothing here logs: what a reader should hear comes back as warning texts, so that a caller on a
// worker thread can hand them to the main thread. The object holds only its paths; any thread may
// use it.

namespace Engine::Storage
{
class PreferencesError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// A save refused because the file cannot be read: it stays as it is for the rest of the run.
class PreferencesLeftInPlace : public PreferencesError
{
  public:
    explicit PreferencesLeftInPlace(std::string reason)
        : PreferencesError("The preferences are not saved: " + reason), _reason(std::move(reason))
    {
    }
    const std::string& Reason() const noexcept { return _reason; }

  private:
    std::string _reason;
};

class PreferencesFile
{
  public:
    static constexpr const char* FileName = "preferences.json";
    static constexpr std::size_t MaxFileBytes = 16 * 1024 * 1024;
    static constexpr int DamagedCopiesKept = 3;

    struct Loaded
    {
        PreferenceValues Values;
        // Why the file was left in place; empty when it was read, absent or moved aside.
        std::string LeftInPlace;
        std::vector<std::string> Warnings;
    };

    struct Saved
    {
        // The file's values as written.
        PreferenceValues Values;
        std::vector<std::string> Warnings;
    };

    explicit PreferencesFile(std::filesystem::path folder);

    const std::filesystem::path& Folder() const noexcept { return _folder; }
    const std::filesystem::path& Path() const noexcept { return _file; }

    // Reads the file; a damaged one is moved aside and the values are empty. Never throws.
    Loaded Load() const;
    // Saves the file with `changes` applied to what it holds now, creating the folder (and its
    // missing parents) when needed. Throws PreferencesLeftInPlace when the file cannot be read,
    // PreferencesError when the result would be larger than MaxFileBytes, std::system_error when
    // the folder cannot be written or synced.
    Saved Apply(const PreferenceChanges& changes) const;

  private:
    // What reading the file found.
    struct Contents
    {
        enum class Kind
        {
            Absent,
            Valid,
            Damaged,
            Unreadable,
        };
        Kind State = Kind::Absent;
        PreferenceValues Values;
        std::string Reason;
    };

    Contents Read() const;
    // With the folder locked; returns the warning.
    std::string MoveAside(const std::string& reason, const std::string& consequence) const;

    std::filesystem::path _folder;
    std::filesystem::path _file;
};
} // namespace Engine::Storage
