/*
 * Reads and writes raw JSON texts in the preferences store, and builds one JSON object from a list
 * of keys for a dump. Set passes its text on unparsed; Dump reads through TryGet and is the one
 * place here where a text is parsed.
 */
#include "Modules/Storage/Storage.h"

#include "Modules/Storage/StoredValue.h"
#include "engine/Resources/JsonReader.h"

namespace Vantrel::Modules::Storage
{
bool Storage::Remove(const std::string& key)
{
    if (!_prefs->HasKey(key))
    {
        return false;
    }
    _prefs->DeleteKey(key);
    return true;
}

void Storage::Set(const std::string& key, const std::string& jsonText)
{
    _prefs->SetString(key, jsonText);
}

bool Storage::TryGet(const std::string& key, std::string& jsonText) const
{
    // Asking HasKey first tells an absent key from one stored with an empty text; when absent,
    // jsonText keeps what the caller had in it.
    if (!_prefs->HasKey(key))
    {
        return false;
    }
    jsonText = _prefs->GetString(key, "");
    return true;
}

void Storage::Flush()
{
    _prefs->RequestSave();
}

nlohmann::ordered_json Storage::Dump(const std::vector<std::string>& keys) const
{
    nlohmann::ordered_json dump = nlohmann::ordered_json::object();
    for (const auto& key : keys)
    {
        std::string text;
        if (!TryGet(key, text) || text.empty())
        {
            dump[key] = nullptr;
            continue;
        }
        auto parsed = Engine::Resources::TryReadOrderedJson(text, "the value", StoredValueLimits);
        // A text the reader gives no result for is kept as a JSON string: [2,0,1] becomes an
        // array, while the cut-off [2,0 shows up as the string "[2,0". A key listed twice just
        // overwrites its own entry.
        dump[key] = parsed ? std::move(*parsed) : nlohmann::ordered_json(text);
    }
    return dump;
}
} // namespace Vantrel::Modules::Storage
