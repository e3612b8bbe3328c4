/*
 * Samples the path once in Capture into a table of running lengths, then places the target by
 * looking up a distance in that table and evaluating the segment it falls in. Capture has to run
 * before Apply, because the control points do not exist until then. Loops leave the captured
 * points alone: Shift moves only the offset, and Apply adds the change of the given cycle on top.
 */
#include "runtime/Tween/PathCore.h"

#include <algorithm>
#include <utility>

namespace Tween
{
PathCore::PathCore(Getter getter, Setter setter, std::vector<Vector3> waypoints, PathOptions options,
                   Alive alive)
    : _getter(std::move(getter)), _setter(std::move(setter)), _waypoints(std::move(waypoints)),
      _options(options), _alive(std::move(alive))
{
    // At least one step per segment, since the step count is a divisor in Capture and PointAt.
    _options.Resolution = std::max(1, _options.Resolution);
    SetWatchesTarget(static_cast<bool>(_alive));
}

void PathCore::Capture()
{
    const Vector3 start = _getter();
    // The new start already is the present position, so shifts gathered before this capture must
    // not be added again.
    _offset = {};
    _points.clear();
    _points.reserve(_waypoints.size() + 2);
    _points.push_back(start);
    for (Vector3 point : _waypoints)
    {
        if (_options.Mode == PathMode::Sidescroller2D)
        {
            point.z = start.z;
        }
        _points.push_back(point);
    }
    if (_options.Closed)
    {
        _points.push_back(start);
    }

    const int steps = _options.Type == PathType::Linear ? 1 : _options.Resolution;
    const std::size_t segments = _points.size() - 1;
    // One entry per sample plus entry 0, which stays 0 for the start: 3 segments of 10 steps need
    // 31 entries.
    _sampleLengths.assign(segments * static_cast<std::size_t>(steps) + 1, 0.0f);
    float total = 0.0f;
    Vector3 previous = _points.front();
    for (std::size_t segment = 0; segment < segments; ++segment)
    {
        for (int step = 1; step <= steps; ++step)
        {
            const Vector3 point = SegmentPoint(segment, static_cast<float>(step) / static_cast<float>(steps));
            total += (point - previous).Length();
            previous = point;
            _sampleLengths[segment * static_cast<std::size_t>(steps) + static_cast<std::size_t>(step)] =
                total;
        }
    }
    _length = total;
}

Vector3 PathCore::SegmentPoint(std::size_t segment, float t) const
{
    const Vector3 p1 = _points[segment];
    const Vector3 p2 = _points[segment + 1];
    if (_options.Type == PathType::Linear)
    {
        return p1 + (p2 - p1) * t;
    }
    const std::size_t last = _points.size() - 1;
    // A closed path wraps around its start for the outer control points; an open one repeats its ends.
    Vector3 p0;
    Vector3 p3;
    if (_options.Closed)
    {
        // The last control point of a closed path repeats the start, so the neighbour before the
        // start is the one at last - 1, and the one after the end is point 1.
        p0 = segment == 0 ? _points[last - 1] : _points[segment - 1];
        p3 = segment + 2 > last ? _points[1] : _points[segment + 2];
    }
    else
    {
        p0 = segment == 0 ? p1 : _points[segment - 1];
        p3 = segment + 2 > last ? p2 : _points[segment + 2];
    }
    const float t2 = t * t;
    const float t3 = t2 * t;
    // The Catmull-Rom polynomial gives p1 at t = 0 and p2 at t = 1; p0 and p3 only bend the curve
    // between them.
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vector3 PathCore::PointAt(float k) const
{
    if (_points.size() < 2)
    {
        return _points.empty() ? Vector3{} : _points.front() + _offset;
    }
    if (k >= 1.0f)
    {
        return _points.back() + _offset;
    }
    if (k <= 0.0f || _length <= 0.0f)
    {
        return _points.front() + _offset;
    }
    const float distance = k * _length;
    // The search skips entry 0 so that sample - 1 is a valid index; the min below covers a
    // distance that lies past the last entry.
    const auto it = std::lower_bound(_sampleLengths.begin() + 1, _sampleLengths.end(), distance);
    const auto sample =
        static_cast<std::size_t>(std::min(it, _sampleLengths.end() - 1) - _sampleLengths.begin());
    const float before = _sampleLengths[sample - 1];
    const float span = _sampleLengths[sample] - before;
    const float within = span > 0.0f ? (distance - before) / span : 1.0f;
    const int steps = _options.Type == PathType::Linear ? 1 : _options.Resolution;
    const std::size_t segment = (sample - 1) / static_cast<std::size_t>(steps);
    // With 10 steps, sample 14 and within 0.5, the 13 whole samples before it give segment 1 and t
    // = (3 + 0.5) / 10 = 0.35.
    const float t = (static_cast<float>((sample - 1) % static_cast<std::size_t>(steps)) + within) /
                    static_cast<float>(steps);
    return SegmentPoint(segment, t) + _offset;
}

void PathCore::Apply(float k, int cycle)
{
    // On a closed path the first and last points are equal, so the change is zero and incremental
    // cycles retrace the same loop.
    const Vector3 change = _points.empty() ? Vector3{} : _points.back() - _points.front();
    _setter(PointAt(k) + change * static_cast<float>(cycle));
}

void PathCore::Shift(int cycles)
{
    if (!_points.empty())
    {
        _offset = _offset + (_points.back() - _points.front()) * static_cast<float>(cycles);
    }
}
} // namespace Tween
