// Fills the snapshot's records from the engine's current state: the device, the screen and the graphics
// device, the application's version and the engine layer's, the frame clocks, the focus and the
// low-memory flag.
#pragma once

#include "Modules/Crash/Model/CrashEvent.h"

#include <cstdint>
#include <string>

namespace Engine::Core
{
class Time;
}
namespace Engine::Platform
{
class Application;
struct DeviceInfo;
class Screen;
} // namespace Engine::Platform

namespace Vantrel::Modules::Crash::Model
{

class SnapshotFactory
{
  public:
    // The name the game's one scene is reported under.
    static constexpr const char* ActiveSceneName = "Game";

    SnapshotFactory() = delete;

    static ApplicationInfo CreateApplicationInfo(const Engine::Platform::DeviceInfo& device,
                                                 const Engine::Platform::Screen& screen,
                                                 const Engine::Platform::Application& application);
    static RuntimeInfo CreateRuntimeInfo(const Engine::Platform::DeviceInfo& device,
                                         const Engine::Platform::Application& application,
                                         const Engine::Core::Time& time, bool isLowMemoryCaution);

    // "3.654 GB", "512 MB", "0 B": the largest unit the count reaches, up to three decimals.
    static std::string SizeText(std::int64_t bytes);
};

} // namespace Vantrel::Modules::Crash::Model
