// Turns a deal id, or a random draw of a difficulty, into the CardsLayout the match builds its table from.
// A requested deal that is missing or not valid is logged and replaced by a random regular deal.
//
// Both operations return tasks that have ended by the time they return (the presets are read
// synchronously); a failure is the task's error.
#pragma once

#include "Core/Logger/IULogger.h"
#include "Game/Layout/LayoutConfig.h"
#include "Modules/Match/Interactor/IMatchLog.h"
#include "Modules/Match/Model/CardsLayout.h"
#include "runtime/Async/Task.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <string>

namespace Vantrel::Game::Layout
{

class ILayoutProvider
{
  public:
    virtual ~ILayoutProvider() = default;
    virtual Async::Task<Modules::Match::Model::CardsLayout> Provide(std::string id) = 0;
    virtual Async::Task<Modules::Match::Model::CardsLayout> ProvideRandom(LayoutDifficulty difficulty) = 0;
};

class LayoutProvider final : public ILayoutProvider
{
  public:
    using Dependencies = Di::Inject<ILayoutConfig, Core::Logger::IULogger>;

    // Both must outlive the provider.
    LayoutProvider(ILayoutConfig& manifest, Modules::Match::Interactor::IMatchLog& logger,
                   TableShape shape = {})
        : _logger(&logger), _manifest(&manifest), _shape(shape)
    {
    }
    // The container's form.
    LayoutProvider(std::shared_ptr<ILayoutConfig> manifest, std::shared_ptr<Core::Logger::IULogger> logger);

    Async::Task<Modules::Match::Model::CardsLayout> Provide(std::string id) override;
    // A drawn deal that is missing or not valid fails with LayoutError: the catalogue's counts do not fit
    // the presets shipped.
    Async::Task<Modules::Match::Model::CardsLayout> ProvideRandom(LayoutDifficulty difficulty) override;

    // The same, without a task.
    Modules::Match::Model::CardsLayout ProvideNow(std::string_view id);
    Modules::Match::Model::CardsLayout ProvideRandomNow(LayoutDifficulty difficulty);

    static Modules::Match::Model::CardsLayout Convert(std::string_view id, const RawLayout& layout);

  private:
    // Held only when the container made the provider.
    std::shared_ptr<ILayoutConfig> _ownedManifest;
    std::unique_ptr<Modules::Match::Interactor::IMatchLog> _ownedLogger;
    Modules::Match::Interactor::IMatchLog* _logger;
    ILayoutConfig* _manifest;
    TableShape _shape;
};

} // namespace Vantrel::Game::Layout
