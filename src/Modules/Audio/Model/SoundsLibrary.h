// The sound library of the resource "SoundsLibrary" (written by the sound tool). Its clips are
// loaded into the audio device when the library is made; the map from ids to clips is built at the
// first look-up and never again. A name given to two clips is logged once, when the map is built,
// and the first of them is kept.
#pragma once

#include "Core/Logger/IULogger.h"
#include "Modules/Audio/Model/ISoundLibrary.h"
#include "engine/Audio/SoundLibrary.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <optional>
#include <unordered_map>

namespace Engine::Resources
{
class ResourceStore;
}

namespace Vantrel::Modules::Audio::Model
{

class SoundsLibrary final : public ISoundLibrary
{
  public:
    static constexpr const char* ResourcePath = "SoundsLibrary";

    using Dependencies =
        Di::Inject<Core::Logger::IULogger, Engine::Resources::ResourceStore, Engine::Audio::IAudioDevice>;

    SoundsLibrary(std::shared_ptr<Core::Logger::IULogger> logger,
                  std::shared_ptr<Engine::Resources::ResourceStore> resources,
                  std::shared_ptr<Engine::Audio::IAudioDevice> device);

    const Engine::Audio::AudioClip* TryGet(const SoundId& id) override;

  private:
    void BuildMap();

    std::shared_ptr<Core::Logger::IULogger> _logger;
    Engine::Audio::SoundLibrary _sounds;
    std::optional<std::unordered_map<SoundId, const Engine::Audio::AudioClip*>> _map;
};

} // namespace Vantrel::Modules::Audio::Model
