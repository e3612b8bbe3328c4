#pragma once

#include "engine/Animation/AnimatorControllerDefinition.h"
#include "engine/Animation/StateMachineBehaviour.h"

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

// The behaviour types a controller read from data may name. Each type registers a maker that
// reads its settings (the behaviour's JSON object, "type" included) and makes one instance.
// A registry is an ordinary object: whoever reads controllers owns one and fills it.

namespace Engine::Animation
{
class StateMachineBehaviourRegistry
{
  public:
    using Maker = std::function<std::unique_ptr<StateMachineBehaviour>(const nlohmann::json& settings)>;

    // Replaces an earlier maker of the same type.
    void Register(std::string type, Maker maker);
    bool Contains(const std::string& type) const { return _makers.contains(type); }

    // A factory that makes the type with these settings; throws AnimatorControllerError for a
    // type that is not registered.
    StateMachineBehaviourFactory FactoryFor(const std::string& type, nlohmann::json settings) const;

  private:
    std::map<std::string, Maker, std::less<>> _makers;
};
} // namespace Engine::Animation
