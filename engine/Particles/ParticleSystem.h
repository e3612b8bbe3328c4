#pragma once

#include "engine/Animation/AnimationDriver.h"
#include "engine/Particles/ParticleEmitter.h"
#include "engine/Scene/Component.h"

// A particle system on a scene object: its emitter simulated in the animation step of each frame
// (scaled time) while the component is enabled. It plays when enabled if its settings say
// PlayOnAwake; disabling it (deactivating the object) stops and clears it. Play on a disabled
// component does nothing. Drawing belongs to the renderer backend, which reads the emitter's
// state and the ParticleSystemRenderer beside it. The driver must outlive the component.

namespace Engine::Particles
{
class ParticleSystem : public Scene::Component, public Animation::IAnimated
{
  public:
    explicit ParticleSystem(Animation::AnimationDriver& driver, ParticleEmitterSettings settings = {});

    void Play();
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear() { _emitter.Clear(); }

    bool IsPlaying() const noexcept { return _emitter.IsPlaying(); }
    bool IsEmitting() const noexcept { return _emitter.IsEmitting(); }
    bool IsStopped() const noexcept { return _emitter.IsStopped(); }
    int ParticleCount() const noexcept { return _emitter.ParticleCount(); }
    const ParticleEmitter& Emitter() const noexcept { return _emitter; }

    void Advance(float scaledDelta, float unscaledDelta) override;
    // Every step changes something while it emits or particles live.
    double SecondsUntilChange() const override { return IsPlaying() ? 0.0 : Still; }

  protected:
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    Animation::AnimationDriver* _driver;
    ParticleEmitter _emitter;
    Lifetime::Subscription _registration;
};
} // namespace Engine::Particles
