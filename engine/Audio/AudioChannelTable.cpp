/*
 * Reads channel JSON into a checked table. Load hands the file's text to Parse, which fills the
 * table entry by entry through the small readers above it. The first fault ends the reading with
 * an AudioChannelError, so no half-filled table is returned.
 */
#include "engine/Audio/AudioChannelTable.h"

#include "engine/Resources/JsonReader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Engine::Audio
{
namespace
{
// A missing key and a value that is not a string fail alike; `where` opens the message, so it must
// name the entry being read.
std::string Text(const nlohmann::json& entry, const char* key, const std::string& where)
{
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_string())
        throw AudioChannelError(where + " has no text \"" + key + "\"");
    return it->get<std::string>();
}

ChannelSoundType SoundTypeOf(const std::string& text, const std::string& where)
{
    if (text == "Foreground")
        return ChannelSoundType::Foreground;
    if (text == "Background")
        return ChannelSoundType::Background;
    throw AudioChannelError(where + " has the unknown sound type \"" + text +
                            "\" (Foreground or Background)");
}

ChannelPlayback PlaybackOf(const std::string& text, const std::string& where)
{
    if (text == "Replace")
        return ChannelPlayback::Replace;
    if (text == "Overlap")
        return ChannelPlayback::Overlap;
    throw AudioChannelError(where + " has the unknown playback \"" + text + "\" (Replace or Overlap)");
}
} // namespace

AudioChannelTable AudioChannelTable::Parse(std::string_view json, const std::string& origin)
{
    nlohmann::json document;
    try
    {
        document = Resources::ReadJson(json, "the channel table " + origin);
    }
    catch (const Resources::JsonError& error)
    {
        // Rethrown as the table's own error type, so a caller catches one type for bad JSON and
        // bad content.
        throw AudioChannelError(error.what());
    }
    // The order matters: the object check and `contains` come before the index operator, which
    // would add a null for a missing key.
    if (!document.is_object() || !document.contains("channels") || !document["channels"].is_array())
        throw AudioChannelError("the channel table " + origin + " has no \"channels\" array");

    AudioChannelTable table;
    if (const auto source = document.find("source"); source != document.end())
    {
        // A source that is not an object counts as one without a volume, and the table keeps its
        // default of 1.
        const auto volume = source->is_object() ? source->find("volume") : source->end();
        if (volume != source->end())
        {
            // The type is checked first because reading a string as a number throws the JSON
            // library's own error. The range is tested before narrowing to float, so 1.00000001 is
            // refused rather than rounded to 1.
            if (!volume->is_number() || volume->get<double>() < 0.0 || volume->get<double>() > 1.0)
                throw AudioChannelError("the channel table " + origin + " has a source volume outside 0..1");
            table.SourceVolume = volume->get<float>();
        }
    }
    for (const auto& entry : document["channels"])
    {
        const std::string where = "a channel of " + origin;
        if (!entry.is_object())
            throw AudioChannelError(where + " is no object");
        ChannelSpec spec;
        spec.Name = Text(entry, "name", where);
        // From here on errors can name the channel itself.
        const std::string named = "the channel \"" + spec.Name + "\" of " + origin;
        spec.SoundType = SoundTypeOf(Text(entry, "soundType", named), named);
        spec.Playback = PlaybackOf(Text(entry, "playback", named), named);
        if (spec.Name.empty())
            throw AudioChannelError(where + " has an empty name");
        // Must run before the entry is added, or it would find itself; the second of two equal
        // names is the one that throws.
        if (table.Find(spec.Name) != nullptr)
            throw AudioChannelError("the channel table " + origin + " names \"" + spec.Name + "\" twice");
        table.Channels.push_back(std::move(spec));
    }
    return table;
}

AudioChannelTable AudioChannelTable::Load(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw AudioChannelError("cannot open the channel table " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

// The pointer goes into the Channels vector, so it holds only until that vector changes.
const ChannelSpec* AudioChannelTable::Find(std::string_view name) const
{
    for (const ChannelSpec& spec : Channels)
        if (spec.Name == name)
            return &spec;
    return nullptr;
}
} // namespace Engine::Audio
