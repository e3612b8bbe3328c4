/*
 * Stores local values and hierarchy links, and derives the world values from them on demand. The
 * local setters end in Moved, which marks the cached values of the subtree stale, and World
 * rebuilds them through the parent chain at the next read. The world setters convert into the
 * parent's space and go through the local ones. The sibling code relies on a transform being
 * listed in one place: its parent's _children, or the scene's roots when it has no parent.
 */
#include "engine/Scene/Transform.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Scene
{
using Math::Quaternion;
using Math::Vector3;

void Transform::Moved()
{
    Invalidate();
    _gameObject->GetScene().MarkAppearanceChanged();
}

void Transform::Invalidate() const noexcept
{
    // Stale here means stale below too (made values need made parents), so the walk can stop.
    if (!_worldValid)
    {
        return;
    }
    _worldValid = false;
    for (const Transform* child : _children)
    {
        child->Invalidate();
    }
}

// Scales, rotates, then moves. With no rotation, scale (2, 3, 1) and position (5, 0, 0), the local
// point (1, 1, 0) maps to (5 + 2, 0 + 3, 0) = (7, 3, 0). Asking the parent first also makes it
// valid, which is what lets Invalidate stop early.
const Transform::WorldValues& Transform::World() const noexcept
{
    if (_worldValid)
    {
        return _world;
    }
    const Vector3 axisX = _localRotation.Rotate({_localScale.x, 0.0f, 0.0f});
    const Vector3 axisY = _localRotation.Rotate({0.0f, _localScale.y, 0.0f});
    const Vector3 axisZ = _localRotation.Rotate({0.0f, 0.0f, _localScale.z});
    if (_parent == nullptr)
    {
        _world = {{_localPosition, axisX, axisY, axisZ}, _localRotation, _localScale};
    }
    else
    {
        const WorldValues& parent = _parent->World();
        // The origin is a point and takes the parent's translation; the axes are directions and
        // must not.
        _world = {{parent.Map.Apply(_localPosition), parent.Map.Linear(axisX), parent.Map.Linear(axisY),
                   parent.Map.Linear(axisZ)},
                  parent.Rotation * _localRotation,
                  Vector3::Scale(parent.LossyScale, _localScale)};
    }
    _worldValid = true;
    return _world;
}

void Transform::SetLocalPosition(Vector3 position)
{
    _localPosition = position;
    Moved();
}

void Transform::SetLocalEulerAngles(Vector3 degrees)
{
    _localEuler = degrees;
    _localRotation = Quaternion::FromEuler(degrees);
    Moved();
}

void Transform::SetLocalRotation(const Quaternion& rotation)
{
    // The angles are derived first and the quaternion is rebuilt from them, so that the two stored
    // forms describe the same rotation.
    _localEuler = rotation.ToEuler();
    _localRotation = Quaternion::FromEuler(_localEuler);
    Moved();
}

void Transform::SetLocalScale(Vector3 scale)
{
    _localScale = scale;
    Moved();
}

// Undoes the levels from the root down, and in each level the position, then the rotation, then
// the scale, the reverse of World. It reads local values only, so it does not touch the cache.
Vector3 Transform::InverseTransformPoint(Vector3 world) const noexcept
{
    const Vector3 inParent = _parent != nullptr ? _parent->InverseTransformPoint(world) : world;
    return Vector3::InverseScale(_localRotation.Inverse().Rotate(inParent - _localPosition), _localScale);
}

void Transform::SetPosition(Vector3 position)
{
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation)
{
    // World computes parent * local, so the local rotation is the parent's inverse times the
    // wanted one, in that order.
    SetLocalRotation(_parent != nullptr ? _parent->Rotation().Inverse() * rotation : rotation);
}

bool Transform::IsChildOf(const Transform& ancestor) const noexcept
{
    // The walk starts at this transform, so it counts as its own child; SetParent needs that to
    // refuse parenting to itself.
    for (const Transform* t = this; t != nullptr; t = t->_parent)
    {
        if (t == &ancestor)
        {
            return true;
        }
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == _parent)
    {
        return;
    }
    // Checked before anything is changed, so a throw leaves the hierarchy as it was. A cycle would
    // leave the walks up the parents without an end.
    if (parent != nullptr && parent->IsChildOf(*this))
    {
        throw std::invalid_argument("cannot parent '" + _gameObject->Name() +
                                    "' under itself or its descendant");
    }
    // Copied before relinking, since these values are computed through the old parent.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Quaternion oldParentRotation = _parent != nullptr ? _parent->Rotation() : Quaternion::Identity();
    const Vector3 worldScale = LossyScale();

    Scene& scene = _gameObject->GetScene();
    if (_parent != nullptr)
    {
        auto& siblings = _parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    else
    {
        auto& roots = scene.RootList();
        roots.erase(std::find(roots.begin(), roots.end(), _gameObject));
    }
    _parent = parent;
    if (_parent != nullptr)
    {
        _parent->_children.push_back(this);
    }
    else
    {
        scene.RootList().push_back(_gameObject);
    }

    if (worldPositionStays)
    {
        const Quaternion newParentRotation =
            _parent != nullptr ? _parent->Rotation() : Quaternion::Identity();
        _localPosition = _parent != nullptr ? _parent->InverseTransformPoint(worldPosition) : worldPosition;
        if (!Quaternion::ApproximatelyEqual(oldParentRotation, newParentRotation))
        {
            _localEuler = (newParentRotation.Inverse() * worldRotation).ToEuler();
            _localRotation = Quaternion::FromEuler(_localEuler);
        }
        // A world scale of 6 under a parent with a scale of 2 gives a local scale of 3.
        _localScale =
            _parent != nullptr ? Vector3::InverseScale(worldScale, _parent->LossyScale()) : worldScale;
    }
    // The reads above made the cache valid under the old parent, so it has to go stale even when
    // the world pose is kept.
    Invalidate();
    scene.MarkChanged();
    // Comes last because it may run hooks, which should see the finished hierarchy: the new
    // ancestors can change whether the object is active.
    scene.RefreshTree(*_gameObject);
}

std::size_t Transform::SiblingIndex() const noexcept
{
    if (_parent != nullptr)
    {
        const auto& siblings = _parent->_children;
        return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    }
    const auto roots = _gameObject->GetScene().Roots();
    return static_cast<std::size_t>(std::find(roots.begin(), roots.end(), _gameObject) - roots.begin());
}

namespace
{
// The index counts positions after the item was taken out: moving A to 2 in A, B, C, D gives B, C,
// A, D. Larger indexes are cut to the end. The item must be in the list.
template <typename T> void MoveTo(std::vector<T*>& list, T* item, std::size_t index)
{
    list.erase(std::find(list.begin(), list.end(), item));
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), item);
}
} // namespace

void Transform::SetSiblingIndex(std::size_t index)
{
    if (_parent != nullptr)
    {
        MoveTo(_parent->_children, this, index);
    }
    else
    {
        MoveTo(_gameObject->GetScene().RootList(), _gameObject, index);
    }
    _gameObject->GetScene().MarkChanged();
}

void Transform::SetAsLastSibling()
{
    // -1 converts to the largest std::size_t, which MoveTo cuts down to the end of the list.
    SetSiblingIndex(static_cast<std::size_t>(-1));
}
} // namespace Engine::Scene
