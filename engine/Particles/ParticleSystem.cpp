/*
 * Ties an emitter to the animation driver: enabling registers the component, the driver's steps
 * reach the emitter through Advance, and disabling ends the registration.
 */
#include "engine/Particles/ParticleSystem.h"

namespace Engine::Particles
{
ParticleSystem::ParticleSystem(Animation::AnimationDriver& driver, ParticleEmitterSettings settings)
    : _driver(&driver), _emitter(settings)
{
}

void ParticleSystem::Play()
{
    if (IsActiveAndEnabled())
    {
        _emitter.Play();
    }
}

void ParticleSystem::Stop(ParticleStopBehavior behavior)
{
    _emitter.Stop(behavior);
}

void ParticleSystem::Advance(float scaledDelta, float /*unscaledDelta*/)
{
    _emitter.Simulate(scaledDelta);
}

void ParticleSystem::OnEnabled()
{
    _registration = _driver->Register(*this);
    if (_emitter.Settings().PlayOnAwake)
    {
        _emitter.Play();
    }
}

void ParticleSystem::OnDisabled()
{
    _registration.Dispose();
    // Clearing as well as stopping leaves no live particles, so IsPlaying is false from here on.
    _emitter.Stop(ParticleStopBehavior::StopEmittingAndClear);
}
} // namespace Engine::Particles
