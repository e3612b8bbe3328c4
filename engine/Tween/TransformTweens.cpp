/*
 * Builds tweens whose getter and setter lambdas read and write one property of a Transform through
 * a raw pointer. Targeted stamps the address of that same transform on the tween, so killing by
 * target reaches the tween that would write through it. Rotations in Shortest mode hand
 * ShortestEnd to To, which keeps the requested angles from being taken literally. Paths convert
 * between the engine's vector and the tween library's on the way in and out. TweenAlpha touches no
 * transform and takes its target from the caller.
 */
#include "engine/Tween/TransformTweens.h"

#include "runtime/Tween/Tweens.h"

#include <cmath>

namespace Engine::Tween
{
namespace
{
using Math::Vector2;
using Math::Vector3;
using Scene::Transform;

::Tween::Vector3 ToPath(Vector3 v) noexcept
{
    return {v.x, v.y, v.z};
}

Vector3 FromPath(const ::Tween::Vector3& v) noexcept
{
    return {v.x, v.y, v.z};
}

// std::round sends halves away from zero, so with snapping 2.5 becomes 3 and -2.5 becomes -3.
Vector2 Snap(Vector2 v, bool snapping) noexcept
{
    return snapping ? Vector2{std::round(v.x), std::round(v.y)} : v;
}

// Moves the end to within 180 degrees of the start on each axis, so the result may lie outside 0
// to 360. From 350 to a requested 10, DeltaAngle gives 20 and the end becomes 370, just above the
// start, where 10 itself would lie 340 below it.
Vector3 ShortestEnd(const Vector3& start, const Vector3& end)
{
    return {start.x + DeltaAngle(start.x, end.x), start.y + DeltaAngle(start.y, end.y),
            start.z + DeltaAngle(start.z, end.z)};
}

::Tween::Tweener Targeted(::Tween::Tweener tween, const Transform& transform)
{
    // This must be the same address that TweenSceneBinding passes to KillTarget, or the tween
    // would go on writing into a destroyed transform.
    return tween.SetTarget(&transform);
}
} // namespace

float DeltaAngle(float from, float to) noexcept
{
    // fmod keeps the sign of its first argument and a size below 360, so one correction below is
    // enough. From 350 to 10 it gives -340, which becomes 20.
    float delta = std::fmod(to - from, 360.0f);
    // The two tests differ at the edge on purpose of the range: 180 stays and -180 becomes 180, so
    // a half turn goes upwards from 0 to 180 and from 180 to 0 alike.
    if (delta > 180.0f)
    {
        delta -= 360.0f;
    }
    else if (delta <= -180.0f)
    {
        delta += 360.0f;
    }
    return delta;
}

::Tween::Tweener TweenLocalMove(::Tween::TweenManager& manager, Transform& transform, Vector3 end,
                                float duration)
{
    // The lambdas run after this call has returned, so they capture the pointer by value; it
    // doesn't own the transform.
    Transform* t = &transform;
    return Targeted(::Tween::To<Vector3>(
                        manager, [t] { return t->LocalPosition(); },
                        [t](const Vector3& v) { t->SetLocalPosition(v); }, end, duration),
                    transform);
}

::Tween::Tweener TweenLocalMove2d(::Tween::TweenManager& manager, Transform& transform, Vector2 end,
                                  float duration, bool snapping)
{
    Transform* t = &transform;
    return Targeted(::Tween::To<Vector2>(
                        manager,
                        [t]
                        {
                            const Vector3 p = t->LocalPosition();
                            return Vector2{p.x, p.y};
                        },
                        [t, snapping](const Vector2& v)
                        {
                            // Only the written value is rounded, not the tween's own, so slow
                            // motion isn't lost: 1.4 writes 1 and a later 1.6 writes 2.
                            const Vector2 s = Snap(v, snapping);
                            // z is read afresh at every write, so other code may change it while
                            // the tween runs.
                            t->SetLocalPosition({s.x, s.y, t->LocalPosition().z});
                        },
                        end, duration),
                    transform);
}

::Tween::Tweener TweenMove(::Tween::TweenManager& manager, Transform& transform, Vector3 end, float duration)
{
    Transform* t = &transform;
    return Targeted(::Tween::To<Vector3>(
                        manager, [t] { return t->Position(); }, [t](const Vector3& v) { t->SetPosition(v); },
                        end, duration),
                    transform);
}

::Tween::Tweener TweenMove2d(::Tween::TweenManager& manager, Transform& transform, Vector2 end,
                             float duration, bool snapping)
{
    Transform* t = &transform;
    return Targeted(::Tween::To<Vector2>(
                        manager,
                        [t]
                        {
                            const Vector3 p = t->Position();
                            return Vector2{p.x, p.y};
                        },
                        [t, snapping](const Vector2& v)
                        {
                            const Vector2 s = Snap(v, snapping);
                            // As in the local version, but it is the current world z that is
                            // written back.
                            t->SetPosition({s.x, s.y, t->Position().z});
                        },
                        end, duration),
                    transform);
}

::Tween::Tweener TweenLocalRotate(::Tween::TweenManager& manager, Transform& transform, Vector3 endEuler,
                                  float duration, RotateMode mode)
{
    Transform* t = &transform;
    auto getter = [t] { return t->LocalEulerAngles(); };
    auto setter = [t](const Vector3& v) { t->SetLocalEulerAngles(v); };
    if (mode == RotateMode::Shortest)
    {
        // The start angles are read only when the tween starts, so the end can't be worked out
        // here; ShortestEnd is passed along to do it from the real start.
        return Targeted(::Tween::To<Vector3>(manager, getter, setter, endEuler, duration, &ShortestEnd),
                        transform);
    }
    // The end is used as given: from 350 to 10 the angle runs back through 340 degrees.
    return Targeted(::Tween::To<Vector3>(manager, getter, setter, endEuler, duration), transform);
}

::Tween::Tweener TweenScale(::Tween::TweenManager& manager, Transform& transform, Vector3 end, float duration)
{
    Transform* t = &transform;
    return Targeted(::Tween::To<Vector3>(
                        manager, [t] { return t->LocalScale(); },
                        [t](const Vector3& v) { t->SetLocalScale(v); }, end, duration),
                    transform);
}

::Tween::Tweener TweenScale(::Tween::TweenManager& manager, Transform& transform, float end, float duration)
{
    // The explicit Vector3 selects the other overload. All three axes end at the same scale, even
    // if they began unequal.
    return TweenScale(manager, transform, Vector3{end, end, end}, duration);
}

::Tween::Tweener PunchLocalRotation(::Tween::TweenManager& manager, Transform& transform, Vector3 punch,
                                    float duration, int vibrato, float elasticity)
{
    Transform* t = &transform;
    return Targeted(::Tween::Punch<Vector3>(
                        manager, [t] { return t->LocalEulerAngles(); },
                        [t](const Vector3& v) { t->SetLocalEulerAngles(v); }, punch, duration, vibrato,
                        elasticity),
                    transform);
}

::Tween::Tweener PunchScale(::Tween::TweenManager& manager, Transform& transform, Vector3 punch,
                            float duration, int vibrato, float elasticity)
{
    Transform* t = &transform;
    return Targeted(::Tween::Punch<Vector3>(
                        manager, [t] { return t->LocalScale(); },
                        [t](const Vector3& v) { t->SetLocalScale(v); }, punch, duration, vibrato, elasticity),
                    transform);
}

::Tween::Tweener TweenPath(::Tween::TweenManager& manager, Transform& transform,
                           const std::vector<Vector3>& waypoints, float duration,
                           ::Tween::PathOptions options)
{
    Transform* t = &transform;
    // The converted copy is moved into the tween, so the caller's waypoints needn't outlive this
    // call.
    std::vector<::Tween::Vector3> points;
    points.reserve(waypoints.size());
    for (const Vector3& waypoint : waypoints)
    {
        points.push_back(ToPath(waypoint));
    }
    return Targeted(::Tween::FollowPath(
                        manager, [t] { return ToPath(t->Position()); },
                        [t](const ::Tween::Vector3& p) { t->SetPosition(FromPath(p)); }, std::move(points),
                        duration, options),
                    transform);
}

::Tween::Tweener TweenAlpha(::Tween::TweenManager& manager, std::function<float()> getter,
                            std::function<void(float)> setter, float end, float duration, const void* target)
{
    // Whatever the getter and setter capture must live as long as the tween. Both must hold a
    // function, since calling an empty std::function throws.
    return ::Tween::To<float>(
               manager, std::move(getter), [setter = std::move(setter)](float a) { setter(a); }, end,
               duration)
        .SetTarget(target);
}
} // namespace Engine::Tween
