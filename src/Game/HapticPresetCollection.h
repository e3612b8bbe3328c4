// The haptic clips of the resource "HapticPresetCollection": a JSON object whose members "_beep3",
// "_button3" and "_hover2" are clips (engine/Platform/HapticClip.h). A member that is absent or
// null leaves its clip missing; a member that is not a clip fails when the collection is made.
#pragma once

#include "Game/IHapticPresetCollection.h"
#include "engine/Platform/HapticClip.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Engine::Resources
{
class ResourceStore;
}

namespace Vantrel::Game
{

class HapticPresetCollection final : public IHapticPresetCollection
{
  public:
    static constexpr const char* ResourcePath = "HapticPresetCollection";

    using Dependencies = Di::Inject<Engine::Resources::ResourceStore>;

    explicit HapticPresetCollection(std::shared_ptr<Engine::Resources::ResourceStore> resources);
    // From the collection's text; `origin` names it in errors.
    HapticPresetCollection(std::string_view json, const std::string& origin);

    const Engine::Platform::HapticClip* Get(Modules::Vibration::Model::VibrationType type) const override;

  private:
    std::optional<Engine::Platform::HapticClip> _beep3;
    std::optional<Engine::Platform::HapticClip> _button3;
    std::optional<Engine::Platform::HapticClip> _hover2;
};

} // namespace Vantrel::Game
