/*
 * Reads and writes a transform's position as a 2D vector. Each 2D setter first reads the current z
 * through the getter that matches it, Position with SetPosition and LocalPosition with
 * SetLocalPosition, so the two kinds of coordinates never mix.
 */
#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Scene/Transform.h"

// 2D accessors of a scene object's position: x and y change, z stays.

namespace Vantrel::Game::Extensions
{
struct TransformExtensions
{
    static Engine::Math::Vector2 GetPosition2d(const Engine::Scene::Transform& transform)
    {
        return transform.Position().XY();
    }
    static Engine::Math::Vector2 GetLocalPosition2d(const Engine::Scene::Transform& transform)
    {
        return transform.LocalPosition().XY();
    }
    static void SetPosition2d(Engine::Scene::Transform& transform, Engine::Math::Vector2 position)
    {
        transform.SetPosition(Engine::Math::Vector3(position, transform.Position().z));
    }
    static void SetLocalPosition2d(Engine::Scene::Transform& transform, Engine::Math::Vector2 position)
    {
        transform.SetLocalPosition(Engine::Math::Vector3(position, transform.LocalPosition().z));
    }
    // The reverse of SetPosition2d: x and y are written back as read. It works on Position, not
    // LocalPosition.
    static void SetZ(Engine::Scene::Transform& transform, float z)
    {
        const Engine::Math::Vector3 position = transform.Position();
        transform.SetPosition({position.x, position.y, z});
    }
};
} // namespace Vantrel::Game::Extensions
