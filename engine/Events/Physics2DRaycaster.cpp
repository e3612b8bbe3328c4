/*
 * Finds the 2D colliders under a screen point for the event system. Gather keeps a list of
 * candidates in hierarchy order, and Raycast tests their current boxes against the converted
 * point, so movement needs no new walk.
 */
#include "engine/Events/Physics2DRaycaster.h"

#include "engine/Events/BoxCollider2D.h"
#include "engine/Scene/Scene.h"

namespace Engine::Events
{
namespace
{
template <typename Candidate>
void Visit(Scene::GameObject& object, Scene::LayerMask mask, std::vector<Candidate>& candidates)
{
    // Leaves out the whole subtree, whereas a layer outside the mask leaves out only the object
    // itself and its children are still visited.
    if (!object.ActiveSelf() || object.IsDestroyRequested())
    {
        return;
    }
    if (mask.Contains(object.Layer()))
    {
        for (BoxCollider2D* collider : object.GetComponents<BoxCollider2D>())
        {
            candidates.push_back({&object, collider});
        }
    }
    for (Scene::Transform* child : object.GetTransform().Children())
    {
        Visit(child->GetGameObject(), mask, candidates);
    }
}
} // namespace

void Physics2DRaycaster::Gather()
{
    Scene::Scene& scene = GetGameObject().GetScene();
    // _gathered forces the first walk, when the initial revision and mask could match by chance.
    if (_gathered && _gatheredStructure == scene.StructureRevision() && _gatheredMask == _eventMask)
    {
        return;
    }
    _candidates.clear();
    for (Scene::GameObject* root : scene.Roots())
    {
        Visit(*root, _eventMask, _candidates);
    }
    _gathered = true;
    _gatheredStructure = scene.StructureRevision();
    _gatheredMask = _eventMask;
}

void Physics2DRaycaster::Raycast(Math::Vector2 screenPosition, std::vector<RaycastHit>& hits)
{
    if (!IsActiveAndEnabled())
    {
        return;
    }
    Gather();
    const Math::Vector2 point = _screenToWorld(screenPosition);
    long long order = 0;
    for (const Candidate& candidate : _candidates)
    {
        // Counts misses too, so the order is the place in the list: if only the second and fifth
        // candidates are hit, they get 2 and 5.
        ++order;
        // Checked on every raycast because the gathered list also holds disabled colliders.
        if (candidate.Collider->IsActiveAndEnabled() && !candidate.Object->IsDestroyRequested() &&
            candidate.Collider->WorldBounds().Contains(point))
        {
            const float z = candidate.Collider->WorldZ();
            hits.push_back({candidate.Object, Math::Vector3(point, z), z, order});
        }
    }
}
} // namespace Engine::Events
