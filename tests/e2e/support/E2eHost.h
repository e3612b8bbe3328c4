// What the end-to-end tests share: a scratch folder of the test process's own (removed at the end)
// and the application host on the build's resources and the headless backend, with manual clocks
// and its preferences in such a folder.
#pragma once

#include "DrawnBackend.h"
#include "app/GameHost.h"
#include "app/Scene/TableAtlases.h"
#include "engine/Platform/LinkOpener.h"
#include "engine/Rendering/Image.h"
#include "engine/backends/headless/HeadlessBackend.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Tests::E2e
{
class ScratchFolder
{
  public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const noexcept { return _path; }

  private:
    std::filesystem::path _path;
};

inline constexpr double FrameSeconds = 1.0 / 60.0;

// Keeps the links the game opens instead of starting a browser.
class RecordingLinkOpener final : public Engine::Platform::ILinkOpener
{
  public:
    bool Open(const std::string& url) override
    {
        Opened.push_back(url);
        return Engine::Platform::IsWebAddress(url);
    }
    std::vector<std::string> Opened;
};

std::filesystem::path BuildResources();

class E2eHost
{
  public:
    // The preferences live in `dataFolder` when one is given (a later host on the same folder is a
    // restart of the game), else in a scratch folder of the host's own.
    explicit E2eHost(std::function<void(Di::DiContainer&)> extraBindings = {},
                     const std::filesystem::path& dataFolder = {});
    // The same on a screen that is drawn (DrawnBackend), for tests that take pictures.
    struct Drawn
    {
        Engine::Rendering::PixelSize Screen{540, 960};
    };
    explicit E2eHost(Drawn drawn, std::function<void(Di::DiContainer&)> extraBindings = {},
                     const std::filesystem::path& dataFolder = {});

    App::GameHost& Host() noexcept { return *_host; }
    // Where the test queues input, drawn or not.
    Engine::Backends::Headless::HeadlessBackend& Backend() noexcept
    {
        return _drawn ? _drawn->Input() : _backend;
    }
    // The clock that the backend's waits move on while the host runs (GameHost::Run).
    Engine::Core::ManualClock& Clock() noexcept { return _clock; }
    // The table's sprites; the host's card skin is made from their card group.
    const App::Scene::TableAtlases& Atlases() const noexcept { return _atlases; }
    // The current frame's pixels (a drawn host only).
    Engine::Rendering::Image Screenshot();
    // The links the game opened.
    const std::vector<std::string>& OpenedLinks() const noexcept { return _links.Opened; }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            _host->Step(FrameSeconds);
        }
    }

  private:
    void Start(Engine::Core::IBackend& backend, std::function<void(Di::DiContainer&)> extraBindings,
               const std::filesystem::path& dataFolder);

    ScratchFolder _data;
    RecordingLinkOpener _links;
    Engine::Core::ManualClock _clock;
    Engine::Core::ManualWallClock _wallClock{std::chrono::system_clock::time_point{} +
                                             std::chrono::hours{500000}};
    Engine::Backends::Headless::HeadlessBackend _backend;
    std::unique_ptr<DrawnBackend> _drawn;
    App::Scene::TableAtlases _atlases;
    std::unique_ptr<App::GameHost> _host;
};
} // namespace Vantrel::Tests::E2e
