#pragma once

#include "Game/CardAnimations/AnimationCardData.h"
#include "Modules/Audio/Model/SoundId.h"
#include "Modules/Audio/Module/IAudioModule.h"
#include "Modules/ViewModule/ComponentBase.h"
#include "runtime/Di/Inject.h"

#include <array>
#include <memory>

// The rising foundation sound of a quick series: a player's card landing on the foundation view on
// the same object plays the first of five sounds, and each further move of a streak by time the
// next, up to the fifth. Landings without effects play nothing.

namespace Vantrel::Game::Piles
{
class FoundationPileView;

class FoundationStreakSounds final : public Modules::ViewModule::ComponentBase
{
  public:
    using InjectMethod = Di::Inject<Modules::Audio::Module::IAudioModule>;
    void Construct(std::shared_ptr<Modules::Audio::Module::IAudioModule> audioModule);
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    void PlayStreakSounds(const CardAnimations::AnimationCardData& data);

  protected:
    void OnCreation() override;
    void OnStarted() override;

  private:
    FoundationPileView* _pileView = nullptr;
    std::shared_ptr<Modules::Audio::Module::IAudioModule> _audioModule;
    std::array<Modules::Audio::Model::SoundId, 5> _soundIds;
};
} // namespace Vantrel::Game::Piles
