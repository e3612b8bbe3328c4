#pragma once

#include "engine/Animation/AnimatedProperty.h"

#include <cstdint>
#include <memory>
#include <string_view>

// How an animator reaches the properties its clips key. A binder resolves a property of an object
// found by a path below the animated object ("" is the object itself, "Panel/Title" a grandchild
// by names); the binding it returns reads and writes that one property. The animator resolves its
// bindings on first use after it is enabled and keeps them until it is enabled again or the
// binder's generation changes.

namespace Engine::Animation
{
class IPropertyBinding
{
  public:
    virtual ~IPropertyBinding() = default;
    virtual float Read() const = 0;
    // Discrete properties (the active flag) get 1 for on and 0 for off.
    virtual void Write(float value) = 0;
};

class IPropertyBinder
{
  public:
    virtual ~IPropertyBinder() = default;
    // Null when the path reaches no object or the object has no such property.
    virtual std::unique_ptr<IPropertyBinding> Bind(std::string_view path, AnimatedProperty property) = 0;
    // Changes whenever bindings made before may reach objects that are gone.
    virtual std::uint64_t Generation() const noexcept { return 0; }
};
} // namespace Engine::Animation
