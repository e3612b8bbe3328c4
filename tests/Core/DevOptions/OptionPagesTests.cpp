/*
 * Tests the developer option pages: what the debug page reads and writes, and what its static
 * queries answer with and without a page. DebugPage wires a page over a store, a DevSwitch and an
 * optional proxy, so a test can change one of these and look at the result through another. The
 * static queries find the page that is currently alive, so every test keeps its pages in local
 * scope and leaves none behind for the next. The last test ends its process on purpose and
 * therefore runs its page in a child.
 */
#include "Core/DevOptions/DebugOptions.h"
#include "Core/DevOptions/Options.h"
#include "Core/DevSwitch.h"
#include "engine/Platform/Application.h"
#include "support/MemoryStorageModule.h"
#include "support/RecordingLogger.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Vantrel::Core::DevSwitch;
using Vantrel::Core::DevOptions::DebugOptions;
using Vantrel::Core::DevOptions::INetworkProxySettings;
using Vantrel::Core::DevOptions::OptionMember;
using Vantrel::Core::DevOptions::Options;
using Vantrel::Game::Layout::LayoutDifficulty;

// The fields are public so that a test can check what the page wrote without going back through
// the interface.
class FakeProxy final : public INetworkProxySettings
{
  public:
    std::string ProxyDomain() const override { return Domain; }
    void SetProxyDomain(const std::string& domain) override { Domain = domain; }
    bool IsProxyEnabled() const override { return Enabled; }
    void SetIsProxyEnabled(bool enabled) override { Enabled = enabled; }
    std::string Domain = "127.0.0.1:8888";
    bool Enabled = false;
};

// A debug page over an in-memory store, with developer mode decided by a launch address.
struct DebugPage
{
    // Pass a store to fill in values before the switch and the page see it; with none, the page
    // gets a fresh empty one. Storage and Log are initialized before the body runs, which uses
    // both.
    explicit DebugPage(bool developerMode, std::shared_ptr<FakeProxy> proxy = nullptr,
                       std::shared_ptr<TestSupport::MemoryStorageModule> store = nullptr)
        : Storage(store ? std::move(store) : std::make_shared<TestSupport::MemoryStorageModule>())
    {
        Engine::Platform::Application::Settings settings;
        // The word in the address turns developer mode on. With an empty address the flag in the
        // store decides, so a passed store that already holds it as true would turn the mode on
        // even for developerMode == false.
        settings.LaunchUrl = developerMode ? "tavik://" + std::string(BuildSettings::DeveloperModeWord) : "";
        auto devSwitch =
            std::make_shared<DevSwitch>(Storage, std::make_shared<Engine::Platform::Application>(settings));
        // The switch reports off until it is initialized, so this has to come before the page is
        // used. It also writes the developer flag into the store, which counts as one entry there.
        devSwitch->Initialize();
        std::vector<std::shared_ptr<INetworkProxySettings>> proxies;
        // A missing proxy gives the page an empty list, not a list holding a null pointer.
        if (proxy)
        {
            proxies.push_back(proxy);
        }
        Page = std::make_unique<DebugOptions>(Log, devSwitch, Storage, proxies);
    }

    std::shared_ptr<TestSupport::MemoryStorageModule> Storage;
    std::shared_ptr<TestSupport::RecordingLogger> Log =
        std::make_shared<TestSupport::RecordingLogger>("DebugOptions");
    // Declared last, so the page is destroyed before the other members.
    std::unique_ptr<DebugOptions> Page;
};

// Returns a pointer into the given vector, or nullptr when no member has the name. The caller must
// keep that vector alive and unchanged while using the result, so don't pass a temporary.
const OptionMember* Find(const std::vector<OptionMember>& members, const std::string& name)
{
    for (const auto& member : members)
    {
        if (member.Name == name)
        {
            return &member;
        }
    }
    return nullptr;
}

TEST(OptionPagesTests, EventSendingIsAlwaysOnOutsideDeveloperModeAndFollowsTheSwitchInIt)
{
    // Every mix of mode and stored value. Outside developer mode a stored false still gives true;
    // inside it a missing value counts as false.
    const struct
    {
        bool DeveloperMode;
        std::optional<bool> Stored;
        bool Enabled;
    } cases[] = {
        {false, std::nullopt, true}, {false, false, true}, {false, true, true},
        {true, std::nullopt, false}, {true, false, false}, {true, true, true},
    };
    for (const auto& c : cases)
    {
        // A new store for each case, because the switch and the case both write to it.
        auto store = std::make_shared<TestSupport::MemoryStorageModule>();
        // No stored value means the key is never written, which is a different case from a stored
        // false.
        if (c.Stored)
        {
            store->Set<bool>("force_send_events", *c.Stored);
        }
        // The static query below takes no page argument; it depends on this one being alive until
        // the end of the iteration.
        DebugPage debug(c.DeveloperMode, nullptr, store);
        // The message prints 1 or 0 for a stored value and -1 for none.
        EXPECT_EQ(DebugOptions::IsEventSendingEnabled(), c.Enabled)
            << "developer mode " << c.DeveloperMode << ", stored " << (c.Stored ? *c.Stored : -1);
    }
    // Without any debug page the game is the player's build.
    EXPECT_TRUE(DebugOptions::IsEventSendingEnabled());
}

TEST(OptionPagesTests, TheStoredSwitchesGoThroughTheStoreOnEveryAccess)
{
    DebugPage debug(true);
    EXPECT_FALSE(debug.Page->ForceBiToProd());
    EXPECT_FALSE(debug.Page->ForceSendEvents());

    debug.Page->SetForceBiToProd(true);
    debug.Page->SetForceSendEvents(true);
    // The switches are kept as text, so true is stored as the word.
    EXPECT_EQ(debug.Storage->Texts["force_bi_to_prod"], "true");
    EXPECT_EQ(debug.Storage->Texts["force_send_events"], "true");

    // A change made in the store by other code is seen at once: nothing is cached.
    debug.Storage->Set<bool>("force_send_events", false);
    EXPECT_FALSE(debug.Page->ForceSendEvents());
    EXPECT_FALSE(DebugOptions::IsEventSendingEnabled());
    // ForceJson is not stored.
    debug.Page->SetForceJson(true);
    // Initializing the switch wrote one entry and the two setters one each. A stored ForceJson
    // would make it four.
    EXPECT_EQ(debug.Storage->Texts.size(), 3u) << "the developer flag and the two switches";
}

TEST(OptionPagesTests, TheForcedDifficultyReplacesTheAskedOneOnlyWhileSwitchedOn)
{
    EXPECT_EQ(DebugOptions::RandomLayoutsDifficulty(LayoutDifficulty::Easy), LayoutDifficulty::Easy)
        << "no page";
    // Built outside developer mode: the forced difficulty depends on its own switch, not on the
    // mode.
    DebugPage debug(false);
    EXPECT_EQ(DebugOptions::RandomLayoutsDifficulty(LayoutDifficulty::Easy), LayoutDifficulty::Easy);
    debug.Page->SetCustomLayoutsDifficulty(LayoutDifficulty::Regular);
    EXPECT_EQ(DebugOptions::RandomLayoutsDifficulty(LayoutDifficulty::Easy), LayoutDifficulty::Easy)
        << "a difficulty chosen but not switched on";
    debug.Page->SetIsUseCustomLayoutsDifficulty(true);
    EXPECT_EQ(DebugOptions::RandomLayoutsDifficulty(LayoutDifficulty::Easy), LayoutDifficulty::Regular);
    // The asked difficulty no longer matters once the switch is on: Easy and Debug both come back
    // as Regular.
    EXPECT_EQ(DebugOptions::RandomLayoutsDifficulty(LayoutDifficulty::Debug), LayoutDifficulty::Regular);
}

TEST(OptionPagesTests, TheProxyFieldsEditTheHttpLayersSettingsAndAreHiddenWithoutOne)
{
    auto proxy = std::make_shared<FakeProxy>();
    DebugPage debug(true, proxy);
    EXPECT_EQ(debug.Page->ProxyDomain(), "127.0.0.1:8888");
    EXPECT_FALSE(debug.Page->UseProxy());

    // Held in a local because domain and use point into it.
    auto members = debug.Page->Members();
    const OptionMember* domain = Find(members, "ProxyDomain");
    const OptionMember* use = Find(members, "UseProxy");
    ASSERT_NE(domain, nullptr);
    ASSERT_NE(use, nullptr);
    // Writing through the member entries must reach the same proxy object the test holds, so the
    // fields are checked directly and the text is then read back through the entry.
    domain->WriteText("10.0.0.2:3128");
    use->WriteBool(true);
    EXPECT_EQ(proxy->Domain, "10.0.0.2:3128");
    EXPECT_TRUE(proxy->Enabled);
    EXPECT_EQ(domain->ReadText(), "10.0.0.2:3128");

    // With no proxy the setter has nothing to change, the getters answer with an empty domain and
    // false, and the page leaves both entries out of its members.
    DebugPage withoutHttp(true);
    withoutHttp.Page->SetProxyDomain("ignored");
    EXPECT_EQ(withoutHttp.Page->ProxyDomain(), "");
    EXPECT_FALSE(withoutHttp.Page->UseProxy());
    const auto shown = withoutHttp.Page->Members();
    EXPECT_EQ(Find(shown, "ProxyDomain"), nullptr);
    EXPECT_EQ(Find(shown, "UseProxy"), nullptr);
}

TEST(OptionPagesTests, APageIsTheInstanceExactlyWhileItLives)
{
    // Holds only if earlier tests in the process destroyed their pages.
    EXPECT_FALSE(Options<DebugOptions>::HasInstance());
    EXPECT_THROW(Options<DebugOptions>::Instance(), std::logic_error);
    {
        DebugPage first(false);
        EXPECT_EQ(&Options<DebugOptions>::Instance(), first.Page.get());
        // The newer page takes over while the older one is still alive. At the closing brace they
        // are destroyed in reverse order, second and then first, and no instance may remain.
        DebugPage second(false);
        EXPECT_EQ(&Options<DebugOptions>::Instance(), second.Page.get()) << "the last one made wins";
    }
    EXPECT_FALSE(Options<DebugOptions>::HasInstance());
}

// The smallest possible page, with no members of its own. Change lets a test raise a property
// change directly.
class ProbePage final : public Options<ProbePage>
{
  public:
    static constexpr std::string_view PageName = "ProbePage";
    std::vector<OptionMember> Members() override { return {}; }
    void Change(std::string_view name) { OnPropertyChanged(name); }
};

TEST(OptionPagesTests, PropertyChangeHandlersHearThePageAndTheNameUntilTheyUnsubscribe)
{
    ProbePage page;
    // The name is copied into a string because a string_view is only a borrowed view and may not
    // outlast the call.
    std::vector<std::pair<Vantrel::Core::DevOptions::IOptions*, std::string>> heard;
    auto subscription =
        page.PropertyChanged([&](Vantrel::Core::DevOptions::IOptions& sender, std::string_view name)
                             { heard.emplace_back(&sender, name); });

    page.Change("LayoutId");
    // The change to "Win" comes after this, so hearing it would make two entries instead of one.
    subscription.Dispose();
    page.Change("Win");

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, &page);
    EXPECT_EQ(heard[0].second, "LayoutId");
}

TEST(OptionPagesDeathTests, CrashLogsAndEndsTheProcessAtOnce)
{
    // The child writes the log line to stderr so the death test can see that it came first.
    class StderrLogger final : public Vantrel::Core::Logger::IULogger
    {
      public:
        const std::string& LoggerName() const override { return _name; }
        bool IsEnabled(Vantrel::Core::Logger::LogLevel) const override { return true; }
        // Prints the format text as it is, without filling in arguments, so the expected pattern
        // has to match the unformatted text. The precision in %.*s is needed because a string_view
        // need not end in a null character.
        void Log(Vantrel::Core::Logger::LogLevel level, const std::exception*, std::string_view format,
                 Vantrel::Core::Logger::FormatArgs) override
        {
            std::fprintf(stderr, "%s %.*s\n", Vantrel::Core::Logger::LogLevelName(level).data(),
                         static_cast<int>(format.size()), format.data());
        }

      private:
        std::string _name = "DebugOptions";
    };
    // In this style the child starts the test program afresh and runs only this test, instead of
    // going on from a fork of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child only, so its objects are built inside it. The switch has no
    // application and is never initialized: Crash must work without developer mode. The test
    // passes when the child dies and its stderr matches the pattern.
    EXPECT_DEATH(
        {
            auto store = std::make_shared<TestSupport::MemoryStorageModule>();
            auto devSwitch = std::make_shared<DevSwitch>(store, nullptr);
            DebugOptions page(std::make_shared<StderrLogger>(), devSwitch, store, {});
            page.Crash();
        },
        "Debug \\[Crash\\] Application::ForceCrash");
}
} // namespace
