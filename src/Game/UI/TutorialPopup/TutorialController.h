#pragma once

#include "Game/UI/TutorialPopup/ITutorialController.h"
#include "Game/UI/TutorialPopup/ITutorialPopup.h"
#include "Modules/Storage/IStorageModule.h"
#include "Modules/ViewModule/Controller.h"
#include "runtime/Di/Inject.h"

#include <memory>

// The tutorial as the game object and the settings popup reach it. Show shows the popup on the same
// object. ShowIfNotShown shows it only while "first_launch_tutorial" is not stored as true, and
// stores true once that show has ended normally; a show that ends cancelled stores nothing, so the
// tutorial opens again at the next deal.

namespace Vantrel::Game::UI::TutorialPopup
{
class TutorialController final : public Modules::ViewModule::Controller<ITutorialPopup>,
                                 public ITutorialController
{
  public:
    using InjectMethod =
        Di::Inject<Modules::ViewModule::IControllerRegistry, Modules::Storage::IStorageModule>;
    void Construct(std::shared_ptr<Modules::ViewModule::IControllerRegistry> registry,
                   std::shared_ptr<Modules::Storage::IStorageModule> storageModule);
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    Async::Task<> Show() override;
    Async::Task<> ShowIfNotShown() override;

  private:
    static Async::Task<> ShowOnce(TutorialController* self);

    std::shared_ptr<Modules::Storage::IStorageModule> _storageModule;
};
} // namespace Vantrel::Game::UI::TutorialPopup
