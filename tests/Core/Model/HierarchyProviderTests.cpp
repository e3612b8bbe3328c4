/*
 * A small scene is built in memory, turned into XML text by HierarchyProvider and
 * WriteHierarchyText, and compared with a document written out by hand. The fixture supplies the
 * screen, scene and camera; BuildScene fills the scene and Snapshot() renders whatever the Scene
 * member holds at that moment. One test repeats the comparison under a locale with a decimal
 * comma. The last two tests call the XmlText helpers for element names and numbers directly.
 */
#include "Core/Model/HierarchyProvider.h"
#include "Core/Model/XmlText.h"
#include "Modules/ViewModule/View.h"
#include "engine/Platform/Screen.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{
using Vantrel::Core::Model::HierarchyProvider;
using Vantrel::Core::Model::WriteHierarchyText;
namespace XmlText = Vantrel::Core::Model::XmlText;

// Panel carries this view and is the one element of the expected document with a name attribute.
class PanelView final : public Vantrel::Modules::ViewModule::View<>
{
};

// A screen of 200 x 100 pixels; the camera at the origin shows 20 x 10 world units, so a world point
// (x, y) is the screen point (100 + 10x, 50 + 10y) and the snapshot's y is 100 minus that.
class HierarchyTest : public testing::Test
{
  protected:
    HierarchyTest()
    {
        Screen->SetSize(200, 100);
        Screen->SetDpi(160.0f);
        auto& cameraObject = Scene->CreateObject("Main Camera");
        cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        // A half height of 5 units makes 10 units fill the 100 pixels, which gives the 10 pixels
        // per unit used in the expected positions.
        Camera = &cameraObject.AddComponent<Engine::Rendering::Camera>(*Screen, 5.0f);
    }

    Engine::Scene::GameObject& Object(const std::string& name, Engine::Scene::GameObject* parent,
                                      Engine::Math::Vector3 position = {})
    {
        auto& object = Scene->CreateObject(name, parent != nullptr ? &parent->GetTransform() : nullptr);
        object.GetTransform().SetLocalPosition(position);
        return object;
    }

    // A UI element centred on its parent's rectangle, at an offset, with a size.
    static Engine::UI::RectTransform& Place(Engine::Scene::GameObject& object, Engine::Math::Vector2 offset,
                                            Engine::Math::Vector2 size)
    {
        // An existing RectTransform is reused, so Place also works on objects that already have
        // one.
        auto* rect = object.GetComponent<Engine::UI::RectTransform>();
        if (rect == nullptr)
        {
            rect = &object.AddComponent<Engine::UI::RectTransform>();
        }
        // With both anchors on one point the parent's size adds nothing, so the size delta is the
        // element's full size and the anchored position is the offset from the parent's centre.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(offset);
        return *rect;
    }

    // The fixed scene of the expected document.
    void BuildScene()
    {
        auto& ui = Object("UI", nullptr);
        // The root is as large as the camera's view, 20 x 10 units, so offsets from its centre are
        // world coordinates.
        ui.AddComponent<Engine::UI::RectTransform>().SetRootSize({20.0f, 10.0f});
        ui.AddComponent<Engine::UI::Canvas>().SetCamera(Camera);

        auto& button = Object("Button (1)", &ui);
        button.AddComponent<Engine::UI::Button>();
        button.AddComponent<Engine::UI::Image>().SetColor({1.0f, 0.0f, 0.0f, 1.0f});
        // The centre (2, 1) is the screen point (120, 60), which the snapshot gives as x = 120, y
        // = 100 - 60 = 40. Width and height stay in world units.
        Place(button, {2.0f, 1.0f}, {2.0f, 1.0f});

        // A label on a raycast image: the image's colour takes the label's place.
        auto& label = Object("3D", &ui);
        auto& text = label.AddComponent<Engine::UI::Text>();
        // With rich text off, "<c>" is kept as literal text and textType is "ugui"; the object
        // named <rich> below leaves it on and loses its <b> tags.
        text.SetRichText(false);
        // The tab and the \x01 are dropped, the ampersand and "<" are escaped, and the stray byte
        // \xff, which is not valid UTF-8, becomes the replacement character U+FFFD.
        text.SetText("a\tb\x01 & <c>\xff");
        text.SetColor({0.0f, 0.5f, 1.0f, 1.0f});
        // Times 255 the channels are 51, 102, 153 and 204, hence the colour 336699CC.
        label.AddComponent<Engine::UI::Image>().SetColor({0.2f, 0.4f, 0.6f, 0.8f});
        Place(label, {-1.5f, 0.0f}, {3.0f, 1.0f});

        auto& rich = Object("<rich>", &ui);
        rich.AddComponent<Engine::UI::Text>().SetText("<b>Score</b> 10");
        // Without a raycast target the element is not clickable and keeps the text's own colour,
        // FFFFFFFF.
        rich.AddComponent<Engine::UI::Image>().SetRaycastTarget(false);
        Place(rich, {0.25f, -2.0f}, {1.5f, 0.5f});

        auto& hidden = Object("Hidden", &ui);
        // An inactive object is left out with its whole subtree, so the active button below it
        // must not appear either.
        hidden.SetActive(false);
        Object("Child of hidden", &hidden).AddComponent<Engine::UI::Button>();

        auto& panel = Object("Panel", &ui);
        // The reported point is the pivot, which stays on the parent's centre: y = 50. The middle
        // of the rectangle lies 0.625 units higher and would give 43.75.
        Place(panel, {0.0f, 0.0f}, {4.0f, 2.5f}).SetPivot({0.5f, 0.25f});
        panel.AddComponent<PanelView>();
        // An empty name still needs an element, written as "_".
        Object("", &panel);

        // World (-10, 5) is the screen point (0, 100), the top left corner, so the snapshot says
        // 0, 0. A sprite gets a position but no size.
        Object("Card", nullptr, {-10.0f, 5.0f, 0.0f}).AddComponent<Engine::Rendering::SpriteRenderer>();
    }

    std::string Snapshot() { return WriteHierarchyText(HierarchyProvider(Scene, Screen).Provide()); }

    // Screen is declared before Scene and so destroyed after it, because the camera in the scene
    // was made from *Screen.
    std::shared_ptr<Engine::Platform::Screen> Screen = std::make_shared<Engine::Platform::Screen>();
    std::shared_ptr<Engine::Scene::Scene> Scene = std::make_shared<Engine::Scene::Scene>();
    // Points into the scene made by the constructor, so it must not be used once a test has
    // replaced Scene.
    Engine::Rendering::Camera* Camera = nullptr;
};

const std::string ExpectedSnapshot =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<root>"
    "<Screen width=\"200\" height=\"100\" currentWidth=\"200\" currentHeight=\"100\" dpi=\"160\"/>"
    "<Scene name=\"Game\">"
    "<Main_Camera/>"
    "<UI>"
    "<Button__1_ x=\"120\" y=\"40\" width=\"2\" height=\"1\" px=\"0.5\" py=\"0.5\" clickable=\"true\"/>"
    "<_3D x=\"85\" y=\"50\" width=\"3\" height=\"1\" px=\"0.5\" py=\"0.5\" textType=\"ugui\" "
    "text=\"ab &amp; &lt;c>\xef\xbf\xbd\" color=\"336699CC\" clickable=\"true\"/>"
    "<_rich_ x=\"102.5\" y=\"70\" width=\"1.5\" height=\"0.5\" px=\"0.5\" py=\"0.5\" textType=\"rich\" "
    "text=\"Score 10\" color=\"FFFFFFFF\"/>"
    "<Panel x=\"100\" y=\"50\" width=\"4\" height=\"2.5\" px=\"0.5\" py=\"0.25\" name=\"Panel\"><_/></Panel>"
    "</UI>"
    "<Card x=\"0\" y=\"0\"/>"
    "</Scene>"
    "<DevTools/>"
    "</root>";

TEST_F(HierarchyTest, TheSnapshotOfASmallSceneIsTheExpectedDocument)
{
    BuildScene();
    EXPECT_EQ(Snapshot(), ExpectedSnapshot);
}

TEST_F(HierarchyTest, NumbersKeepTheirPointInACommaLocale)
{
    // A German locale made for this test, so its decimal comma is there whatever the machine has.
    const auto locales =
        std::filesystem::temp_directory_path() / ("tavik-locales-" + std::to_string(::getpid()));
    // The process id in the folder name keeps test processes running at the same time apart.
    std::filesystem::create_directories(locales);
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    ::setenv("LOCPATH", locales.c_str(), 1);
    // The C locale is what printf-style formatting (and so pugixml's own numbers) follows.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    // Makes sure the comma is really in force; otherwise the comparison below would prove nothing.
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");

    BuildScene();
    // The text is made while the comma is active: a number formatted by the locale would turn
    // "102.5" into "102,5".
    const std::string snapshot = Snapshot();

    // The process-wide locale and LOCPATH are put back before the comparison, which needs only the
    // saved string.
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
    std::filesystem::remove_all(locales);
    EXPECT_EQ(snapshot, ExpectedSnapshot);
}

TEST_F(HierarchyTest, AnEmptySceneStillGivesTheScreenTheSceneAndTheToolsElements)
{
    // A new scene also drops the camera object that the constructor added, so the Scene element is
    // empty.
    Scene = std::make_shared<Engine::Scene::Scene>();
    EXPECT_EQ(Snapshot(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<root><Screen width=\"200\" height=\"100\" currentWidth=\"200\" currentHeight=\"100\" "
              "dpi=\"160\"/><Scene name=\"Game\"/><DevTools/></root>");
}

TEST(XmlTextTests, ObjectNamesBecomeValidElementNames)
{
    // A refused character becomes one underscore, while a leading digit is kept behind an added
    // one. The middle dot \xc2\xb7 may follow but not begin a name, so its two bytes turn into a
    // single underscore in front of "dot". Some literals are split because a hex escape would
    // otherwise swallow the letters b, a or d after it.
    const struct
    {
        const char* Name;
        const char* Element;
    } cases[] = {
        {"Button (1)", "Button__1_"},
        {"3D", "_3D"},
        {"", "_"},
        {"a-b.c:d", "a_b_c_d"},
        {"( )=-+~[]{}!@#$%^&*?,.'`\";:|\\/", "______________________________"},
        {"<tag>", "_tag_"},
        {"Karte \xc3\xa9t\xc3\xa9", "Karte_\xc3\xa9t\xc3\xa9"},
        {"\xff"
         "bad",
         "_bad"},
        {"tab\there", "tab_here"},
        {"\xc2\xb7"
         "dot",
         "_dot"},
        {"9\xc2\xb7", "_9\xc2\xb7"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(XmlText::MakeValidXmlName(c.Name), c.Element) << c.Name;
    }
}

TEST(XmlTextTests, NumbersAreWrittenInTheirShortestGeneralForm)
{
    // 1/3 comes out with the digits of a float, not the longer ones of a double, and negative zero
    // loses its sign.
    const struct
    {
        double Value;
        const char* Text;
    } cases[] = {{0.0, "0"},   {-0.0, "0"},      {1920.0, "1920"},
                 {0.1, "0.1"}, {-3.25, "-3.25"}, {1.0 / 3.0, "0.33333334"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(XmlText::FormatNumber(c.Value), c.Text) << c.Value;
    }
}
} // namespace
