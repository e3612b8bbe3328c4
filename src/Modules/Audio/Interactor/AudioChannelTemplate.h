// Makes the objects of the audio channels from the channel template resource "AudioChannel" (the
// sound tool's channel table, whose "source" is the audio source every channel is made with): a
// scene object named "AudioSource" with an audio source at the template's volume, placed under the
// scene group "AudioSourcePool", which is made with the first channel. A damaged template fails
// when the template is made.
#pragma once

#include "Modules/Audio/Interactor/AudioChannel.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Engine::Audio
{
class IAudioDevice;
}
namespace Engine::Resources
{
class ResourceStore;
}

namespace Vantrel::Modules::Audio::Interactor
{

class AudioChannelTemplate final
{
  public:
    static constexpr const char* ResourcePath = "AudioChannel";
    static constexpr const char* GroupName = "AudioSourcePool";

    using Dependencies =
        Di::Inject<Engine::Scene::Scene, Engine::Audio::IAudioDevice, Engine::Resources::ResourceStore>;

    AudioChannelTemplate(std::shared_ptr<Engine::Scene::Scene> scene,
                         std::shared_ptr<Engine::Audio::IAudioDevice> device,
                         std::shared_ptr<Engine::Resources::ResourceStore> resources);

    std::unique_ptr<AudioChannel> Instantiate();

  private:
    std::shared_ptr<Engine::Scene::Scene> _scene;
    std::shared_ptr<Engine::Audio::IAudioDevice> _device;
    float _volume;
    Engine::Scene::GameObject* _group = nullptr;
};

} // namespace Vantrel::Modules::Audio::Interactor
