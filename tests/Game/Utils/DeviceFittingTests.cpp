/*
 * Checks the components that fit the game to a device: safe area, camera size, drag threshold,
 * anchored position and depth by sorting layer. A test sets the screen or platform, adds the
 * component to an object of the scene and then lets it act, either by a direct call or through
 * RunStarts. The device values are set before that, as they are read when the component acts.
 * Results are read back from the object, the camera or the event system.
 */
#include "Game/Constants/EngineLayers.h"
#include "Game/Utils/AnchorPosition.h"
#include "Game/Utils/CameraBoundsFit.h"
#include "Game/Utils/DynamicDragThreshold.h"
#include "Game/Utils/PhysicsSortingLayer.h"
#include "Game/Utils/SafeArea.h"
#include "engine/Events/BoxCollider2D.h"
#include "engine/Events/EventSystem.h"
#include "engine/Input/InputState.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Screen.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/SortingLayers.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/RectTransform.h"

#include <gtest/gtest.h>

namespace
{
using namespace Vantrel::Game::Utils;
using Engine::Math::Vector2;
using Engine::Platform::RuntimePlatform;

class DeviceFittingTest : public testing::Test
{
  protected:
    Engine::Platform::Screen _screen;
    Engine::Platform::Application _application{{}};
    Engine::Scene::Scene _scene;
};

// The anchors are the safe rectangle divided by the screen size, with y counted from the bottom:
// 20 / 1000 and 60 / 2000 give the minimum, 980 / 1000 and 1900 / 2000 the maximum.
TEST_F(DeviceFittingTest, SafeAreaAnchorsFollowTheInsetsAndTheirIndents)
{
    // 1000 x 2000 pixels; 100 pixels of notch at the top, 60 of bar at the bottom, 20 at each side.
    _screen.SetSize(1000, 2000);
    _screen.SetSafeArea({20.0f, 60.0f, 960.0f, 1840.0f});
    struct Case
    {
        const char* Name;
        SafeAreaSettings Settings;
        RuntimePlatform Platform;
        Vector2 Min;
        Vector2 Max;
    };
    // An indent scales the inset at its edge: half of 0.03 gives 0.015, and 0 at the top moves the
    // anchor to 1. Fields that are not named keep their defaults, which apply the insets in full.
    // With OnlyIOSIndent the zero top indent counts on iOS alone, so Android stays at 0.95.
    const Case cases[] = {
        {"whole insets", {}, RuntimePlatform::Android, {0.02f, 0.03f}, {0.98f, 0.95f}},
        {"both edges kept",
         {.IsOnlyTopSafeArea = true, .IsOnlyBottomSafeArea = true},
         RuntimePlatform::Android,
         {0.02f, 0.0f},
         {0.98f, 1.0f}},
        {"no top indent",
         {.TopSafeZoneIndent = 0.0f},
         RuntimePlatform::Android,
         {0.02f, 0.03f},
         {0.98f, 1.0f}},
        {"half bottom indent",
         {.BottomSafeZoneIndent = 0.5f},
         RuntimePlatform::Android,
         {0.02f, 0.015f},
         {0.98f, 0.95f}},
        {"iOS indents off iOS",
         {.OnlyIOSIndent = true, .TopSafeZoneIndent = 0.0f},
         RuntimePlatform::Android,
         {0.02f, 0.03f},
         {0.98f, 0.95f}},
        {"iOS indents on iOS",
         {.OnlyIOSIndent = true, .TopSafeZoneIndent = 0.0f},
         RuntimePlatform::IPhonePlayer,
         {0.02f, 0.03f},
         {0.98f, 1.0f}},
    };
    for (const Case& c : cases)
    {
        _application.SetPlatform(c.Platform);
        Engine::Scene::GameObject& object = _scene.CreateObject(c.Name);
        auto& rect = object.AddComponent<Engine::UI::RectTransform>();
        object.AddComponent<SafeArea>(_screen, _application, c.Settings).ApplySafeArea();
        EXPECT_NEAR(rect.AnchorMin().x, c.Min.x, 1e-6f) << c.Name;
        EXPECT_NEAR(rect.AnchorMin().y, c.Min.y, 1e-6f) << c.Name;
        EXPECT_NEAR(rect.AnchorMax().x, c.Max.x, 1e-6f) << c.Name;
        EXPECT_NEAR(rect.AnchorMax().y, c.Max.y, 1e-6f) << c.Name;
    }
}

// Half the box's height, 8, is enough while the screen is at least as wide as 9 to 16. At 900 x
// 1950 the width decides: 4.5 * 1950 / 900 = 9.75, the same as 8 * 1950 / 1600.
TEST_F(DeviceFittingTest, TheCameraShowsTheWholeBoxAtEveryAspect)
{
    // A box 9 wide and 16 high round (0.5, 1).
    struct Case
    {
        int Width;
        int Height;
        float OrthographicSize;
    };
    for (const Case c : {Case{900, 1600, 8.0f}, Case{900, 1950, 8.0f * 1950.0f / 1600.0f},
                         Case{1500, 2000, 8.0f}, Case{1000, 1000, 8.0f}})
    {
        _screen.SetSize(c.Width, c.Height);
        Engine::Scene::GameObject& object = _scene.CreateObject("Camera");
        // The depth of -10 must survive the move to the box's centre.
        object.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        // Starts at a size of 5, which none of the cases expects, so a fit that did nothing would
        // be noticed.
        auto& camera = object.AddComponent<Engine::Rendering::Camera>(_screen, 5.0f);
        object.AddComponent<Engine::Events::BoxCollider2D>(Vector2{9.0f, 16.0f}, Vector2{0.5f, 1.0f});
        object.AddComponent<CameraBoundsFit>(_screen);
        // The fit is done at the start of the component, so nothing has changed before this call.
        _scene.RunStarts();
        EXPECT_NEAR(camera.OrthographicSize(), c.OrthographicSize, 1e-4f) << c.Width << "x" << c.Height;
        EXPECT_EQ(object.GetTransform().Position(), (Engine::Math::Vector3{0.5f, 1.0f, -10.0f}));
        // The box's width is always within the view.
        EXPECT_GE(camera.OrthographicSize() * camera.Aspect(), 4.5f - 1e-4f);
    }
}

TEST_F(DeviceFittingTest, TheDragThresholdGrowsWithTheScreensDensity)
{
    struct Case
    {
        float Dpi;
        float Threshold;
    };
    // The results agree with 10 * dpi / 160, cut to a whole number and never below the 10 set
    // before: 250 gives 15.625 and so 15, 120 would give 7.5 and stays at 10, as does a density of
    // 0.
    for (const Case c : {Case{480.0f, 30.0f}, Case{120.0f, 10.0f}, Case{0.0f, 10.0f}, Case{250.0f, 15.0f}})
    {
        Engine::Input::InputState input;
        Engine::Events::EventSystem events(_scene, input);
        // The base has to be in place before the component starts, since it is what the density
        // scales.
        events.SetDragThreshold(10.0f);
        _screen.SetDpi(c.Dpi);
        _scene.CreateObject("EventSystem").AddComponent<DynamicDragThreshold>(events, _screen);
        _scene.RunStarts();
        EXPECT_FLOAT_EQ(events.DragThreshold(), c.Threshold) << c.Dpi << " dpi";
    }
}

TEST_F(DeviceFittingTest, AnAnchoredObjectHangsItsColliderBelowTheAnchor)
{
    Engine::Scene::GameObject& anchor = _scene.CreateObject("Panel");
    anchor.GetTransform().SetLocalPosition({1.0f, 4.0f, 0.0f});
    Engine::Scene::GameObject& object = _scene.CreateObject("Hint");
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, -2.0f});
    object.AddComponent<Engine::Events::BoxCollider2D>(Vector2{1.0f, 3.0f});
    object.AddComponent<AnchorPosition>(anchor.GetTransform()).UpdatePosition();
    // The collider is 3 high, so its centre hangs half of that below the anchor: 4 - 1.5 = 2.5.
    // The object takes the anchor's x but keeps its own depth.
    EXPECT_EQ(object.GetTransform().Position(), (Engine::Math::Vector3{1.0f, 2.5f, -2.0f}));
}

TEST_F(DeviceFittingTest, APhysicsSortingLayerTakesTheDepthOfItsLayerAndOrder)
{
    Engine::Rendering::SortingLayers layers;
    layers.Add("Cards");
    layers.Add("UI");
    // Held in a named variable so that it lasts until the end of the test, past the start of the
    // component that looks the layer up.
    const auto handle = Vantrel::Game::Constants::EngineLayers::Use(_scene.Layers(), layers);
    Engine::Scene::GameObject& object = _scene.CreateObject("Blocker");
    object.GetTransform().SetLocalPosition({3.0f, 2.0f, 0.0f});
    object.AddComponent<PhysicsSortingLayer>("UI", 5);
    _scene.RunStarts();
    EXPECT_EQ(object.GetTransform().Position().x, 3.0f);
    // The layer gives the whole part and the order the small one: order 5 adds 0.0005, so orders
    // within a layer stay far from the next layer. More negative means further in front.
    EXPECT_FLOAT_EQ(object.GetTransform().Position().z, -2.0005f);
}
} // namespace
