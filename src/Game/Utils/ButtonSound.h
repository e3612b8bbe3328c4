#pragma once

#include "Core/DI/IInjectedComponent.h"
#include "Modules/Audio/Model/SoundId.h"
#include "engine/Scene/Component.h"
#include "runtime/Lifetime/Subscription.h"

#include <memory>

// The click sound of a button: while the component is enabled every click of the button plays its
// sound on the "UI" channel, as long as the button is interactable and an audio module was
// injected (a scene without one stays silent). The button is given or, when not, taken from the
// component's own object when it is created; it must outlive the component.

namespace Engine::UI
{
class Button;
}
namespace Vantrel::Modules::Audio::Module
{
class IAudioModule;
}

namespace Vantrel::Game::Utils
{
class ButtonSound final : public Engine::Scene::Component, public Core::DI::IInjectedComponent
{
  public:
    explicit ButtonSound(Modules::Audio::Model::SoundId soundId, Engine::UI::Button* button = nullptr)
        : _button(button), _soundId(std::move(soundId))
    {
    }

    void InjectDependencies(Di::DiContainer& container) override;
    void Construct(std::shared_ptr<Modules::Audio::Module::IAudioModule> audioModule);

    void OnClick();

    const Modules::Audio::Model::SoundId& Sound() const noexcept { return _soundId; }

  protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    Engine::UI::Button* _button;
    Modules::Audio::Model::SoundId _soundId;
    std::shared_ptr<Modules::Audio::Module::IAudioModule> _audioModule;
    Lifetime::Subscription _disposable;
};
} // namespace Vantrel::Game::Utils
