// A usage event: a name and text properties (or absent values) in the order they were added. Every writer
// adds a key only when it is not there yet, so the first writer of a key wins and nothing is overwritten.
//
// Events are built in one expression from a cached provider:
//   reporting->Report(BIEvent::Create<MatchBIEvent>().Provide(BI::Event::Name::UndoClick));
// Create resolves the reporting module's event factory from the published root container on first use
// and keeps it for as long as that container's factory lives (a new root, as in a new test, is asked
// again). Main thread only.
#pragma once

#include "Modules/Reporting/Interactor/IBIEventFactory.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantrel::Modules::Reporting::Model::Decorator
{
class IEventInfoDecorator;
}

namespace Vantrel::Modules::Reporting::Model::Event::Base
{

class BIEvent
{
  public:
    using Entry = std::pair<std::string, std::optional<std::string>>;

    // Room for the properties of the largest event, so that building one allocates its list once.
    static constexpr std::size_t TypicalPropertyCount = 13;

    explicit BIEvent(std::string eventName) : _eventName(std::move(eventName))
    {
        _entries.reserve(TypicalPropertyCount);
    }

    // The cached provider of type T (made on the first request).
    template <typename T> static T& Create() { return EventFactory().Create<T>(); }

    const std::string& EventName() const noexcept { return _eventName; }
    const std::vector<Entry>& Entries() const noexcept { return _entries; }
    // Hands the entries over (the event is empty afterwards); the reporting buffer keeps them.
    std::vector<Entry> TakeEntries() noexcept { return std::move(_entries); }

    BIEvent& Decorate(const Decorator::IEventInfoDecorator& decorator);

    // False, leaving the event as it was, when the key is present.
    bool TryAdd(std::string_view key, std::optional<std::string> value)
    {
        if (Contains(key))
        {
            return false;
        }
        _entries.emplace_back(std::string(key), std::move(value));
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
    // Throws std::logic_error when no root container is published.
    static Interactor::IBIEventFactory& EventFactory();

    std::string _eventName;
    std::vector<Entry> _entries;
};

} // namespace Vantrel::Modules::Reporting::Model::Event::Base
