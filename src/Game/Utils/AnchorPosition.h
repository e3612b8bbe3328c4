#pragma once

#include "Modules/ViewModule/ComponentBase.h"

// Hangs a world object below a UI element: the top edge of the object's 2D collider sits on the
// anchor's position, centred under it. It places the object when it first starts and once more at
// the end of that frame, when the UI has been laid out. The anchor must outlive the component.

namespace Engine::Scene
{
class Transform;
}

namespace Vantrel::Game::Utils
{
class AnchorPosition final : public Modules::ViewModule::ComponentBase
{
  public:
    explicit AnchorPosition(Engine::Scene::Transform& anchorTransform) : _anchorTransform(&anchorTransform) {}

    void UpdatePosition();

  protected:
    void OnStarted() override;

  private:
    Engine::Scene::Transform* _anchorTransform;
};
} // namespace Vantrel::Game::Utils
