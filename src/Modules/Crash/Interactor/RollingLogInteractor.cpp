/*
 * Appends log lines to numbered files and reads the tail of the newest one. A line passes the
 * tracking, pause and error checks, is formatted, and is then written under the lock, where
 * OpenedFile decides whether to roll. A failed write closes the file, so the next accepted line
 * starts another. GetLogs works apart from this path: it picks a file by its modification time and
 * searches it backwards for line breaks.
 */
#include "Modules/Crash/Interactor/RollingLogInteractor.h"

#include "Tools/WebTools/Utf8Text.h"
#include "engine/Storage/PlayerPrefs.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Vantrel::Modules::Crash::Interactor
{
namespace
{
constexpr std::streamoff ChunkSize = 20000;

// The log files of the folder, top level only, in the text order of their paths.
std::vector<std::filesystem::path> ListLogFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        const std::string name = entry.path().filename().string();
        // With position 0, rfind can match only at the start, so this is a prefix test:
        // "tavik_3.log" passes and "my_tavik.log" does not.
        if (entry.is_regular_file() && name.rfind(RollingLogInteractor::FileNamePrefix, 0) == 0 &&
            name.size() >= 4 && name.compare(name.size() - 4, 4, ".log") == 0)
        {
            files.push_back(entry.path());
        }
    }
    // This is text order, not number order: "tavik_10.log" comes before "tavik_2.log". RollLogFile
    // deletes from the front of this list.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.string() < b.string(); });
    return files;
}

// Deletes a file; one that is already gone is no failure.
void Delete(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::remove(file, error) && error && error != std::errc::no_such_file_or_directory)
    {
        throw std::filesystem::filesystem_error("cannot delete a log file", file, error);
    }
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts
// once.
std::size_t CodePoints(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
} // namespace

RollingLogInteractor::RollingLogInteractor(std::shared_ptr<Core::Logger::IULogger> logger,
                                           std::shared_ptr<const Engine::Storage::PlayerPrefs> prefs,
                                           std::shared_ptr<const Engine::Core::IWallClock> wallClock,
                                           Core::Logger::LogLevel minLevel)
    : RollingLogInteractor(std::move(logger), prefs->FilePath().parent_path(), std::move(wallClock), minLevel)
{
}

RollingLogInteractor::RollingLogInteractor(std::shared_ptr<Core::Logger::IULogger> logger,
                                           std::filesystem::path folder,
                                           std::shared_ptr<const Engine::Core::IWallClock> wallClock,
                                           Core::Logger::LogLevel minLevel)
    : BaseTarget(minLevel), _logger(std::move(logger)), _logFilePath(folder.string() + "/"),
      _wallClock(std::move(wallClock))
{
}

RollingLogInteractor::~RollingLogInteractor()
{
    Dispose();
}

void RollingLogInteractor::Dispose()
{
    // The lock lets a line being written finish first. _closed then stops later lines from opening
    // a new file.
    std::lock_guard lock(_lock);
    CloseFile();
    _closed = true;
}

std::string RollingLogInteractor::FormatLine(std::chrono::system_clock::time_point localTime,
                                             std::string_view text)
{
    using namespace std::chrono;
    // A local time of 14:05:59 leaves 14 h 5 min 59 s since midnight, which is cut to "14:05".
    const auto sinceMidnight = localTime - floor<days>(localTime);
    const hh_mm_ss clock{floor<minutes>(sinceMidnight)};
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d", static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()));
    std::string clean = Tools::WebTools::Utf8Text::Sanitize(text);
    std::string line;
    // The 9 extra bytes are 7 for "[HH:mm]", one for the closing tab and one for the line break
    // that DoWrite adds.
    line.reserve(clean.size() + 9);
    line += '[';
    line += time;
    line += ']';
    for (std::size_t i = 0; i < clean.size(); ++i)
    {
        // A "\r\n" pair becomes one tab, so "a\r\nb" gives "a\tb". A lone '\r' is kept.
        if (clean[i] == '\r' && i + 1 < clean.size() && clean[i + 1] == '\n')
        {
            line += '\t';
            ++i;
        }
        else
        {
            line += clean[i] == '\n' ? '\t' : clean[i];
        }
    }
    // A text that ended in a line break already has its tab and gets no second one.
    if (line.back() != '\t')
    {
        line += '\t';
    }
    return line;
}

void RollingLogInteractor::DoWrite(const Core::Logger::LogMessage& log)
{
    if (!_isLogTrackingEnabled.load())
    {
        return;
    }
    if (_isAppPaused.load())
    {
        // fetch_add returns the count before the addition: 0 to 20 pass, and 21 is the first to be
        // dropped.
        if (_pausedLogsLinesAmount.fetch_add(1) > PausedLogsLinesLimit)
        {
            return;
        }
    }
    else
    {
        _pausedLogsLinesAmount.exchange(0);
    }
    if (_writeErrorsCount.load() > WriteErrorsLimit)
    {
        return;
    }
    const auto timestamp = log.Timestamp();
    // Formatting is done before the lock is taken, so other threads wait only for the file work.
    std::string line = FormatLine(timestamp + _wallClock->LocalOffset(timestamp), log.ToString());
    line += '\n';

    std::lock_guard lock(_lock);
    // Checked under the lock, because Dispose may have run since this call began.
    if (_closed)
    {
        return;
    }
    try
    {
        std::FILE* file = OpenedFile();
        _logsLinesAmount.fetch_add(1);
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size() || std::fflush(file) != 0)
        {
            throw std::runtime_error("cannot write the log file");
        }
    }
    catch (...)
    {
        // The exception ends here, so a failing disk does not disturb the code that logs. Closing
        // the file makes OpenedFile roll at the next line.
        _writeErrorsCount.fetch_add(1);
        CloseFile();
    }
}

std::FILE* RollingLogInteractor::OpenedFile()
{
    // The count does not yet include the current line: the 501st line sees 500 and still fits, the
    // 502nd sees 501 and rolls.
    if (_logsStreamWriter != nullptr && _logsLinesAmount.load() <= LogsLinesLimit)
    {
        return _logsStreamWriter;
    }
    // If rolling throws, the old file is still open here; the catch in DoWrite closes it.
    const std::filesystem::path path = RollLogFile();
    CloseFile();
    _logsStreamWriter = std::fopen(path.c_str(), "ab");
    if (_logsStreamWriter == nullptr)
    {
        throw std::runtime_error("cannot open the log file");
    }
    _logsLinesAmount.store(0);
    return _logsStreamWriter;
}

std::filesystem::path RollingLogInteractor::RollLogFile()
{
    const std::vector<std::filesystem::path> files = ListLogFiles(_logFilePath);
    // The counter stays 0 until a roll succeeds, so a failed clean-up is tried again at the next
    // line.
    if (_fileCounter == 0)
    {
        for (const auto& file : files)
        {
            Delete(file);
        }
    }
    // On the first roll the list may still name files deleted just above; Delete accepts that they
    // are gone.
    if (files.size() >= 4)
    {
        Delete(files.front());
    }
    ++_fileCounter;
    return _logFilePath + "/" + FileNamePrefix + "_" + std::to_string(_fileCounter) + ".log";
}

void RollingLogInteractor::CloseFile() noexcept
{
    if (_logsStreamWriter != nullptr)
    {
        std::fclose(_logsStreamWriter);
        _logsStreamWriter = nullptr;
    }
}

std::string RollingLogInteractor::GetLogs(int amountOfLines)
{
    _logger->Debug("RollingLog Read Logs");
    std::filesystem::path newest;
    std::filesystem::file_time_type newestTime{};
    try
    {
        for (const auto& file : ListLogFiles(_logFilePath))
        {
            std::error_code error;
            const auto size = std::filesystem::file_size(file, error);
            const auto time = std::filesystem::last_write_time(file, error);
            // Empty files are skipped. When two times are equal, the file earlier in text order is
            // kept.
            if (!error && size > 0 && (newest.empty() || time > newestTime))
            {
                newest = file;
                newestTime = time;
            }
        }
    }
    catch (const std::exception&)
    {
        // No folder, or one that cannot be listed: no file to read.
    }
    if (newest.empty())
    {
        return "";
    }
    std::string result;
    try
    {
        _logger->Debug("RollingLog File Exists");
        std::ifstream reader(newest, std::ios::binary);
        if (!reader)
        {
            throw std::runtime_error("cannot open " + newest.filename().string());
        }
        reader.seekg(0, std::ios::end);
        const std::streamoff length = reader.tellg();
        if (length <= 0)
        {
            _logger->Debug("RollingLog no data in file {0}", newest.filename().string());
            return "";
        }
        std::streamoff position = length;
        std::streamoff chunk = std::min<std::streamoff>(length - 1, ChunkSize);
        std::vector<char> buffer;
        int breaks = 0;
        // For 0 lines or fewer the loop is skipped, position stays at the end of the file and the
        // result is empty.
        while (amountOfLines >= 1 && breaks < amountOfLines)
        {
            if (position < 1)
            {
                break;
            }
            position -= chunk;
            buffer.resize(static_cast<std::size_t>(chunk));
            reader.seekg(position);
            reader.read(buffer.data(), chunk);
            const std::streamsize read = reader.gcount();
            if (read <= 0)
            {
                _logger->Debug("RollingLog Read End of File");
                break;
            }
            bool found = false;
            for (std::streamsize i = read - 1; i >= 0; --i)
            {
                if (buffer[static_cast<std::size_t>(i)] == '\n' && ++breaks == amountOfLines)
                {
                    _logger->Debug("RollingLog Read All Needed lines");
                    // Here position is the start of the chunk, and i + 1 steps past the break. For
                    // "a\nb\nc\n" and 2 lines, the chunk starts at 1 and the second break is at i
                    // = 2, so reading starts at 4 and gives "c\n".
                    position += i + 1;
                    found = true;
                    break;
                }
            }
            if (found)
            {
                break;
            }
            // Near the start only the remaining bytes are read: a file of 50000 bytes is read from
            // 30000, then 10000, then 0. With too few breaks, position ends at 0 and the whole
            // file is returned.
            chunk = std::min(position, ChunkSize);
        }
        // A short read leaves the stream in a failed state, in which seekg would do nothing.
        reader.clear();
        reader.seekg(position);
        result.assign(std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>());
        result = Tools::WebTools::Utf8Text::Sanitize(result);
    }
    catch (const std::exception& error)
    {
        _logger->Error("RollingLog can't read file " + std::string(error.what()));
        return "";
    }
    _logger->Debug("RollingLog content length " + std::to_string(CodePoints(result)));
    return result;
}

} // namespace Vantrel::Modules::Crash::Interactor
