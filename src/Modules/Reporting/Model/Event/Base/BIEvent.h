// A usage event: a name and text properties (or absent values) in the order they were added. Every writer
// adds a key only when it is not there yet, so the first writer of a key wins and nothing is overwritten.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantrel::Modules::Reporting::Model::Event::Base
{

class BIEvent
{
  public:
    using Entry = std::pair<std::string, std::optional<std::string>>;

    explicit BIEvent(std::string eventName) : _eventName(std::move(eventName)) {}

    const std::string& EventName() const noexcept { return _eventName; }
    const std::vector<Entry>& Entries() const noexcept { return _entries; }

    // False, leaving the event as it was, when the key is present.
    bool TryAdd(std::string key, std::optional<std::string> value)
    {
        if (Contains(key))
        {
            return false;
        }
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // The value of a key (itself possibly absent), or null when the key is not there.
    const std::optional<std::string>* Find(std::string_view key) const
    {
        for (const auto& [name, value] : _entries)
        {
            if (name == key)
            {
                return &value;
            }
        }
        return nullptr;
    }

  private:
    std::string _eventName;
    std::vector<Entry> _entries;
};

} // namespace Vantrel::Modules::Reporting::Model::Event::Base
