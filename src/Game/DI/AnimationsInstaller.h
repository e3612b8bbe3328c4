#pragma once

#include "Core/DI/Installer.h"

// Binds the animation services of the table: the deal animation and its provider, the wrong-tap
// shake, one card animation for each pile kind (each given only to the pile views of that kind and
// to the selection pile) and the win animation provider.

namespace Vantrel::Game::DI
{
class AnimationsInstaller final : public Core::DI::Installer<AnimationsInstaller>
{
  protected:
    void InstallBindings() override;
};
} // namespace Vantrel::Game::DI
