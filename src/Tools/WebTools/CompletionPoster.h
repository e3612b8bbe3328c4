// How the HTTP client hands a finished transfer to the main thread: by default through the post queue of
// the frame scheduler that is current when the poster is made; a test may watch the posts.
#pragma once

#include "runtime/Async/FrameScheduler.h"

#include <functional>

namespace Vantrel::Tools::WebTools
{

struct CompletionPoster
{
    // Called on the worker thread.
    std::function<void(std::function<void()>)> Post;

    static CompletionPoster ToCurrentScheduler()
    {
        Async::FrameScheduler* scheduler = &Async::FrameScheduler::Current();
        return CompletionPoster{[scheduler](std::function<void()> work)
                                { scheduler->Post(std::move(work)); }};
    }
};

} // namespace Vantrel::Tools::WebTools
