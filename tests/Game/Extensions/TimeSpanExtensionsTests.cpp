/*
 * Checks the conversion between time spans and minute:second text, and the label animations that
 * count from the shown value to a new one. The animation tests step a tween manager by hand with
 * linear easing, so half the time means half the distance.
 */
#include "Game/Extensions/TimeSpanExtensions.h"
#include "Game/Extensions/TweenTextExtensions.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Text.h"
#include "runtime/Tween/TweenManager.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using Vantrel::Game::Extensions::TimeSpan;
using Vantrel::Game::Extensions::TimeSpanExtensions;
using Vantrel::Game::Extensions::TweenTextExtensions;

TEST(TimeSpanExtensions, WritesMinutesAndSecondsWithoutHours)
{
    struct Case
    {
        double Seconds;
        const char* Text;
    };
    // Whole hours are dropped: 3665 s is 1 h 1 min 5 s and reads 01:05. Fractions are cut, not
    // rounded, and a negative span puts the sign on both parts.
    for (const Case& c : {Case{0.0, "00:00"}, Case{59.9, "00:59"}, Case{61.0 * 60 + 5, "01:05"},
                          Case{3600.0 + 2 * 60 + 3, "02:03"}, Case{-61.0, "-01:-01"}})
    {
        EXPECT_EQ(TimeSpanExtensions::ToStringMS(TimeSpan(c.Seconds)), c.Text) << c.Seconds;
    }
}

TEST(TimeSpanExtensions, ReadsTheFirstPartAsMinutesAndTheLastAsSeconds)
{
    struct Case
    {
        const char* Text;
        double Seconds;
    };
    // Empty parts are skipped, so the lone 7 counts as minutes and as seconds, 427 s. Middle parts
    // are ignored: 1:2:3 is 63 s. One part that is not a whole number makes the entire result 0.
    for (const Case& c : {Case{"12:34", 12 * 60 + 34}, Case{"::7::", 7 * 60 + 7}, Case{"1:2:3", 60 + 3},
                          Case{"ab:34", 0}, Case{"12:cd", 0}, Case{"", 0}, Case{"1.5:00", 0}})
    {
        EXPECT_EQ(TimeSpanExtensions::FromStringMS(c.Text).count(), c.Seconds) << '"' << c.Text << '"';
    }
}

class TweenTextExtensionsTest : public testing::Test
{
  protected:
    Tween::TweenManager _tweens;
    Engine::Scene::Scene _scene;
    // The label lives in _scene, which therefore has to be declared first.
    Engine::UI::Text& _label = _scene.CreateObject("Label").AddComponent<Engine::UI::Text>();
};

TEST_F(TweenTextExtensionsTest, CountsFromTheShownNumberOrFromZero)
{
    _label.SetText("Score");
    TweenTextExtensions::DoAnimate(_tweens, _label, 250, 1.0f).SetEase(Tween::Ease::Linear);
    // The label's text is not a number, so the count starts at 0, and a zero-second update is
    // enough to write it.
    _tweens.Update(0.0f);
    EXPECT_EQ(_label.GetText(), "0");
    _tweens.Update(0.5f);
    EXPECT_EQ(_label.GetText(), "125");
    _tweens.Update(0.5f);
    EXPECT_EQ(_label.GetText(), "250");

    TweenTextExtensions::DoAnimate(_tweens, _label, 50, 1.0f).SetEase(Tween::Ease::Linear);
    // Starts from the shown 250, so halfway to 50 is 150.
    _tweens.Update(0.5f);
    EXPECT_EQ(_label.GetText(), "150");
}

TEST_F(TweenTextExtensionsTest, ANewCountKillsTheRunningOneWithoutCompletingIt)
{
    _label.SetText("00:10");
    const Tween::Tweener first =
        TweenTextExtensions::DoAnimate(_tweens, _label, TimeSpan(70.0), 1.0f).SetEase(Tween::Ease::Linear);
    _tweens.Update(0.5f);
    // Halfway from 10 s to 70 s.
    EXPECT_EQ(_label.GetText(), "00:40");

    TweenTextExtensions::DoAnimate(_tweens, _label, TimeSpan(0.0), 1.0f).SetEase(Tween::Ease::Linear);
    // The old tween is already dead before the next update, so two counts never write to the label
    // in turn.
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(_label.GetText(), "00:40"); // not jumped to 01:10
    _tweens.Update(0.5f);
    // The new count set out from the 40 s on show, and half of that is left.
    EXPECT_EQ(_label.GetText(), "00:20");
}
} // namespace
