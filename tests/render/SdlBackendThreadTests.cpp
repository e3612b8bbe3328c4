#include "engine/Core/Loop.h"
#include "engine/Input/InputState.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/Scene.h"
#include "engine/backends/sdl/SdlBackend.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <thread>
#include <unistd.h>

namespace
{
using Engine::Backends::Sdl::SdlBackend;

// The loop on the offscreen SDL backend at rest: nothing is due, so it sleeps until something
// arrives from outside.
struct RestingLoop
{
    SdlBackend Backend{{.Size = {64, 64}, .Offscreen = true, .Audio = false}};
    Engine::Input::InputState Input;
    Engine::Platform::Application Application{{}};
    Engine::Platform::Screen Screen;
    Engine::Scene::Scene Scene;
    Engine::Core::Loop Frames{Scene};
    Lifetime::Subscription Quit = Application.OnQuit([this] { Frames.RequestQuit(); });
    int FrameCount = 0;
    Lifetime::Subscription Counter = Frames.AddTickable([this] { ++FrameCount; });

    RestingLoop()
    {
        Backend.Attach({.Input = &Input, .Application = &Application, .Screen = &Screen});
        Frames.SetEventPump([this] { Backend.Pump(); });
    }
};

TEST(SdlBackendThreads, WorkPostedFromAnotherThreadWakesTheSleepingLoop)
{
    RestingLoop loop;
    std::thread poster([&loop] { loop.Frames.Scheduler().Post([&loop] { loop.Frames.RequestQuit(); }); });
    loop.Frames.Run(loop.Backend);
    poster.join();
    EXPECT_TRUE(loop.Frames.IsQuitRequested());
    EXPECT_GE(loop.FrameCount, 1);
}

TEST(SdlBackendThreads, SigtermEndsTheSleepingLoopThroughTheApplicationsQuit)
{
    RestingLoop loop;
    // Sent to the process: whichever thread the kernel picks, the backend's wait hears it.
    std::thread sender([] { ::kill(::getpid(), SIGTERM); });
    loop.Frames.Run(loop.Backend);
    sender.join();
    EXPECT_TRUE(loop.Application.IsQuitRequested());
}
} // namespace
