/*
 * Wires the audio objects together inside the module's own container, from the facade down to the
 * pool that supplies the interactor with channels.
 */
#include "Modules/Audio/AudioModuleInstaller.h"

#include "Modules/Audio/Interactor/AudioChannelTemplate.h"
#include "Modules/Audio/Interactor/AudioInteractor.h"
#include "Modules/Audio/Interactor/AudioSourcePool.h"
#include "Modules/Audio/Model/SoundsLibrary.h"
#include "Modules/Audio/Module/AudioModule.h"

namespace Vantrel::Modules::Audio
{
std::vector<Di::TypeId> AudioModuleInstaller::ExposeTypes() const
{
    return {Di::TypeId::Of<Module::IAudioModule>()};
}

void AudioModuleInstaller::InstallBindings(Di::DiContainer& subContainer)
{
    using Core::DI::DiContainerExtensions;
    subContainer.Bind<Module::IAudioModule>().To<Module::AudioModule>().AsSingle();
    // The lifetime binding matters because the interactor reads the switches and subscribes to
    // them in Initialize, not in its constructor.
    DiContainerExtensions::BindWithLifetime<Interactor::IAudioInteractor, Interactor::AudioInteractor>(
        subContainer)
        .AsSingle();
    subContainer.Bind<Model::ISoundLibrary>().To<Model::SoundsLibrary>().AsSingle();
    // Single, because the template remembers the scene group it has made; a second instance would
    // make a second group.
    subContainer.Bind<Interactor::AudioChannelTemplate>().To<Interactor::AudioChannelTemplate>().AsSingle();
    subContainer
        .BindMemoryPool<Interactor::AudioSourcePool>(
            0, [](Di::DiContainer& container)
            { return container.Resolve<Interactor::AudioChannelTemplate>()->Instantiate(); })
        .AsSingle();
}
} // namespace Vantrel::Modules::Audio
