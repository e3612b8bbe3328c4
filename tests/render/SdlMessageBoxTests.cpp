/*
 * Checks what the caller of a dialog gets when the dialog cannot be shown: the answer still
 * arrives, as index 1 for "No", and a single line in the log names the dialog.
 */
#include "engine/Diagnostics/EngineLog.h"
#include "engine/backends/sdl/SdlMessageBox.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Engine::Backends::Sdl::SdlMessageBox;
using Engine::Platform::DialogRequest;

struct Warnings final : Engine::Diagnostics::ILogHandler
{
    std::vector<std::string> Lines;
    void LogFormat(Engine::Diagnostics::LogType, const std::string& message) override
    {
        Lines.push_back(message);
    }
    void LogException(const std::exception& error) override { Lines.push_back(error.what()); }
};

const DialogRequest QuitRequest{"Quit", "Are you sure you want to quit?", "Yes", "No"};

int Present(SdlMessageBox& box)
{
    // -100 is not an answer the test expects, so a callback that has not run shows up as a
    // failure. The callback writes to this local by reference and must therefore run before
    // Present returns.
    int answer = -100;
    box.Present(QuitRequest, [&](int buttonIndex) { answer = buttonIndex; });
    return answer;
}

TEST(SdlMessageBox, ABoxThatCannotBeShownIsLoggedAndAnswersNo)
{
    unsetenv("DISPLAY");
    Engine::Diagnostics::EngineLog log;
    auto warnings = std::make_shared<Warnings>();
    log.SetHandler(warnings);
    SdlMessageBox box(log);

    EXPECT_EQ(Present(box), 1);
    ASSERT_EQ(warnings->Lines.size(), 1u);
    EXPECT_THAT(warnings->Lines[0], testing::HasSubstr("The dialog \"Quit\" could not be shown"));
}
} // namespace
