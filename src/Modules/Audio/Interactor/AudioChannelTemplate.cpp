/*
 * Reads the source volume once, at construction, and then builds a fresh object, source and
 * channel on each Instantiate call.
 */
#include "Modules/Audio/Interactor/AudioChannelTemplate.h"

#include "engine/Audio/AudioChannelTable.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Resources/ResourceStore.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace Vantrel::Modules::Audio::Interactor
{

AudioChannelTemplate::AudioChannelTemplate(std::shared_ptr<Engine::Scene::Scene> scene,
                                           std::shared_ptr<Engine::Audio::IAudioDevice> device,
                                           std::shared_ptr<Engine::Resources::ResourceStore> resources)
    : _scene(std::move(scene)), _device(std::move(device)),
      _volume(Engine::Audio::AudioChannelTable::Parse(resources->LoadText(ResourcePath), ResourcePath)
                  .SourceVolume)
{
}

std::unique_ptr<AudioChannel> AudioChannelTemplate::Instantiate()
{
    // The group is made once and its pointer kept for later calls, so it has to outlive them in
    // the scene.
    if (_group == nullptr)
    {
        _group = &_scene->CreateObject(GroupName);
    }
    Engine::Scene::GameObject& object = _scene->CreateObject(AudioChannel::IdleName, &_group->GetTransform());
    auto& source = object.AddComponent<Engine::Audio::AudioSource>(*_device);
    // Set before the channel is made, because the channel's constructor copies the source's volume
    // as its fallback value.
    source.SetVolume(_volume);
    return std::make_unique<AudioChannel>(*_scene, object, source);
}

} // namespace Vantrel::Modules::Audio::Interactor
