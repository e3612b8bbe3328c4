#pragma once

#include "Core/DevTools/Overlay/ConsoleEntry.h"

#include <cstdint>
#include <string>
#include <vector>

// What the overlay's bug-report form hands its handler: the screenshot taken when the form opened
// (JPEG bytes, empty when none could be taken), every console entry of the session oldest first, the
// address field's text and the description.

namespace Vantrel::Core::DevTools::Overlay
{
struct BugReport
{
    std::vector<std::uint8_t> ScreenshotData;
    std::vector<ConsoleEntry> ConsoleLog;
    std::string Email;
    std::string Description;
};

// How a submission ended: success, or an error with the failure's text.
struct SubmitResult
{
    bool IsSuccessful = false;
    std::string ErrorMessage;

    static SubmitResult Success() { return {true, {}}; }
    static SubmitResult Failure(std::string message) { return {false, std::move(message)}; }
};
} // namespace Vantrel::Core::DevTools::Overlay
