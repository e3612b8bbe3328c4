/*
 * Fetches a preset's text from the manifest, has PresetReader parse and check it, and converts the
 * result into the match's CardsLayout. Provide and ProvideRandom take the coroutine path when
 * _worker is set and otherwise wrap the synchronous result in a finished task. Both paths share
 * two static readers: Read hands a fault back as text so that a requested deal can be replaced,
 * while ReadDrawn throws, so a bad drawn preset ends the request with no second draw.
 */
#include "Game/Layout/LayoutProvider.h"

#include "Modules/Match/Interactor/ULoggerMatchLog.h"

#include <exception>

namespace Vantrel::Game::Layout
{

namespace M = Modules::Match::Model;

namespace
{

// Keeps the order of the cards and stamps each with the pile it lies in, since CardData itself
// does not say where it came from.
std::vector<M::CardInfo> ConvertCards(const std::vector<CardData>& cards, M::PileId pile)
{
    std::vector<M::CardInfo> converted;
    converted.reserve(cards.size());
    for (const CardData& card : cards)
    {
        converted.emplace_back(M::CardId(card.Suit, card.Rank), card.IsOpened, pile);
    }
    return converted;
}

} // namespace

// Checks nothing itself and relies on PresetReader for valid piles. Id is the id that was asked
// for and RawId the one written inside the preset; the two are not compared.
M::CardsLayout LayoutProvider::Convert(std::string_view id, const RawLayout& layout)
{
    M::CardsLayout converted;
    converted.Id = std::string(id);
    converted.RawId = layout.Id;
    converted.Stock = ConvertCards(layout.CardsAtStock, M::PileId(M::PileType::Stock, 0));
    converted.Waste = ConvertCards(layout.CardsAtWaste, M::PileId(M::PileType::Waste, 0));
    for (std::size_t i = 0; i < layout.CardsAtFoundation.size(); ++i)
    {
        // The place in the preset's array becomes the pile number, so the third foundation gets
        // PileId(Foundation, 2). The desks below work the same way.
        converted.Foundations.push_back(ConvertCards(
            layout.CardsAtFoundation[i], M::PileId(M::PileType::Foundation, static_cast<int>(i))));
    }
    for (std::size_t i = 0; i < layout.CardsAtTableaus.size(); ++i)
    {
        converted.Desks.push_back(
            ConvertCards(layout.CardsAtTableaus[i], M::PileId(M::PileType::Desk, static_cast<int>(i))));
    }
    return converted;
}

LayoutProvider::LayoutProvider(std::shared_ptr<ILayoutConfig> manifest,
                               std::shared_ptr<Core::Logger::IULogger> logger,
                               std::vector<std::shared_ptr<Async::BackgroundWorker>> workers)
    : _ownedManifest(std::move(manifest)),
      _ownedLogger(std::make_unique<Modules::Match::Interactor::ULoggerMatchLog>(std::move(logger))),
      _logger(_ownedLogger.get()), _manifest(_ownedManifest.get()),
      _ownedWorker(workers.empty() ? nullptr : std::move(workers.front())), _worker(_ownedWorker.get())
{
}

// Static, with all it needs passed in, so the worker thread can run it without touching the
// provider. Only a LayoutError becomes a Fault; any other exception passes through to the caller.
LayoutProvider::ReadOutcome LayoutProvider::Read(const ILayoutConfig& manifest, const std::string& id,
                                                 TableShape shape)
{
    if (const auto text = manifest.Get(id))
    {
        try
        {
            return {Convert(id, PresetReader::Read(*text, id, shape)), {}};
        }
        catch (const LayoutError& error)
        {
            return {std::nullopt, error.what()};
        }
    }
    return {std::nullopt, "There is no layout with id " + id};
}

M::CardsLayout LayoutProvider::ReadDrawn(const ILayoutConfig& manifest, const std::string& id,
                                         TableShape shape)
{
    const auto text = manifest.Get(id);
    if (!text.has_value())
    {
        throw LayoutError("Deal " + id + ": no preset is shipped");
    }
    return Convert(id, PresetReader::Read(*text, id, shape));
}

Async::Task<M::CardsLayout> LayoutProvider::Provide(std::string id)
{
    if (_worker != nullptr)
    {
        // ProvideOnWorker takes the id by value, so its coroutine frame owns the string while it
        // is suspended.
        return ProvideOnWorker(std::move(id));
    }
    try
    {
        return Async::Task<M::CardsLayout>::FromResult(ProvideNow(id));
    }
    catch (...)
    {
        // Hands the exception over inside the task, so a caller meets a failure in the same place
        // with or without a worker.
        return Async::Task<M::CardsLayout>::FromException(std::current_exception());
    }
}

Async::Task<M::CardsLayout> LayoutProvider::ProvideRandom(LayoutDifficulty difficulty)
{
    if (_worker != nullptr)
    {
        return ProvideRandomOnWorker(difficulty);
    }
    try
    {
        return Async::Task<M::CardsLayout>::FromResult(ProvideRandomNow(difficulty));
    }
    catch (...)
    {
        return Async::Task<M::CardsLayout>::FromException(std::current_exception());
    }
}

Async::Task<M::CardsLayout> LayoutProvider::ProvideOnWorker(std::string id)
{
    // The work keeps its own copies, and a share of the manifest when the container owns it: the work
    // may still run after the provider is released.
    const ILayoutConfig* manifest = _manifest;
    // With the reference constructor `owned` is empty and keeps nothing alive, so there the
    // caller's manifest must outlast the queued work.
    auto read = _worker->Run([manifest, owned = _ownedManifest, id, shape = _shape]
                             { return Read(*manifest, id, shape); });
    ReadOutcome outcome = co_await read;
    if (outcome.Layout)
    {
        co_return std::move(*outcome.Layout);
    }
    // From here on the coroutine uses members again after its suspension, which is why the
    // provider has to outlive the task.
    _logger->Error(outcome.Fault + ". Fallback on random layout.");
    auto fallback = ProvideRandomOnWorker(LayoutDifficulty::Regular);
    co_return co_await fallback;
}

Async::Task<M::CardsLayout> LayoutProvider::ProvideRandomOnWorker(LayoutDifficulty difficulty)
{
    // The draw changes the catalogue's random state, so it is taken here, on the main thread.
    const std::string id = _manifest->DrawRandomId(difficulty);
    const ILayoutConfig* manifest = _manifest;
    auto read = _worker->Run([manifest, owned = _ownedManifest, id, shape = _shape]
                             { return ReadDrawn(*manifest, id, shape); });
    co_return co_await read;
}

M::CardsLayout LayoutProvider::ProvideNow(std::string_view id)
{
    ReadOutcome outcome = Read(*_manifest, std::string(id), _shape);
    if (outcome.Layout)
    {
        return std::move(*outcome.Layout);
    }
    // The same fallback as in ProvideOnWorker; a change to one belongs in the other too, or the
    // two modes will treat a bad deal differently.
    _logger->Error(outcome.Fault + ". Fallback on random layout.");
    return ProvideRandomNow(LayoutDifficulty::Regular);
}

M::CardsLayout LayoutProvider::ProvideRandomNow(LayoutDifficulty difficulty)
{
    return ReadDrawn(*_manifest, _manifest->DrawRandomId(difficulty), _shape);
}

} // namespace Vantrel::Game::Layout
