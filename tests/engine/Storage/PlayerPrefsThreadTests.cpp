#include "engine/Diagnostics/EngineLog.h"
#include "engine/Platform/Application.h"
#include "engine/Storage/PlayerPrefs.h"
#include "runtime/Async/FrameScheduler.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using Engine::Diagnostics::EngineLog;
using Engine::Diagnostics::ILogHandler;
using Engine::Diagnostics::LogType;
using Engine::Storage::PlayerPrefs;
using Vantrel::Tests::Storage::TempFolder;

struct Entry
{
    LogType Type;
    std::string Message;
    std::thread::id Thread;
};

struct Capture final : ILogHandler
{
    std::vector<Entry> Entries;
    void LogFormat(LogType type, const std::string& message) override
    {
        Entries.push_back({type, message, std::this_thread::get_id()});
    }
    void LogException(const std::exception& error) override
    {
        Entries.push_back({LogType::Exception, error.what(), std::this_thread::get_id()});
    }
};

// Until the writer has posted its outcome; the posted work runs only when the test drains it.
void AwaitPosted(const Async::FrameScheduler& scheduler)
{
    while (!scheduler.HasPosted())
    {
        std::this_thread::yield();
    }
}

TEST(PlayerPrefsWriter, RequestedSavesReachTheDiskInTheOrderTheyWereMade)
{
    TempFolder folder;
    EngineLog log;
    PlayerPrefs prefs(folder.Path, log);
    prefs.SetString("dropped", "by the DeleteAll below");
    prefs.RequestSave();
    prefs.DeleteAll();
    for (int i = 0; i < 200; ++i)
    {
        prefs.SetInt("counter", i);
        if (i % 2 == 0)
        {
            prefs.SetInt("even", i);
        }
        else
        {
            prefs.DeleteKey("even");
        }
        prefs.RequestSave();
    }
    prefs.SetInt("unsaved", 1);
    prefs.WaitForSaves();

    const PlayerPrefs reread(folder.Path, log);
    EXPECT_EQ(reread.GetInt("counter", -1), 199);
    EXPECT_FALSE(reread.HasKey("even"));
    EXPECT_FALSE(reread.HasKey("dropped"));
    EXPECT_FALSE(reread.HasKey("unsaved"));
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    EXPECT_EQ(prefs.GetInt("unsaved"), 1);
}

// The data folder locked as a save locks it, so that a save in another store waits.
class HeldFolderLock
{
  public:
    explicit HeldFolderLock(const fs::path& folder) : _fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY))
    {
        EXPECT_GE(_fd, 0);
        EXPECT_EQ(flock(_fd, LOCK_EX), 0);
    }
    HeldFolderLock(const HeldFolderLock&) = delete;
    HeldFolderLock& operator=(const HeldFolderLock&) = delete;
    ~HeldFolderLock() { close(_fd); }

  private:
    int _fd;
};

// A save's outcome brings in what another store saved, but the edits requested or made since it
// began stay on top.
TEST(PlayerPrefsWriter, EditsMadeWhileASaveRunsOutliveItsOutcome)
{
    TempFolder folder;
    EngineLog log;
    Async::FrameScheduler scheduler;
    PlayerPrefs other(folder.Path, log);
    PlayerPrefs prefs(folder.Path, log);
    other.SetInt("other", 7);
    other.Save();
    // Its outcome was taken in by Save; what it posted is spent.
    scheduler.DrainPosted();

    prefs.SetInt("a", 1);
    prefs.SetInt("b", 1);
    prefs.RequestSave();
    AwaitPosted(scheduler);
    {
        // The second save waits for this lock, so the first one's outcome is taken in alone.
        const HeldFolderLock held(folder.Path);
        prefs.SetInt("a", 2);
        prefs.RequestSave();
        prefs.DeleteKey("b");
        scheduler.DrainPosted();
        EXPECT_EQ(prefs.GetInt("other"), 7) << "brought in by the first save";
        EXPECT_EQ(prefs.GetInt("a"), 2) << "requested, not saved yet";
        EXPECT_FALSE(prefs.HasKey("b")) << "not requested yet";
        EXPECT_TRUE(prefs.HasUnsavedChanges());
    }
    prefs.WaitForSaves();
    EXPECT_EQ(prefs.GetInt("a"), 2);
    EXPECT_FALSE(prefs.HasKey("b"));
    const PlayerPrefs reread(folder.Path, log);
    EXPECT_EQ(reread.GetInt("a"), 2);
    EXPECT_EQ(reread.GetInt("b"), 1);
}

TEST(PlayerPrefsWriter, AFailedSaveIsReportedOnTheMainThreadAndItsEditsGoWithTheNext)
{
    TempFolder folder;
    EngineLog log;
    auto capture = std::make_shared<Capture>();
    log.SetHandler(capture);
    Async::FrameScheduler scheduler;
    const fs::path data = folder.Path / "data";
    PlayerPrefs prefs(data, log);
    // A file where the data folder should be: the folder cannot be opened until it goes.
    std::ofstream(data) << "in the way";

    prefs.SetInt("a", 1);
    prefs.RequestSave();
    AwaitPosted(scheduler);
    EXPECT_TRUE(capture->Entries.empty()) << "nothing is logged from the writer thread";
    scheduler.DrainPosted();
    ASSERT_EQ(capture->Entries.size(), 1u);
    EXPECT_EQ(capture->Entries[0].Type, LogType::Warning);
    EXPECT_NE(capture->Entries[0].Message.find("Saving the preferences failed"), std::string::npos)
        << capture->Entries[0].Message;
    EXPECT_EQ(capture->Entries[0].Thread, std::this_thread::get_id());
    EXPECT_TRUE(prefs.HasUnsavedChanges());

    fs::remove(data);
    prefs.SetInt("b", 2);
    prefs.RequestSave();
    AwaitPosted(scheduler);
    scheduler.DrainPosted();
    EXPECT_FALSE(prefs.HasUnsavedChanges()) << "the posted outcome confirms the save";
    EXPECT_EQ(capture->Entries.size(), 1u);
    const PlayerPrefs reread(data, log);
    EXPECT_EQ(reread.GetInt("a"), 1);
    EXPECT_EQ(reread.GetInt("b"), 2);
}

// A save requested just before a pause, the quit or the store's end reaches the disk before that
// returns, and so do the edits made after it (the store's end saves only what was requested).
TEST(PlayerPrefsWriter, PauseQuitAndTheStoresEndWaitForTheSavesRequested)
{
    const struct
    {
        const char* Name;
        std::function<void(Engine::Platform::Application&, std::unique_ptr<PlayerPrefs>&)> End;
    } cases[] = {
        {"pause", [](Engine::Platform::Application& application, auto&) { application.RaisePause(true); }},
        {"quit", [](Engine::Platform::Application& application, auto&) { application.Quit(); }},
        {"destroyed",
         [](auto&, std::unique_ptr<PlayerPrefs>& prefs)
         {
             prefs->RequestSave();
             prefs.reset();
         }},
    };
    for (const auto& c : cases)
    {
        TempFolder folder;
        EngineLog log;
        Engine::Platform::Application application{{}};
        auto prefs = std::make_unique<PlayerPrefs>(folder.Path, log);
        prefs->SaveOnPauseAndQuit(application);
        prefs->SetString("requested", std::string(1 << 20, 'x'));
        prefs->RequestSave();
        prefs->SetInt("after", 2);
        c.End(application, prefs);

        const PlayerPrefs reread(folder.Path, log);
        EXPECT_EQ(reread.GetString("requested").size(), std::size_t{1} << 20) << c.Name;
        EXPECT_EQ(reread.GetInt("after"), 2) << c.Name;
    }
}
} // namespace
