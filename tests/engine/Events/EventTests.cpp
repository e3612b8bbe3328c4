#include "engine/Events/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

namespace
{
using Engine::Events::Event;
using Engine::Events::ListenerHandle;

TEST(Event, ListenersMayBeAddedAndRemovedWhileItIsRaised)
{
    // A drop handler that clears every drop binding (its own included) inside the drop event, and
    // binds a new listener for the next drag.
    Event<> drop;
    std::vector<const char*> calls;
    std::vector<ListenerHandle> bindings;
    bindings.push_back(drop.AddListener(
        [&]
        {
            calls.push_back("first");
            for (ListenerHandle binding : bindings)
            {
                drop.RemoveListener(binding);
            }
            bindings.clear();
            bindings.push_back(drop.AddListener([&] { calls.push_back("added"); }));
        }));
    bindings.push_back(drop.AddListener([&] { calls.push_back("second"); }));

    drop.Invoke();
    EXPECT_THAT(calls, testing::ElementsAre("first")) << "a removed listener is not called again";
    drop.Invoke();
    EXPECT_THAT(calls, testing::ElementsAre("first", "added"));
    EXPECT_EQ(drop.ListenerCount(), 1u);
}
} // namespace
