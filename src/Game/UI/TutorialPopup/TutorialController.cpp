/*
 * Sends both ways of opening the tutorial to one popup wait, the second only after a look at a
 * stored flag. ShowIfNotShown reads that flag; ShowOnce awaits the show and then writes it under
 * the same key. Construct has to supply the storage before ShowIfNotShown is called.
 */
#include "Game/UI/TutorialPopup/TutorialController.h"

#include "Game/Constants/StorageConstants.h"

#include <stdexcept>
#include <string>

namespace Vantrel::Game::UI::TutorialPopup
{
void TutorialController::Construct(std::shared_ptr<Modules::ViewModule::IControllerRegistry> registry,
                                   std::shared_ptr<Modules::Storage::IStorageModule> storageModule)
{
    Controller::Construct(std::move(registry));
    _storageModule = std::move(storageModule);
}

Async::Task<> TutorialController::Show()
{
    ITutorialPopup* popup = View();
    if (popup == nullptr)
    {
        throw std::logic_error("The tutorial controller has no popup beside it");
    }
    return popup->Show();
}

Async::Task<> TutorialController::ShowIfNotShown()
{
    const std::string key(Game::Constants::StorageConstants::FirstLaunchTutorial);
    if (_storageModule->Get<bool>(key, false))
    {
        return Async::Task<>::CompletedTask();
    }
    return ShowOnce(this);
}

Async::Task<> TutorialController::ShowOnce(TutorialController* self)
{
    Async::Task<> shown = self->Show();
    // A wait that ends by cancellation or failure throws here, which skips the write below.
    co_await std::move(shown);
    self->_storageModule->Set<bool>(std::string(Game::Constants::StorageConstants::FirstLaunchTutorial),
                                    true);
}
} // namespace Vantrel::Game::UI::TutorialPopup
