/*
 * Steps a frame scheduler by hand, and records unobserved errors through a handler that a
 * constructor swaps in and the matching destructor puts back.
 */
#include "runtime/Async/support/AsyncTestSupport.h"

#include <utility>

namespace AsyncTests
{
void ManualFrames::Begin(double scaledDelta, double unscaledDelta)
{
    Scheduler.AdvanceTime(scaledDelta, unscaledDelta);
    Scheduler.DrainPosted();
}

void ManualFrames::Step(double scaledDelta, double unscaledDelta)
{
    Begin(scaledDelta, unscaledDelta);
    Scheduler.RunPhase(Async::FramePhase::Update);
    Scheduler.RunPhase(Async::FramePhase::LateUpdate);
    Scheduler.RunPhase(Async::FramePhase::EndOfFrame);
}

// The handler keeps this, so the object must not move. _errors is declared before _previous and
// therefore exists before the handler is installed.
CapturedUnobservedErrors::CapturedUnobservedErrors()
    : _previous(
          Async::SetUnobservedErrorHandler([this](std::exception_ptr error) { _errors.push_back(error); }))
{
}

CapturedUnobservedErrors::~CapturedUnobservedErrors()
{
    Async::SetUnobservedErrorHandler(std::move(_previous));
}

std::vector<std::string> CapturedUnobservedErrors::Messages() const
{
    std::vector<std::string> messages;
    for (const auto& error : _errors)
    {
        try
        {
            std::rethrow_exception(error);
        }
        catch (const std::exception& e)
        {
            messages.emplace_back(e.what());
        }
        catch (...)
        {
            // An exception outside std::exception has no text; the placeholder keeps one message
            // per error.
            messages.emplace_back("?");
        }
    }
    return messages;
}
} // namespace AsyncTests
