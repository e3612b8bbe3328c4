#pragma once

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"

#include <cstddef>
#include <span>
#include <vector>

// Where a scene object is: local position, Euler angles (kept exactly as they were set and read
// back the same), scale, and the place in the hierarchy (parent, children in sibling order).
// World values compose the parents' transforms: world point = parent.TransformPoint(local point).
// They are kept once made and made again only after this transform or one of its parents changed,
// so reading them every frame costs nothing while nothing moves.
// Every transform belongs to one GameObject and lives exactly as long as it.

namespace Engine::Scene
{
class GameObject;

// The map from a transform's local space to the world:
// world = Origin + AxisX * local.x + AxisY * local.y + AxisZ * local.z.
struct LocalToWorld
{
    Math::Vector3 Origin{};
    Math::Vector3 AxisX{1.0f, 0.0f, 0.0f};
    Math::Vector3 AxisY{0.0f, 1.0f, 0.0f};
    Math::Vector3 AxisZ{0.0f, 0.0f, 1.0f};

    Math::Vector3 Apply(Math::Vector3 p) const noexcept { return Origin + Linear(p); }
    Math::Vector3 Linear(Math::Vector3 v) const noexcept { return AxisX * v.x + AxisY * v.y + AxisZ * v.z; }
};

class Transform
{
  public:
    explicit Transform(GameObject& owner) noexcept : _gameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const noexcept { return *_gameObject; }

    Math::Vector3 LocalPosition() const noexcept { return _localPosition; }
    void SetLocalPosition(Math::Vector3 position);
    Math::Vector3 LocalEulerAngles() const noexcept { return _localEuler; }
    void SetLocalEulerAngles(Math::Vector3 degrees);
    Math::Quaternion LocalRotation() const noexcept { return _localRotation; }
    // Stores the rotation's Euler angles in [0, 360).
    void SetLocalRotation(const Math::Quaternion& rotation);
    Math::Vector3 LocalScale() const noexcept { return _localScale; }
    void SetLocalScale(Math::Vector3 scale);

    Math::Vector3 Position() const noexcept { return World().Map.Origin; }
    void SetPosition(Math::Vector3 position);
    Math::Quaternion Rotation() const noexcept { return World().Rotation; }
    void SetRotation(const Math::Quaternion& rotation);
    Math::Vector3 EulerAngles() const noexcept { return Rotation().ToEuler(); }
    // The product of the scales up the hierarchy; exact while no parent is both rotated and
    // scaled unevenly.
    Math::Vector3 LossyScale() const noexcept { return World().LossyScale; }

    Math::Vector3 TransformPoint(Math::Vector3 local) const noexcept { return World().Map.Apply(local); }
    const LocalToWorld& WorldMap() const noexcept { return World().Map; }
    Math::Vector3 InverseTransformPoint(Math::Vector3 world) const noexcept;

    Transform* Parent() const noexcept { return _parent; }
    // Moves this object under parent (nullptr: to the scene's root), as its last child. With
    // worldPositionStays the world position, rotation and scale are kept and the local values
    // recomputed; when the rotation of the old and new parent is the same, the local Euler angles are
    // kept as they were. Throws std::invalid_argument when parent is this object or below it.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    std::size_t ChildCount() const noexcept { return _children.size(); }
    Transform& GetChild(std::size_t index) const { return *_children.at(index); }
    std::span<Transform* const> Children() const noexcept { return _children; }
    bool IsChildOf(const Transform& ancestor) const noexcept;

    // Position among the siblings (or among the scene's root objects).
    std::size_t SiblingIndex() const noexcept;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

  private:
    friend class Scene;

    struct WorldValues
    {
        LocalToWorld Map;
        Math::Quaternion Rotation;
        Math::Vector3 LossyScale = Math::Vector3::One();
    };

    // This transform's pose changed: its world values and those of everything below it go stale.
    void Moved();
    void Invalidate() const noexcept;
    const WorldValues& World() const noexcept;

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Math::Vector3 _localPosition{};
    Math::Vector3 _localEuler{};
    Math::Quaternion _localRotation;
    Math::Vector3 _localScale = Math::Vector3::One();
    // Made on demand; a valid transform always has valid parents.
    mutable WorldValues _world;
    mutable bool _worldValid = false;
};
} // namespace Engine::Scene
