// The example table in a window, or offscreen into a PNG.
//   tavik-example [--offscreen] [--frames N] [--screenshot file.png] [--size WxH] [--no-popup]
//                 [--full-repaint] [--resources folder]
// In a window the pointer goes through the engine's input state and event system: cards are
// dragged with the drag events and the popup's button closes the popup. Escape or closing the
// window ends the program. --full-repaint draws the whole window every frame, the cost that
// drawing only what changed saves.

#include "TableExample.h"
#include "engine/Audio/AudioChannels.h"
#include "engine/Audio/SoundLibrary.h"
#include "engine/Core/Loop.h"
#include "engine/Events/EventSystem.h"
#include "engine/Events/Physics2DRaycaster.h"
#include "engine/Input/InputState.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/SceneRenderer.h"
#include "engine/UI/Button.h"
#include "engine/UI/GraphicRaycaster.h"
#include "engine/backends/sdl/SdlAudioDevice.h"
#include "engine/backends/sdl/SdlEventPump.h"
#include "engine/backends/sdl/SdlFrameLoop.h"
#include "engine/backends/sdl/SdlImageCodec.h"
#include "engine/backends/sdl/SdlRenderDevice.h"
#include "engine/backends/sdl/SdlSession.h"
#include "engine/backends/sdl/SdlTextRasterizer.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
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
        else if (arg == "--frames" && hasValue)
            options.Frames = std::atoi(argv[++i]);
        else if (arg == "--screenshot" && hasValue)
            options.Screenshot = argv[++i];
        else if (arg == "--resources" && hasValue)
            options.Resources = argv[++i];
        else if (arg == "--size" && hasValue &&
                 std::sscanf(argv[++i], "%dx%d", &options.Size.W, &options.Size.H) == 2)
            continue;
        else
            throw std::invalid_argument("unknown option " + arg);
    }
    return options;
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
    Backends::Sdl::SdlSession session({.Offscreen = options.Offscreen, .Audio = true});
    auto device = options.Offscreen
                      ? Backends::Sdl::SdlRenderDevice::CreateOffscreen(options.Size)
                      : Backends::Sdl::SdlRenderDevice::CreateWindowed("Tavik example", options.Size);
    Platform::Screen screen;
    screen.SetSize(device->ScreenSize().W, device->ScreenSize().H);
    Backends::Sdl::SdlTextRasterizer text;
    const auto atlas = Rendering::SpriteAtlas::Load(options.Resources / "Cards" / "card_atlas.json", *device);

    // Sound plays through SDL's mixer (its own thread; the dummy driver offscreen), or nowhere
    // when no output opens.
    const std::unique_ptr<Audio::IAudioDevice> audio = Backends::Sdl::CreateAudioDevice(session);
    const Audio::SoundLibrary sounds =
        Audio::SoundLibrary::Load(options.Resources / "SoundsLibrary.json", options.Resources, *audio);
    Audio::AudioChannels channels(Audio::AudioChannelTable::Load(options.Resources / "AudioChannel.json"),
                                  sounds, *audio);

    Rendering::SortingLayers layers;
    Animation::AnimationDriver animation;
    Scene::Scene scene;
    const Examples::TableExample table =
        Examples::BuildTableExample(scene, atlas, layers, screen, animation, options.Popup);
    Rendering::SceneRenderer renderer(scene, *device, layers, &text);

    Core::Loop loop(scene);
    loop.SetAnimatorDriver(
        [&](const Core::Time& time) {
            animation.Advance(static_cast<float>(time.DeltaTime()),
                              static_cast<float>(time.UnscaledDeltaTime()));
        });
    loop.SetRenderer(
        [&]
        {
            if (options.FullRepaint)
                renderer.Invalidate();
            renderer.RenderFrame();
        });

    Input::InputState input;
    Events::EventSystem events(scene, input);
    std::vector<Lifetime::Subscription> registrations;
    registrations.push_back(events.AddRaycaster(*table.WorldRaycaster));
    if (table.PopupRaycaster != nullptr)
        registrations.push_back(events.AddRaycaster(*table.PopupRaycaster));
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

    Backends::Sdl::SdlEventPump pump(input, screen, device->Window());
    pump.OnQuit = [&] { loop.RequestQuit(); };
    pump.OnResized = [&](Rendering::PixelSize size)
    {
        device->Resize(size);
        screen.SetSize(size.W, size.H);
        renderer.OnScreenResized();
        events.InvalidateRaycast();
    };
    pump.OnExposed = [&] { renderer.Invalidate(); };
    loop.SetEventPump(
        [&]
        {
            pump.Pump();
            if (input.GetKeyDown(Input::KeyCode::Escape))
                loop.RequestQuit();
        });
    loop.SetPointerDispatcher([&] { events.Process(); });

    if (options.Offscreen)
    {
        for (int frame = 0; frame < options.Frames; ++frame)
            loop.Step(1.0 / 60.0);
    }
    else
    {
        loop.SetTargetFrameRate(60);
        int frame = 0;
        Backends::Sdl::RunFrameLoop(loop, pump,
                                    [&] { return options.Screenshot.empty() || ++frame <= options.Frames; });
    }
    if (!options.Screenshot.empty())
    {
        const Rendering::Image picture = renderer.Screenshot();
        const bool jpeg = options.Screenshot.ends_with(".jpg") || options.Screenshot.ends_with(".jpeg");
        WriteFile(options.Screenshot,
                  jpeg ? Backends::Sdl::EncodeJpeg(picture) : Backends::Sdl::EncodePng(picture));
    }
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
