#include "engine/Platform/Screen.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/SceneRenderer.h"
#include "engine/Rendering/SortingGroup.h"
#include "engine/Rendering/SortingLayers.h"
#include "engine/Rendering/SpriteAtlas.h"
#include "engine/Rendering/SpriteMesh.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Scene.h"
#include "engine/backends/sdl/SdlRenderDevice.h"
#include "engine/backends/sdl/SdlSession.h"
#include "support/TestAtlas.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace Engine;
using namespace Engine::Rendering;
using namespace TestSupport;

namespace
{
// 64 x 64 pixels, 10 pixels per unit, the world origin in the middle.
class SceneRendererTest : public testing::Test
{
  protected:
    SceneRendererTest()
    {
        _screen.SetSize(64, 64);
        Scene::GameObject& camera = _scene.CreateObject("Camera");
        camera.AddComponent<Camera>(_screen, 3.2f).SetBackgroundColor(Color::Black());
    }

    SpriteRenderer& Sprite(const char* name, Scene::Transform* parent, int order = 0)
    {
        auto& renderer = _scene.CreateObject(name, parent).AddComponent<SpriteRenderer>();
        renderer.SetSprite(_atlas.Get(name));
        renderer.SetSortingOrder(order);
        return renderer;
    }

    Rgba8 At(int x, int y) { return _renderer.Screenshot().GetPixel(x, y); }

    Backends::Sdl::SdlSession _session{{.Offscreen = true}};
    std::unique_ptr<Backends::Sdl::SdlRenderDevice> _device =
        Backends::Sdl::SdlRenderDevice::CreateOffscreen({64, 64});
    SpriteAtlas _atlas = SpriteAtlas::Load(WriteTestAtlas("scene"), *_device);
    Platform::Screen _screen;
    SortingLayers _layers;
    Scene::Scene _scene;
    SceneRenderer _renderer{_scene, *_device, _layers};
};

TEST_F(SceneRendererTest, CardTurnedAboutYShowsItsFaceNarrowedThenItsBack)
{
    // A card: its face (red) and, as a child turned half a turn, its back (green).
    Scene::GameObject& card = _scene.CreateObject("Card");
    card.GetTransform().SetLocalScale({4.0f, 4.0f, 1.0f}); // 32 x 32 pixels
    Sprite("Red", &card.GetTransform());
    Sprite("Card_Back", &card.GetTransform()).GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});

    struct Case
    {
        float Angle;
        Rgba8 Centre;
        bool EdgeCovered; // pixel 14 to the right of the centre
    };
    for (const Case& c : {Case{0.0f, Red, true}, Case{60.0f, Red, false}, Case{120.0f, Green, false},
                          Case{180.0f, Green, true}, Case{300.0f, Red, false}})
    {
        card.GetTransform().SetLocalEulerAngles({0.0f, c.Angle, 0.0f});
        const Image frame = _renderer.Screenshot();
        EXPECT_TRUE(Near(frame.GetPixel(32, 32), c.Centre)) << "angle " << c.Angle;
        EXPECT_EQ(!Near(frame.GetPixel(46, 32), Black), c.EdgeCovered) << "angle " << c.Angle;
    }
}

TEST_F(SceneRendererTest, OnlyACardTurnedOutOfUprightIsDrawnAsTriangles)
{
    Scene::GameObject& card = _scene.CreateObject("Card");
    card.GetTransform().SetLocalScale({4.0f, 4.0f, 1.0f});
    card.GetTransform().SetLocalPosition({0.33f, -0.21f, 0.0f});
    Scene::GameObject& face = _scene.CreateObject("Face", &card.GetTransform());
    Sprite("Red", &face.GetTransform());
    Sprite("Card_Back", &face.GetTransform()).GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    struct Case
    {
        float Turn; // about y
        float Tilt; // about z
        int Copies;
        int Batches;
    };
    // Face up; face down (the back, turned twice over, is upright again); half turned, which only
    // narrows it; half turned and tilted, as a card in flight.
    for (const Case& c : {Case{0.0f, 0.0f, 1, 0}, Case{180.0f, 0.0f, 1, 0}, Case{60.0f, 0.0f, 1, 0},
                          Case{60.0f, -5.0f, 0, 1}})
    {
        card.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, c.Tilt});
        face.GetTransform().SetLocalEulerAngles({0.0f, c.Turn, 0.0f});
        _renderer.Invalidate();
        ASSERT_TRUE(_renderer.RenderFrame());
        EXPECT_EQ(_renderer.LastFrame().Device.Copies, c.Copies) << "turn " << c.Turn << " tilt " << c.Tilt;
        EXPECT_EQ(_renderer.LastFrame().Device.Batches, c.Batches) << "turn " << c.Turn << " tilt " << c.Tilt;
    }
}

TEST_F(SceneRendererTest, SortingGroupsKeepACardsRenderersTogetherAboveALowerGroup)
{
    struct Case
    {
        int UpperGroupOrder;
        Rgba8 Seen;
    };
    Scene::GameObject& first = _scene.CreateObject("First");
    auto& firstGroup = first.AddComponent<SortingGroup>();
    Sprite("Red", &first.GetTransform(), 0);
    Scene::GameObject& second = _scene.CreateObject("Second");
    auto& secondGroup = second.AddComponent<SortingGroup>();
    Sprite("Blue", &second.GetTransform(), 50);
    secondGroup.SetSortingOrder(1);
    // The blue renderer's own order of 50 never lifts it out of its group.
    for (const Case& c : {Case{2, Red}, Case{0, Blue}})
    {
        firstGroup.SetSortingOrder(c.UpperGroupOrder);
        EXPECT_TRUE(Near(At(32, 32), c.Seen)) << "first group at order " << c.UpperGroupOrder;
    }
    // A later sorting layer wins over any order.
    secondGroup.SetSortingLayerId(_layers.Add("Above"));
    EXPECT_TRUE(Near(At(32, 32), Blue));
}

TEST_F(SceneRendererTest, EqualKeysDrawInSiblingOrder)
{
    Sprite("Red", nullptr);
    auto& blue = Sprite("Blue", nullptr);
    EXPECT_TRUE(Near(At(32, 32), Blue));
    blue.GetTransform().SetAsFirstSibling();
    EXPECT_TRUE(Near(At(32, 32), Red));
}

TEST_F(SceneRendererTest, DrawsOnlyWhenSomethingChangedAndOnlyTheDamagedRectangle)
{
    auto& red = Sprite("Red", nullptr);
    auto& blue = Sprite("Blue", nullptr);
    blue.GetTransform().SetLocalPosition({2.0f, 2.0f, 0.0f});
    ASSERT_TRUE(_renderer.RenderFrame());
    EXPECT_EQ(_renderer.LastFrame().Damage, (PixelRect{0, 0, 64, 64}));

    EXPECT_FALSE(_renderer.RenderFrame());

    // Moving the red square one unit left damages its old and new places only.
    red.GetTransform().SetLocalPosition({-1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(_renderer.RenderFrame());
    const PixelRect damage = _renderer.LastFrame().Damage;
    EXPECT_TRUE(damage.Contains(18, 28) && damage.Contains(35, 35));
    EXPECT_FALSE(damage.Intersects({48, 10, 8, 8})) << "the blue square did not change";
    const Image frame = _renderer.Screenshot();
    EXPECT_TRUE(Near(frame.GetPixel(25, 32), Red));
    EXPECT_TRUE(Near(frame.GetPixel(33, 32), Black));
    EXPECT_TRUE(Near(frame.GetPixel(52, 12), Blue));

    // A change that draws the same pixels in the same order damages nothing.
    red.GetTransform().SetLocalPosition({-1.0f, 0.0f, 0.0f});
    EXPECT_FALSE(_renderer.RenderFrame());

    // Swapping the drawing order without moving anything redraws the two squares.
    blue.GetTransform().SetLocalPosition({-1.0f, 0.0f, 0.0f});
    _renderer.RenderFrame();
    EXPECT_TRUE(Near(At(25, 32), Blue));
    red.SetSortingOrder(1);
    ASSERT_TRUE(_renderer.RenderFrame());
    EXPECT_TRUE(Near(At(25, 32), Red));
}

// Nine small red squares: the first at x -2.6, the other eight side by side from x 0.2.
class NineSquares final : public Renderer
{
  public:
    void AppendDraw(RenderContext& context) override
    {
        const Affine2 map = context.WorldToScreen * WorldAffine(GetTransform());
        for (int i = 0; i < 9; ++i)
        {
            const float x = i == 0 ? -2.6f : 0.2f + 0.3f * static_cast<float>(i - 1);
            AppendRect(context.List, context.Owner, NoTexture, x, -0.1f, x + 0.2f, 0.1f, map,
                       Color{1.0f, 0.0f, 0.0f, 1.0f});
        }
    }
};

TEST_F(SceneRendererTest, ARendererWithManyItemsSeenByTwoCamerasKeepsTheirItemsApart)
{
    _scene.CreateObject("Squares").AddComponent<NineSquares>();
    // A second screen camera, 1.5 units higher: it draws the squares again 15 pixels lower.
    Scene::GameObject& second = _scene.CreateObject("Second camera");
    second.GetTransform().SetLocalPosition({0.0f, 1.5f, 0.0f});
    auto& camera = second.AddComponent<Camera>(_screen, 3.2f);
    camera.SetDepth(1);
    ASSERT_TRUE(Near(At(7, 32), Red));
    ASSERT_TRUE(Near(At(7, 47), Red));

    // Without the second camera its squares vanish, the first of them too.
    camera.SetEnabled(false);
    EXPECT_TRUE(Near(At(7, 47), Black));
    EXPECT_TRUE(Near(At(35, 47), Black));
    EXPECT_TRUE(Near(At(7, 32), Red));
}

// A red and a blue square in one place, blue above; each case changes one thing after the first
// frame that puts red on top (the drawing order is kept between frames, so it must notice).
struct OrderCase
{
    const char* Name;
    std::function<void(SpriteRenderer& red, SpriteRenderer& blue, SortingLayers& layers, Camera& camera)>
        Change;
};

class DrawingOrderChange : public SceneRendererTest, public testing::WithParamInterface<OrderCase>
{
};

TEST_P(DrawingOrderChange, IsSeenInTheNextFrame)
{
    auto& red = Sprite("Red", nullptr, 0);
    auto& blue = Sprite("Blue", nullptr, 1);
    // A layer id that does not exist yet counts as the default layer.
    red.SetSortingLayerId(1);
    Camera& camera = *_scene.Roots()[0]->GetComponent<Camera>();
    ASSERT_TRUE(Near(At(32, 32), Blue));

    GetParam().Change(red, blue, _layers, camera);

    EXPECT_TRUE(Near(At(32, 32), Red));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawingOrderChange,
    testing::Values(
        OrderCase{"RendererOrder", [](auto& red, auto&, auto&, auto&) { red.SetSortingOrder(2); }},
        OrderCase{"ObjectDeactivated",
                  [](auto&, auto& blue, auto&, auto&) { blue.GetGameObject().SetActive(false); }},
        OrderCase{"RendererDisabled", [](auto&, auto& blue, auto&, auto&) { blue.SetEnabled(false); }},
        OrderCase{"ObjectMovedToACulledLayer",
                  [](auto&, auto& blue, auto&, auto& camera)
                  {
                      camera.SetCullingMask(Scene::LayerMask::Everything().Without(8));
                      blue.GetGameObject().SetLayer(8);
                  }},
        OrderCase{"SortingLayerAdded", [](auto&, auto&, auto& layers, auto&) { layers.Add("Above"); }},
        OrderCase{"RendererDestroyed",
                  [](auto&, auto& blue, auto&, auto&)
                  {
                      Scene::Scene& scene = blue.GetGameObject().GetScene();
                      scene.Destroy(blue);
                      scene.FlushDestroyed();
                  }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SceneRendererTest, CullingMaskLeavesOtherLayersToOtherCameras)
{
    auto& red = Sprite("Red", nullptr);
    red.GetGameObject().SetLayer(8);
    _scene.Roots()[0]->GetComponent<Camera>()->SetCullingMask(Scene::LayerMask::Everything().Without(8));
    EXPECT_TRUE(Near(At(32, 32), Black));

    // A second camera draws only that layer into its own target when asked.
    Scene::GameObject& overlay = _scene.CreateObject("Overlay");
    auto& camera = overlay.AddComponent<Camera>(_screen, 3.2f);
    camera.SetCullingMask(Scene::LayerMask::Only(8));
    camera.SetBackgroundColor(Color::Clear());
    const TextureId target = _renderer.GetTemporary({64, 64});
    camera.SetTargetTexture(target, {64, 64});
    _renderer.RenderCamera(camera);
    EXPECT_TRUE(Near(_device->ReadPixels(target, {32, 32, 1, 1}).GetPixel(0, 0), Red));
    EXPECT_TRUE(Near(At(32, 32), Black));
    _renderer.ReleaseTemporary(target);
    EXPECT_EQ(_renderer.GetTemporary({64, 64}), target) << "the pool hands the released target out again";
    EXPECT_THROW(_renderer.ReleaseTemporary(12345), std::invalid_argument);
}
} // namespace
