/*
 * Starts the application host for a test, on a headless or a drawn backend, and gives it a data
 * folder. Both constructors end in Start, which fills the options with pointers to the clocks,
 * link opener and atlases kept in this object.
 */
#include "E2eHost.h"

#include "engine/Rendering/SceneRenderer.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace Vantrel::Tests::E2e
{
ScratchFolder::ScratchFolder()
{
    static std::atomic<int> next{0};
    // The process id separates test processes running at once, the counter the folders within one
    // process.
    _path = std::filesystem::temp_directory_path() /
            ("tavik-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
    // An earlier process with the same id may have left its files here.
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

ScratchFolder::~ScratchFolder()
{
    // The overload with an error code reports a failed removal without throwing, as a destructor
    // must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path BuildResources()
{
    return std::filesystem::path(VANTREL_BINARY_DIR) / "assets" / "Resources";
}

E2eHost::E2eHost(std::function<void(Di::DiContainer&)> extraBindings, const std::filesystem::path& dataFolder)
{
    Start(_backend, std::move(extraBindings), dataFolder);
}

E2eHost::E2eHost(Drawn drawn, std::function<void(Di::DiContainer&)> extraBindings,
                 const std::filesystem::path& dataFolder)
    : _drawn(std::make_unique<DrawnBackend>(drawn.Screen))
{
    Start(*_drawn, std::move(extraBindings), dataFolder);
}

Engine::Rendering::Image E2eHost::Screenshot()
{
    if (_host->Renderer() == nullptr)
    {
        throw std::logic_error("only a drawn host takes pictures");
    }
    return _host->Renderer()->Screenshot();
}

void E2eHost::Start(Engine::Core::IBackend& backend, std::function<void(Di::DiContainer&)> extraBindings,
                    const std::filesystem::path& dataFolder)
{
    App::GameHostOptions options;
    options.ResourceRoot = BuildResources();
    options.DataFolder = dataFolder.empty() ? _data.Path() : dataFolder;
    options.Clock = &_clock;
    options.WallClock = &_wallClock;
    options.ExtraBindings = std::move(extraBindings);
    options.LinkOpener = &_links;
    // Loaded before the host is made, since its options point into `_atlases`.
    _atlases = App::Scene::LoadTableAtlases(options.ResourceRoot, backend.RenderDevice());
    options.CardAtlas = &_atlases.Cards;
    Backend().SetClock(&_clock);
    _host = std::make_unique<App::GameHost>(std::move(options), backend);
}
} // namespace Vantrel::Tests::E2e
