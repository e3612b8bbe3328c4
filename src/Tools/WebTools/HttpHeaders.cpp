/*
 * Keeps headers as an ordered list searched from the front by name, ignoring case.
 */
#include "Tools/WebTools/HttpHeaders.h"

namespace Vantrel::Tools::WebTools
{

// Folds only A to Z, whatever the locale: "ETag" equals "etag", while other bytes must match
// exactly.
bool HttpHeaders::NamesEqual(std::string_view a, std::string_view b) noexcept
{
    if (a.size() != b.size())
    {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
        {
            return false;
        }
    }
    return true;
}

// Changes the first match and stops, keeping its spelling and place; later entries of the same
// name stay as they are.
void HttpHeaders::Set(std::string_view name, std::string value)
{
    for (Entry& entry : _entries)
    {
        if (NamesEqual(entry.first, name))
        {
            entry.second = std::move(value);
            return;
        }
    }
    _entries.emplace_back(std::string(name), std::move(value));
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const
{
    for (const Entry& entry : _entries)
    {
        if (NamesEqual(entry.first, name))
        {
            return entry.second;
        }
    }
    return std::nullopt;
}

} // namespace Vantrel::Tools::WebTools
