/*
 * Turns a JSON manifest into a list of clips and an index from name to position, handing each file
 * to the device on the way. Load checks the document's shape before touching the device, but each
 * entry only when its turn comes, so a bad entry throws after the earlier ones were loaded.
 */
#include "engine/Audio/SoundLibrary.h"

#include "engine/Resources/JsonReader.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace Engine::Audio
{
SoundLibrary SoundLibrary::Load(const std::filesystem::path& manifest, const std::filesystem::path& resources,
                                IAudioDevice& device)
{
    std::ifstream file(manifest);
    if (!file)
        throw SoundLibraryError("cannot open the sound library " + manifest.string());
    nlohmann::json document;
    try
    {
        document = Resources::ReadJson(std::string(std::istreambuf_iterator<char>(file), {}),
                                       "the sound library " + manifest.string());
    }
    catch (const Resources::JsonError& error)
    {
        throw SoundLibraryError(error.what());
    }
    if (!document.is_object() || !document.contains("sounds") || !document["sounds"].is_array())
        throw SoundLibraryError("the sound library " + manifest.string() + " has no \"sounds\" array");

    SoundLibrary library;
    for (const auto& entry : document["sounds"])
    {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() ||
            !entry.contains("file") || !entry["file"].is_string())
            throw SoundLibraryError("a sound of " + manifest.string() + " has no \"id\" or \"file\"");
        AudioClip clip;
        clip.Name = entry["id"].get<std::string>();
        clip.Volume = entry.value("volume", 1.0f);
        clip.Channel = entry.value("channel", std::string());
        clip.Id = device.LoadClip(resources / entry["file"].get<std::string>());
        // The size is read before the push, so it is the position this clip is about to take.
        // emplace leaves an existing key alone, which keeps the index on the first clip of a
        // repeated name.
        library._byName.emplace(clip.Name, library._clips.size());
        library._clips.push_back(std::move(clip));
    }
    return library;
}

const AudioClip* SoundLibrary::TryGet(std::string_view name) const
{
    const auto it = _byName.find(std::string(name));
    // The pointer goes into the library's own vector, so it must not be used after the library is
    // gone.
    return it == _byName.end() ? nullptr : &_clips[it->second];
}
} // namespace Engine::Audio
