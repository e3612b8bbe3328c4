// The match module: exposes IMatchModule and declares MovePerformedSignal in the installing container.
// Inside: the match model (registered), the match, the facade, and the engine's pieces (table factory,
// rules' commands, move, undo, hint, destination search, priorities, score and streaks) with the start and
// finish interactors.
//
// Needs from the ancestors: ILayoutProvider and ILayoutConfig, ITimerModule, IStorageModule,
// IReportingModule, ISignalBus, IULogger, IModelRegistry and the engine's Time.
#pragma once

#include "Core/DI/SubContainerInstaller.h"

namespace Vantrel::Modules::Match
{

class MatchModuleInstaller final : public Core::DI::SubContainerInstaller<MatchModuleInstaller>
{
  public:
    std::vector<Di::TypeId> ExposeTypes() const override;
    std::vector<Di::TypeId> ExposeSignals() const override;

  protected:
    void InstallBindings(Di::DiContainer& subContainer) override;
};

} // namespace Vantrel::Modules::Match
