/*
 * Assembles the dependency container that the reporting tests run on. The constructor publishes
 * the container, binds the objects held as members, installs the core, runs the caller's extra
 * bindings and installs the reporting module last. The container shares those members by pointer,
 * so a test can change one after construction and the installed code sees the change. The
 * destructor withdraws the published container before it is destroyed.
 */
#pragma once

#include "Core/ApplicationInstaller.h"
#include "Core/CoreInstaller.h"
#include "Core/DI/TypeFactory.h"
#include "Core/DevSwitch.h"
#include "Core/Logger/IULogger.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "Modules/Reporting/ReportingModuleInstaller.h"
#include "Modules/Reporting/support/FakeMatchModule.h"
#include "Modules/Storage/IStorageModule.h"
#include "engine/Core/Clock.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/DeviceInfo.h"
#include "runtime/Di/DiContainer.h"
#include "support/MemoryStorageModule.h"
#include "support/RecordingLogger.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A root container published as the application's, with the reporting module installed over fakes of
// what it takes from its ancestors: an in-memory store, a match module with settable ids, a recording
// logger, the developer switch, a fixed device and a manual calendar clock (5 March 2024, 14:07:09 UTC).

namespace Vantrel::Tests::Reporting
{
using RecordingLogger = TestSupport::RecordingLogger;

// Fixed values, so that what a test expects in a sent event does not depend on the machine that
// runs it.
inline Engine::Platform::DeviceInfo TestDevice()
{
    Engine::Platform::DeviceInfo device;
    device.DeviceName = "test-host";
    device.DeviceModel = "ThinkBox";
    device.DeviceType = "Handheld";
    device.OperatingSystem = "Linux 6.1";
    device.ProcessorType = "Test CPU 9000";
    device.ProcessorCount = 8;
    device.SystemMemoryMegabytes = 2048;
    device.UniqueIdentifier = "0123456789abcdef0123456789abcdef";
    return device;
}

inline std::chrono::system_clock::time_point TestNow()
{
    using namespace std::chrono;
    // The sum is a time in whole seconds, which converts implicitly and without loss to the finer
    // system clock.
    return sys_days{year{2024} / March / 5} + hours{14} + minutes{7} + seconds{9};
}

class ReportingRoot
{
  public:
    // `extraBindings` runs before the module is installed (fakes of what the module takes from the root).
    explicit ReportingRoot(std::function<void(Di::DiContainer&)> extraBindings = {})
    {
        // Published before the first binding, so code run by the installers below already finds a
        // root container. What is published is the address of a member, which is why copying is
        // deleted.
        Core::ApplicationInstaller::PublishRootContainer(Root);
        // The method takes the container from the context instead of capturing Root, so a copy of
        // this binding in a sub container builds its factory over that sub container.
        Root.Bind<Core::DI::ITypeFactory>()
            .FromMethod([](const Di::InjectContext& context)
                        { return std::make_shared<Core::DI::TypeFactory>(context.Container()); })
            .AsSingle()
            .CopyIntoAllSubContainers();
        Root.Bind<Core::Logger::IULogger>().FromInstance(Log);
        Root.Bind<Modules::Storage::IStorageModule>().FromInstance(Storage);
        Root.Bind<Modules::Match::Module::IMatchModule>().FromInstance(Match);
        Root.Bind<Core::DevSwitch>().FromInstance(DevSwitch);
        Root.Bind<Engine::Platform::Application>().FromInstance(Application);
        Root.Bind<Engine::Platform::DeviceInfo>().FromInstance(Device);
        Root.Bind<Engine::Core::IWallClock>().FromInstance(WallClock);
        Core::CoreInstaller::Install(Root);
        // The default argument is an empty function, and calling one throws
        // std::bad_function_call.
        if (extraBindings)
        {
            extraBindings(Root);
        }
        Modules::Reporting::ReportingModuleInstaller::Install(Root);
    }
    ReportingRoot(const ReportingRoot&) = delete;
    ReportingRoot& operator=(const ReportingRoot&) = delete;
    // Runs while Root is still alive; members are destroyed after this body, so the published
    // container does not dangle.
    ~ReportingRoot() { Core::ApplicationInstaller::ResetRootContainer(); }

    void SetDeveloperMode(bool on)
    {
        // The flag must be in the store before Initialize, which is the step that makes the switch
        // take it up. The same call with false turns the switch off again.
        Storage->Set(std::string(Core::DevSwitch::Key), on);
        DevSwitch->Initialize();
    }

    std::shared_ptr<RecordingLogger> Log = std::make_shared<RecordingLogger>();
    std::shared_ptr<TestSupport::MemoryStorageModule> Storage =
        std::make_shared<TestSupport::MemoryStorageModule>();
    std::shared_ptr<FakeMatchModule> Match = std::make_shared<FakeMatchModule>();
    // Only the version is set; the other settings keep their defaults.
    std::shared_ptr<Engine::Platform::Application> Application =
        std::make_shared<Engine::Platform::Application>(
            Engine::Platform::Application::Settings{.Version = "2.4.1"});
    // Off until a test stores the flag and initializes it again (SetDeveloperMode).
    std::shared_ptr<Core::DevSwitch> DevSwitch = std::make_shared<Core::DevSwitch>(Storage, Application);
    // Holds its own copy of the values, made when the root is built.
    std::shared_ptr<Engine::Platform::DeviceInfo> Device =
        std::make_shared<Engine::Platform::DeviceInfo>(TestDevice());
    std::shared_ptr<Engine::Core::ManualWallClock> WallClock =
        std::make_shared<Engine::Core::ManualWallClock>(TestNow());
    // Declared last and so destroyed first, while the members it was given are still held here.
    Di::DiContainer Root;
};
} // namespace Vantrel::Tests::Reporting
