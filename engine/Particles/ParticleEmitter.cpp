/*
 * Steps a list of particle ages and a clock that restarts with each emission cycle. Simulate first
 * ages and removes the live particles and only then spawns, so new ones start at age 0 wherever in
 * the step they fall. Play and Simulate both spawn through Emit, which holds the cap on live
 * particles.
 */
#include "engine/Particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace Engine::Particles
{
ParticleEmitter::ParticleEmitter(ParticleEmitterSettings settings) : _settings(settings) {}

void ParticleEmitter::Play()
{
    if (_emitting)
    {
        return;
    }
    _emitting = true;
    _time = 0.0f;
    _emissionDebt = 0.0f;
    _emitted = 0;
    Emit(_settings.Burst);
}

void ParticleEmitter::Stop(ParticleStopBehavior behavior)
{
    _emitting = false;
    _emissionDebt = 0.0f;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear)
    {
        _ages.clear();
    }
}

void ParticleEmitter::Emit(int count)
{
    // Particles beyond the cap are dropped, not owed: Simulate has already taken them off the
    // debt.
    const int room = std::max(0, _settings.MaxParticles - static_cast<int>(_ages.size()));
    const int made = std::min(count, room);
    _ages.insert(_ages.end(), static_cast<std::size_t>(std::max(0, made)), 0.0f);
    _emitted += std::max(0, made);
}

void ParticleEmitter::Simulate(float deltaTime)
{
    if (deltaTime <= 0.0f)
    {
        return;
    }
    for (auto& age : _ages)
    {
        age += deltaTime;
    }
    std::erase_if(_ages, [&](float age) { return age >= _settings.StartLifetime; });

    if (!_emitting)
    {
        return;
    }
    float remaining = deltaTime;
    while (remaining > 0.0f && _emitting)
    {
        const float untilCycleEnd = std::max(0.0f, _settings.Duration - _time);
        const float step = std::min(remaining, untilCycleEnd);
        // The fraction of a particle is carried over: at 10 a second, a step of 0.25 s owes 2.5,
        // so 2 are spawned and 0.5 stays, and the next such step spawns 3.
        _emissionDebt += step * _settings.RateOverTime;
        const auto whole = static_cast<int>(std::floor(_emissionDebt));
        _emissionDebt -= static_cast<float>(whole);
        Emit(whole);
        _time += step;
        remaining -= step;
        if (_time >= _settings.Duration)
        {
            if (!_settings.Loop)
            {
                _emitting = false;
                _time = _settings.Duration;
                break;
            }
            _time = 0.0f;
            Emit(_settings.Burst);
            if (_settings.Duration <= 0.0f)
            {
                break; // a zero-length loop would never advance
            }
        }
    }
}
} // namespace Engine::Particles
