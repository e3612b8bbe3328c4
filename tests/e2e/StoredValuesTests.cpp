#include "Game/Constants/StorageConstants.h"
#include "Modules/Storage/IStorageModule.h"
#include "engine/Diagnostics/EngineLog.h"
#include "engine/Storage/PlayerPrefs.h"
#include "support/E2eHost.h"

#include <gtest/gtest.h>
#include <string>

namespace Vantrel::Tests::E2e
{
namespace
{
using Game::Constants::StorageConstants;

// A service flushes a value and the game quits in the same breath: the quit waits for the save, and
// the next run on the same data folder reads the value.
TEST(StoredValuesTests, AValueFlushedRightBeforeTheQuitIsReadByTheNextRun)
{
    ScratchFolder data;
    const std::string key(StorageConstants::FirstLaunchTutorial);
    {
        E2eHost first({}, data.Path());
        first.Frames(1);
        const auto storage = first.Host().Container().Resolve<Modules::Storage::IStorageModule>();
        storage->Set(key, true);
        storage->Flush();
        first.Host().Shutdown();

        Engine::Diagnostics::EngineLog log;
        EXPECT_EQ(Engine::Storage::PlayerPrefs(data.Path(), log).GetString(key, "none"), "true")
            << "on disk once the quit returned";
    }
    E2eHost second({}, data.Path());
    EXPECT_TRUE(second.Host().Container().Resolve<Modules::Storage::IStorageModule>()->Get(key, false));
}
} // namespace
} // namespace Vantrel::Tests::E2e
