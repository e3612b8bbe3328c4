/*
 * Tests how developer mode is decided at launch and remembered afterwards. Launch plays one
 * start-up with its own application and switch, so the store passed in is all that carries over
 * from one launch to the next. The tests read the outcome both from the switch and from the flag
 * it leaves in the store.
 */
#include "BuildSettings.h"
#include "Core/DevSwitch.h"
#include "engine/Platform/Application.h"
#include "support/MemoryStorageModule.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace
{
using Vantrel::Core::DevSwitch;

// One launch: a switch over the given store and launch address, initialized as at start-up.
bool Launch(const std::shared_ptr<TestSupport::MemoryStorageModule>& storage, std::string url)
{
    Engine::Platform::Application::Settings settings;
    settings.LaunchUrl = std::move(url);
    auto application = std::make_shared<Engine::Platform::Application>(settings);
    DevSwitch devSwitch(storage, application);
    EXPECT_FALSE(devSwitch.IsEnable()) << "off until initialized";
    devSwitch.Initialize();
    return devSwitch.IsEnable();
}

TEST(DevSwitchTests, TheModeFollowsTheStoredFlagOrTheWordInTheLaunchAddress)
{
    // The addresses are built from the build's own word, so the cases hold when that word changes.
    const std::string word(BuildSettings::DeveloperModeWord);
    std::string upper = word;
    for (char& c : upper)
    {
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // The word counts anywhere in the address, but only whole and in the same case. The last row
    // shows that a stored false does not hold it back.
    const struct
    {
        const char* Name;
        std::optional<bool> Stored;
        std::string Url;
        bool On;
    } cases[] = {
        {"first launch, no address", std::nullopt, "", false},
        {"the word in the address", std::nullopt, "tavik://open?" + word + "&x=1", true},
        {"the word alone", std::nullopt, word, true},
        {"the word in capitals", std::nullopt, "tavik://open?" + upper, false},
        {"the word cut short", std::nullopt, "tavik://" + word.substr(0, word.size() - 1), false},
        {"stored on, no address", true, "", true},
        {"stored off, the word", false, "tavik://" + word, true},
    };
    for (const auto& c : cases)
    {
        auto storage = std::make_shared<TestSupport::MemoryStorageModule>();
        if (c.Stored)
        {
            storage->Set<bool>("quietbolt", *c.Stored);
        }
        // The result is written back even when it is off: a first launch with no address leaves
        // "false" in the store.
        EXPECT_EQ(Launch(storage, c.Url), c.On) << c.Name;
        // The key is "quietbolt" whatever the build's word is.
        EXPECT_EQ(storage->Texts["quietbolt"], c.On ? "true" : "false") << c.Name;
    }
}

TEST(DevSwitchTests, OnceOnTheModeStaysOnAtEveryLaterLaunch)
{
    // One store for all four launches, and their order matters. The first stores off, the second
    // turns the mode on through the word, and the last two have no word and stay on through the
    // stored flag alone.
    auto storage = std::make_shared<TestSupport::MemoryStorageModule>();
    EXPECT_FALSE(Launch(storage, ""));
    EXPECT_TRUE(Launch(storage, "tavik://" + std::string(BuildSettings::DeveloperModeWord)));
    EXPECT_TRUE(Launch(storage, ""));
    EXPECT_TRUE(Launch(storage, "tavik://other"));
}

TEST(DevSwitchTests, AnEmptyWordMatchesNoAddress)
{
    // A plain substring search finds an empty word in every text, which would turn the mode on for
    // any address, so the empty word needs its own answer.
    EXPECT_FALSE(DevSwitch::UrlContainsWord("", ""));
    EXPECT_FALSE(DevSwitch::UrlContainsWord("tavik://open", ""));
    EXPECT_TRUE(DevSwitch::UrlContainsWord("tavik://open?quietbolt", "quietbolt"));
}
} // namespace
