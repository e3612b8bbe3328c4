#include "app/GameHost.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "support/E2eHost.h"

#include <gtest/gtest.h>

namespace Vantrel::Tests::E2e
{
namespace
{
TEST(HostBackendTests, TheHostRunsOnTheBackendItIsGivenUntilTheBackendQuits)
{
    ScratchFolder data;
    Engine::Core::ManualClock clock;
    Engine::Backends::Headless::HeadlessBackend backend({720, 1280});
    backend.SetClock(&clock);
    App::GameHostOptions options;
    options.ResourceRoot = BuildResources();
    options.DataFolder = data.Path();
    options.Clock = &clock;
    App::GameHost host(std::move(options), backend);

    EXPECT_EQ(host.Screen().Width(), 720);
    EXPECT_EQ(host.Screen().Height(), 1280);
    EXPECT_EQ(host.Renderer(), nullptr) << "nothing is drawn headless";

    int frames = 0;
    auto counter = host.Loop().AddTickable(
        [&]
        {
            if (++frames == 3)
            {
                backend.Quit();
            }
        });
    host.Run([&] { return frames < 100; });
    counter.Dispose();

    EXPECT_EQ(frames, 4) << "the quit queued in the third frame arrives in the fourth";
    EXPECT_TRUE(host.Application().IsQuitRequested());
}
} // namespace
} // namespace Vantrel::Tests::E2e
