#pragma once

#include <vector>

// The win animations of the scene, in the order the provider receives them: the four figures that
// fill and explode (heart, spades, crown, star), then the classic flight with its trail. Every one
// is an inactive object under "WinAnimations". The classic one draws its trail through a root
// canvas of its own in the "CardsAnimation" sorting layer and its overlay camera draws only the
// "CardsAnimation" layer, which the main camera leaves out from now on. Objects only: the caller
// makes them inside one callback batch and injects them.

namespace Engine::Platform
{
class Screen;
}
namespace Engine::Rendering
{
class Camera;
class IGraphics;
} // namespace Engine::Rendering
namespace Engine::Scene
{
class Scene;
}
namespace Vantrel::Game::StartAnimations
{
class IWinAnimation;
}

namespace App::Scene
{
struct WinAnimationServices
{
    Engine::Scene::Scene& Scene;
    Engine::Rendering::Camera& Camera;
    const Engine::Platform::Screen& Screen;
    // Null when nothing is drawn (headless).
    Engine::Rendering::IGraphics* Graphics = nullptr;
};

std::vector<Vantrel::Game::StartAnimations::IWinAnimation*> BuildWinAnimations(
    const WinAnimationServices& services);
} // namespace App::Scene
