// The game in a window: a phone held upright (480 x 960 by default), resizable and sharp on
// high-density screens. The mouse is the single finger; Escape is the phone's back key (at the
// table it asks whether to quit). Closing the window quits too.
//
//   tavik [--size WxH] [--resources DIR] [--data DIR] [--url ADDRESS] [--report-start]
//
//   --size          the window's size in points (default 480x960)
//   --resources     the resource folder (else $TAVIK_RESOURCES, else the build's assets/Resources)
//   --data          the data folder with the preferences (else $XDG_DATA_HOME/tavik)
//   --url           the launch address (one with the developer-mode word turns developer mode on,
//                   and the developer overlay is drawn over the game)
//   --report-start  prints the wall-clock time at the end of the first frame, and the CPU time
//                   used by then (for a caller that noted when it started the program)
//
// Without a display the game cannot open its window: it says so, names the ways to run it anyway
// (under xvfb-run, or the headless runner) and exits with status 4.
// Exit status: 0 after a quit; 2 a bad option; 3 the game could not start; 4 no display.

#include "app/GameHost.h"
#include "app/HostPaths.h"
#include "app/Scene/GameScene.h"
#include "app/Scene/TableAtlases.h"
#include "engine/Diagnostics/EngineLog.h"
#include "engine/Overlay/OverlayLayer.h"
#include "engine/Rendering/SceneRenderer.h"
#include "engine/backends/sdl/AtlasPreload.h"
#include "engine/backends/sdl/ImGuiOverlay.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/backends/sdl/SdlMessageBox.h"
#include "engine/backends/sdl/SdlRenderDevice.h"
#include "engine/backends/sdl/SdlSession.h"
#include "runtime/Async/Waits.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace
{
constexpr int ExitQuit = 0;
constexpr int ExitBadOption = 2;
constexpr int ExitCannotStart = 3;
constexpr int ExitNoDisplay = 4;

constexpr const char* Usage =
    "usage: tavik [--size WxH] [--resources DIR] [--data DIR] [--url ADDRESS] [--report-start]\n";

struct Options
{
    Engine::Rendering::PixelSize Size{480, 960};
    std::optional<std::filesystem::path> Resources;
    std::optional<std::filesystem::path> Data;
    std::string Url;
    bool ReportStart = false;
};

bool ParseSize(std::string_view text, Engine::Rendering::PixelSize& size)
{
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos)
    {
        return false;
    }
    const auto number = [](std::string_view part, int& value)
    {
        const auto parsed = std::from_chars(part.data(), part.data() + part.size(), value);
        return parsed.ec == std::errc() && parsed.ptr == part.data() + part.size() && value > 0 &&
               value <= 16384;
    };
    return number(text.substr(0, x), size.W) && number(text.substr(x + 1), size.H);
}

std::optional<Options> Parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view name = argv[i];
        if (name == "--report-start")
        {
            options.ReportStart = true;
            continue;
        }
        if (name != "--size" && name != "--resources" && name != "--data" && name != "--url")
        {
            std::fprintf(stderr, "tavik: unknown option %s\n%s", argv[i], Usage);
            return std::nullopt;
        }
        if (i + 1 >= argc || std::string_view(argv[i + 1]).empty())
        {
            std::fprintf(stderr, "tavik: %s needs a value\n%s", argv[i], Usage);
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        if (name == "--size")
        {
            if (!ParseSize(value, options.Size))
            {
                std::fprintf(stderr, "tavik: --size takes WIDTHxHEIGHT in whole points, not %s\n%s", argv[i],
                             Usage);
                return std::nullopt;
            }
        }
        else if (name == "--resources")
        {
            options.Resources = std::filesystem::path(value);
        }
        else if (name == "--url")
        {
            options.Url = value;
        }
        else
        {
            options.Data = std::filesystem::path(value);
        }
    }
    return options;
}

bool HasDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// At the end of the first frame, after it was drawn and shown.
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

int NoDisplay(const char* detail)
{
    std::fprintf(stderr,
                 "tavik: cannot open the game's window: %s.\n"
                 "Run it on a virtual display with `xvfb-run -a scripts/run`, or play a deal without a "
                 "window with the headless runner (tavik-headless, beside this program).\n",
                 detail);
    return ExitNoDisplay;
}
} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = Parse(argc, argv);
    if (!options.has_value())
    {
        return ExitBadOption;
    }
    if (!HasDisplay())
    {
        return NoDisplay("no display is set (DISPLAY and WAYLAND_DISPLAY are empty)");
    }
    std::filesystem::path resources;
    try
    {
        resources = App::FindResourceRoot(options->Resources);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "tavik: %s\n", error.what());
        return ExitCannotStart;
    }
    // The card atlas's picture decodes while SDL starts and the window opens.
    Engine::Backends::Sdl::AtlasPreload atlasPreload(resources / App::Scene::TableAtlases::ManifestPath);
    std::optional<Engine::Backends::Sdl::SdlBackend> backend;
    try
    {
        backend.emplace(Engine::Backends::Sdl::SdlBackendOptions{.Title = "Tavik", .Size = options->Size});
    }
    catch (const Engine::Backends::Sdl::SdlError& error)
    {
        return NoDisplay(error.what());
    }
    try
    {
        App::GameHostOptions hostOptions;
        hostOptions.ResourceRoot = resources;
        hostOptions.DataFolder = App::FindDataFolder(options->Data);
        const Engine::Backends::Sdl::AtlasPreload::Uploaded atlas = atlasPreload.Upload(backend->Device());
        const App::Scene::TableAtlases atlases = App::Scene::SplitTableAtlases(
            atlas.Manifest, resources / App::Scene::TableAtlases::ManifestPath, atlas.Texture, atlas.Size);
        hostOptions.CardAtlas = &atlases.Cards;
        // The quit dialog is a message box over the window, modal as on the phone.
        Engine::Diagnostics::EngineLog dialogLog;
        Engine::Backends::Sdl::SdlMessageBox dialogs(dialogLog, backend->Device().Window());
        hostOptions.Dialogs = &dialogs;
        hostOptions.Application.LaunchUrl = options->Url;
        App::GameHost host(std::move(hostOptions), *backend);
        // Draws nothing unless developer mode put the overlay on the layer.
        Engine::Backends::Sdl::ImGuiOverlay overlay(
            *backend, host.Container().Resolve<Engine::Overlay::OverlayLayer>());
        host.Renderer()->SetOverlay(&overlay);
        App::Scene::GameScene scene(host, atlases.Piles);
        if (options->ReportStart)
        {
            ReportFirstFrame().Forget();
        }
        host.Run();
        return ExitQuit;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "tavik: %s\n", error.what());
        return ExitCannotStart;
    }
}
