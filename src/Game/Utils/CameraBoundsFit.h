#pragma once

#include "engine/Scene/Component.h"

// Fits the orthographic camera on its object to the box of the 2D collider beside it, which is the
// world area that must always be seen whole: the camera centres on the box, and shows the box's
// height when the screen is at least as wide as the box, else its width. It fits when its object
// starts; Fit does it again (after the screen changed size). The screen must outlive the component.

namespace Engine::Platform
{
class Screen;
}
namespace Engine::Rendering
{
class Camera;
}
namespace Engine::Events
{
class BoxCollider2D;
}

namespace Vantrel::Game::Utils
{
class CameraBoundsFit final : public Engine::Scene::Component
{
  public:
    explicit CameraBoundsFit(const Engine::Platform::Screen& screen) : _screen(&screen) {}

    void Fit();

  protected:
    void OnCreated() override;
    void OnStarted() override { Fit(); }

  private:
    const Engine::Platform::Screen* _screen;
    Engine::Rendering::Camera* _camera = nullptr;
    Engine::Events::BoxCollider2D* _collider = nullptr;
};
} // namespace Vantrel::Game::Utils
