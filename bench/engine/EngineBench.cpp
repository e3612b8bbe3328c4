/*
 * Times two pieces of engine work beside hand-written loops that do the same sums: a loop step
 * over 200 objects beside 60 additions, and a pointer raycast over 60 colliders beside 60 box
 * tests. Each scene is built ahead of the timed loop, so only stepping or casting is measured. The
 * gap within a pair is the engine's overhead, so counts, sizes and positions must change in both
 * halves together.
 */
#include "engine/Core/Loop.h"
#include "engine/Events/BoxCollider2D.h"
#include "engine/Events/EventSystem.h"
#include "engine/Events/Physics2DRaycaster.h"
#include "engine/Input/InputState.h"
#include "engine/Scene/Scene.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Engine;

class Spinner : public Scene::Component
{
  public:
    float Value = 0.0f;

  protected:
    void OnUpdate() override { Value += 0.5f; }
};

// One frame of 200 objects, 60 of them with an updating component, next to the same 60 updates in a
// plain loop.
void FrameOf200Objects(benchmark::State& state)
{
    Scene::Scene scene;
    Core::ManualWallClock wall;
    Core::Loop loop(scene, nullptr, &wall);
    for (int i = 0; i < 200; ++i)
    {
        auto& object = scene.CreateObject("o" + std::to_string(i));
        // Takes each i ending in 0, 1 or 2, so 200 objects give the 60 updates that FrameByHand's
        // vector matches.
        if (i % 10 < 3)
        {
            object.AddComponent<Spinner>();
        }
    }
    for (auto _ : state)
    {
        loop.Step(1.0 / 60.0);
    }
}
BENCHMARK(FrameOf200Objects);

void FrameByHand(benchmark::State& state)
{
    std::vector<float> values(60, 0.0f);
    for (auto _ : state)
    {
        for (float& v : values)
        {
            v += 0.5f;
        }
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(FrameByHand);

// The pointer raycast over 60 colliders, next to the same box tests in a plain loop.
void RaycastOver60Colliders(benchmark::State& state)
{
    Scene::Scene scene;
    Input::InputState input;
    Events::EventSystem events(scene, input);
    auto& camera = scene.CreateObject("camera");
    // The identity mapping makes screen points world points, so a cast at (4.5, 2.5) meets the
    // cards where they stand.
    auto& raycaster = camera.AddComponent<Events::Physics2DRaycaster>([](Math::Vector2 p) { return p; });
    auto registration = events.AddRaycaster(raycaster);
    for (int i = 0; i < 60; ++i)
    {
        auto& card = scene.CreateObject("card");
        card.GetTransform().SetPosition({static_cast<float>(i % 10), static_cast<float>(i / 10), -0.01f * i});
        card.AddComponent<Events::BoxCollider2D>(Math::Vector2{1.2f, 1.6f});
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(events.RaycastTop({4.5f, 2.5f}).Object);
    }
}
BENCHMARK(RaycastOver60Colliders);

void RaycastByHand(benchmark::State& state)
{
    struct Box
    {
        Math::Rect bounds;
        float z;
    };
    std::vector<Box> boxes;
    for (int i = 0; i < 60; ++i)
    {
        boxes.push_back(
            {{static_cast<float>(i % 10) - 0.6f, static_cast<float>(i / 10) - 0.8f, 1.2f, 1.6f}, -0.01f * i});
    }
    for (auto _ : state)
    {
        const Box* best = nullptr;
        for (const Box& box : boxes)
        {
            // Boxes 24, 25, 34 and 35 contain the point, and 35 wins with the lowest z, -0.35. On
            // equal z the later box would win.
            if (box.bounds.Contains({4.5f, 2.5f}) && (best == nullptr || box.z <= best->z))
            {
                best = &box;
            }
        }
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(RaycastByHand);
} // namespace

BENCHMARK_MAIN();
