// The vibration operations behind IVibrationModule (the same contract).
#pragma once

#include "Modules/Vibration/Model/Platform.h"
#include "Modules/Vibration/Model/VibrationType.h"

namespace Vantrel::Modules::Vibration::Interactor
{

// Neither call reports a result: a request dropped because of the switch or the platform returns
// just like one that played, so callers cannot tell them apart.
class IVibrationInteractor
{
  public:
    virtual ~IVibrationInteractor() = default;

    virtual void Play(Model::VibrationType type, Model::Platform platform) = 0;
    virtual void PlayConstant(float amplitude, float frequency, float duration, Model::Platform platform) = 0;
};

} // namespace Vantrel::Modules::Vibration::Interactor
