/*
 * Ties a click sound to a button through the component's life: creation settles which button,
 * enabling subscribes to it and disabling ends the subscription. Without a button, enabling does
 * nothing.
 */
#include "Game/Utils/ButtonSound.h"

#include "Modules/Audio/Model/Custom/Channels.h"
#include "Modules/Audio/Module/IAudioModule.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"

namespace Vantrel::Game::Utils
{
void ButtonSound::InjectDependencies(Di::DiContainer& container)
{
    if (auto audio = container.TryResolve<Modules::Audio::Module::IAudioModule>())
    {
        Construct(std::move(audio));
    }
}

void ButtonSound::Construct(std::shared_ptr<Modules::Audio::Module::IAudioModule> audioModule)
{
    _audioModule = std::move(audioModule);
}

void ButtonSound::OnCreated()
{
    if (_button == nullptr)
    {
        _button = GetGameObject().GetComponent<Engine::UI::Button>();
    }
}

void ButtonSound::OnEnabled()
{
    if (_button != nullptr)
    {
        _disposable = _button->OnClick([this] { OnClick(); });
    }
}

void ButtonSound::OnDisabled()
{
    _disposable.Dispose();
}

void ButtonSound::OnClick()
{
    // Tested at each click because the button can become interactable or not while subscribed;
    // OnClick is also public, so it can be called with no button or audio module set.
    if (_audioModule && _button != nullptr && _button->Interactable())
    {
        _audioModule->PlaySoundShot(_soundId, Modules::Audio::Model::Custom::Channels::UI);
    }
}
} // namespace Vantrel::Game::Utils
