/*
 * Checks that a block switches the event system off and that disposing its handle switches it on
 * again. The utility works on one event system shared by the whole process, so the fixture puts
 * its own in before a test and the earlier one back after it.
 */
#include "Game/Utils/UIBlockerUtility.h"
#include "engine/Events/EventSystem.h"
#include "engine/Input/InputState.h"
#include "engine/Scene/Scene.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace Vantrel::Game::Utils
{
namespace
{
class UIBlockerUtilityTests : public ::testing::Test
{
  protected:
    void SetUp() override { _previous = UIBlockerUtility::SetEventSystem(&_events); }
    void TearDown() override { UIBlockerUtility::SetEventSystem(_previous); }

    Engine::Scene::Scene _scene;
    Engine::Input::InputState _input;
    Engine::Events::EventSystem _events{_scene, _input};
    Engine::Events::EventSystem* _previous = nullptr;
};

TEST_F(UIBlockerUtilityTests, ABlockTurnsPointerInputOffUntilItsHandleIsDisposed)
{
    auto block = UIBlockerUtility::Block();
    EXPECT_FALSE(_events.IsEnabled());
    block->Dispose();
    EXPECT_TRUE(_events.IsEnabled());
}

// The state is a plain on or off. The first release ends the blocking although the second handle
// is still held, and the second release finds input already on.
TEST_F(UIBlockerUtilityTests, BlocksAreNotCountedSoTheFirstReleaseTurnsInputBackOn)
{
    auto first = UIBlockerUtility::Block();
    auto second = UIBlockerUtility::Block();
    first->Dispose();
    EXPECT_TRUE(_events.IsEnabled());
    second->Dispose();
    EXPECT_TRUE(_events.IsEnabled());
}

TEST_F(UIBlockerUtilityTests, BlockingWithoutAnEventSystemIsAnError)
{
    // TearDown puts the earlier system back from _previous, so clearing it here doesn't reach
    // other tests.
    UIBlockerUtility::SetEventSystem(nullptr);
    EXPECT_THROW(UIBlockerUtility::Block(), std::logic_error);
}
} // namespace
} // namespace Vantrel::Game::Utils
