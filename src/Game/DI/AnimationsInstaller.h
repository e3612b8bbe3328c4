#pragma once

#include "Core/DI/Installer.h"

#include <vector>

// Binds the animation services of the table: the deal animation (FlyInOpenStartAnimation) and its
// provider, the wrong-tap shake, one card animation for each pile kind (each given only to the pile
// views of that kind and to the selection pile), the scene's win animations and their provider.
// The win animations belong to the scene, which must outlive the container's use of them.

namespace Vantrel::Game::StartAnimations
{
class IWinAnimation;
}

namespace Vantrel::Game::DI
{
class AnimationsInstaller final : public Core::DI::Installer<AnimationsInstaller>
{
  public:
    struct SceneObjects
    {
        // In the order the provider receives them.
        std::vector<StartAnimations::IWinAnimation*> WinAnimations;
    };

    explicit AnimationsInstaller(SceneObjects scene) : _scene(std::move(scene)) {}

    // The wrong-tap shake and the card animation of each pile kind, for a container that holds a
    // table without the deal and win animations (tests that draw the table alone).
    static void BindCardAnimations(Di::DiContainer& container);

  protected:
    void InstallBindings() override;

  private:
    SceneObjects _scene;
};
} // namespace Vantrel::Game::DI
