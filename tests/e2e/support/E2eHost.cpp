#include "E2eHost.h"

#include <atomic>
#include <string>
#include <system_error>
#include <unistd.h>

namespace Vantrel::Tests::E2e
{
ScratchFolder::ScratchFolder()
{
    static std::atomic<int> next{0};
    _path = std::filesystem::temp_directory_path() /
            ("tavik-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path BuildResources()
{
    return std::filesystem::path(VANTREL_BINARY_DIR) / "assets" / "Resources";
}

E2eHost::E2eHost(std::function<void(Di::DiContainer&)> extraBindings, const std::filesystem::path& dataFolder)
{
    App::GameHostOptions options;
    options.ResourceRoot = BuildResources();
    options.DataFolder = dataFolder.empty() ? _data.Path() : dataFolder;
    options.Clock = &_clock;
    options.WallClock = &_wallClock;
    options.ExtraBindings = std::move(extraBindings);
    _atlases = App::Scene::LoadTableAtlases(options.ResourceRoot, nullptr);
    options.CardAtlas = &_atlases.Cards;
    _backend.SetClock(&_clock);
    _host = std::make_unique<App::GameHost>(std::move(options), _backend);
}
} // namespace Vantrel::Tests::E2e
