/*
 * Exercises the preference store against real files: a store loads its file when constructed,
 * keeps changes in memory and writes them on Save or when the application pauses or quits. Tests
 * reopen the folder with a second store to see what really reached the disk, and a capturing log
 * handler shows which warnings were raised. Damaged content is set aside and replaced, while a
 * path that cannot be used as a file is left alone and makes Save throw. Forked children cover
 * saves cut short by a kill and saves made by several processes at once.
 */
#include "engine/Diagnostics/EngineLog.h"
#include "engine/Platform/Application.h"
#include "engine/Storage/PlayerPrefs.h"
#include "support/TempFolder.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <pwd.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using Engine::Diagnostics::EngineLog;
using Engine::Diagnostics::ILogHandler;
using Engine::Diagnostics::LogType;
using Engine::Storage::PlayerPrefs;
using Engine::Storage::PreferencesError;
using Vantrel::Tests::Storage::TempFolder;

// Keeps messages in order of arrival, so tests can check both how many there were and which came
// first. The tests hold it through a shared pointer and can still read the entries after handing
// it to the log.
struct Capture final : ILogHandler
{
    std::vector<std::pair<LogType, std::string>> Entries;
    void LogFormat(LogType type, const std::string& message) override { Entries.emplace_back(type, message); }
    void LogException(const std::exception& error) override
    {
        Entries.emplace_back(LogType::Exception, error.what());
    }
};

TEST(PlayerPrefs, ValuesSurviveASaveAndReload)
{
    TempFolder folder;
    EngineLog log;
    {
        PlayerPrefs prefs(folder.Path, log);
        prefs.SetInt("best_moves", -1);
        prefs.SetFloat("best_time", 3.0f);
        // Quotes must be escaped in the JSON file and the two-byte UTF-8 character must come back
        // unchanged.
        prefs.SetString("user_id", "\"quoted\" \xC3\xA9");
        prefs.SetString("gone", "x");
        prefs.DeleteKey("gone");
        prefs.Save();
        // Set after the save and never saved, so it also proves that destroying the store at the
        // end of the block writes nothing.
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
    // Writes the bad file before any store is opened on the folder. The temporary streams in the
    // cases close at the end of their statement, so the content is on disk by then.
    std::function<void(const fs::path& file)> damage;
};

// The cases fail at different stages: text that is no complete JSON, JSON without the expected
// format marker, and a proper document whose value has the wrong type or does not fit. The float
// 1e300 is valid JSON but far above the largest float, about 3.4e38.
const DamageCase DamageCases[] = {
    {"truncated",
     [](const fs::path& f) { std::ofstream(f) << R"({"format":"tavik-preferences","values":{"a":{"in)"; }},
    {"not the format", [](const fs::path& f) { std::ofstream(f) << R"({"some":"other json"})"; }},
    {"not json", [](const fs::path& f) { std::ofstream(f) << "\x01\x02 binary"; }},
    {"empty", [](const fs::path& f) { std::ofstream{f}; }},
    {"nested too deep",
     [](const fs::path& f)
     {
         // The brackets are balanced, so only the depth is wrong. A recursive parser without a
         // depth limit could run out of stack here and crash instead of reporting damage.
         std::ofstream(f) << R"({"format":"tavik-preferences","version":1,"values":{"a":{"int":)"
                          << std::string(70000, '[') << std::string(70000, ']') << "}}}";
     }},
    {"damaged value", [](const fs::path& f)
     { std::ofstream(f) << R"({"format":"tavik-preferences","version":1,"values":{"a":{"int":"nine"}}})"; }},
    {"format not text", [](const fs::path& f) { std::ofstream(f) << R"({"format":7,"values":{}})"; }},
    {"int out of range",
     [](const fs::path& f) {
         // 4294967296 is 2^32; cut down to 32 bits it would quietly read as 0.
         std::ofstream(f)
             << R"({"format":"tavik-preferences","version":1,"values":{"a":{"int":4294967296}}})";
     }},
    {"float out of range", [](const fs::path& f)
     { std::ofstream(f) << R"({"format":"tavik-preferences","version":1,"values":{"a":{"float":1e300}}})"; }},
};

class DamagedPreferences : public testing::TestWithParam<DamageCase>
{
};

// Damage costs the old values but not the use of the store: the bad file is moved aside under
// another name, which frees the path for the next save.
TEST_P(DamagedPreferences, LoadEmptyWithOneWarningAndStaySavable)
{
    TempFolder folder;
    EngineLog log;
    auto capture = std::make_shared<Capture>();
    log.SetHandler(capture);
    GetParam().damage(folder.Path / PlayerPrefs::FileName);

    PlayerPrefs prefs(folder.Path, log);

    EXPECT_FALSE(prefs.HasKey("a"));
    // Stops the test here on a wrong count, since the lines below index the first entry.
    ASSERT_EQ(capture->Entries.size(), 1u);
    EXPECT_EQ(capture->Entries[0].first, LogType::Warning);
    EXPECT_NE(capture->Entries[0].second.find("damaged"), std::string::npos);
    // The report quotes a short prefix at most.
    EXPECT_LT(capture->Entries[0].second.size(), 400u);
    // symlink_status looks at the entry itself and does not follow a link.
    EXPECT_TRUE(fs::exists(fs::symlink_status(folder.Path / "preferences.json.damaged")));
    prefs.SetInt("a", 5);
    prefs.Save();
    EXPECT_EQ(PlayerPrefs(folder.Path, log).GetInt("a"), 5);
    // The reload above used the same log, so an unchanged count shows that the newly saved file
    // loaded without a warning.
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
    // The fixed seed repeats the same report counts on every run; where inside a save the kill
    // lands still depends on timing.
    std::mt19937 random(12345);
    // The generation last found on disk. The next child continues from it, so the numbers only
    // grow, and a file from an earlier round cannot pass for a new one.
    int generation = 0;
    int saves = 0;
    // Counts reported saves, not rounds. A round adds at most 60, so at least 17 children are
    // killed.
    while (saves < 1000)
    {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const int start = generation;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            // With this copy of the read end closed, the child's write can fail once the parent is
            // gone, instead of filling a pipe nobody reads.
            close(pipeFds[0]);
            EngineLog childLog;
            PlayerPrefs prefs(folder.Path, childLog);
            for (int g = start + 1;; ++g)
            {
                for (int k = 0; k < 20; ++k)
                {
                    prefs.SetInt("key" + std::to_string(k), g);
                }
                // The length changes with the generation and wraps at 4000, so 4001 gives one
                // character. Files of different sizes make leftovers of a longer or shorter save
                // visible.
                prefs.SetString("payload", std::string(static_cast<std::size_t>(g % 4000), 'x'));
                prefs.Save();
                // Sent only after Save has returned, so each byte stands for a finished save.
                const char byte = 1;
                if (write(pipeFds[1], &byte, 1) != 1)
                {
                    // _exit ends the child without running the test runner's exit handlers or
                    // flushing output buffers copied by the fork.
                    _exit(0);
                }
            }
        }
        // The parent must drop its own write end, or the read below would wait forever if the
        // child died early, because end of file comes only when no writer is left.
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
        // Waits until the child is really gone, so nothing writes to the folder while the checks
        // below read it.
        waitpid(child, &status, 0);
        close(pipeFds[0]);
        saves += reported;

        EngineLog log;
        auto capture = std::make_shared<Capture>();
        log.SetHandler(capture);
        PlayerPrefs prefs(folder.Path, log);
        // A half-written file would have been reported as damaged while loading.
        ASSERT_TRUE(capture->Entries.empty()) << capture->Entries[0].second;
        const int loaded = prefs.GetInt("key0", -1);
        // The child may finish more saves between the last byte read and the kill, so this is a
        // lower bound: starting at 10 with 5 reports, 15 or more is right.
        ASSERT_GE(loaded, start + reported);
        for (int k = 1; k < 20; ++k)
        {
            // A mix of two generations would show up as keys with different numbers.
            ASSERT_EQ(prefs.GetInt("key" + std::to_string(k), -1), loaded);
        }
        ASSERT_EQ(prefs.GetString("payload").size(), static_cast<std::size_t>(loaded % 4000));
        generation = loaded;
    }
    // Temporary files of the killed saves are removed by the next save.
    EngineLog log;
    PlayerPrefs prefs(folder.Path, log);
    // Gives the store something to write, so the save really happens and the cleanup can be
    // checked.
    prefs.SetInt("after", 1);
    prefs.Save();
    for (const auto& entry : fs::directory_iterator(folder.Path))
    {
        EXPECT_EQ(entry.path().filename(), "preferences.json");
    }
}

// Each test runs in a process of its own, so the environment needs no restoring.
TEST(PlayerPrefs, DefaultFolderFollowsXdgDataHomeThenHomeThenThePasswordDatabase)
{
    // Taken from the password database for the effective user, which the changes to HOME below do
    // not affect.
    const fs::path passwordHome = getpwuid(geteuid())->pw_dir;
    setenv("XDG_DATA_HOME", "/data/home", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(PlayerPrefs::DefaultDataFolder("tavik"), fs::path("/data/home/tavik"));
    // A relative path is not accepted here, so the lookup moves on to HOME. There ".local/share"
    // is put in between, while XDG_DATA_HOME gets the name appended directly.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(PlayerPrefs::DefaultDataFolder("tavik"), fs::path("/home/player/.local/share/tavik"));
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    EXPECT_EQ(PlayerPrefs::DefaultDataFolder("tavik"), passwordHome / ".local/share/tavik");
    // An empty HOME counts as unset; used as it stands, it would give a path relative to the
    // working directory.
    setenv("HOME", "", 1);
    EXPECT_EQ(PlayerPrefs::DefaultDataFolder("tavik"), passwordHome / ".local/share/tavik");
}

struct UnusableCase
{
    const char* name;
    // Makes the file unusable and gives the data folder to use.
    std::function<fs::path(const fs::path& folder)> make;
    // Checks that what was put at the path is still there after the failed saves, not merely that
    // something exists under that name.
    std::function<bool(const fs::path& file)> stillThere;
};

// In each case the path cannot be read as a regular file. The last case uses a regular file as the
// data folder, so looking up anything below it fails.
const UnusableCase UnusableCases[] = {
    {"a directory",
     [](const fs::path& folder)
     {
         fs::create_directory(folder / PlayerPrefs::FileName);
         // The file inside shows later that the directory was neither emptied nor replaced by a
         // new one.
         std::ofstream(folder / PlayerPrefs::FileName / "inside") << "kept";
         return folder;
     },
     [](const fs::path& file) { return fs::exists(file / "inside"); }},
    {"a fifo",
     [](const fs::path& folder)
     {
         // Opening a fifo for reading normally blocks until a writer appears, so a store that
         // simply opened the path would hang here.
         EXPECT_EQ(mkfifo((folder / PlayerPrefs::FileName).c_str(), 0600), 0);
         return folder;
     },
     [](const fs::path& file) { return fs::is_fifo(file); }},
    {"a link to itself",
     [](const fs::path& folder)
     {
         // The target is relative to the link's own folder, so the link resolves to itself and
         // following it fails with a loop error.
         fs::create_symlink(PlayerPrefs::FileName, folder / PlayerPrefs::FileName);
         return folder;
     },
     [](const fs::path& file)
     { return fs::is_symlink(file) && fs::read_symlink(file) == PlayerPrefs::FileName; }},
    {"a folder that cannot be searched",
     [](const fs::path& folder)
     {
         std::ofstream(folder / "not-a-folder") << "{}";
         return folder / "not-a-folder";
     },
     [](const fs::path& file) { return fs::is_regular_file(file.parent_path()); }},
};

class UnusablePreferences : public testing::TestWithParam<UnusableCase>
{
};

// Unlike damaged content, these paths are not moved aside: the store warns once when opened, takes
// values in memory and refuses to write them.
TEST_P(UnusablePreferences, AreReportedLeftInPlaceAndNeverOverwritten)
{
    TempFolder folder;
    EngineLog log;
    auto capture = std::make_shared<Capture>();
    log.SetHandler(capture);
    const fs::path data = GetParam().make(folder.Path);

    PlayerPrefs prefs(data, log);

    ASSERT_EQ(capture->Entries.size(), 1u);
    EXPECT_EQ(capture->Entries[0].first, LogType::Warning);
    EXPECT_NE(capture->Entries[0].second.find("left in place"), std::string::npos)
        << capture->Entries[0].second;
    prefs.SetInt("a", 5);
    EXPECT_THROW(prefs.Save(), PreferencesError);
    // A second attempt must fail as well; the first failure must not clear the refusal and let a
    // later save replace what is there.
    EXPECT_THROW(prefs.Save(), PreferencesError);
    EXPECT_TRUE(GetParam().stillThere(data / PlayerPrefs::FileName));
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "preferences.json.damaged")));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnusablePreferences, testing::ValuesIn(UnusableCases),
                         [](const auto& info)
                         {
                             std::string name = info.param.name;
                             for (char& c : name)
                             {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(PlayerPrefs, KeepsTheThreeNewestDamagedCopies)
{
    TempFolder folder;
    EngineLog log;
    log.SetHandler(std::make_shared<Capture>());
    const fs::path file = folder.Path / PlayerPrefs::FileName;
    // A copy numbered by an older version is beyond the kept ones.
    std::ofstream(folder.Path / "preferences.json.damaged.7") << "old";
    // Each round writes a bad file and opens a store, which moves it to the unnumbered name and
    // shifts the older copies up. After round 3 the copies hold 3, 2, 1 and after round 5 they
    // hold 5, 4, 3. The leftover numbered 7 has to go too.
    for (int n = 1; n <= 5; ++n)
    {
        std::ofstream(file) << "damage " << n;
        PlayerPrefs prefs(folder.Path, log);
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path))
    {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order, so the names are sorted before the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"preferences.json.damaged", "preferences.json.damaged.1",
                                               "preferences.json.damaged.2"}));
    const auto read = [&](const char* name)
    {
        std::ifstream in(folder.Path / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read("preferences.json.damaged"), "damage 5");
    EXPECT_EQ(read("preferences.json.damaged.1"), "damage 4");
    EXPECT_EQ(read("preferences.json.damaged.2"), "damage 3");
}

TEST(PlayerPrefs, TextsAndKeysThatAreNotUtf8AreRefusedAndNeverBlockASave)
{
    TempFolder folder;
    EngineLog log;
    auto capture = std::make_shared<Capture>();
    log.SetHandler(capture);
    PlayerPrefs prefs(folder.Path, log);
    // \xC3 announces a two-byte character, but the \x28 after it, a plain "(", cannot continue
    // one. The last three bytes encode a surrogate, which UTF-8 does not allow.
    const std::string bad = "name \xC3\x28 \xED\xA0\x80";

    // A refused call returns false and logs one warning, whether the text or the key is bad. That
    // makes four warnings, and the accepted text on the last of these calls adds none.
    EXPECT_FALSE(prefs.SetString("user_id", bad));
    EXPECT_FALSE(prefs.SetString(bad, "ok"));
    EXPECT_FALSE(prefs.SetInt(bad, 1));
    EXPECT_FALSE(prefs.SetFloat(bad, 1.0f));
    EXPECT_TRUE(prefs.SetString("user_id", "caf\xC3\xA9"));

    ASSERT_EQ(capture->Entries.size(), 4u);
    for (const auto& [type, text] : capture->Entries)
    {
        EXPECT_EQ(type, LogType::Warning);
        EXPECT_NE(text.find("not valid UTF-8"), std::string::npos);
        // The bad bytes are escaped, so the warning itself is valid text.
        EXPECT_NE(text.find("\\xc3("), std::string::npos) << text;
    }
    EXPECT_FALSE(prefs.HasKey(bad));
    // The refused texts never entered the store, so this save has only valid data to write.
    prefs.Save();
    EXPECT_EQ(PlayerPrefs(folder.Path, log).GetString("user_id"), "caf\xC3\xA9");
}

TEST(PlayerPrefs, ASecondStoreOnTheSameFolderLosesNothing)
{
    TempFolder folder;
    EngineLog log;
    // Neither of the two levels exists yet; the first save has to create them.
    const fs::path data = folder.Path / "new" / "tavik";
    PlayerPrefs first(data, log);
    // Opened before anything is saved, so both stores start empty and neither has loaded the
    // other's keys.
    PlayerPrefs second(data, log);
    first.SetInt("first", 1);
    first.SetInt("shared", 1);
    first.Save();
    second.SetInt("second", 2);
    // This store never loaded "shared", which was saved after it was opened. The removal must
    // still be remembered and applied to the file when saving.
    second.DeleteKey("shared");
    second.Save();
    // The first store saves again without having touched "shared": the second one's removal stands.
    first.SetInt("first", 3);
    // Only keys changed since the last save may be written over the file. Writing out everything
    // this store holds would bring "shared" back and drop "second".
    first.Save();

    PlayerPrefs third(data, log);
    EXPECT_EQ(third.GetInt("first"), 3);
    EXPECT_EQ(third.GetInt("second"), 2);
    EXPECT_FALSE(third.HasKey("shared"));
    // A save also brings in what the other store wrote.
    EXPECT_EQ(first.GetInt("second"), 2);
}

// Several processes save their own keys at once while this one keeps reading the file: no save
// fails, no read finds a torn file, and in the end every key of every process is there.
TEST(PlayerPrefs, ProcessesSavingAtOnceNeverFailNorTearTheFile)
{
    TempFolder folder;
    constexpr int Children = 3;
    constexpr int Keys = 60;
    std::vector<pid_t> children;
    for (int c = 0; c < Children; ++c)
    {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            int status = 0;
            // An exception must not leave this block, or the forked copy would carry on as a
            // second test runner. It is turned into exit status 1 instead.
            try
            {
                EngineLog childLog;
                PlayerPrefs prefs(folder.Path, childLog);
                for (int k = 0; k < Keys; ++k)
                {
                    // The child's number is part of the key, so no two processes write the same
                    // one: 3 children with 60 keys each leave 180 keys.
                    prefs.SetInt("child" + std::to_string(c) + "." + std::to_string(k), k);
                    prefs.Save();
                }
            }
            catch (...)
            {
                status = 1;
            }
            _exit(status);
        }
        children.push_back(child);
    }
    int reads = 0;
    for (bool running = true; running; ++reads)
    {
        EngineLog log;
        auto capture = std::make_shared<Capture>();
        log.SetHandler(capture);
        // Opens the file anew on each pass while saves are going on; a torn file would appear as a
        // warning in this pass's own log.
        PlayerPrefs reader(folder.Path, log);
        ASSERT_TRUE(capture->Entries.empty()) << capture->Entries[0].second;
        running = false;
        for (pid_t child : children)
        {
            running = running || waitpid(child, nullptr, WNOHANG) == 0;
        }
    }
    for (pid_t child : children)
    {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EngineLog log;
    PlayerPrefs result(folder.Path, log);
    for (int c = 0; c < Children; ++c)
    {
        for (int k = 0; k < Keys; ++k)
        {
            // The fallback -1 is never a saved value, so a lost key cannot be mistaken for the
            // saved 0.
            EXPECT_EQ(result.GetInt("child" + std::to_string(c) + "." + std::to_string(k), -1), k);
        }
    }
    EXPECT_GT(reads, 0);
}

TEST(PlayerPrefs, SavesWhenTheApplicationPausesOrQuitsAndSomethingChanged)
{
    TempFolder folder;
    EngineLog log;
    // Opens a new store on each call, so it shows what is on disk and not what the first store
    // holds in memory.
    const auto reread = [&] { return PlayerPrefs(folder.Path, log); };
    // Declared before the store, so it outlives the store that is registered with it.
    Engine::Platform::Application application{{}};
    PlayerPrefs prefs(folder.Path, log);
    prefs.SaveOnPauseAndQuit(application);

    application.RaisePause(true);
    EXPECT_FALSE(fs::exists(prefs.FilePath())) << "nothing changed, nothing is written";
    application.RaisePause(false);
    prefs.SetInt("best_moves", 80);
    // Setting a value alone must not touch the file; only the pause that follows writes it.
    EXPECT_FALSE(reread().HasKey("best_moves"));
    application.RaisePause(true);
    EXPECT_EQ(reread().GetInt("best_moves"), 80);
    EXPECT_FALSE(prefs.HasUnsavedChanges());

    // The file still holds 80 from the pause, so reading 75 afterwards proves that quitting saved
    // as well.
    prefs.SetInt("best_moves", 75);
    application.Quit();
    EXPECT_EQ(reread().GetInt("best_moves"), 75);
}

TEST(PlayerPrefs, AFailedSaveOnPauseIsAWarning)
{
    TempFolder folder;
    EngineLog log;
    auto capture = std::make_shared<Capture>();
    log.SetHandler(capture);
    // A directory at the file's path makes every save fail. It also causes the first of the two
    // warnings, raised when the store is opened.
    fs::create_directory(folder.Path / PlayerPrefs::FileName);
    Engine::Platform::Application application{{}};
    PlayerPrefs prefs(folder.Path, log);
    prefs.SaveOnPauseAndQuit(application);
    prefs.SetInt("a", 1);
    // The error from the failed save must end as a log entry; an exception leaving this call would
    // fail the test.
    application.RaisePause(true);
    ASSERT_EQ(capture->Entries.size(), 2u);
    EXPECT_EQ(capture->Entries[1].first, LogType::Warning);
    EXPECT_NE(capture->Entries[1].second.find("Saving the preferences failed"), std::string::npos);
}
} // namespace
