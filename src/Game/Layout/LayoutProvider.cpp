#include "Game/Layout/LayoutProvider.h"

#include "Modules/Match/Interactor/ULoggerMatchLog.h"

#include <exception>

namespace Vantrel::Game::Layout
{

namespace M = Modules::Match::Model;

namespace
{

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

M::CardsLayout LayoutProvider::Convert(std::string_view id, const RawLayout& layout)
{
    M::CardsLayout converted;
    converted.Id = std::string(id);
    converted.RawId = layout.Id;
    converted.Stock = ConvertCards(layout.CardsAtStock, M::PileId(M::PileType::Stock, 0));
    converted.Waste = ConvertCards(layout.CardsAtWaste, M::PileId(M::PileType::Waste, 0));
    for (std::size_t i = 0; i < layout.CardsAtFoundation.size(); ++i)
    {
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
                               std::shared_ptr<Core::Logger::IULogger> logger)
    : _ownedManifest(std::move(manifest)),
      _ownedLogger(std::make_unique<Modules::Match::Interactor::ULoggerMatchLog>(std::move(logger))),
      _logger(_ownedLogger.get()), _manifest(_ownedManifest.get())
{
}

Async::Task<M::CardsLayout> LayoutProvider::Provide(std::string id)
{
    try
    {
        return Async::Task<M::CardsLayout>::FromResult(ProvideNow(id));
    }
    catch (...)
    {
        return Async::Task<M::CardsLayout>::FromException(std::current_exception());
    }
}

Async::Task<M::CardsLayout> LayoutProvider::ProvideRandom(LayoutDifficulty difficulty)
{
    try
    {
        return Async::Task<M::CardsLayout>::FromResult(ProvideRandomNow(difficulty));
    }
    catch (...)
    {
        return Async::Task<M::CardsLayout>::FromException(std::current_exception());
    }
}

M::CardsLayout LayoutProvider::ProvideNow(std::string_view id)
{
    if (const auto text = _manifest->Get(id))
    {
        try
        {
            return Convert(id, PresetReader::Read(*text, id, _shape));
        }
        catch (const LayoutError& error)
        {
            _logger->Error(std::string(error.what()) + ". Fallback on random layout.");
            return ProvideRandomNow(LayoutDifficulty::Regular);
        }
    }
    _logger->Error("There is no layout with id " + std::string(id) + ". Fallback on random layout.");
    return ProvideRandomNow(LayoutDifficulty::Regular);
}

M::CardsLayout LayoutProvider::ProvideRandomNow(LayoutDifficulty difficulty)
{
    auto [id, text] = _manifest->GetRandom(difficulty);
    if (!text.has_value())
    {
        throw LayoutError("Deal " + id + ": no preset is shipped");
    }
    return Convert(id, PresetReader::Read(*text, id, _shape));
}

} // namespace Vantrel::Game::Layout
