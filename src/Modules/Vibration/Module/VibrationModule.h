// The vibration facade: forwards to the interactor.
#pragma once

#include "Modules/Vibration/Interactor/IVibrationInteractor.h"
#include "Modules/Vibration/Module/IVibrationModule.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Vantrel::Modules::Vibration::Module
{

// IVibrationModule and IVibrationInteractor are unrelated types with matching methods, so a
// changed signature has to be carried through both interfaces and the forwards below.
class VibrationModule final : public IVibrationModule
{
  public:
    using Dependencies = Di::Inject<Interactor::IVibrationInteractor>;

    // The interactor must not be null, as both methods dereference it unchecked.
    explicit VibrationModule(std::shared_ptr<Interactor::IVibrationInteractor> interactor)
        : _interactor(std::move(interactor))
    {
    }

    // The switch and the platform are left to the interactor, whose exceptions pass through to the
    // caller.
    void Play(Model::VibrationType type, Model::Platform platform) override
    {
        _interactor->Play(type, platform);
    }
    void PlayConstant(float amplitude, float frequency, float duration, Model::Platform platform) override
    {
        _interactor->PlayConstant(amplitude, frequency, duration, platform);
    }

  private:
    std::shared_ptr<Interactor::IVibrationInteractor> _interactor;
};

} // namespace Vantrel::Modules::Vibration::Module
