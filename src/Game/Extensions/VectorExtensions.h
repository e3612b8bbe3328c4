/*
 * Builds a new vector from an old one with a single component swapped. Arguments come by value, so
 * the caller's vector is untouched and calls can be nested, as in WithX(WithY(v, 2), 1).
 */
#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

// Copies of a vector with one component replaced.

namespace Vantrel::Game::Extensions
{
struct Vector2Extensions
{
    static constexpr Engine::Math::Vector2 WithX(Engine::Math::Vector2 v, float x) noexcept
    {
        return {x, v.y};
    }
    static constexpr Engine::Math::Vector2 WithY(Engine::Math::Vector2 v, float y) noexcept
    {
        return {v.x, y};
    }
};

// The two other components are carried over: WithY of (1, 2, 3) with 5 gives (1, 5, 3).
struct Vector3Extensions
{
    static constexpr Engine::Math::Vector3 WithX(Engine::Math::Vector3 v, float x) noexcept
    {
        return {x, v.y, v.z};
    }
    static constexpr Engine::Math::Vector3 WithY(Engine::Math::Vector3 v, float y) noexcept
    {
        return {v.x, y, v.z};
    }
    static constexpr Engine::Math::Vector3 WithZ(Engine::Math::Vector3 v, float z) noexcept
    {
        return {v.x, v.y, z};
    }
};
} // namespace Vantrel::Game::Extensions
