/*
 * Tests the settings switches from stored text up to the public facade. The harness wires model,
 * interactor and module by hand over an in-memory store; tests flip switches through the
 * interactor, then read or subscribe through the module and compare with the raw stored texts. The
 * last test builds the same module through its installer in a real container, to check what is
 * visible from outside and what disposal does.
 */
#include "Core/CoreInstaller.h"
#include "Core/Model/IModelRegistry.h"
#include "Modules/Settings/Interactor/SettingsInteractor.h"
#include "Modules/Settings/Model/SettingsModel.h"
#include "Modules/Settings/Module/SettingsModule.h"
#include "Modules/Settings/SettingsModuleInstaller.h"
#include "Modules/Storage/IStorageModule.h"
#include "engine/Platform/Haptics.h"
#include "runtime/Di/DiContainer.h"
#include "support/MemoryStorageModule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Vantrel::Modules::Settings;
using testing::ElementsAre;
using testing::Pair;

// The module's three layers over stored texts and a device that can vibrate or not.
class SettingsHarness
{
  public:
    explicit SettingsHarness(bool canVibrate, std::map<std::string, std::string> stored = {})
    {
        // The texts go in before the model is built, so the model cannot start from an empty store
        // when a case supplies values.
        _storage->Texts = std::move(stored);
        _model = std::make_shared<Model::SettingsModel>(
            _storage,
            std::make_shared<Engine::Platform::Haptics>(Engine::Platform::Haptics::Settings{canVibrate}));
        _interactor = std::make_shared<Interactor::SettingsInteractor>(_model);
        _module = std::make_shared<Module::SettingsModule>(_interactor);
    }

    Module::ISettingsModule& Module() { return *_module; }
    Interactor::ISettingsInteractor& Interactor() { return *_interactor; }
    // Refers to the live map, not a copy, so a subscriber can look at the store in the middle of a
    // toggle.
    const std::map<std::string, std::string>& Stored() const { return _storage->Texts; }

  private:
    std::shared_ptr<TestSupport::MemoryStorageModule> _storage =
        std::make_shared<TestSupport::MemoryStorageModule>();
    std::shared_ptr<Model::SettingsModel> _model;
    std::shared_ptr<Interactor::SettingsInteractor> _interactor;
    std::shared_ptr<Module::SettingsModule> _module;
};

TEST(SettingsModule, SwitchesStartFromTheStoreOrTheDefaultsAndReadsStoreNothing)
{
    struct Case
    {
        const char* Name;
        bool CanVibrate;
        std::map<std::string, std::string> Stored;
        bool Music, Sounds, Vibration;
    };
    // The stored texts are JSON, so a switch is the bare word false, while "\"yes\"" is a JSON
    // string and no boolean. In the third row the sounds key is absent and keeps its default,
    // true. The device changes the default of the vibration switch alone, as the second row shows.
    const std::vector<Case> cases{
        {"first launch, device vibrates", true, {}, true, true, true},
        {"first launch, device cannot vibrate", false, {}, true, true, false},
        {"stored switches",
         true,
         {{"SettingsModel.IsMusicEnabled", "false"}, {"SettingsModel.IsVibrationEnabled", "false"}},
         false,
         true,
         false},
        {"damaged stored value reads as the default",
         true,
         {{"SettingsModel.IsSoundsEnabled", "\"yes\""}},
         true,
         true,
         true},
    };
    for (const Case& c : cases)
    {
        SettingsHarness settings(c.CanVibrate, c.Stored);
        EXPECT_EQ(settings.Module().IsMusicEnabled().Value(), c.Music) << c.Name;
        EXPECT_EQ(settings.Module().IsSoundsEnabled().Value(), c.Sounds) << c.Name;
        EXPECT_EQ(settings.Module().IsVibrationEnabled().Value(), c.Vibration) << c.Name;
        // Reading must neither write defaults back nor repair a damaged text, so the store still
        // equals the input.
        EXPECT_EQ(settings.Stored(), c.Stored) << c.Name;
    }
}

TEST(SettingsModule, AToggleStoresFirstThenTellsEverySubscriberInOrder)
{
    SettingsHarness settings(true);
    std::vector<std::pair<bool, bool>> seen; // (published, stored at that moment)
    // If the value were published before it was stored, the first toggle would find no key and
    // at() would throw, and the second would record (true, false).
    auto subscription = settings.Module().IsSoundsEnabled().Subscribe(
        [&](bool enabled)
        { seen.emplace_back(enabled, settings.Stored().at("SettingsModel.IsSoundsEnabled") == "true"); });

    // A toggle returns the new state: sounds start at the default true, so the first call gives
    // false and the second true.
    EXPECT_FALSE(settings.Interactor().ToggleSounds());
    EXPECT_TRUE(settings.Interactor().ToggleSounds());
    EXPECT_FALSE(settings.Interactor().ToggleMusic());
    EXPECT_TRUE(settings.Interactor().ToggleMusic());

    // Exactly two entries: subscribing does not replay the current value, and the two music
    // toggles do not reach the sounds subscriber.
    EXPECT_THAT(seen, ElementsAre(Pair(false, false), Pair(true, true)));
    // Back at its default, the switch is still stored as an explicit "true"; the key is not
    // removed.
    EXPECT_EQ(settings.Stored().at("SettingsModel.IsMusicEnabled"), "true");
    EXPECT_TRUE(settings.Module().IsMusicEnabled().Value());
    EXPECT_FALSE(settings.Interactor().ToggleVibration());
    EXPECT_EQ(settings.Stored().at("SettingsModel.IsVibrationEnabled"), "false");
}

TEST(SettingsModule, VibrationCannotBeToggledOnADeviceThatCannotVibrate)
{
    // A stored "true" wins over the device default of false, so the switch reads as on although
    // the device cannot vibrate.
    SettingsHarness settings(false, {{"SettingsModel.IsVibrationEnabled", "true"}});
    int notified = 0;
    auto subscription = settings.Module().IsVibrationEnabled().Subscribe([&](bool) { ++notified; });

    // The false returned here means the toggle was refused. It is not the switch's state, which
    // stays true below, and nothing is published or stored.
    EXPECT_FALSE(settings.Interactor().ToggleVibration());
    EXPECT_FALSE(settings.Interactor().ToggleVibration());
    EXPECT_TRUE(settings.Module().IsVibrationEnabled().Value());
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(settings.Stored().at("SettingsModel.IsVibrationEnabled"), "true");
}

TEST(SettingsModuleInstaller, ExposesTheFacadeListsTheModelAndDisposingTheRootEndsTheSwitches)
{
    auto root = std::make_unique<Di::DiContainer>();
    // The bindings the module takes from outside come first, then the core, then the module, and
    // Initialize after them.
    root->Bind<Vantrel::Modules::Storage::IStorageModule>().FromInstance(
        std::make_shared<TestSupport::MemoryStorageModule>());
    root->Bind<Engine::Platform::Haptics>().FromInstance(std::make_shared<Engine::Platform::Haptics>());
    Vantrel::Core::CoreInstaller::Install(*root);
    SettingsModuleInstaller::Install(*root);
    root->Initialize();

    // Kept in a local so that it can still be asked after the root has been disposed.
    const auto sounds = root->Resolve<Module::ISettingsModule>()->IsSoundsEnabled();
    EXPECT_TRUE(sounds.Value());
    // The interactor stays inside the module; the root gives out just the facade.
    EXPECT_EQ(root->TryResolve<Interactor::ISettingsInteractor>(), nullptr);
    const auto models = root->Resolve<Vantrel::Core::Model::IModelRegistry>()->GetModels();
    // The store was bound by hand rather than installed, so the settings model is the one entry.
    // The assert also guards the index on the next line.
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0].Type, Di::TypeId::Of<Model::SettingsModel>());

    root->Dispose();
    // Checked between the two disposal steps, so the switches must end in Dispose itself and not
    // as late as LateDispose.
    EXPECT_TRUE(sounds.IsDisposed());
    root->LateDispose();
}
} // namespace
