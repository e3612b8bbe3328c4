#pragma once

#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/StateMachineBehaviourRegistry.h"

#include <map>
#include <string>
#include <string_view>

// The animator controllers of the scene's screens and effects: JSON resources "Animators/<name>"
// in engine/Animation's format (AnimatorControllerJson.h), whose states may carry the behaviour
// "AsyncStateMachineTrigger" {"identifier"} that screens await. Each controller is read and
// compiled once and handed out as copies. A missing or malformed controller throws
// (Engine::Resources::ResourceError, Engine::Animation::AnimatorControllerError) naming it.

namespace Engine::Resources
{
class ResourceStore;
}

namespace App::Scene
{
class AnimatorControllers
{
  public:
    static constexpr const char* Folder = "Animators/";

    // The store must outlive this object.
    explicit AnimatorControllers(const Engine::Resources::ResourceStore& resources);

    Engine::Animation::AnimatorController Get(std::string_view name);

  private:
    const Engine::Resources::ResourceStore* _resources;
    Engine::Animation::StateMachineBehaviourRegistry _behaviours;
    std::map<std::string, Engine::Animation::AnimatorController, std::less<>> _compiled;
};
} // namespace App::Scene
