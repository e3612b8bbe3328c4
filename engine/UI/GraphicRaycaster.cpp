/*
 * Finds the graphics under a screen point, topmost first, and reports them as event hits.
 * RaycastGraphics maps the point through the root canvas's camera, filters this object's subtree
 * and sorts by the scene's drawing order. Raycast then collects that order again to give each hit
 * its index in it. _layers must be set before a search gets that far.
 */
#include "engine/UI/GraphicRaycaster.h"

#include "engine/Rendering/Camera.h"
#include "engine/Rendering/DrawOrder.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine::UI
{
std::vector<Graphic*> GraphicRaycaster::RaycastGraphics(Math::Vector2 screenPoint) const
{
    std::vector<Graphic*> hits;
    if (!IsActiveAndEnabled())
        return hits;
    const Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    // Climbs to the outermost canvas, whose camera is the one used; a camera set on a nested
    // canvas is ignored here.
    for (const Canvas* root = canvas; root != nullptr;)
    {
        canvas = root;
        const Scene::Transform* parent = root->GetTransform().Parent();
        root = parent != nullptr ? parent->GetGameObject().GetComponentInParent<Canvas>() : nullptr;
    }
    if (canvas == nullptr || canvas->GetCamera() == nullptr)
        return hits;
    const Math::Vector3 world = canvas->GetCamera()->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    // One hit from the blocking query hides every graphic of this raycaster at that point. A zero
    // mask or an unset query turns the test off.
    if (_blockingMask.Bits != 0 && _blockingQuery && _blockingQuery(world.XY(), _blockingMask))
        return hits;

    for (Graphic* graphic : GetGameObject().GetComponentsInChildren<Graphic>())
        if (graphic->IsActiveAndEnabled() && graphic->RaycastTarget() &&
            graphic->Rect().ContainsWorldPoint(world.XY()))
            hits.push_back(graphic);
    // Without two hits there is nothing to sort, which saves collecting the scene's drawables.
    if (hits.size() < 2)
        return hits;

    // Topmost first: the reverse of the drawing order.
    const auto order = Rendering::CollectDrawables(GetGameObject().GetScene(), *_layers);
    auto rank = [&](const Graphic* graphic)
    {
        const auto it = std::find_if(order.begin(), order.end(),
                                     [&](const Rendering::Drawable& d) { return d.Target == graphic; });
        // A graphic missing from the order gets order.size(), above every real index, and so sorts
        // to the front.
        return it - order.begin();
    };
    // Ranks 2, 7 and 5 come out as 7, 5, 2; equal ranks keep the order in which they were found.
    std::stable_sort(hits.begin(), hits.end(), [&](Graphic* a, Graphic* b) { return rank(a) > rank(b); });
    return hits;
}

void GraphicRaycaster::Raycast(Math::Vector2 screenPosition, std::vector<Events::RaycastHit>& hits)
{
    const std::vector<Graphic*> graphics = RaycastGraphics(screenPosition);
    if (graphics.empty())
        return;
    const auto order = Rendering::CollectDrawables(GetGameObject().GetScene(), *_layers);
    for (Graphic* graphic : graphics)
    {
        const auto it = std::find_if(order.begin(), order.end(),
                                     [&](const Rendering::Drawable& d) { return d.Target == graphic; });
        const Math::Vector3 position = graphic->GetTransform().Position();
        // Hits are appended, so entries already in the list stay. A higher index means drawn
        // later.
        hits.push_back(
            {&graphic->GetGameObject(), position, 0.0f, static_cast<long long>(it - order.begin())});
    }
}
} // namespace Engine::UI
