#include "engine/Events/Physics2DRaycaster.h"

#include "engine/Events/BoxCollider2D.h"
#include "engine/Scene/Scene.h"

namespace Engine::Events
{
namespace
{
void Visit(Scene::GameObject& object, Scene::LayerMask mask, Math::Vector2 point, long long& order,
           std::vector<RaycastHit>& hits)
{
    if (!object.ActiveSelf() || object.IsDestroyRequested())
    {
        return;
    }
    if (mask.Contains(object.Layer()))
    {
        for (BoxCollider2D* collider : object.GetComponents<BoxCollider2D>())
        {
            ++order;
            if (collider->IsActiveAndEnabled() && collider->WorldBounds().Contains(point))
            {
                hits.push_back(
                    {&object, Math::Vector3(point, collider->WorldZ()), collider->WorldZ(), order});
            }
        }
    }
    for (Scene::Transform* child : object.GetTransform().Children())
    {
        Visit(child->GetGameObject(), mask, point, order, hits);
    }
}
} // namespace

void Physics2DRaycaster::Raycast(Math::Vector2 screenPosition, std::vector<RaycastHit>& hits)
{
    if (!IsActiveAndEnabled())
    {
        return;
    }
    const Math::Vector2 point = _screenToWorld(screenPosition);
    long long order = 0;
    for (Scene::GameObject* root : GetGameObject().GetScene().Roots())
    {
        Visit(*root, _eventMask, point, order, hits);
    }
}
} // namespace Engine::Events
