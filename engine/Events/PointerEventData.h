#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

// What a pointer handler is told about the pointer: its screen position, the change since the last
// event, where it was pressed, and the world point of the hit that routed the event (z included).

namespace Engine::Scene
{
class GameObject;
}

namespace Engine::Events
{
struct PointerEventData
{
    Math::Vector2 Position{};
    Math::Vector2 Delta{};
    Math::Vector2 PressPosition{};
    Math::Vector3 WorldPosition{};
    bool Dragging = false;
    // The object under the pointer for this event (nullptr when nothing is hit).
    Scene::GameObject* CurrentTarget = nullptr;
};
} // namespace Engine::Events
