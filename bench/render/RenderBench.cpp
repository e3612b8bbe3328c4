// Drawing the example table offscreen through the scene renderer, beside the floor of drawing the
// same 52 card sprites with bare SDL calls. The counters print the ratio of the two (run both) and
// the texture switches and batches of one frame; the drag and particle frames print their heap
// allocations a frame, and what 5 s of such frames at 60 a second cost (goal for the whole
// process during a drag, as scripts/bench-render measures it: 200 ms).

#include "app/examples/TableExample.h"
#include "bench/support/AllocationCounter.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Loop.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Platform/Screen.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/SceneRenderer.h"
#include "engine/Rendering/SortingGroup.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/backends/sdl/SdlImageCodec.h"
#include "engine/backends/sdl/SdlRenderDevice.h"
#include "engine/backends/sdl/SdlSession.h"
#include "engine/backends/sdl/SdlTextRasterizer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace
{
const std::filesystem::path Resources = std::filesystem::path(VANTREL_BINARY_DIR) / "assets/Resources";

struct Fixture
{
    Backends::Sdl::SdlSession Session{{.Offscreen = true}};
    std::unique_ptr<Backends::Sdl::SdlRenderDevice> Device =
        Backends::Sdl::SdlRenderDevice::CreateOffscreen({1280, 720});
    Backends::Sdl::SdlTextRasterizer Text;
    Rendering::SpriteAtlas Atlas = Rendering::SpriteAtlas::Load(Resources / "Cards/card_atlas.json", *Device);
    Platform::Screen Screen;
    Rendering::SortingLayers Layers;
    Animation::AnimationDriver Animation;
    Scene::Scene World;
    Examples::TableExample Table;
    std::unique_ptr<Rendering::SceneRenderer> Renderer;

    // Drags and bursts happen on the table without the popup (scripts/bench-render drags with
    // --no-popup too); the whole-frame figures keep it.
    explicit Fixture(bool withPopup = true)
    {
        Screen.SetSize(1280, 720);
        auto& camera = World.CreateObject("Main Camera").AddComponent<Rendering::Camera>(Screen);
        Table = Examples::BuildTableExample(World, Atlas, Layers, camera, Animation, withPopup);
        Renderer = std::make_unique<Rendering::SceneRenderer>(World, *Device, Layers, &Text);
    }
};

void BM_ExampleFrameFullRedraw(benchmark::State& state)
{
    Fixture fixture;
    int switches = 0, batches = 0;
    for (auto _ : state)
    {
        fixture.Renderer->Invalidate();
        fixture.Renderer->RenderFrame();
        switches = fixture.Renderer->LastFrame().Device.TextureSwitches;
        batches = fixture.Renderer->LastFrame().Device.Batches;
    }
    state.counters["texture_switches"] = switches;
    state.counters["batches"] = batches;
    state.counters["copies"] = fixture.Renderer->LastFrame().Device.Copies;
    state.counters["items"] = fixture.Renderer->LastFrame().Items;
}

// Heap allocations a frame, and the items the last frame drew into its damage.
void FrameCounters(benchmark::State& state, long long allocationsBefore,
                   const Rendering::SceneRenderer& renderer)
{
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(AllocationCounter::Count() - allocationsBefore),
                           benchmark::Counter::kAvgIterations);
    state.counters["items_drawn"] = renderer.LastFrame().Device.ItemsDrawn;
    state.counters["copies"] = renderer.LastFrame().Device.Copies;
    state.counters["batches"] = renderer.LastFrame().Device.Batches;
    state.counters["damage_pixels"] = renderer.LastFrame().Damage.W * renderer.LastFrame().Damage.H;
}

// A face-down card low in its pile slides to and fro below the cards above it.
void BM_ExampleFrameCardDragged(benchmark::State& state)
{
    Fixture fixture(false);
    fixture.Renderer->RenderFrame();
    Scene::Transform& card = fixture.Table.Cards[6]->GetTransform();
    float x = 0.0f;
    const long long before = AllocationCounter::Count();
    for (auto _ : state)
    {
        x = x > 2.0f ? 0.0f : x + 0.05f;
        card.SetLocalPosition({-1.6f + x, 0.0f, 0.0f});
        fixture.Renderer->RenderFrame();
    }
    FrameCounters(state, before, *fixture.Renderer);
}

// The top card of the last tableau pile, lifted above everything as a drag lifts it, crosses the
// table at fractional pixel positions (a pointer's path at 60 frames a second).
void BM_ExampleFrameFaceUpCardDragged(benchmark::State& state)
{
    Fixture fixture(false);
    Scene::GameObject& card = *fixture.Table.Cards[27];
    card.GetComponent<Rendering::SortingGroup>()->SetSortingOrder(100);
    fixture.Renderer->RenderFrame();
    const Math::Vector3 start = card.GetTransform().LocalPosition();
    float t = 0.0f;
    const long long before = AllocationCounter::Count();
    for (auto _ : state)
    {
        t = t > 9.0f ? 0.0f : t + 0.037f;
        card.GetTransform().SetLocalPosition({start.x - t, start.y + 0.31f * t, 0.0f});
        fixture.Renderer->RenderFrame();
    }
    FrameCounters(state, before, *fixture.Renderer);
}

// One whole loop frame while the burst over the foundation flies: it is played again whenever it
// has died out.
void BM_ExampleFrameParticleBurst(benchmark::State& state)
{
    Fixture fixture(false);
    Core::ManualClock clock;
    Core::Loop loop(fixture.World, &clock);
    loop.SetAnimatorDriver(
        [&](const Core::Time& time)
        {
            fixture.Animation.Advance(static_cast<float>(time.DeltaTime()),
                                      static_cast<float>(time.UnscaledDeltaTime()));
        });
    loop.SetRenderer([&] { fixture.Renderer->RenderFrame(); });
    auto& burst = *fixture.World.Find("Burst")->GetComponent<Particles::ParticleSystem>();
    loop.Step(1.0 / 60.0);
    const long long before = AllocationCounter::Count();
    for (auto _ : state)
    {
        if (burst.ParticleCount() == 0)
            burst.Play();
        loop.Step(1.0 / 60.0);
    }
    FrameCounters(state, before, *fixture.Renderer);
}

void BM_ExampleFrameAtRest(benchmark::State& state)
{
    Fixture fixture;
    fixture.Renderer->RenderFrame();
    for (int i = 0; i < 120; ++i)
        fixture.Renderer->RenderFrame();
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.Renderer->RenderFrame());
}

// One whole frame of the loop over the table at rest, what a frame costs when one runs with nothing
// changed (the loop runs none then; a wake that changes nothing pays this): clocks, updates, late
// updates and the renderer's check that nothing changed.
void BM_ExampleLoopFrameAtRest(benchmark::State& state)
{
    Fixture fixture;
    Core::ManualClock clock;
    Core::Loop loop(fixture.World, &clock);
    fixture.Animation.AttachTo(loop);
    loop.SetRenderer([&] { fixture.Renderer->RenderFrame(); });
    // Past the particle burst, so that the table is still.
    for (int i = 0; i < 180; ++i)
        loop.Step(1.0 / 60.0);
    for (auto _ : state)
        loop.Step(1.0 / 60.0);
    state.counters["drawn"] = fixture.Renderer->LastFrame().Drawn ? 1 : 0;
}

// What a clock label costs to rasterise when its text changes, as it does every second.
void BM_ClockLabelRasterised(benchmark::State& state)
{
    Backends::Sdl::SdlSession session{{.Offscreen = true}};
    Backends::Sdl::SdlTextRasterizer text;
    int seconds = 0;
    for (auto _ : state)
    {
        char label[8];
        std::snprintf(label, sizeof label, "%02d:%02d", seconds / 60 % 60, seconds % 60);
        ++seconds;
        benchmark::DoNotOptimize(text.Render({{label}}, 36.0f, Rendering::TextAlignment::Center));
    }
}

// The floor: the same 52 card backgrounds drawn with SDL_RenderCopy from the atlas texture.
void BM_Bare52Sprites(benchmark::State& state)
{
    Backends::Sdl::SdlSession session{{.Offscreen = true}};
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    Rendering::Image picture = Backends::Sdl::LoadImageFile(Resources / "Cards/card_atlas.png");
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(
        picture.Data(), picture.Width(), picture.Height(), 32, picture.Pitch(), SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* atlas = SDL_CreateTextureFromSurface(renderer, pixels);
    SDL_FreeSurface(pixels);
    const SDL_Rect source{0, 0, 200, 296};
    for (auto _ : state)
    {
        SDL_SetRenderDrawColor(renderer, 12, 97, 51, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < 52; ++i)
        {
            const SDL_Rect target{100 + (i % 13) * 80, 60 + (i / 13) * 150, 102, 151};
            SDL_RenderCopy(renderer, atlas, &source, &target);
        }
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyTexture(atlas);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
}
} // namespace

BENCHMARK(BM_ExampleFrameFullRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Bare52Sprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExampleFrameCardDragged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExampleFrameFaceUpCardDragged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExampleFrameParticleBurst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExampleFrameAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExampleLoopFrameAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClockLabelRasterised)->Unit(benchmark::kMicrosecond);

// Prints the ratio of the layer's full frame to the bare floor after both ran, and the cost of 5 s
// of drag and particle frames.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    struct Ratio : benchmark::ConsoleReporter
    {
        double Layer = 0, Bare = 0;
        std::vector<std::pair<std::string, double>> FiveSeconds;
        void ReportRuns(const std::vector<Run>& runs) override
        {
            ConsoleReporter::ReportRuns(runs);
            for (const Run& run : runs)
            {
                const std::string name = run.benchmark_name();
                if (name.find("Dragged") != std::string::npos ||
                    name.find("ParticleBurst") != std::string::npos)
                    FiveSeconds.emplace_back(name, run.GetAdjustedCPUTime() * 300.0 / 1000.0);
                if (run.benchmark_name() == "BM_ExampleFrameFullRedraw")
                    Layer = run.GetAdjustedRealTime();
                if (run.benchmark_name() == "BM_Bare52Sprites")
                    Bare = run.GetAdjustedRealTime();
            }
        }
    } reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.Layer > 0 && reporter.Bare > 0)
        std::printf("layer / bare SDL floor: %.2f\n", reporter.Layer / reporter.Bare);
    for (const auto& [name, ms] : reporter.FiveSeconds)
        std::printf("%s: %.1f ms of CPU for 5 s at 60 frames a second (the whole process's goal while "
                    "dragging: 200 ms)\n",
                    name.c_str(), ms);
    benchmark::Shutdown();
    return 0;
}
