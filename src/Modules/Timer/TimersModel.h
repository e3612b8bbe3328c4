#pragma once

#include "Modules/Timer/Timer.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

// The module's timers by id, in creation order (a registered model, listed in the debug dump).
// Timers are shared with their holders, who may keep reading a timer the module has dropped.

namespace Vantrel::Modules::Timer
{
class TimersModel final
{
  public:
    using Entry = std::pair<std::string, std::shared_ptr<Timer>>;

    const std::vector<Entry>& Timers() const noexcept { return _timers; }

    std::shared_ptr<Timer> Find(const std::string& id) const
    {
        for (const auto& [key, timer] : _timers)
        {
            if (key == id)
            {
                return timer;
            }
        }
        return nullptr;
    }
    void Add(std::string id, std::shared_ptr<Timer> timer)
    {
        _timers.emplace_back(std::move(id), std::move(timer));
    }
    bool Remove(const std::string& id)
    {
        return std::erase_if(_timers, [&](const Entry& entry) { return entry.first == id; }) > 0;
    }
    void Clear() { _timers.clear(); }

    // The debug dump: each timer's whole seconds by id, in creation order.
    template <typename TVisitor> void VisitMembers(TVisitor& visit) const
    {
        nlohmann::ordered_json seconds = nlohmann::ordered_json::object();
        for (const auto& [id, timer] : _timers)
        {
            seconds[id] = timer->Time().Value().count();
        }
        visit("Timers", seconds);
    }

  private:
    std::vector<Entry> _timers;
};
} // namespace Vantrel::Modules::Timer
