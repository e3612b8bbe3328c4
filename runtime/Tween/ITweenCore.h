#pragma once

// What a single tween animates: the manager drives the timing and easing, a core turns the eased
// progress into a value and writes it. A core reads its start value in Capture(), which the
// manager calls when the tween first starts running (not when it is built).

namespace Tween
{
class ITweenCore
{
  public:
    virtual ~ITweenCore() = default;

    // Reads the start value and fixes the end value (a relative end is added to the start here).
    virtual void Capture() = 0;
    // Writes the value at eased progress k (0 = start, 1 = end) of the given incremental cycle:
    // cycle n runs from start + n * change to end + n * change.
    virtual void Apply(float k, int cycle) = 0;
    // Moves the base of the cycles by the given number of changes; used when an enclosing
    // sequence loops incrementally.
    virtual void Shift(int cycles) = 0;
    // Makes the end value count from the start value (only cores with an end value support it).
    virtual void SetRelative(bool relative) { (void)relative; }
    // False once the object the core writes into is gone; the manager then stops the tween
    // without writing again. Asked only of cores that watch their target (WatchesTarget).
    virtual bool IsTargetAlive() const { return true; }
    bool WatchesTarget() const noexcept { return _watchesTarget; }

  protected:
    // A core whose target may go away says so once, when it is made; the others are spared the
    // question every frame.
    void SetWatchesTarget(bool watches) noexcept { _watchesTarget = watches; }

  private:
    bool _watchesTarget = false;
};
} // namespace Tween
