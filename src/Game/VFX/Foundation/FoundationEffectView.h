#pragma once

#include "Game/VFX/Foundation/AnimationData.h"
#include "Modules/Match/Model/Card.h"
#include "Modules/ViewModule/ComponentBase.h"
#include "engine/Animation/Animator.h"
#include "engine/Math/Vector2.h"
#include "engine/Particles/ParticleMaterial.h"
#include "runtime/Async/Task.h"

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

// One burst round a card that landed on a foundation: one particle emitter on each side of the card,
// each placed at a random point of its side and drawn with the material of the card's suit; the
// animator's "Show" state plays the emitters. Spawned by the foundation pool with the request,
// played once, despawned.

namespace Engine::Particles
{
class ParticleSystemRenderer;
}
namespace Engine::Scene
{
class Transform;
}

namespace Vantrel::Game::VFX::Foundation
{
class FoundationEffectView final : public Modules::ViewModule::ComponentBase
{
  public:
    struct Constants
    {
        static constexpr std::string_view ShowId = "Show";
        static constexpr std::int32_t Show = Engine::Animation::Animator::StringToHash("Show");
    };

    struct SuitMaterial
    {
        Modules::Match::Model::CardSuit Suit = Modules::Match::Model::CardSuit::Diamonds;
        Engine::Particles::ParticleMaterial Material;
    };

    struct Particle
    {
        Engine::Scene::Transform* Transform = nullptr;
        Engine::Particles::ParticleSystemRenderer* Renderer = nullptr;
    };

    // The particles are given by side: top, right, bottom, left. The view keeps the materials its
    // renderers refer to.
    FoundationEffectView(Engine::Animation::Animator& animator, std::vector<SuitMaterial> materials,
                         std::vector<Particle> particles, std::uint32_t seed = std::random_device{}());

    // Centres the burst on the card, one emitter at a random point of each side, in the suit's
    // material. A suit without a material is a std::logic_error; a fifth particle has no side and
    // is an Extensions::ArgumentOutOfRangeError ("side").
    void OnSpawned(const AnimationData& data);
    // Fires "Show" and ends when the state that carries the state trigger "Show" is left.
    Async::Task<> Play(Async::CancellationToken token);
    void OnDespawned();

    // A random point of one side of the card (0 top, 1 right, 2 bottom, 3 left), from the card's
    // centre. Another side is an Extensions::ArgumentOutOfRangeError ("side"), raised before any
    // number is drawn.
    static Engine::Math::Vector2 RandomSideLocalPosition(int side, std::mt19937& random);

  private:
    Engine::Animation::Animator* _animator;
    std::vector<SuitMaterial> _materials;
    std::vector<Particle> _particles;
    std::mt19937 _random;
};
} // namespace Vantrel::Game::VFX::Foundation
