#include "engine/Resources/PrefabRegistry.h"
#include "engine/Resources/ResourceStore.h"
#include "engine/Scene/Scene.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace
{
namespace fs = std::filesystem;
using Engine::Resources::ResourceError;
using Engine::Resources::ResourceStore;

struct Folders
{
    fs::path Base;
    fs::path Root;
    Folders()
    {
        char name[] = "/tmp/resources-test-XXXXXX";
        Base = mkdtemp(name);
        Root = Base / "Resources";
        fs::create_directories(Root / "LayoutPresets" / "Easy");
        std::ofstream(Root / "LayoutPresets" / "Easy" / "3.json") << "{\"deal\":3}";
        std::ofstream(Base / "secret.txt") << "outside";
        fs::create_symlink(Base / "secret.txt", Root / "escape.txt");
    }
    ~Folders() { fs::remove_all(Base); }
};

TEST(ResourceStore, LoadsByPathWithoutExtension)
{
    Folders folders;
    ResourceStore store(folders.Root);
    EXPECT_EQ(store.LoadText("LayoutPresets/Easy/3"), "{\"deal\":3}");
    EXPECT_FALSE(store.Exists("LayoutPresets/Easy/4"));
}

class RefusedPath : public testing::TestWithParam<const char*>
{
};

TEST_P(RefusedPath, IsRefusedWithAClearError)
{
    Folders folders;
    ResourceStore store(folders.Root);
    EXPECT_THROW(store.LoadText(GetParam()), ResourceError);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedPath,
                         testing::Values("", "/etc/passwd", "../secret", "LayoutPresets/../../secret",
                                         "escape", "LayoutPresets/Missing/1"));

TEST(PrefabRegistry, BuildsByNameAndRefusesUnknownOrTwice)
{
    Engine::Resources::PrefabRegistry prefabs;
    prefabs.Register(
        "Card", [](Engine::Scene::Scene & scene, Engine::Scene::Transform * parent) -> auto& {
            return scene.CreateObject("Card", parent);
        });
    EXPECT_THROW(prefabs.Register("Card", nullptr), std::invalid_argument);
    Engine::Scene::Scene scene;
    auto& root = scene.CreateObject("table");
    EXPECT_EQ(
        &prefabs.Instantiate("Card", scene, &root.GetTransform()).GetTransform().Parent()->GetGameObject(),
        &root);
    EXPECT_THROW(prefabs.Instantiate("Pile", scene), std::out_of_range);
}
} // namespace
