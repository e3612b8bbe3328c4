#pragma once

#include <cstdint>
#include <vector>

// The simulation state of one particle system, without drawing: whether it plays and emits,
// how long it has played, and the ages of its live particles. Emission spawns RateOverTime
// particles a second (plus a burst at the start of each cycle) for Duration seconds, then again
// when it loops; a particle lives StartLifetime seconds. Stopping ends the emission; the live
// particles run out their lives, and the system counts as playing until the last one has died.
// The same steps give the same state on every run: nothing here is random.

namespace Engine::Particles
{
struct ParticleEmitterSettings
{
    float Duration = 1.0f; // seconds of one emission cycle
    bool Loop = false;
    float StartLifetime = 1.0f;
    float RateOverTime = 10.0f; // particles a second while emitting
    int Burst = 0;              // particles at the start of each cycle
    int MaxParticles = 1000;
    bool PlayOnAwake = true;
};

enum class ParticleStopBehavior
{
    StopEmitting,         // live particles run out their lives
    StopEmittingAndClear, // live particles vanish at once
};

class ParticleEmitter
{
  public:
    explicit ParticleEmitter(ParticleEmitterSettings settings = {});

    const ParticleEmitterSettings& Settings() const noexcept { return _settings; }

    // Starts a new cycle from time 0; playing an emitter that is emitting changes nothing.
    void Play();
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear() noexcept { _ages.clear(); }

    void Simulate(float deltaTime);

    bool IsPlaying() const noexcept { return _emitting || !_ages.empty(); }
    bool IsEmitting() const noexcept { return _emitting; }
    bool IsStopped() const noexcept { return !IsPlaying(); }
    float Time() const noexcept { return _time; } // seconds into the current cycle
    int ParticleCount() const noexcept { return static_cast<int>(_ages.size()); }
    // Every particle emitted since the last Play().
    std::int64_t EmittedCount() const noexcept { return _emitted; }

  private:
    void Emit(int count);

    ParticleEmitterSettings _settings;
    std::vector<float> _ages;
    bool _emitting = false;
    float _time = 0.0f;
    float _emissionDebt = 0.0f;
    std::int64_t _emitted = 0;
};
} // namespace Engine::Particles
