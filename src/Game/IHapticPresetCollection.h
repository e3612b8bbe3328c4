// The designed haptic clips, by the vibration type that plays them.
#pragma once

#include "Modules/Vibration/Model/VibrationType.h"

namespace Engine::Platform
{
struct HapticClip;
}

namespace Vantrel::Game
{

class IHapticPresetCollection
{
  public:
    virtual ~IHapticPresetCollection() = default;

    // The clip of Beep3, Button3 or Hover2; null when the asset has none. Any other type raises
    // Extensions::ArgumentOutOfRangeError for "type".
    virtual const Engine::Platform::HapticClip* Get(Modules::Vibration::Model::VibrationType type) const = 0;
};

} // namespace Vantrel::Game
