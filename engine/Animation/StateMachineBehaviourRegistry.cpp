/*
 * Keeps makers by type name and binds one to its settings as a factory; an unregistered name
 * throws here, before an instance is made.
 */
#include "engine/Animation/StateMachineBehaviourRegistry.h"

#include "engine/Animation/AnimatorController.h"

namespace Engine::Animation
{
void StateMachineBehaviourRegistry::Register(std::string type, Maker maker)
{
    _makers[std::move(type)] = std::move(maker);
}

StateMachineBehaviourFactory StateMachineBehaviourRegistry::FactoryFor(const std::string& type,
                                                                       nlohmann::json settings) const
{
    auto found = _makers.find(type);
    if (found == _makers.end())
    {
        throw AnimatorControllerError("no state behaviour type '" + type + "' is registered");
    }
    // Maker and settings are copied in, so registering the type again leaves this factory
    // unchanged.
    return [maker = found->second, settings = std::move(settings)]() { return maker(settings); };
}
} // namespace Engine::Animation
