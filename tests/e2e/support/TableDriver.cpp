/*
 * Drives the table as a player would and reads back what it shows. Gestures take screen points
 * worked out from the current views, queue pointer input on the backend and step one frame for
 * each event. The waiting methods step frames until a condition holds and throw when their limit
 * runs out, so a stuck game fails a test instead of hanging it. ViewsDifferFromModel then compares
 * the resting views with the match's model, card by card.
 */
#include "TableDriver.h"

#include "Game/Cards/ICardFacade.h"
#include "Game/Cards/ICardView.h"
#include "Game/Constants/CardConstants.h"
#include "Game/Piles/IPileFacade.h"
#include "Game/Piles/IPileView.h"
#include "Game/UI/LevelCompletedPopup/LevelCompletedPopup.h"
#include "Game/UI/TutorialPopup/TutorialPopup.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace Vantrel::Tests::E2e
{
namespace
{
namespace M = Modules::Match::Model;
using Game::Constants::CardConstants;

bool Near(float a, float b)
{
    return std::fabs(a - b) < 1e-3f;
}

// The local offset the pile's layout gives the card at `index` of `cards` (bottom first).
Engine::Math::Vector2 ExpectedOffset(M::PileType type, std::span<Game::Cards::ICardFacade* const> cards,
                                     std::size_t index)
{
    const int count = static_cast<int>(cards.size());
    const int i = static_cast<int>(index);
    switch (type)
    {
    case M::PileType::Desk:
    {
        // Each card below pushes this one down, by more if it is open. The third card over two
        // closed ones lies at minus twice MinSpacing; over one closed and one open it lies at
        // minus their sum.
        float y = 0.0f;
        for (std::size_t below = 0; below < index; ++below)
        {
            y -= cards[below]->Info().IsOpen() ? CardConstants::MaxSpacing : CardConstants::MinSpacing;
        }
        return {0.0f, y};
    }
    case M::PileType::Waste:
    {
        // The last three cards fan out and the older ones share the far place. With five cards,
        // indexes 0 to 2 sit at the full offset, index 3 at half of it and index 4 at zero.
        const float full = 0.75f * CardConstants::CardSize.x;
        float offset = full;
        if (i < count && i > count - 4)
        {
            offset = full * std::clamp((count - 1 - i) * 0.5f, 0.0f, 1.0f);
        }
        return {-offset, 0.0f};
    }
    default:
        return {0.0f, 0.0f};
    }
}
} // namespace

TableDriver::TableDriver(E2eHost& app)
    : _app(app), _scene(std::make_unique<App::Scene::GameScene>(app.Host(), app.Atlases().Piles))
{
}

Modules::Match::Module::IMatch& TableDriver::Match()
{
    // Asks for the current match on every call and keeps no reference, so the driver follows the
    // game when a new match replaces the old one.
    return Host().Container().Resolve<Modules::Match::Module::IMatchModule>()->Current();
}

void TableDriver::WaitForDeal()
{
    for (int frame = 0; frame < 600 && Table().Cards().empty(); ++frame)
    {
        _app.Frames(1);
    }
    if (Table().Cards().empty())
    {
        throw std::runtime_error("no match was dealt within 600 frames");
    }
}

void TableDriver::WaitForMatch()
{
    WaitForDeal();
    // The result is ignored on purpose: a game that shows no tutorial is just as ready. Settle
    // comes last because closing the popup may leave animations running.
    CloseTutorial();
    Settle();
}

// Returns false if the popup does not open within `frames`. Once it is open it must also close, so
// a popup still active 300 frames after the tap throws.
bool TableDriver::CloseTutorial(int frames)
{
    const Engine::Scene::GameObject& popup = _scene->Ui().Tutorial.Popup->GetGameObject();
    for (int frame = 0; frame < frames && !popup.ActiveSelf(); ++frame)
    {
        _app.Frames(1);
    }
    if (!popup.ActiveSelf())
    {
        return false;
    }
    WaitUntilShown(popup);
    Tap(_scene->Ui().Tutorial.CloseButton->GetGameObject());
    for (int frame = 0; frame < 300 && popup.ActiveSelf(); ++frame)
    {
        _app.Frames(1);
    }
    if (popup.ActiveSelf())
    {
        throw std::runtime_error("the tutorial did not close");
    }
    return true;
}

void TableDriver::ChooseAfterWin(Game::UI::GameScreen::NewGameType choice)
{
    const App::Scene::LevelCompletedPopupObjects& popup = _scene->Ui().LevelCompleted;
    WaitUntilShown(popup.Popup->GetGameObject(), 1200);
    Tap((choice == Game::UI::GameScreen::NewGameType::NewDeal ? popup.NewDealButton : popup.RestartButton)
            ->GetGameObject());
}

void TableDriver::WaitUntilShown(const Engine::Scene::GameObject& popup, int maxFrames)
{
    for (int frame = 0; frame < maxFrames; ++frame)
    {
        _app.Frames(1);
        // Wants the popup active, no tween running anywhere in the host and at least 31 frames
        // stepped, so a quiet moment right after the call isn't taken for the end of the opening
        // animation.
        if (popup.ActiveInHierarchy() && Host().Tweens().ActiveCount() == 0 && frame >= 30)
        {
            return;
        }
    }
    throw std::runtime_error(popup.Name() + " was not shown within the frames given");
}

Engine::Math::Vector2 TableDriver::ScreenOf(const Engine::Scene::GameObject& uiObject) const
{
    const Engine::Math::Vector3 world = uiObject.GetTransform().Position();
    return ScreenOf({world.x, world.y});
}

// Rest means two quiet frames in a row, since the end of one tween may start another. With 1, 0,
// 1, 0, 0 active tweens the count goes 0, 1, 0, 1, 2 and the loop ends at the fifth frame.
void TableDriver::Settle(int maxFrames)
{
    int quiet = 0;
    for (int frame = 0; frame < maxFrames && quiet < 2; ++frame)
    {
        _app.Frames(1);
        quiet = Host().Tweens().ActiveCount() == 0 ? quiet + 1 : 0;
    }
    if (quiet < 2)
    {
        throw std::runtime_error("the table did not come to rest");
    }
}

Engine::Math::Vector2 TableDriver::ScreenOf(Engine::Math::Vector2 world) const
{
    return _app.Host().MainCamera().WorldToScreenPoint({world.x, world.y, 0.0f}).XY();
}

Engine::Math::Vector2 TableDriver::GrabPoint(Game::Cards::ICardFacade& card) const
{
    const Engine::Math::Vector2 centre = card.View().Position();
    // A little below the middle of the upper edge, the part of a card that stays in sight when
    // later cards of a desk lie lower over it.
    return ScreenOf({centre.x, centre.y + CardConstants::CardSize.y / 2.0f - 0.12f});
}

Game::Cards::ICardFacade& TableDriver::TopCard(M::PileId pile)
{
    Game::Cards::ICardFacade* top = nullptr;
    if (!Table().GetPile(pile).View().TryGetLastCard(top))
    {
        throw std::logic_error("pile " + pile.ToString() + " is empty");
    }
    return *top;
}

Engine::Math::Vector2 TableDriver::DropPoint(M::PileId pile)
{
    Game::Piles::IPileView& view = Table().GetPile(pile).View();
    Game::Cards::ICardFacade* top = nullptr;
    // The centre of the top card, or the pile's own position when it has none, so an empty pile
    // can be tapped and dropped on as well.
    return ScreenOf(view.TryGetLastCard(top) ? top->View().Position() : view.Position());
}

void TableDriver::Press(Engine::Math::Vector2 screen)
{
    // The input is only queued here; the frame that follows lets the game handle it before the
    // next event is added.
    _app.Backend().Press(screen);
    _app.Frames(1);
}

void TableDriver::MoveTo(Engine::Math::Vector2 screen)
{
    _app.Backend().Move(screen);
    _app.Frames(1);
}

void TableDriver::Release(Engine::Math::Vector2 screen)
{
    _app.Backend().Release(screen);
    _app.Frames(1);
}

void TableDriver::Tap(Engine::Math::Vector2 screen)
{
    Press(screen);
    Release(screen);
}

void TableDriver::Drag(Engine::Math::Vector2 from, Engine::Math::Vector2 to, int steps)
{
    Press(from);
    for (int step = 1; step <= steps; ++step)
    {
        // With four steps the pointer goes a quarter, a half, three quarters and then the whole
        // way, so it is already at `to` when the button is released.
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        MoveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    Release(to);
}

void TableDriver::Back()
{
    _app.Backend().Back();
    _app.Frames(1);
}

// Returns whether there was a hint to play, not whether the game accepted the gesture; callers
// learn that from the move counter. Without `settle` the cards may still be in flight on return,
// too early to compare the views.
bool TableDriver::PlayHint(bool drag, bool settle)
{
    M::Move hint;
    if (!Match().TryGetHint(hint, M::SearchStrategy::Smart))
    {
        return false;
    }
    // Stock moves are always a tap, whatever `drag` says.
    if (hint.Type == M::MoveType::StockTap || hint.Type == M::MoveType::StockFlip)
    {
        Tap(DropPoint({M::PileType::Stock, 0}));
    }
    else if (drag)
    {
        Game::Cards::ICardFacade& card = Table().GetCard(hint.Cards.Front()->Id());
        Drag(GrabPoint(card), DropPoint(*hint.To));
    }
    else
    {
        // A tap names no target, so the game chooses the pile, which need not be the one in the
        // hint.
        Tap(GrabPoint(Table().GetCard(hint.Cards.Front()->Id())));
    }
    if (settle)
    {
        Settle();
    }
    return true;
}

// Gathers all the differences into one text, empty when everything agrees. Positions are compared
// with the layout's resting places, so call it after Settle.
std::string TableDriver::ViewsDifferFromModel()
{
    std::ostringstream differences;
    const M::ITable& table = *Match().Info().Table();
    for (Game::Piles::IPileFacade* facade : Table().AllPiles())
    {
        Game::Piles::IPileView& view = facade->View();
        const M::IPile* pile = table.FindPile(view.Id());
        const auto cards = view.AllCards();
        const std::string name = view.Id().ToString();
        // With different sizes the indexes would pair the wrong cards, so the pile gets one entry
        // and its cards are skipped.
        if (pile == nullptr || pile->Cards().size() != cards.size())
        {
            differences << name << ": " << cards.size() << " views for "
                        << (pile == nullptr ? 0 : pile->Cards().size()) << " cards; ";
            continue;
        }
        for (std::size_t i = 0; i < cards.size(); ++i)
        {
            Game::Cards::ICardFacade& card = *cards[i];
            const M::ICardInfo& model = *pile->Cards()[i];
            if (!(card.Info().Id() == model.Id()))
            {
                differences << name << "[" << i << "]: another card; ";
                continue;
            }
            const float faceAngle = card.View().LocalTransform().LocalEulerAngles().y;
            // Whole turns count as face up: an angle of -360 becomes 360 and then 0, while 180
            // shows the back.
            const bool showsFace = Near(std::fmod(std::fabs(faceAngle), 360.0f), 0.0f);
            if (showsFace != model.IsOpen())
            {
                differences << name << "[" << i << "]: face angle " << faceAngle << "; ";
            }
            if (card.View().Order() != static_cast<int>(i))
            {
                differences << name << "[" << i << "]: order " << card.View().Order() << "; ";
            }
            const Engine::Math::Vector3 local = card.View().Transform().LocalPosition();
            const Engine::Math::Vector2 expected = ExpectedOffset(view.Id().Type, cards, i);
            if (!Near(local.x, expected.x) || !Near(local.y, expected.y))
            {
                differences << name << "[" << i << "]: at (" << local.x << ", " << local.y << ") not ("
                            << expected.x << ", " << expected.y << "); ";
            }
        }
    }
    return differences.str();
}
} // namespace Vantrel::Tests::E2e
