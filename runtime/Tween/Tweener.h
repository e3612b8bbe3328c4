#pragma once

#include "runtime/Tween/Handle.h"

// A handle to a single tween: one value driven by a core from its start to its end.

namespace Tween
{
class Tweener final : public BasicHandle<Tweener>
{
  public:
    Tweener() = default;

    // The end value counts from the start value read when the tween starts (a move "by").
    Tweener& SetRelative(bool relative = true);

  private:
    using BasicHandle<Tweener>::BasicHandle;
    friend class TweenManager;
};
} // namespace Tween
