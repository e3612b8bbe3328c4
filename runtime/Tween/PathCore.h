#pragma once

#include "runtime/Tween/ITweenCore.h"
#include "runtime/Tween/PathOptions.h"
#include "runtime/Tween/Vector3.h"

#include <functional>
#include <vector>

// A tween core that moves a 3D position along a path of waypoints (see PathOptions). Progress
// is mapped to distance along the path, so equal times cover equal lengths.

namespace Tween
{
class PathCore final : public ITweenCore
{
  public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;
    using Alive = std::function<bool()>;

    PathCore(Getter getter, Setter setter, std::vector<Vector3> waypoints, PathOptions options,
             Alive alive = nullptr);

    void Capture() override;
    void Apply(float k, int cycle) override;
    void Shift(int cycles) override;
    bool IsTargetAlive() const override { return !_alive || _alive(); }

    // The point at progress k (0..1) of the path as captured; the start position before Capture.
    Vector3 PointAt(float k) const;
    float Length() const noexcept { return _length; }

  private:
    Vector3 SegmentPoint(std::size_t segment, float t) const;

    Getter _getter;
    Setter _setter;
    std::vector<Vector3> _waypoints;
    PathOptions _options;
    Alive _alive;
    // Control points: the start, the waypoints and, when closed, the start again.
    std::vector<Vector3> _points;
    // Cumulative length at each sample; Resolution samples per segment (one for linear paths).
    std::vector<float> _sampleLengths;
    float _length = 0.0f;
    Vector3 _offset;
};
} // namespace Tween
