#pragma once

#include "runtime/Tween/Handle.h"

#include <functional>

// A handle to a sequence: a timeline of nested tweens, sequences and callbacks. Items are placed
// at times in seconds from the sequence's start; the sequence lasts until its last item ends.
// Items can be added until the sequence first advances (so also after Play in the same frame);
// adding later, adding a tween that has started, is nested elsewhere or is inactive is a
// programmer error and throws std::logic_error.
//
// A nested tween captures its start values when the timeline reaches it; a callback runs when
// the timeline passes its time (a callback at 0 runs on the sequence's first advance, and again
// at the start of each restarted cycle).

namespace Tween
{
class Sequence final : public BasicHandle<Sequence>
{
  public:
    Sequence() = default;

    // At the current end of the timeline.
    Sequence& Append(const Handle& tween);
    // At the start time of the tween added last.
    Sequence& Join(const Handle& tween);
    Sequence& Insert(float time, const Handle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

  private:
    using BasicHandle<Sequence>::BasicHandle;
    friend class TweenManager;
};
} // namespace Tween
