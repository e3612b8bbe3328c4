/*
 * Turns sound ids into clips that are loaded once, during construction. The first TryGet builds
 * the map, and later calls reuse it. The map holds the addresses of the clips listed by _sounds,
 * so that list must stay in place as long as the map is used.
 */
#include "Modules/Audio/Model/SoundsLibrary.h"

#include "engine/Resources/ResourceStore.h"

namespace Vantrel::Modules::Audio::Model
{

SoundsLibrary::SoundsLibrary(std::shared_ptr<Core::Logger::IULogger> logger,
                             std::shared_ptr<Engine::Resources::ResourceStore> resources,
                             std::shared_ptr<Engine::Audio::IAudioDevice> device)
    : _logger(std::move(logger)),
      _sounds(
          [&]
          {
              const std::filesystem::path manifest = resources->Resolve(ResourcePath);
              return Engine::Audio::SoundLibrary::Load(manifest, manifest.parent_path(), *device);
          }())
{
}

const Engine::Audio::AudioClip* SoundsLibrary::TryGet(const SoundId& id)
{
    if (!_map)
    {
        BuildMap();
    }
    const auto found = _map->find(id);
    return found == _map->end() ? nullptr : found->second;
}

void SoundsLibrary::BuildMap()
{
    // The optional is filled before the loop, so a library without clips still counts as built and
    // is not scanned again.
    auto& map = _map.emplace();
    for (const Engine::Audio::AudioClip& clip : _sounds.Clips())
    {
        if (!map.emplace(SoundId(clip.Name), &clip).second)
        {
            _logger->Error("The sound library has more than one clip named {0}; the first is played.",
                           clip.Name);
        }
    }
}

} // namespace Vantrel::Modules::Audio::Model
