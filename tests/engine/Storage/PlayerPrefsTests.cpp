#include "engine/Diagnostics/EngineLog.h"
#include "engine/Storage/PlayerPrefs.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using Engine::Diagnostics::EngineLog;
using Engine::Diagnostics::ILogHandler;
using Engine::Diagnostics::LogType;
using Engine::Storage::PlayerPrefs;

struct Capture final : ILogHandler
{
    std::vector<std::pair<LogType, std::string>> Entries;
    void LogFormat(LogType type, const std::string& message) override { Entries.emplace_back(type, message); }
    void LogException(const std::exception& error) override
    {
        Entries.emplace_back(LogType::Exception, error.what());
    }
};

struct TempFolder
{
    fs::path Path;
    TempFolder()
    {
        char name[] = "/tmp/prefs-test-XXXXXX";
        Path = mkdtemp(name);
    }
    ~TempFolder() { fs::remove_all(Path); }
};

TEST(PlayerPrefs, ValuesSurviveASaveAndReload)
{
    TempFolder folder;
    EngineLog log;
    {
        PlayerPrefs prefs(folder.Path, log);
        prefs.SetInt("best_moves", -1);
        prefs.SetFloat("best_time", 3.0f);
        prefs.SetString("user_id", "\"quoted\" \xC3\xA9");
        prefs.SetString("gone", "x");
        prefs.DeleteKey("gone");
        prefs.Save();
        prefs.SetInt("unsaved", 1);
    }
    PlayerPrefs reloaded(folder.Path, log);
    EXPECT_EQ(reloaded.GetInt("best_moves"), -1);
    EXPECT_EQ(reloaded.GetFloat("best_time"), 3.0f);
    EXPECT_EQ(reloaded.GetString("user_id"), "\"quoted\" \xC3\xA9");
    EXPECT_FALSE(reloaded.HasKey("gone"));
    EXPECT_FALSE(reloaded.HasKey("unsaved"));
    // Another type's value reads as the fallback.
    EXPECT_EQ(reloaded.GetInt("best_time", 7), 7);
    EXPECT_EQ(reloaded.GetString("missing", "fallback"), "fallback");
}

struct DamageCase
{
    const char* name;
    std::function<void(const fs::path& file)> damage;
};

const DamageCase DamageCases[] = {
    {"truncated",
     [](const fs::path& f) { std::ofstream(f) << R"({"format":"tavik-preferences","values":{"a":{"in)"; }},
    {"not the format", [](const fs::path& f) { std::ofstream(f) << R"({"some":"other json"})"; }},
    {"not json", [](const fs::path& f) { std::ofstream(f) << "\x01\x02 binary"; }},
    {"empty", [](const fs::path& f) { std::ofstream{f}; }},
    {"a directory", [](const fs::path& f) { fs::create_directory(f); }},
    {"unreadable", [](const fs::path& f) { fs::create_symlink(f.filename(), f); }}, // a link to itself
    {"damaged value", [](const fs::path& f)
     { std::ofstream(f) << R"({"format":"tavik-preferences","version":1,"values":{"a":{"int":"nine"}}})"; }},
    {"format not text", [](const fs::path& f) { std::ofstream(f) << R"({"format":7,"values":{}})"; }},
    {"int out of range",
     [](const fs::path& f) {
         std::ofstream(f)
             << R"({"format":"tavik-preferences","version":1,"values":{"a":{"int":4294967296}}})";
     }},
    {"float out of range", [](const fs::path& f)
     { std::ofstream(f) << R"({"format":"tavik-preferences","version":1,"values":{"a":{"float":1e300}}})"; }},
};

class DamagedPreferences : public testing::TestWithParam<DamageCase>
{
};

TEST_P(DamagedPreferences, LoadEmptyWithOneWarningAndStaySavable)
{
    TempFolder folder;
    EngineLog log;
    auto capture = std::make_shared<Capture>();
    log.SetHandler(capture);
    GetParam().damage(folder.Path / PlayerPrefs::FileName);

    PlayerPrefs prefs(folder.Path, log);

    EXPECT_FALSE(prefs.HasKey("a"));
    ASSERT_EQ(capture->Entries.size(), 1u);
    EXPECT_EQ(capture->Entries[0].first, LogType::Warning);
    EXPECT_NE(capture->Entries[0].second.find("damaged"), std::string::npos);
    EXPECT_TRUE(fs::exists(fs::symlink_status(folder.Path / "preferences.json.damaged")));
    prefs.SetInt("a", 5);
    prefs.Save();
    EXPECT_EQ(PlayerPrefs(folder.Path, log).GetInt("a"), 5);
    EXPECT_EQ(capture->Entries.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedPreferences, testing::ValuesIn(DamageCases),
                         [](const auto& info)
                         {
                             std::string name = info.param.name;
                             for (char& c : name)
                             {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// A child saves generation after generation (each save rewrites every key with the generation
// number) and reports each finished save through a pipe; the parent kills it with SIGKILL after a
// random number of reports, while it is somewhere inside a later save. Every reload must hold one
// whole generation, at least the last reported one.
TEST(PlayerPrefs, SurvivesBeingKilledDuringSaves)
{
    TempFolder folder;
    std::mt19937 random(12345);
    int generation = 0;
    int saves = 0;
    while (saves < 1000)
    {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const int start = generation;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            close(pipeFds[0]);
            EngineLog childLog;
            PlayerPrefs prefs(folder.Path, childLog);
            for (int g = start + 1;; ++g)
            {
                for (int k = 0; k < 20; ++k)
                {
                    prefs.SetInt("key" + std::to_string(k), g);
                }
                prefs.SetString("payload", std::string(static_cast<std::size_t>(g % 4000), 'x'));
                prefs.Save();
                const char byte = 1;
                if (write(pipeFds[1], &byte, 1) != 1)
                {
                    _exit(0);
                }
            }
        }
        close(pipeFds[1]);
        const int wanted = std::uniform_int_distribution<int>(1, 60)(random);
        int reported = 0;
        char byte = 0;
        while (reported < wanted && read(pipeFds[0], &byte, 1) == 1)
        {
            ++reported;
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(pipeFds[0]);
        saves += reported;

        EngineLog log;
        auto capture = std::make_shared<Capture>();
        log.SetHandler(capture);
        PlayerPrefs prefs(folder.Path, log);
        ASSERT_TRUE(capture->Entries.empty()) << capture->Entries[0].second;
        const int loaded = prefs.GetInt("key0", -1);
        ASSERT_GE(loaded, start + reported);
        for (int k = 1; k < 20; ++k)
        {
            ASSERT_EQ(prefs.GetInt("key" + std::to_string(k), -1), loaded);
        }
        ASSERT_EQ(prefs.GetString("payload").size(), static_cast<std::size_t>(loaded % 4000));
        generation = loaded;
    }
}

TEST(PlayerPrefs, DefaultFolderFollowsXdgDataHome)
{
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string keep = saved != nullptr ? saved : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(PlayerPrefs::DefaultDataFolder("tavik"), fs::path("/data/home/tavik"));
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(PlayerPrefs::DefaultDataFolder("tavik").filename(), "tavik");
    EXPECT_NE(PlayerPrefs::DefaultDataFolder("tavik"), fs::path("relative/tavik"));
    saved != nullptr ? setenv("XDG_DATA_HOME", keep.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}
} // namespace
