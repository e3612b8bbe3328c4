/*
 * Checks what the resource code accepts and, above all, what it refuses. The store tests each
 * build a real folder tree and ask for names in it; the text and JSON tests run tables of inputs
 * against expected verdicts or parts of messages; the prefab test builds a scene object through a
 * registered function. Refusals are exceptions, except where a call is meant to answer with an
 * empty result or false.
 */
#include "engine/Resources/JsonReader.h"
#include "engine/Resources/PrefabRegistry.h"
#include "engine/Resources/ResourceStore.h"
#include "engine/Resources/Utf8Text.h"
#include "engine/Scene/Scene.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{
namespace fs = std::filesystem;
using Engine::Resources::ResourceError;
using Engine::Resources::ResourceStore;

// Builds a fresh tree for each test and deletes it at the end. Besides one good preset, Root holds
// entries that exist but must not load: a link to a file outside Root, a pipe and a file over the
// size limit.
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
        // Opening a pipe for reading waits for a writer, so a store that opened it like a plain
        // file would hang the test instead of failing it.
        mkfifo((Root / "pipe.json").c_str(), 0600);
        std::ofstream(Root / "huge.json") << "";
        // Sets the length to one byte over the limit without writing the contents out.
        fs::resize_file(Root / "huge.json", ResourceStore::MaxTextBytes + 1);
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

// These are an empty path, an absolute one, two that climb out of the root, a link leading
// outside, a missing folder, the pipe and the oversized file. In the second climbing path the
// first ".." only returns to Root and the next one leaves it, so looking at the start of a path is
// not enough.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedPath,
                         testing::Values("", "/etc/passwd", "../secret", "LayoutPresets/../../secret",
                                         "escape", "LayoutPresets/Missing/1", "pipe", "huge"));

TEST(ResourceStore, ListsAFoldersNamesInOrder)
{
    Folders folders;
    std::ofstream(folders.Root / "LayoutPresets" / "Easy" / "10.json") << "{}";
    ResourceStore store(folders.Root);
    // Names come back without extension and sorted as text, so "10" stands before "3".
    EXPECT_EQ(store.List("LayoutPresets/Easy"), (std::vector<std::string>{"10", "3"}));
    // A folder that does not exist gives an empty list, while a path out of the root throws.
    EXPECT_TRUE(store.List("LayoutPresets/Regular").empty());
    EXPECT_THROW(store.List("../"), ResourceError);
}

TEST(Utf8Text, TellsWellFormedUtf8)
{
    // The refused texts are, in order, a sequence cut short, a second byte that is no
    // continuation, an overlong form, a surrogate, a value beyond the last code point, and a byte
    // that UTF-8 never uses.
    const struct
    {
        const char* Text;
        bool Valid;
    } cases[] = {
        {"plain", true},         {"caf\xC3\xA9", true},       {"\xF0\x9F\x82\xA1", true},
        {"\xC3", false},         {"\xC3\x28", false},         {"\xC0\xAF", false},
        {"\xED\xA0\x80", false}, {"\xF4\x90\x80\x80", false}, {"\xFF", false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Engine::Resources::IsValidUtf8(c.Text), c.Valid) << Engine::Resources::QuotePrefix(c.Text);
    }
}

TEST(Utf8Text, QuotesAShortEscapedPrefix)
{
    using Engine::Resources::QuotePrefix;
    EXPECT_EQ(QuotePrefix("abc"), "\"abc\"");
    // The dots stand outside the closing quote and appear only when something was cut off.
    EXPECT_EQ(QuotePrefix(std::string(100, 'x'), 5), "\"xxxxx\"...");
    // The quote, backslash and newline get their short escapes; the control byte and the byte that
    // is not UTF-8 are written as two hex digits.
    EXPECT_EQ(QuotePrefix("a\"b\\c\nd\x01\xFF"), "\"a\\\"b\\\\c\\nd\\x01\\xff\"");
    // A character is never cut in half.
    EXPECT_EQ(QuotePrefix("ab\xC3\xA9", 3), "\"ab\"...");
}

TEST(JsonReader, RefusesTooLargeTooDeepOrDamagedTextQuotingOnlyItsStart)
{
    using Engine::Resources::JsonError;
    using Engine::Resources::JsonLimits;
    using Engine::Resources::ReadJson;
    // An object in an array in an object is exactly three levels, which a limit of 3 allows. The
    // brackets inside the string do not count as nesting.
    EXPECT_EQ(ReadJson(R"({"a":[1,{"b":"[[[["}]})", "x", JsonLimits{1024, 3})["a"][1]["b"], "[[[[");
    // The numbers follow from the texts: 2000 digits and two brackets make 2002 bytes. The
    // unclosed string has 6 bytes before its 5000 letters, 5006 in all, so the fault is reported
    // at byte 5007, just past the end.
    const struct
    {
        std::string Text;
        JsonLimits Limits;
        const char* Fault;
    } refused[] = {
        {std::string(70000, '[') + std::string(70000, ']'),
         {},
         "the document is nested deeper than 64 levels"},
        {"[[[[1]]]]", {1024, 3}, "nested deeper than 3 levels"},
        {"[" + std::string(2000, '1') + "]", {1024, 64}, "is too large to read (2002 bytes, at most 1024)"},
        {"{\"a\":\"" + std::string(5000, 'v') + "", {}, "is not valid JSON at byte 5007"},
        {"[\"\xFF\"]", {}, "is not valid JSON"},
    };
    for (const auto& c : refused)
    {
        try
        {
            ReadJson(c.Text, "the document", c.Limits);
            // Reached only when nothing was thrown. The failure is recorded here, since a bare try
            // block would pass silently.
            ADD_FAILURE() << c.Fault;
        }
        catch (const JsonError& error)
        {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.Fault), std::string::npos) << message;
            // Keeps the message short even for the 140000-byte text, so it cannot be quoting its
            // whole input.
            EXPECT_LT(message.size(), 200u) << message;
        }
    }
    EXPECT_FALSE(Engine::Resources::TryReadJson("{", "x").has_value());
}

TEST(PrefabRegistry, BuildsByNameAndRefusesUnknownOrTwice)
{
    Engine::Resources::PrefabRegistry prefabs;
    // The builder returns a reference, hence the explicit return type; a plain lambda would deduce
    // a value and try to copy the object.
    prefabs.Register(
        "Card", [](Engine::Scene::Scene & scene, Engine::Scene::Transform * parent) -> auto& {
            return scene.CreateObject("Card", parent);
        });
    // The refused registration leaves the first one in place: the Instantiate below still builds
    // from it.
    EXPECT_THROW(prefabs.Register("Card", nullptr), std::invalid_argument);
    Engine::Scene::Scene scene;
    auto& root = scene.CreateObject("table");
    // Compares addresses, so the parent handed to Instantiate must be the very object the new card
    // hangs under.
    EXPECT_EQ(
        &prefabs.Instantiate("Card", scene, &root.GetTransform()).GetTransform().Parent()->GetGameObject(),
        &root);
    EXPECT_THROW(prefabs.Instantiate("Pile", scene), std::out_of_range);
}
} // namespace
