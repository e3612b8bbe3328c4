// The example table in a window, or offscreen into a PNG, on the application host: the same
// composition as the game, with the example's scene built into it.
//   tavik-example [--offscreen] [--frames N] [--screenshot file.png] [--size WxH] [--no-popup]
//                 [--full-repaint] [--resources folder] [--data folder] [--report-start] [--clock]
//                 [--url address]
// In a window the pointer goes through the engine's input state and event system: cards are
// dragged with the drag events and the popup's button closes the popup. Escape or closing the
// window ends the program. --full-repaint draws the whole window every frame, the cost that
// drawing only what changed saves. --frames stops after that many frames (offscreen, or in a
// window with --screenshot); --data names the folder of the preferences (else the game's own).
// --report-start prints the wall-clock time at which the first frame was drawn and the CPU time used
// until then. --clock shows an mm:ss clock that runs from the start, on a stopwatch of the timer
// module, as the game shows the match time.
// --url is the launch address: one with the developer-mode word turns developer mode on (and keeps it
// on in that data folder), and the developer overlay is drawn over the table.

#include "Modules/Timer/ITimerModule.h"
#include "TableExample.h"
#include "app/GameHost.h"
#include "app/HostPaths.h"
#include "engine/Audio/AudioChannels.h"
#include "engine/Audio/SoundLibrary.h"
#include "engine/Overlay/OverlayLayer.h"
#include "engine/Rendering/SceneRenderer.h"
#include "engine/UI/Button.h"
#include "engine/UI/GraphicRaycaster.h"
#include "engine/UI/Text.h"
#include "engine/backends/sdl/AtlasPreload.h"
#include "engine/backends/sdl/ImGuiOverlay.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/backends/sdl/SdlImageCodec.h"
#include "engine/backends/sdl/SdlRenderDevice.h"
#include "runtime/Async/Waits.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
struct Options
{
    bool Offscreen = false;
    int Frames = 18;
    std::string Screenshot;
    Rendering::PixelSize Size{1280, 720};
    bool Popup = true;
    bool FullRepaint = false;
    std::filesystem::path Resources = VANTREL_RESOURCES_DIR;
    std::optional<std::filesystem::path> Data;
    bool ReportStart = false;
    bool Clock = false;
    std::string Url;
};

Options Parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--offscreen")
            options.Offscreen = true;
        else if (arg == "--no-popup")
            options.Popup = false;
        else if (arg == "--full-repaint")
            options.FullRepaint = true;
        else if (arg == "--report-start")
            options.ReportStart = true;
        else if (arg == "--clock")
            options.Clock = true;
        else if (arg == "--frames" && hasValue)
            options.Frames = std::atoi(argv[++i]);
        else if (arg == "--screenshot" && hasValue)
            options.Screenshot = argv[++i];
        else if (arg == "--resources" && hasValue)
            options.Resources = argv[++i];
        else if (arg == "--data" && hasValue)
            options.Data = argv[++i];
        else if (arg == "--url" && hasValue)
            options.Url = argv[++i];
        else if (arg == "--size" && hasValue &&
                 std::sscanf(argv[++i], "%dx%d", &options.Size.W, &options.Size.H) == 2)
            continue;
        else
            throw std::invalid_argument("unknown option " + arg);
    }
    return options;
}

// Prints the wall-clock time at the end of the first frame (after it was drawn and shown), for a
// caller that noted the time it started the program, and the CPU time the process had used by then.
Async::Task<> ReportFirstFrame()
{
    co_await Async::Yield(Async::FramePhase::EndOfFrame);
    timespec now{}, cpu{};
    clock_gettime(CLOCK_REALTIME, &now);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    std::printf("first frame drawn at %lld.%06ld after %.1f ms of CPU\n", static_cast<long long>(now.tv_sec),
                now.tv_nsec / 1000,
                static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6);
    std::fflush(stdout);
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

int Run(const Options& options)
{
    // The atlas's picture decodes while SDL starts and the window opens.
    Backends::Sdl::AtlasPreload preload(options.Resources / "Cards" / "card_atlas.json");
    Backends::Sdl::SdlBackend backend(
        {.Title = "Tavik example", .Size = options.Size, .Offscreen = options.Offscreen});
    App::GameHostOptions hostOptions;
    hostOptions.ResourceRoot = options.Resources;
    hostOptions.DataFolder = App::FindDataFolder(options.Data);
    hostOptions.Application.LaunchUrl = options.Url;
    App::GameHost host(std::move(hostOptions), backend);
    // Draws nothing unless developer mode put the overlay on the layer.
    Backends::Sdl::ImGuiOverlay overlay(backend, host.Container().Resolve<Overlay::OverlayLayer>());
    host.Renderer()->SetOverlay(&overlay);

    const Rendering::SpriteAtlas atlas = preload.Finish(backend.Device());
    // Sound plays through the backend's device: the sound card, or nowhere when none opens.
    Audio::IAudioDevice& audio = backend.AudioDevice();
    const Audio::SoundLibrary sounds =
        Audio::SoundLibrary::Load(options.Resources / "SoundsLibrary.json", options.Resources, audio);
    Audio::AudioChannels channels(Audio::AudioChannelTable::Load(options.Resources / "AudioChannel.json"),
                                  sounds, audio);

    const Examples::TableExample table = Examples::BuildTableExample(
        host.Scene(), atlas, host.SortingLayers(), host.MainCamera(), host.Animation(), options.Popup);

    std::vector<Lifetime::Subscription> registrations;
    std::shared_ptr<Vantrel::Modules::Timer::IEndlessTimer> stopwatch;
    if (options.Clock)
    {
        UI::Text& label = Examples::BuildClockLabel(host.Scene(), host.SortingLayers(), host.MainCamera());
        stopwatch =
            host.Container().Resolve<Vantrel::Modules::Timer::ITimerModule>()->CreateEndless("exampleClock");
        registrations.push_back(stopwatch->Time().Subscribe(
            [&label](const std::chrono::seconds& time)
            {
                char text[16];
                std::snprintf(text, sizeof text, "%02lld:%02lld",
                              static_cast<long long>(time.count() / 60 % 100),
                              static_cast<long long>(time.count() % 60));
                if (label.GetText() != text)
                    label.SetText(text);
            }));
        stopwatch->Resume();
    }
    if (table.PopupRaycaster != nullptr)
        registrations.push_back(host.Events().AddRaycaster(*table.PopupRaycaster));
    if (table.PopupButton != nullptr)
    {
        Scene::GameObject* popup = table.PopupCanvas;
        Audio::AudioChannel& ui = channels.Get("UI");
        const Audio::AudioClip* tap = sounds.TryGet("ui_button_tap");
        registrations.push_back(table.PopupButton->OnClick(
            [popup, &ui, tap]
            {
                if (tap != nullptr)
                    ui.Play(*tap);
                popup->SetActive(false);
            }));
    }
    registrations.push_back(host.Loop().AddTickable(
        [&host, &options]
        {
            if (host.Input().GetKeyDown(Input::KeyCode::Escape))
                host.Application().Quit();
            if (options.FullRepaint)
                host.Renderer()->Invalidate();
        }));

    if (options.ReportStart)
        ReportFirstFrame().Forget();
    if (options.Offscreen)
    {
        for (int frame = 0; frame < options.Frames && !host.Application().IsQuitRequested(); ++frame)
            host.Step(1.0 / 60.0);
    }
    else
    {
        int frame = 0;
        host.Run([&] { return options.Screenshot.empty() || ++frame <= options.Frames; });
    }
    if (!options.Screenshot.empty())
    {
        const Rendering::Image picture = host.Renderer()->Screenshot();
        const bool jpeg = options.Screenshot.ends_with(".jpg") || options.Screenshot.ends_with(".jpeg");
        WriteFile(options.Screenshot,
                  jpeg ? Backends::Sdl::EncodeJpeg(picture) : Backends::Sdl::EncodePng(picture));
    }
    for (auto& registration : registrations)
        registration.Dispose();
    host.Renderer()->SetOverlay(nullptr);
    // The scene's sprites refer to the atlas: the scene goes first.
    host.Shutdown();
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    try
    {
        return Run(Parse(argc, argv));
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "tavik-example: %s\n", error.what());
        return 1;
    }
}
