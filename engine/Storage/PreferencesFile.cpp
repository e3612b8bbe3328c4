/*
 * Reads, merges and replaces one JSON file of typed values, and keeps damaged versions of it
 * beside it. Read sorts what it finds into absent, valid, damaged or unreadable, and both Load and
 * Apply act on that result. Load reads without a lock and takes one only to move a damaged file
 * aside, while Apply holds the folder lock from its read to its last sync. Apply puts the edits on
 * top of the values found, writes a temporary file and renames it into place. The object keeps
 * only its two paths between calls; problems come back as warning texts or exceptions.
 */
#include "engine/Storage/PreferencesFile.h"

#include "engine/Resources/JsonReader.h"
#include "engine/Resources/Utf8Text.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace Engine::Storage
{
namespace
{
namespace fs = std::filesystem;

constexpr const char* FormatName = "tavik-preferences";
constexpr int FormatVersion = 1;
constexpr const char* TemporarySuffix = ".tmp";
constexpr const char* DamagedSuffix = ".damaged";
// The format nests three levels deep: the document, "values", one entry.
constexpr Resources::JsonLimits FileLimits{PreferencesFile::MaxFileBytes, 3};

[[noreturn]] void ThrowErrno(const std::string& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

// A descriptor closed when it goes out of scope.
class FileDescriptor
{
  public:
    // Takes ownership of the descriptor. A negative one, from a failed open, is accepted so that
    // the caller can test IsOpen, and is not closed.
    explicit FileDescriptor(int fd) noexcept : _fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (_fd >= 0)
        {
            ::close(_fd);
        }
    }
    int Get() const noexcept { return _fd; }
    bool IsOpen() const noexcept { return _fd >= 0; }

  private:
    int _fd;
};

// The data folder opened and locked against every other store on it until this goes out of scope.
class FolderLock
{
  public:
    // The lock belongs to this one opening of the folder, so two stores in one process exclude
    // each other just as two processes do. The folder is locked and not the file, because a save
    // puts a new file under the name and a lock on the old one would no longer guard it.
    explicit FolderLock(const fs::path& folder)
        : _fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (!_fd.IsOpen())
        {
            ThrowErrno("opening the data folder " + folder.string());
        }
        // Blocks until the current holder is done. A signal can interrupt the wait, and then it is
        // taken up again.
        while (::flock(_fd.Get(), LOCK_EX) != 0)
        {
            if (errno != EINTR)
            {
                // _fd is already constructed here, so the descriptor is closed although the
                // constructor throws.
                ThrowErrno("locking the data folder " + folder.string());
            }
        }
    }
    int Fd() const noexcept { return _fd.Get(); }

  private:
    // Closing the descriptor releases the lock.
    FileDescriptor _fd;
};

// write may accept fewer bytes than offered, so the loop goes on behind what was taken: of 100
// bytes with 60 accepted, the next call offers the 40 from offset 60.
void WriteAll(int fd, const std::string& text, const fs::path& path)
{
    std::size_t written = 0;
    while (written < text.size())
    {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            ThrowErrno("writing " + path.string());
        }
        written += static_cast<std::size_t>(n);
    }
}

void SyncFolder(int folderFd, const fs::path& folder)
{
    if (::fsync(folderFd) != 0)
    {
        ThrowErrno("syncing the data folder " + folder.string());
    }
}

// Makes the folder and any missing parents, syncing each parent so that the new entries last.
void CreateFolders(const fs::path& folder)
{
    // Filled from the deepest folder upward. With /a present and /a/b/c wanted it holds /a/b/c,
    // then /a/b, and walking it backward below creates each parent before its child.
    std::vector<fs::path> missing;
    for (fs::path at = folder; !at.empty(); at = at.parent_path())
    {
        struct stat status
        {
        };
        if (::stat(at.c_str(), &status) == 0)
        {
            break;
        }
        // Only a missing entry is climbed past; any other error, such as a lack of permission,
        // ends the save before anything is created.
        if (errno != ENOENT)
        {
            ThrowErrno("looking for the data folder " + at.string());
        }
        missing.push_back(at);
        // The parent of the root is the root itself, so without this check the climb would not
        // end. A relative path ends with an empty parent instead, which the loop condition
        // catches.
        if (at == at.parent_path())
        {
            break;
        }
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it)
    {
        // Another process may create the same folder between the stat and this call, so EEXIST
        // counts as success. Mode 0700 gives access to the owner only.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST)
        {
            ThrowErrno("creating the data folder " + it->string());
        }
        // A relative name of one part, such as "data", has no parent path; its entry is in the
        // current folder.
        const fs::path parent = it->has_parent_path() ? it->parent_path() : fs::path(".");
        const FileDescriptor parentFd(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!parentFd.IsOpen())
        {
            ThrowErrno("opening " + parent.string());
        }
        SyncFolder(parentFd.Get(), parent);
    }
}

// A number outside the type's range is damage, not a value: narrowing it would wrap, or for a
// float be undefined.
bool FitsInt(const nlohmann::json& number)
{
    // The unsigned case comes first because is_number_integer is true for it as well, and a huge
    // unsigned value read as int64 would turn negative. So 2147483647 passes and 2147483648 does
    // not.
    if (number.is_number_unsigned())
    {
        return number.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (!number.is_number_integer())
    {
        return false;
    }
    const auto value = number.get<std::int64_t>();
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

bool FitsFloat(const nlohmann::json& number)
{
    if (!number.is_number())
    {
        return false;
    }
    // Whole numbers are accepted too, so 2 is read as 2.0f. 1e39 is a finite double but beyond the
    // largest float, about 3.4e38, and is refused.
    const double value = number.get<double>();
    return std::isfinite(value) && std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}

std::string Describe(const fs::path& file, int error)
{
    return file.string() + ": " + std::strerror(error);
}
} // namespace

PreferencesFile::PreferencesFile(std::filesystem::path folder)
    : _folder(std::move(folder)), _file(_folder / FileName)
{
}

PreferencesFile::Loaded PreferencesFile::Load() const
{
    // The first read needs no lock, since a save replaces the file by rename and a reader sees one
    // whole version. The lock is taken only when something has to be moved.
    Loaded loaded;
    Contents contents = Read();
    if (contents.State == Contents::Kind::Damaged)
    {
        try
        {
            // Another process may be saving: under the lock the file is read once more before it
            // is moved.
            const FolderLock lock(_folder);
            // If another process has put a good file in place meanwhile, this read finds it valid
            // and control goes on to the switch below, which loads it instead of moving it.
            contents = Read();
            if (contents.State == Contents::Kind::Damaged)
            {
                loaded.Warnings.push_back(MoveAside(contents.Reason, "Starting with empty preferences."));
                return loaded;
            }
        }
        catch (const std::exception& error)
        {
            loaded.Warnings.push_back("Preferences file " + _file.string() + " was damaged (" +
                                      contents.Reason + ") and could not be moved aside: " + error.what() +
                                      ". Starting with empty preferences.");
            return loaded;
        }
    }
    switch (contents.State)
    {
    case Contents::Kind::Valid:
        loaded.Values = std::move(contents.Values);
        break;
    case Contents::Kind::Unreadable:
        loaded.LeftInPlace =
            "the preferences file " + _file.string() + " was left in place because " + contents.Reason;
        loaded.Warnings.push_back(
            "Preferences file " + _file.string() + " cannot be used: " + contents.Reason +
            ". It is left in place and not overwritten in this run; starting with empty "
            "preferences.");
        break;
    // Damaged cannot arrive here, as both ways out of the block above return for it; it is listed
    // so that the switch covers each kind.
    case Contents::Kind::Absent:
    case Contents::Kind::Damaged:
        break;
    }
    return loaded;
}

PreferencesFile::Saved PreferencesFile::Apply(const PreferenceChanges& changes) const
{
    Saved saved;
    CreateFolders(_folder);
    const FolderLock lock(_folder);

    // Another process may have saved since this store last read the file.
    Contents current = Read();
    switch (current.State)
    {
    case Contents::Kind::Unreadable:
        // Thrown before a temporary file exists, so the file stays as it is. PreferencesWriter
        // catches this type separately and remembers the reason to refuse later saves.
        throw PreferencesLeftInPlace(current.Reason);
    case Contents::Kind::Damaged:
        saved.Warnings.push_back(MoveAside(current.Reason, "This store's values are saved in its place."));
        current.Values.clear();
        break;
    case Contents::Kind::Absent:
    case Contents::Kind::Valid:
        break;
    }
    // The edits win over the file, and keys they do not name keep the file's value: a file with
    // a=1, b=2, c=3 and the edits a=5 and delete b give a=5, c=3.
    PreferenceValues merged = std::move(current.Values);
    changes.ApplyTo(merged);

    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : merged)
    {
        // The type is written as the entry's member name, so an int 1 and a float 1 stay distinct
        // when read back.
        nlohmann::json entry;
        if (const int* i = std::get_if<int>(&value))
        {
            entry = {{"int", *i}};
        }
        else if (const float* f = std::get_if<float>(&value))
        {
            entry = {{"float", *f}};
        }
        else
        {
            entry = {{"string", std::get<std::string>(value)}};
        }
        values[key] = std::move(entry);
    }
    const nlohmann::json document = {{"format", FormatName}, {"version", FormatVersion}, {"values", values}};
    // dump throws on text that is not valid UTF-8, which is why PlayerPrefs refuses such keys and
    // texts when they are set.
    const std::string text = document.dump();
    // This is the same limit that Read applies, so a save does not write a file that the next read
    // would reject for its size.
    if (text.size() > MaxFileBytes)
    {
        throw PreferencesError("The preferences are not saved: they take " + std::to_string(text.size()) +
                               " bytes, more than the " + std::to_string(MaxFileBytes) + " a file may hold");
    }

    // Under the lock no other save is under way, so a temporary file left here was left by a
    // process that died while saving.
    const std::string prefix = std::string(FileName) + ".";
    // An error here only ends the clean-up and does not fail the save. The name test matches
    // preferences.json.aB3xYz.tmp but not preferences.json.damaged, so damaged copies survive it.
    std::error_code listError;
    for (fs::directory_iterator it(_folder, listError), end; !listError && it != end; it.increment(listError))
    {
        const std::string name = it->path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(TemporarySuffix))
        {
            ::unlink(it->path().c_str());
        }
    }

    // mkostemps replaces the six X in place, so the string holds the real name afterwards; it
    // needs the suffix length, 4 for ".tmp", to find them. The file is created beside the target
    // because rename cannot cross file systems.
    std::string temporaryName = _file.string() + ".XXXXXX" + TemporarySuffix;
    const FileDescriptor fd(
        ::mkostemps(temporaryName.data(), static_cast<int>(std::strlen(TemporarySuffix)), O_CLOEXEC));
    if (!fd.IsOpen())
    {
        ThrowErrno("creating a temporary file in " + _folder.string());
    }
    const fs::path temporary = temporaryName;
    try
    {
        // The order matters: the data must be on disk before the rename, or a crash could leave
        // the final name pointing at a file with missing contents.
        WriteAll(fd.Get(), text, temporary);
        if (::fsync(fd.Get()) != 0)
        {
            ThrowErrno("syncing " + temporary.string());
        }
        if (::rename(temporary.c_str(), _file.c_str()) != 0)
        {
            ThrowErrno("replacing " + _file.string());
        }
    }
    catch (...)
    {
        ::unlink(temporary.c_str());
        // Up to the rename the old file is untouched, so a failed save costs only the temporary
        // file.
        throw;
    }
    // Makes the rename itself last. If this throws, the new file is already in place although the
    // save counts as failed.
    SyncFolder(lock.Fd(), _folder);
    saved.Values = std::move(merged);
    return saved;
}

PreferencesFile::Contents PreferencesFile::Read() const
{
    Contents contents;
    // Without O_NONBLOCK opening a FIFO would wait for a writer.
    const FileDescriptor fd(::open(_file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.IsOpen())
    {
        // A missing folder gives ENOENT too, so a first run reports Absent, the initial state,
        // with no reason.
        if (errno == ENOENT)
        {
            return contents;
        }
        contents.State = Contents::Kind::Unreadable;
        contents.Reason = "it cannot be opened (" + Describe(_file, errno) + ")";
        return contents;
    }
    struct stat status
    {
    };
    if (::fstat(fd.Get(), &status) != 0)
    {
        contents.State = Contents::Kind::Unreadable;
        contents.Reason = "it cannot be examined (" + Describe(_file, errno) + ")";
        return contents;
    }
    // A directory can be opened for reading without an error, so the open alone does not rule it
    // out.
    if (!S_ISREG(status.st_mode))
    {
        contents.State = Contents::Kind::Unreadable;
        contents.Reason = std::string("it is not a regular file but ") +
                          (S_ISDIR(status.st_mode)    ? "a directory"
                           : S_ISFIFO(status.st_mode) ? "a FIFO"
                                                      : "a device or socket");
        return contents;
    }
    // From here on a plain early return means damage; a read error sets Unreadable instead, and
    // only reaching the end sets Valid.
    contents.State = Contents::Kind::Damaged;
    if (static_cast<std::uint64_t>(status.st_size) > MaxFileBytes)
    {
        contents.Reason = "it is larger than " + std::to_string(MaxFileBytes) + " bytes";
        return contents;
    }
    std::string text;
    char buffer[65536];
    for (;;)
    {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        if (n < 0)
        {
            contents.State = Contents::Kind::Unreadable;
            contents.Reason = "it cannot be read (" + Describe(_file, errno) + ")";
            return contents;
        }
        if (n == 0)
        {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
        // Checked again while reading, because the file may have grown since fstat reported its
        // size.
        if (text.size() > MaxFileBytes)
        {
            contents.Reason = "it is larger than " + std::to_string(MaxFileBytes) + " bytes";
            return contents;
        }
    }

    std::string error;
    const auto document = Resources::TryReadJson(text, "it", FileLimits, &error);
    if (!document)
    {
        contents.Reason = error;
        return contents;
    }
    // value() would throw on a "format" that is not text, so the type is checked first.
    if (!document->is_object() || !document->contains("format") || (*document)["format"] != FormatName ||
        !document->contains("values") || !(*document)["values"].is_object())
    {
        contents.Reason = "it is not a preferences file";
        return contents;
    }
    // One bad entry condemns the whole file. {"int": 3000000000} fails FitsInt, has neither of the
    // other members and ends in the last branch, as does an entry that is not an object; values
    // gathered so far are dropped.
    for (const auto& [key, entry] : (*document)["values"].items())
    {
        if (entry.contains("int") && FitsInt(entry["int"]))
        {
            contents.Values[key] = entry["int"].get<int>();
        }
        else if (entry.contains("float") && FitsFloat(entry["float"]))
        {
            contents.Values[key] = entry["float"].get<float>();
        }
        else if (entry.contains("string") && entry["string"].is_string())
        {
            contents.Values[key] = entry["string"].get<std::string>();
        }
        else
        {
            contents.Values.clear();
            contents.Reason = "the value of " + Resources::QuotePrefix(key) + " is damaged";
            return contents;
        }
    }
    contents.State = Contents::Kind::Valid;
    return contents;
}

std::string PreferencesFile::MoveAside(const std::string& reason, const std::string& consequence) const
{
    // copy(0) is the plain .damaged name and copy(1) is .damaged.1, so a higher number means an
    // older copy.
    const auto copy = [this](int n)
    { return fs::path(_file.string() + DamagedSuffix + (n == 0 ? std::string() : "." + std::to_string(n))); };
    std::error_code error;
    // The oldest copy goes and the others move down one place (.damaged.1 to .damaged.2, .damaged
    // to .damaged.1); copies numbered beyond the kept ones are removed too.
    const std::string numbered = std::string(FileName) + DamagedSuffix + ".";
    for (fs::directory_iterator it(_folder, error), end; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        const std::string number = name.starts_with(numbered) ? name.substr(numbered.size()) : std::string();
        // With three copies kept, numbers from 2 up are removed, which frees .damaged.2 for the
        // shift below. More than three digits count as too high without stoi, which would throw on
        // a number too large for int.
        if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos &&
            (number.size() > 3 || std::stoi(number) >= DamagedCopiesKept - 1))
        {
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
    // Runs from the older copy to the newer, 1 to 2 and then 0 to 1. The other way round, the
    // newest would overwrite .damaged.1 before that had moved.
    for (int n = DamagedCopiesKept - 2; n >= 0; --n)
    {
        std::error_code moveError;
        // symlink_status looks at the entry itself, so a link whose target is gone is moved as
        // well.
        if (fs::exists(fs::symlink_status(copy(n), moveError)))
        {
            fs::rename(copy(n), copy(n + 1), moveError);
        }
    }
    const fs::path aside = copy(0);
    error.clear();
    // Failures while making room are not reported; this rename alone decides whether the warning
    // says the file was kept.
    fs::rename(_file, aside, error);
    std::string syncFailure;
    if (!error)
    {
        const FileDescriptor folder(::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!folder.IsOpen() || ::fsync(folder.Get()) != 0)
        {
            syncFailure = std::string("; syncing the folder failed: ") + std::strerror(errno);
        }
    }
    return "Preferences file " + _file.string() + " was damaged (" + reason + ")" +
           (error ? "; it could not be moved aside: " + error.message() : "; kept as " + aside.string()) +
           syncFailure + ". " + consequence;
}
} // namespace Engine::Storage
