#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

// The preferences' values, and a set of edits to them: keys set (to a value) or deleted (none),
// possibly after emptying everything. Edits made one after another fold into one set with Append,
// so a writer that falls behind writes their sum once, and the result is the same as writing each
// in turn.

namespace Engine::Storage
{
using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue>;

struct PreferenceChanges
{
    // Everything stored before these edits is gone (DeleteAll).
    bool ClearedAll = false;
    std::map<std::string, std::optional<PreferenceValue>> Entries;

    bool Empty() const noexcept { return !ClearedAll && Entries.empty(); }

    void Set(const std::string& key, PreferenceValue value) { Entries[key] = std::move(value); }
    void Delete(const std::string& key) { Entries[key] = std::nullopt; }
    void DeleteAll()
    {
        Entries.clear();
        ClearedAll = true;
    }

    // These edits followed by `later`.
    void Append(PreferenceChanges later)
    {
        if (later.ClearedAll)
        {
            *this = std::move(later);
            return;
        }
        for (auto& [key, change] : later.Entries)
        {
            Entries.insert_or_assign(key, std::move(change));
        }
    }

    void ApplyTo(PreferenceValues& values) const
    {
        if (ClearedAll)
        {
            values.clear();
        }
        for (const auto& [key, change] : Entries)
        {
            if (change.has_value())
            {
                values.insert_or_assign(key, *change);
            }
            else
            {
                values.erase(key);
            }
        }
    }
};
} // namespace Engine::Storage
