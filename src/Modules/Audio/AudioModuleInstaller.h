#pragma once

#include "Core/DI/SubContainerInstaller.h"

// The audio module: exposes IAudioModule; inside, the interactor (initialized and disposed by the
// root), the sound library of the resource "SoundsLibrary" and the pool of channels made from the
// template "AudioChannel". Needs the logger and settings modules and, in an ancestor container, the
// engine's scene, audio device and resource store.

namespace Vantrel::Modules::Audio
{
class AudioModuleInstaller final : public Core::DI::SubContainerInstaller<AudioModuleInstaller>
{
  public:
    std::vector<Di::TypeId> ExposeTypes() const override;

  protected:
    void InstallBindings(Di::DiContainer& subContainer) override;
};
} // namespace Vantrel::Modules::Audio
