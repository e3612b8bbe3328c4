#pragma once

// The drawing order of a scene: every active, enabled renderer with its sort key, sorted so that
// the first draws first (lowest). Scene cameras are collected on the same walk.

#include "engine/Rendering/SortKey.h"

#include <vector>

namespace Engine::Scene
{
class Scene;
}

namespace Engine::Rendering
{
class Camera;
class Renderer;
class SortingLayers;

struct Drawable
{
    Renderer* Target = nullptr;
    SortKey Key;
    int ObjectLayer = 0;
};

std::vector<Drawable> CollectDrawables(const Scene::Scene& scene, const SortingLayers& layers,
                                       std::vector<Camera*>* cameras = nullptr);
} // namespace Engine::Rendering
