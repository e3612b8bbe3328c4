/*
 * Turns a controller name into a compiled animator controller by loading its text, parsing the
 * JSON, reading the definition with the registered behaviours and compiling it. The result is
 * stored only after every step succeeded, so a name that failed is tried afresh on the next call.
 */
#include "app/Scene/AnimatorControllers.h"

#include "Extensions/Animator/Async/AsyncStateMachineTrigger.h"
#include "engine/Animation/AnimatorControllerJson.h"
#include "engine/Animation/StateMachineBehaviourRegistry.h"
#include "engine/Resources/JsonReader.h"
#include "engine/Resources/ResourceStore.h"

#include <memory>

namespace App::Scene
{
namespace
{
Engine::Animation::StateMachineBehaviourRegistry MakeBehaviours()
{
    Engine::Animation::StateMachineBehaviourRegistry registry;
    // A behaviour entry without "identifier" makes at() throw, so the mistake shows up while the
    // controller is read.
    registry.Register("AsyncStateMachineTrigger",
                      [](const nlohmann::json& settings)
                      {
                          return std::make_unique<Extensions::Animator::Async::AsyncStateMachineTrigger>(
                              settings.at("identifier").get<std::string>());
                      });
    return registry;
}
} // namespace

AnimatorControllers::AnimatorControllers(const Engine::Resources::ResourceStore& resources)
    : _resources(&resources), _behaviours(MakeBehaviours())
{
}

Engine::Animation::AnimatorController AnimatorControllers::Get(std::string_view name)
{
    // The map's std::less<> compares a string_view directly, so a hit builds no string.
    if (const auto found = _compiled.find(name); found != _compiled.end())
    {
        return found->second;
    }
    const std::string path = std::string(Folder) + std::string(name);
    const std::string text = _resources->LoadText(path);
    const nlohmann::json data = Engine::Resources::ReadJson(text, path);
    auto compiled = Engine::Animation::AnimatorController::Compile(
        Engine::Animation::ReadAnimatorController(data, _behaviours));
    // The key is an owned string because the caller's view may not last.
    return _compiled.emplace(std::string(name), std::move(compiled)).first->second;
}
} // namespace App::Scene
