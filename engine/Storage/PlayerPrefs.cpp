#include "engine/Storage/PlayerPrefs.h"

#include "engine/Diagnostics/EngineLog.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace Engine::Storage
{
namespace
{
constexpr const char* FormatName = "tavik-preferences";
constexpr int FormatVersion = 1;

void WriteAll(int fd, const std::string& text, const std::filesystem::path& path)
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
            throw std::system_error(errno, std::generic_category(), "writing " + path.string());
        }
        written += static_cast<std::size_t>(n);
    }
}

// A number outside the type's range is damage, not a value: narrowing it would wrap, or for a
// float be undefined.
bool FitsInt(const nlohmann::json& number)
{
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
    const double value = number.get<double>();
    return std::isfinite(value) && std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}

void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

PlayerPrefs::PlayerPrefs(std::filesystem::path dataFolder, Diagnostics::EngineLog& log)
    : _folder(std::move(dataFolder)), _file(_folder / FileName), _log(log)
{
    Load();
}

std::filesystem::path PlayerPrefs::DefaultDataFolder(const std::string& application)
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/')
    {
        return std::filesystem::path(xdg) / application;
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / application;
}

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

void PlayerPrefs::Save() const
{
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : _values)
    {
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
    const std::string text = document.dump();

    std::filesystem::create_directories(_folder);
    const std::filesystem::path temporary = _file.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        throw std::system_error(errno, std::generic_category(), "creating " + temporary.string());
    }
    try
    {
        WriteAll(fd, text, temporary);
        if (::fsync(fd) != 0)
        {
            throw std::system_error(errno, std::generic_category(), "syncing " + temporary.string());
        }
    }
    catch (...)
    {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    ::close(fd);
    if (::rename(temporary.c_str(), _file.c_str()) != 0)
    {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), "replacing " + _file.string());
    }
    SyncFolder(_folder);
}

void PlayerPrefs::Reload()
{
    _values.clear();
    Load();
}

void PlayerPrefs::Load()
{
    std::error_code error;
    const auto status = std::filesystem::symlink_status(_file, error);
    if (error || status.type() == std::filesystem::file_type::not_found)
    {
        return;
    }
    if (status.type() == std::filesystem::file_type::directory)
    {
        MoveAside("a directory stands in its place");
        return;
    }
    std::ifstream stream(_file, std::ios::binary);
    if (!stream)
    {
        MoveAside("it cannot be opened");
        return;
    }
    std::stringstream buffer;
    buffer << stream.rdbuf();
    if (stream.bad())
    {
        MoveAside("it cannot be read");
        return;
    }
    const nlohmann::json document = nlohmann::json::parse(buffer.str(), nullptr, false);
    // value() would throw on a "format" that is not text, so the type is checked first.
    if (document.is_discarded() || !document.is_object() || !document.contains("format") ||
        document["format"] != FormatName || !document.contains("values") || !document["values"].is_object())
    {
        MoveAside("it is not a preferences file");
        return;
    }
    std::map<std::string, Value> values;
    for (const auto& [key, entry] : document["values"].items())
    {
        if (entry.contains("int") && FitsInt(entry["int"]))
        {
            values[key] = entry["int"].get<int>();
        }
        else if (entry.contains("float") && FitsFloat(entry["float"]))
        {
            values[key] = entry["float"].get<float>();
        }
        else if (entry.contains("string") && entry["string"].is_string())
        {
            values[key] = entry["string"].get<std::string>();
        }
        else
        {
            MoveAside("the value of \"" + key + "\" is damaged");
            return;
        }
    }
    _values = std::move(values);
}

void PlayerPrefs::MoveAside(const std::string& reason)
{
    std::filesystem::path aside = _file.string() + ".damaged";
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(aside)); ++n)
    {
        aside = _file.string() + ".damaged." + std::to_string(n);
    }
    std::error_code error;
    std::filesystem::rename(_file, aside, error);
    _log.LogWarning(
        "Preferences file " + _file.string() + " was damaged (" + reason + ")" +
        (error ? "; it could not be moved aside: " + error.message() : "; kept as " + aside.string()) +
        ". Starting with empty preferences.");
}
} // namespace Engine::Storage
