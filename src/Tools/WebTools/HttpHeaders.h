// Request or response headers in the order they were set. Setting a name that is present replaces its
// value in place; names compare without regard to letter case, as HTTP's do.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantrel::Tools::WebTools
{

class HttpHeaders
{
  public:
    using Entry = std::pair<std::string, std::string>;

    void Set(std::string_view name, std::string value);
    void Add(std::string name, std::string value)
    {
        _entries.emplace_back(std::move(name), std::move(value));
    }
    // The first value of the name, or none.
    std::optional<std::string> Get(std::string_view name) const;

    const std::vector<Entry>& Entries() const noexcept { return _entries; }
    bool Empty() const noexcept { return _entries.empty(); }
    void Clear() noexcept { _entries.clear(); }

    static bool NamesEqual(std::string_view a, std::string_view b) noexcept;

  private:
    std::vector<Entry> _entries;
};

} // namespace Vantrel::Tools::WebTools
