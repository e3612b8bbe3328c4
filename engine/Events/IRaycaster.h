#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

#include <vector>

// Something the event system asks which objects lie under a screen point. UI raycasters are asked
// first; when any of them hits, the world raycasters are not asked at all (UI blocks the table).

namespace Engine::Scene
{
class GameObject;
}

namespace Engine::Events
{
struct RaycastHit
{
    Scene::GameObject* Object = nullptr;
    Math::Vector3 WorldPosition{};
    // Smaller is nearer to the viewer.
    float Depth = 0.0f;
    // Breaks ties of equal depth: the larger wins (later-made colliders lie on top).
    long long Order = 0;
};

class IRaycaster
{
  public:
    virtual ~IRaycaster() = default;
    virtual bool IsUi() const = 0;
    // Appends the hits under the screen point, in any order.
    virtual void Raycast(Math::Vector2 screenPosition, std::vector<RaycastHit>& hits) = 0;
};
} // namespace Engine::Events
