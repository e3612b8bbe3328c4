// Turns a deal id, or a random draw of a difficulty, into the CardsLayout the match builds its table from.
// A requested deal that is missing or not valid is logged and replaced by a random regular deal.
#pragma once

#include "Game/Layout/LayoutConfig.h"
#include "Modules/Match/Interactor/IMatchLog.h"
#include "Modules/Match/Model/CardsLayout.h"

namespace Vantrel::Game::Layout
{

class ILayoutProvider
{
  public:
    virtual ~ILayoutProvider() = default;
    virtual Modules::Match::Model::CardsLayout Provide(std::string_view id) = 0;
    virtual Modules::Match::Model::CardsLayout ProvideRandom(LayoutDifficulty difficulty) = 0;
};

class LayoutProvider final : public ILayoutProvider
{
  public:
    // Both must outlive the provider.
    LayoutProvider(ILayoutConfig& manifest, Modules::Match::Interactor::IMatchLog& logger,
                   TableShape shape = {})
        : _logger(&logger), _manifest(&manifest), _shape(shape)
    {
    }

    Modules::Match::Model::CardsLayout Provide(std::string_view id) override;
    // A drawn deal that is missing or not valid raises LayoutError: the catalogue's counts do not fit the
    // presets shipped.
    Modules::Match::Model::CardsLayout ProvideRandom(LayoutDifficulty difficulty) override;

    static Modules::Match::Model::CardsLayout Convert(std::string_view id, const RawLayout& layout);

  private:
    Modules::Match::Interactor::IMatchLog* _logger;
    ILayoutConfig* _manifest;
    TableShape _shape;
};

} // namespace Vantrel::Game::Layout
