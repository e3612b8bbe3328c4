/*
 * Walks the scene's object tree depth first and returns its active renderers sorted for drawing.
 * Walk extends a chain of sort entries with each sorting scope it passes, and a renderer's key is
 * that chain plus an entry of its own. CollectDrawables starts each root with an empty chain but
 * shares one counter among them all, then sorts by key.
 */
#include "engine/Rendering/DrawOrder.h"

#include "engine/Rendering/Camera.h"
#include "engine/Rendering/ISortingScope.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Rendering/SortingLayers.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

#include <algorithm>

namespace Engine::Rendering
{
namespace
{
// `chain` is passed by value, so an object's scopes reach its descendants but not its siblings.
// `walk` is a reference, so numbers keep rising across the whole scene.
void Walk(Scene::GameObject& object, SortKey chain, std::uint32_t& walk, const SortingLayers& layers,
          std::vector<Drawable>& out, std::vector<Camera*>* cameras)
{
    // Returning here leaves out the object's whole subtree.
    if (!object.ActiveSelf() || object.IsDestroyRequested())
        return;
    const std::vector<Scene::Component*> components = object.Components();
    // Scopes first, so that they hold every renderer of their own object.
    for (Scene::Component* component : components)
    {
        const auto* scope = dynamic_cast<const ISortingScope*>(component);
        SortScope info;
        if (scope == nullptr || !component->IsActiveAndEnabled() || !scope->TryGetSortScope(info))
            continue;
        // Drops the entries of the outer scopes, so what lies below is no longer sorted within
        // them.
        if (info.Isolates)
            chain.Depth = 0;
        // The walk number sets apart entries of equal layer and order: a scope on the first root
        // takes 0, that object's renderer 1 and a child's renderer 2.
        chain.Push({layers.ValueOf(info.SortingLayerId), info.SortingOrder, walk++});
    }
    for (Scene::Component* component : components)
    {
        if (!component->IsActiveAndEnabled())
            continue;
        if (auto* renderer = dynamic_cast<Renderer*>(component))
        {
            Drawable drawable{renderer, chain, object.Layer()};
            drawable.Key.Push({layers.ValueOf(renderer->SortingLayerId()), renderer->SortingOrder(), walk++});
            out.push_back(drawable);
        }
        else if (cameras != nullptr)
        {
            if (auto* camera = dynamic_cast<Camera*>(component))
                cameras->push_back(camera);
        }
    }
    for (Scene::Transform* child : object.GetTransform().Children())
        Walk(child->GetGameObject(), chain, walk, layers, out, cameras);
}
} // namespace

std::vector<Drawable> CollectDrawables(const Scene::Scene& scene, const SortingLayers& layers,
                                       std::vector<Camera*>* cameras)
{
    std::vector<Drawable> drawables;
    std::uint32_t walk = 0;
    for (Scene::GameObject* root : scene.Roots())
        Walk(*root, SortKey{}, walk, layers, drawables, cameras);
    std::stable_sort(drawables.begin(), drawables.end(),
                     [](const Drawable& a, const Drawable& b) { return DrawsBefore(a.Key, b.Key); });
    return drawables;
}
} // namespace Engine::Rendering
