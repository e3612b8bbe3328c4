#pragma once

#include "runtime/Tween/PathCore.h"
#include "runtime/Tween/PunchCore.h"
#include "runtime/Tween/TweenManager.h"
#include "runtime/Tween/ValueCore.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Building tweens over a getter and a setter. Each returns a playing tween of manager that reads
// its start through getter when it starts and writes through setter at every step. An optional
// alive predicate tells whether the object behind getter and setter still exists; once it says
// no, the tween stops without calling either again.
//
// T is float, double, int or any vector-like type with +, - and * by a float.

namespace Tween
{
template <typename T, typename Getter, typename Setter>
Tweener To(TweenManager& manager, Getter getter, Setter setter, T end, float duration,
           std::function<bool()> alive = nullptr)
{
    return manager.CreateTweener(
        std::make_unique<ValueCore<T, Getter, Setter>>(std::move(getter), std::move(setter), std::move(end),
                                                       nullptr, std::move(alive)),
        duration);
}

// As To, with resolve(start, end) fixing the end value once the start is known.
template <typename T, typename Getter, typename Setter>
Tweener To(TweenManager& manager, Getter getter, Setter setter, T end, float duration,
           typename ValueCore<T>::Resolver resolve, std::function<bool()> alive = nullptr)
{
    return manager.CreateTweener(
        std::make_unique<ValueCore<T, Getter, Setter>>(std::move(getter), std::move(setter), std::move(end),
                                                       resolve, std::move(alive)),
        duration);
}

// The alpha of a colour (any type with a float member a): only a changes; the other channels are
// read again at every step, so other writers keep control of them.
template <typename Color, typename Getter, typename Setter>
Tweener ToAlpha(TweenManager& manager, Getter getter, Setter setter, float endAlpha, float duration,
                std::function<bool()> alive = nullptr)
{
    auto readAlpha = [getter]() { return static_cast<float>(getter().a); };
    auto writeAlpha = [getter, setter](const float& alpha)
    {
        Color color = getter();
        color.a = alpha;
        setter(color);
    };
    return To<float>(manager, std::move(readAlpha), std::move(writeAlpha), endAlpha, duration,
                     std::move(alive));
}

// See PunchCore: swings away by punch and ends exactly on the start value.
template <typename T, typename Getter, typename Setter>
Tweener Punch(TweenManager& manager, Getter getter, Setter setter, T punch, float duration, int vibrato = 10,
              float elasticity = 1.0f, std::function<bool()> alive = nullptr)
{
    return manager.CreateTweener(std::make_unique<PunchCore<T>>(std::move(getter), std::move(setter),
                                                                std::move(punch), duration, vibrato,
                                                                elasticity, std::move(alive)),
                                 duration);
}

// See PathOptions: from the position at start through waypoints, in duration seconds.
template <typename Getter, typename Setter>
Tweener FollowPath(TweenManager& manager, Getter getter, Setter setter, std::vector<Vector3> waypoints,
                   float duration, PathOptions options = {}, std::function<bool()> alive = nullptr)
{
    return manager.CreateTweener(std::make_unique<PathCore>(std::move(getter), std::move(setter),
                                                            std::move(waypoints), options, std::move(alive)),
                                 duration);
}
} // namespace Tween
