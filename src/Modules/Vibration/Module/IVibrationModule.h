// Short haptic effects for game events. A request plays only while the vibration switch is on and
// only on the platform it names; otherwise it does nothing. PlayConstant vibrates at an amplitude
// and a frequency (both 0 to 1) for a duration in seconds. A type or platform outside its
// enumeration raises Extensions::ArgumentOutOfRangeError, and only while vibration is on.
#pragma once

#include "Modules/Vibration/Model/Platform.h"
#include "Modules/Vibration/Model/VibrationType.h"

namespace Vantrel::Modules::Vibration::Module
{

class IVibrationModule
{
  public:
    virtual ~IVibrationModule() = default;

    virtual void Play(Model::VibrationType type, Model::Platform platform) = 0;
    virtual void PlayConstant(float amplitude, float frequency, float duration, Model::Platform platform) = 0;
};

} // namespace Vantrel::Modules::Vibration::Module
