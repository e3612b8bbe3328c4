/*
 * Checks how clicks on a button reach callbacks, one-shot awaiters and streams, and how a toggle
 * sits on top of a button. Clicks are raised directly by the tests and their effects are checked
 * right after the call, with no frame or scheduler in between. Much of the code concerns endings:
 * a disposed subscription, a cancelled token, or a button destroyed while somebody still waits on
 * it.
 */
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Toggle.h"
#include "runtime/Async/CancellationTokenSource.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace
{
using namespace Engine;

// The scene comes first because the object and button are references into it; they dangle once the
// fixture is gone.
struct Fixture
{
    Scene::Scene scene;
    Scene::GameObject& object = scene.CreateObject("button");
    UI::Button& button = object.AddComponent<UI::Button>();
};

// The stream and token are taken by value so that the coroutine keeps its own copies across
// suspensions. The vector is only pointed to and must outlive the task. Cancelling the token ends
// the loop through the await, which leaves the task cancelled instead of returning false.
Async::Task<> CountClicks(Async::AsyncStream<int> stream, Async::CancellationToken token,
                          std::vector<int>* seen)
{
    auto reader = stream.GetReader(token);
    while (co_await reader.MoveNext())
        seen->push_back(reader.Current());
}

TEST(Button, ListenersAndAwaitersHearEveryClickInOrder)
{
    Fixture f;
    std::vector<int> log;
    auto first = f.button.OnClick([&] { log.push_back(1); });
    auto second = f.button.OnClick([&] { log.push_back(2); });
    Async::Task<> next = f.button.NextClickAsync();
    EXPECT_FALSE(next.IsCompleted());

    f.button.Click();

    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    EXPECT_TRUE(next.IsCompletedSuccessfully());
    // An awaiter waits for one click only; listeners keep listening.
    f.button.Click();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 1, 2}));
}

TEST(Button, ClicksAreIgnoredWhileNotInteractableOrInactive)
{
    Fixture f;
    int clicks = 0;
    auto subscription = f.button.OnClick([&] { ++clicks; });
    // This wait spans the whole test: an ignored click must not complete it, and the first
    // accepted one must.
    Async::Task<> next = f.button.NextClickAsync();

    f.button.SetInteractable(false);
    f.button.Click();
    // Both entry points are tried, since a pointer click has to respect the interactable flag just
    // as a direct click does.
    f.button.OnPointerClick({});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(next.IsCompleted());

    f.button.SetInteractable(true);
    f.object.SetActive(false);
    f.button.Click();
    EXPECT_EQ(clicks, 0);

    f.object.SetActive(true);
    f.button.OnPointerClick({});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(next.IsCompletedSuccessfully());
}

TEST(Button, DisposedSubscriptionHearsNoMoreClicksEvenAfterTheButtonIsGone)
{
    // Held in an optional so that the scene and button can be destroyed in the middle of the test
    // while a subscription lives on.
    std::optional<Fixture> f(std::in_place);
    int clicks = 0;
    auto subscription = f->button.OnClick([&] { ++clicks; });
    f->button.Click();
    subscription.Dispose();
    f->button.Click();
    EXPECT_EQ(clicks, 1);

    // A subscription that outlives its button disposes without touching it.
    auto late = f->button.OnClick([&] { ++clicks; });
    f.reset();
    late.Dispose();
    EXPECT_EQ(clicks, 1);
}

TEST(Button, CancelledTokenEndsTheWaitAndLeavesOtherWaitersAlone)
{
    Fixture f;
    Async::CancellationTokenSource cancel;
    Async::Task<> cancelled = f.button.NextClickAsync(cancel.Token());
    Async::Task<> other = f.button.NextClickAsync();

    cancel.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(other.IsCompleted());

    // The remaining waiter still completes, so cancelling one wait removes only that one from the
    // button.
    f.button.Click();
    EXPECT_TRUE(other.IsCompletedSuccessfully());
    // A token cancelled beforehand never waits.
    EXPECT_TRUE(f.button.NextClickAsync(cancel.Token()).IsCanceled());
}

TEST(Button, DestroyingTheButtonCancelsItsWaiters)
{
    Fixture f;
    Async::Task<> next = f.button.NextClickAsync();
    f.scene.Destroy(f.object);
    // The wait is checked after the flush, once the destruction has been carried out.
    f.scene.FlushDestroyed();
    EXPECT_TRUE(next.IsCanceled());
}

TEST(Button, ClickStreamCountsClicksUntilItsTokenIsCancelled)
{
    Fixture f;
    Async::CancellationTokenSource stop;
    std::vector<int> seen;
    Async::Task<> reading = CountClicks(f.button.ClickStream(), stop.Token(), &seen);

    f.button.Click();
    f.button.Click();
    f.button.Click();
    // The stream yields a running count of clicks, not a constant, so a lost or doubled click
    // would show up in the sequence.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    stop.Cancel();
    f.button.Click();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(reading.IsCanceled());
}

TEST(Button, ClickStreamEndsWhenTheButtonIsDestroyed)
{
    Fixture f;
    std::vector<int> seen;
    Async::Task<> reading = CountClicks(f.button.ClickStream(), {}, &seen);
    f.button.Click();
    f.scene.Destroy(f.object);
    f.scene.FlushDestroyed();
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_TRUE(reading.IsCompleted());
}

TEST(Toggle, EachClickFlipsItAndListenersHearTheNewValue)
{
    Fixture f;
    // The object already has a button, and the toggle listens to that one, which is why clicking
    // the fixture's button flips it.
    auto& toggle = f.object.AddComponent<UI::Toggle>();
    std::vector<bool> values;
    auto subscription = toggle.OnValueChanged([&](bool on) { values.push_back(on); });
    ASSERT_TRUE(toggle.IsOn());

    f.button.Click();
    f.button.Click();
    toggle.SetIsOn(true); // unchanged: nobody is told
    toggle.SetIsOn(false);
    f.button.SetInteractable(false);
    f.button.Click();

    // Starting from on, the two clicks give false and true, the repeated true gives nothing, and
    // the last set gives false. The click on the disabled button adds no entry.
    EXPECT_EQ(values, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(toggle.IsOn());
    subscription.Dispose();
    // The value still changes here, but the disposed listener no longer records it, so the size
    // stays at 3.
    toggle.SetIsOn(true);
    EXPECT_EQ(values.size(), 3u);
}

TEST(Toggle, MakesItsOwnButtonWhenTheObjectHasNone)
{
    Scene::Scene scene;
    auto& object = scene.CreateObject("toggle");
    auto& toggle = object.AddComponent<UI::Toggle>();
    auto* button = object.GetComponent<UI::Button>();
    ASSERT_NE(button, nullptr);
    button->Click();
    EXPECT_FALSE(toggle.IsOn());
}
} // namespace

namespace
{
// Reads at most one item, and takes the reader by pointer so that two calls can share it; the
// reader and the vector must both outlive the task.
Async::Task<> ReadOne(Async::AsyncStreamReader<int>* reader, std::vector<int>* seen)
{
    Async::Task<bool> next = reader->MoveNext();
    const bool hasNext = co_await next;
    if (hasNext)
        seen->push_back(reader->Current());
}

TEST(Button, ClickStreamReaderThatAsksAgainAfterTheButtonIsGoneSeesTheEnd)
{
    auto f = std::make_unique<Fixture>();
    auto reader = f->button.ClickStream().GetReader();
    std::vector<int> seen;
    Async::Task<> first = ReadOne(&reader, &seen);
    f->button.Click();
    ASSERT_TRUE(first.IsCompletedSuccessfully());

    f->scene.Destroy(f->object);
    f->scene.FlushDestroyed();
    // The reader is a separate local and outlives the whole fixture, so asking it again must not
    // depend on the button still existing.
    f.reset();
    Async::Task<> second = ReadOne(&reader, &seen);

    // Asking after the end cancels the read instead of leaving it waiting for a click that cannot
    // come, and nothing is added to the vector.
    EXPECT_TRUE(second.IsCanceled());
    EXPECT_EQ(seen, (std::vector<int>{1}));
}
} // namespace
