#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Transform.h"
#include "runtime/Tween/PathOptions.h"
#include "runtime/Tween/TweenManager.h"

#include <functional>
#include <vector>

// Tween shortcuts for scene transforms. Each returns a playing tween of manager whose target is the
// transform, so TweenManager::KillTarget(&transform) stops it; TweenSceneBinding does that for
// every object the scene destroys. Start values are read when the tween starts. The transform must
// stay alive while its tweens run (the binding guarantees it for destroyed objects).

namespace Engine::Tween
{
enum class RotateMode
{
    // Each angle turns by the plain difference to its end, so 0 -> 360 is a full turn.
    Full,
    // Each angle turns the shorter way round (at most 180 degrees); the end angle is reached modulo 360.
    Shortest,
};

::Tween::Tweener TweenLocalMove(::Tween::TweenManager& manager, Scene::Transform& transform,
                                Math::Vector3 end, float duration);
// Local x and y only; local z stays. Snapping rounds x and y to whole units.
::Tween::Tweener TweenLocalMove2d(::Tween::TweenManager& manager, Scene::Transform& transform,
                                  Math::Vector2 end, float duration, bool snapping = false);
::Tween::Tweener TweenMove(::Tween::TweenManager& manager, Scene::Transform& transform, Math::Vector3 end,
                           float duration);
// World x and y only; world z stays. Snapping rounds x and y to whole units.
::Tween::Tweener TweenMove2d(::Tween::TweenManager& manager, Scene::Transform& transform, Math::Vector2 end,
                             float duration, bool snapping = false);
::Tween::Tweener TweenLocalRotate(::Tween::TweenManager& manager, Scene::Transform& transform,
                                  Math::Vector3 endEuler, float duration,
                                  RotateMode mode = RotateMode::Shortest);
::Tween::Tweener TweenScale(::Tween::TweenManager& manager, Scene::Transform& transform, Math::Vector3 end,
                            float duration);
::Tween::Tweener TweenScale(::Tween::TweenManager& manager, Scene::Transform& transform, float end,
                            float duration);

// Punches of the local Euler angles and of the scale (see Tween::PunchCore): they end exactly where
// they began.
::Tween::Tweener PunchLocalRotation(::Tween::TweenManager& manager, Scene::Transform& transform,
                                    Math::Vector3 punch, float duration, int vibrato = 10,
                                    float elasticity = 1.0f);
::Tween::Tweener PunchScale(::Tween::TweenManager& manager, Scene::Transform& transform, Math::Vector3 punch,
                            float duration, int vibrato = 10, float elasticity = 1.0f);

// The world position along world waypoints (see Tween::PathOptions).
::Tween::Tweener TweenPath(::Tween::TweenManager& manager, Scene::Transform& transform,
                           const std::vector<Math::Vector3>& waypoints, float duration,
                           ::Tween::PathOptions options = {});

// An alpha through a getter and a setter, for whatever draws with one (a sprite renderer passes its
// colour's alpha accessors and itself as target).
::Tween::Tweener TweenAlpha(::Tween::TweenManager& manager, std::function<float()> getter,
                            std::function<void(float)> setter, float end, float duration,
                            const void* target = nullptr);

// The signed difference from one angle to another, in (-180, 180] degrees.
float DeltaAngle(float from, float to) noexcept;
} // namespace Engine::Tween
