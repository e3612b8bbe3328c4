/*
 * Fills the reporting model with the identity of this run and sends the launch event. The ids are
 * written before the report, since the reporting side reads them from the same model, and the
 * first-launch date is settled last.
 */
#include "Modules/Reporting/Interactor/InitializeInteractor.h"

#include "Game/Constants/BI.h"
#include "Game/Constants/StorageConstants.h"
#include "Modules/Reporting/Model/Event/Base/DeviceBIEvent.h"

#include <string>

namespace Vantrel::Modules::Reporting::Interactor
{
using Game::Constants::BI;
using Keys = Game::Constants::StorageConstants;

void InitializeInteractor::Initialize()
{
    _model->SessionId = Model::Guid::NewGuid();
    _model->UserId = _storageModule->Get(std::string(Keys::UserId), std::string(UserIdFallback));
    std::string_view eventName = BI::Event::Name::AppLaunch;
    // The fallback is never stored here; getting it back means that storage holds no user id yet.
    if (_model->UserId == UserIdFallback)
    {
        _model->IsFirstSession = true;
        _model->UserId = Model::Guid::NewGuid().ToString();
        _storageModule->Set(std::string(Keys::UserId), _model->UserId);
        _storageModule->Set(std::string(Keys::FirstLaunchDateTime),
                            Storage::DateTime::FromUtc(_wallClock->UtcNow()));
        eventName = BI::Event::Name::FirstAppLaunch;
    }
    _reportingModule->Report(
        Model::Event::Base::BIEvent::Create<Model::Event::Base::DeviceBIEvent>().Provide(eventName));

    Storage::DateTime firstLaunch;
    // On a first launch the date was stored just above, so this normally reads that value back.
    if (!_storageModule->TryGet(std::string(Keys::FirstLaunchDateTime), firstLaunch))
    {
        firstLaunch = Storage::DateTime::FromUtc(_wallClock->UtcNow());
        _storageModule->Set(std::string(Keys::FirstLaunchDateTime), firstLaunch);
    }
    _model->FirstLaunchDate = firstLaunch;
}

} // namespace Vantrel::Modules::Reporting::Interactor
