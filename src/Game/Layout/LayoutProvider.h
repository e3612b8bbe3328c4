// Turns a deal id, or a random draw of a difficulty, into the CardsLayout the match builds its table from.
// A requested deal that is missing or not valid is logged and replaced by a random regular deal.
//
// With a background worker, the preset is read and parsed on the worker thread and the task ends at a
// later frame's drain of posted work; the random draw stays on the main thread. Without one, the tasks
// have ended by the time they return (the presets are read synchronously). A failure is the task's
// error. The provider must outlive its tasks.
#pragma once

#include "Core/Logger/IULogger.h"
#include "Game/Layout/LayoutConfig.h"
#include "Modules/Match/Interactor/IMatchLog.h"
#include "Modules/Match/Model/CardsLayout.h"
#include "runtime/Async/BackgroundWorker.h"
#include "runtime/Async/Task.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    // The worker is taken when the container binds one; without it the provider reads synchronously.
    using Dependencies = Di::Inject<ILayoutConfig, Core::Logger::IULogger, Di::All<Async::BackgroundWorker>>;

    // All must outlive the provider; without a worker the presets are read synchronously.
    LayoutProvider(ILayoutConfig& manifest, Modules::Match::Interactor::IMatchLog& logger,
                   TableShape shape = {}, Async::BackgroundWorker* worker = nullptr)
        : _logger(&logger), _manifest(&manifest), _shape(shape), _worker(worker)
    {
    }
    // The container's form.
    LayoutProvider(std::shared_ptr<ILayoutConfig> manifest, std::shared_ptr<Core::Logger::IULogger> logger,
                   std::vector<std::shared_ptr<Async::BackgroundWorker>> workers);

    Async::Task<Modules::Match::Model::CardsLayout> Provide(std::string id) override;
    // A drawn deal that is missing or not valid fails with LayoutError: the catalogue's counts do not fit
    // the presets shipped.
    Async::Task<Modules::Match::Model::CardsLayout> ProvideRandom(LayoutDifficulty difficulty) override;

    // The same, without a task.
    Modules::Match::Model::CardsLayout ProvideNow(std::string_view id);
    Modules::Match::Model::CardsLayout ProvideRandomNow(LayoutDifficulty difficulty);

    static Modules::Match::Model::CardsLayout Convert(std::string_view id, const RawLayout& layout);

  private:
    // A requested preset read and parsed, or why it cannot be used.
    struct ReadOutcome
    {
        std::optional<Modules::Match::Model::CardsLayout> Layout;
        std::string Fault;
    };
    static ReadOutcome Read(const ILayoutConfig& manifest, const std::string& id, TableShape shape);
    static Modules::Match::Model::CardsLayout ReadDrawn(const ILayoutConfig& manifest, const std::string& id,
                                                        TableShape shape);

    Async::Task<Modules::Match::Model::CardsLayout> ProvideOnWorker(std::string id);
    Async::Task<Modules::Match::Model::CardsLayout> ProvideRandomOnWorker(LayoutDifficulty difficulty);

    // Held only when the container made the provider.
    std::shared_ptr<ILayoutConfig> _ownedManifest;
    std::unique_ptr<Modules::Match::Interactor::IMatchLog> _ownedLogger;
    Modules::Match::Interactor::IMatchLog* _logger;
    ILayoutConfig* _manifest;
    TableShape _shape;
    std::shared_ptr<Async::BackgroundWorker> _ownedWorker;
    Async::BackgroundWorker* _worker = nullptr;
};

} // namespace Vantrel::Game::Layout
