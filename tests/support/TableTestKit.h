/*
 * Builds a working scene in which real card and pile components run against recorded audio,
 * vibration and logging. The constructor fills the container and installs the injector, and the
 * build methods then add objects whose components are injected from it. Spawn and SpawnCards take
 * cards from a pool that calls BuildCard for its objects, while BuildPile and BuildSelection make
 * the places for them. Time moves only when Run is called. The container, scene and pool refer to
 * other members, so the order in which the members are declared matters.
 */
#pragma once

#include "Core/DI/IInjectedComponent.h"
#include "Core/Logger/IULogger.h"
#include "Game/CardAnimations/CardShakeAnimation.h"
#include "Game/CardAnimations/DeskPileCardAnimation.h"
#include "Game/CardAnimations/FoundationPileCardAnimation.h"
#include "Game/CardAnimations/SelectionPileCardAnimation.h"
#include "Game/CardAnimations/StockPileCardAnimation.h"
#include "Game/CardAnimations/WastePileCardAnimation.h"
#include "Game/Cards/CardFacade.h"
#include "Game/Cards/CardInput.h"
#include "Game/Cards/CardPool.h"
#include "Game/Cards/CardSkinView.h"
#include "Game/Cards/CardView.h"
#include "Game/Cards/Skin/CardSkin.h"
#include "Game/Constants/CardConstants.h"
#include "Game/Constants/EngineLayers.h"
#include "Game/Helpers/SortingOrderHelper.h"
#include "Game/Piles/DeskPileView.h"
#include "Game/Piles/FoundationPileView.h"
#include "Game/Piles/PileFacade.h"
#include "Game/Piles/PileInput.h"
#include "Game/Piles/SelectionPile.h"
#include "Game/Piles/StockPileView.h"
#include "Game/Piles/WastePileView.h"
#include "Modules/Audio/Module/IAudioModule.h"
#include "Modules/Match/Model/CardInfo.h"
#include "Modules/Vibration/Module/IVibrationModule.h"
#include "engine/Diagnostics/EngineLog.h"
#include "engine/Events/BoxCollider2D.h"
#include "engine/Platform/Screen.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/SortingGroup.h"
#include "engine/Rendering/SortingLayers.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/TweenSceneBinding.h"
#include "runtime/Di/DiContainer.h"
#include "runtime/Tween/TweenManager.h"
#include "support/RecordingLogger.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A small table for tests of the card, pile and table views: a scene whose components the container
// injects, the tweens they run on (advanced by hand), the game's layers, a camera, the card
// animations bound to their pile kinds as the game binds them, recording stand-ins of the logger,
// the audio and the vibration, and a card pool over a card skin of plain 1 x 1-unit sprites.

namespace TestSupport
{
class RecordingVibration final : public Vantrel::Modules::Vibration::Module::IVibrationModule
{
  public:
    void Play(Vantrel::Modules::Vibration::Model::VibrationType type,
              Vantrel::Modules::Vibration::Model::Platform platform) override
    {
        Played.emplace_back(type, platform);
    }
    // Constant vibration is accepted but not recorded, so Played shows calls of Play only.
    void PlayConstant(float, float, float, Vantrel::Modules::Vibration::Model::Platform) override {}

    std::vector<std::pair<Vantrel::Modules::Vibration::Model::VibrationType,
                          Vantrel::Modules::Vibration::Model::Platform>>
        Played;
};

class RecordingAudio final : public Vantrel::Modules::Audio::Module::IAudioModule
{
  public:
    void PlaySoundShot(const Vantrel::Modules::Audio::Model::SoundId& sound,
                       const Vantrel::Modules::Audio::Model::ChannelId& channel) noexcept override
    {
        // Copies the two names, so the record does not depend on the caller's ids staying alive.
        Played.emplace_back(sound.Id, channel.Name);
    }

    std::vector<std::pair<std::string, std::string>> Played;
};

// Makes a shared_ptr that points at the object but owns nothing: the aliasing constructor gets an
// empty owner, so no copy ever deletes it. It lets the container and the pool hold members of the
// kit. The object must outlive every copy.
template <typename T> std::shared_ptr<T> Borrow(T& object)
{
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

// One sprite of the test skin: a square of `units` world units.
inline Engine::Rendering::Sprite SquareSprite(std::string name, float units = 1.0f)
{
    Engine::Rendering::Sprite sprite;
    sprite.Name = std::move(name);
    // The pixel size follows from the units at 100 pixels each: 1.25 units give 125 x 125 pixels,
    // which PixelsPerUnit turns back into 1.25.
    sprite.Rect = {0, 0, static_cast<int>(units * 100.0f), static_cast<int>(units * 100.0f)};
    sprite.PixelsPerUnit = 100.0f;
    return sprite;
}

class TableTestKit
{
  public:
    static constexpr int CardsLayer = 8;
    static constexpr int PilesLayer = 10;

    TableTestKit()
    {
        Scene.Layers().SetName(CardsLayer, "Cards");
        Scene.Layers().SetName(9, "CardsAnimation");
        Scene.Layers().SetName(PilesLayer, "Piles");
        CardsSortingLayer = SortingLayers.Add("Cards");
        SortingLayers.Add("UI");
        // These two resets act on static state shared by all tests in the process. Without them,
        // values left by an earlier test would carry over into this one.
        Vantrel::Game::Helpers::SortingOrderHelper::ResetAnimationSortingOrder();
        Vantrel::Game::Constants::CardConstants::Animation::ResetToDefaults();

        using namespace Vantrel::Game;
        Container.Bind<Tween::TweenManager>().FromInstance(Borrow(Tweens));
        Container.Bind<Vantrel::Core::Logger::IULogger>().FromInstance(Borrow(Logger));
        Container.Bind<Vantrel::Modules::Vibration::Module::IVibrationModule>().FromInstance(
            Borrow(Vibration));
        Container.Bind<Vantrel::Modules::Audio::Module::IAudioModule>().FromInstance(Borrow(Audio));
        Container.Bind<Cards::Skin::ICardSkin>().FromInstance(Borrow(Skin));
        // The same interface is bound five times, and the type being injected decides which
        // binding applies: a DeskPileView gets the desk animation, a WastePileView the waste one.
        // A new kind of pile view that asks for this interface needs its own binding here.
        Container.Bind<CardAnimations::IPileCardAnimation>()
            .To<CardAnimations::DeskPileCardAnimation>()
            .AsCached()
            .WhenInjectedInto<Piles::DeskPileView>();
        Container.Bind<CardAnimations::IPileCardAnimation>()
            .To<CardAnimations::FoundationPileCardAnimation>()
            .AsCached()
            .WhenInjectedInto<Piles::FoundationPileView>();
        Container.Bind<CardAnimations::IPileCardAnimation>()
            .To<CardAnimations::StockPileCardAnimation>()
            .AsCached()
            .WhenInjectedInto<Piles::StockPileView>();
        Container.Bind<CardAnimations::IPileCardAnimation>()
            .To<CardAnimations::WastePileCardAnimation>()
            .AsCached()
            .WhenInjectedInto<Piles::WastePileView>();
        Container.Bind<CardAnimations::IPileCardAnimation>()
            .To<CardAnimations::SelectionPileCardAnimation>()
            .AsCached()
            .WhenInjectedInto<Piles::SelectionPile>();
        Container.Bind<CardAnimations::ICardShakeAnimation>()
            .To<CardAnimations::CardShakeAnimation>()
            .AsCached();

        Engine::Scene::GameObject& cameraObject = Scene.CreateObject("Main Camera");
        cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        // The size is set before the camera is made on this screen. With 5 as half the visible
        // height, 1000 pixels cover 10 units, which gives the 100 pixels a unit.
        Screen.SetSize(1000, 1000);
        Camera = &cameraObject.AddComponent<Engine::Rendering::Camera>(Screen, 5.0f); // 100 pixels a unit
        Container.Bind<Engine::Rendering::Camera>().FromInstance(Borrow(*Camera));
        // Comes last, when every binding is in place. The camera was added before this and so does
        // not go through the injector; cards and piles are built later and do.
        Scene.SetInjector(Vantrel::Core::DI::MakeSceneInjector(Container));
    }

    // The objects go with their callbacks, as the host takes its scene apart: components let go of
    // what they hold of each other before any is freed.
    ~TableTestKit()
    {
        // The roots are copied into a vector first, so the loop does not walk the scene's own list
        // while Destroy works on it. This body runs before any member is destroyed, so the pool,
        // the tweens and the container still exist while the components let go.
        const auto roots = Scene.Roots();
        for (Engine::Scene::GameObject* object :
             std::vector<Engine::Scene::GameObject*>(roots.begin(), roots.end()))
        {
            Scene.Destroy(*object);
        }
        Scene.FlushDestroyed();
    }
    TableTestKit(const TableTestKit&) = delete;
    TableTestKit& operator=(const TableTestKit&) = delete;

    // A card object as the game's template makes it, made through the pool.
    Vantrel::Game::Cards::CardFacade& BuildCard()
    {
        using namespace Vantrel::Game::Cards;
        // The batch lives until the return, so it spans the creation of the card's objects and
        // components.
        Engine::Scene::Scene::CallbackBatch batch(Scene);
        Engine::Scene::GameObject& root = Scene.CreateObject("Card");
        root.SetLayer(CardsLayer);
        auto& group = root.AddComponent<Engine::Rendering::SortingGroup>();
        group.SetSortingLayerId(CardsSortingLayer);
        root.AddComponent<Engine::Events::BoxCollider2D>(Vantrel::Game::Constants::CardConstants::CardSize);
        auto& input = root.AddComponent<CardInput>();
        Engine::Scene::GameObject& inner = Scene.CreateObject("Face", &root.GetTransform());
        // slots holds the six front elements with their transforms for the skin view. renderers
        // holds the same six and the back, seven in all, for the card view.
        std::vector<FrontElementData> slots;
        std::vector<Engine::Rendering::SpriteRenderer*> renderers;
        using Skin::FrontElement;
        for (FrontElement element :
             {FrontElement::Background, FrontElement::TopLeft, FrontElement::TopRight, FrontElement::Middle,
              FrontElement::BottomLeft, FrontElement::BottomRight})
        {
            Engine::Scene::GameObject& slot =
                Scene.CreateObject(std::string(Skin::ToString(element)), &inner.GetTransform());
            auto& renderer = slot.AddComponent<Engine::Rendering::SpriteRenderer>();
            slots.push_back({element, &slot.GetTransform(), &renderer});
            renderers.push_back(&renderer);
        }
        Engine::Scene::GameObject& back = Scene.CreateObject("Back", &inner.GetTransform());
        // Turned half round the y axis, so the back faces away from the front elements.
        back.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        auto& backRenderer = back.AddComponent<Engine::Rendering::SpriteRenderer>();
        renderers.push_back(&backRenderer);
        auto& view = inner.AddComponent<CardView>(group, renderers);
        auto& skinView = inner.AddComponent<CardSkinView>(slots, backRenderer);
        // The facade is added last because it takes references to the view, the input and the skin
        // view.
        return root.AddComponent<CardFacade>(view, input, skinView);
    }

    // The pool is made on the first call, so a test that wants another PoolSize must set it before
    // the first Pool or Spawn; later changes have no effect. The factory captures this, which is
    // one reason the kit cannot be copied.
    Vantrel::Game::Cards::CardPool& Pool()
    {
        if (!_pool)
        {
            _pool = std::make_unique<Vantrel::Game::Cards::CardPool>(
                Borrow<Vantrel::Game::Cards::Skin::ICardSkin>(Skin),
                Vantrel::Game::Cards::CardPoolSettings{
                    [this]() -> Vantrel::Game::Cards::CardFacade& { return BuildCard(); }, PoolSize});
        }
        return *_pool;
    }

    // A card of the pool showing a new model card, which the kit keeps.
    Vantrel::Game::Cards::CardFacade& Spawn(Vantrel::Modules::Match::Model::CardId id, bool isOpen = true)
    {
        // Each model card has its own allocation, so the raw pointer handed to the pool stays
        // valid when Infos grows. Entries must stay while their cards are in use.
        Infos.push_back(std::make_unique<Vantrel::Modules::Match::Model::CardInfo>(
            id, isOpen, Vantrel::Modules::Match::Model::PileId{}));
        return Pool().Spawn(
            {Infos.back().get(), &Skin.GetFrontSkinFor(id.Rank, id.Suit), Skin.GetBackSkin()});
    }

    // Cards with the given open states, each showing the next card of the deck.
    std::vector<Vantrel::Game::Cards::ICardFacade*> SpawnCards(const std::vector<bool>& open)
    {
        std::vector<Vantrel::Game::Cards::ICardFacade*> cards;
        for (bool isOpen : open)
        {
            // The number of model cards made so far is the index of the next one. On a new kit
            // {true, false} gives index 0 open and index 1 closed; a card spawned earlier, by
            // either method, moves the start on by one.
            cards.push_back(&Spawn(
                Vantrel::Modules::Match::Model::CardId::FromIndex(static_cast<int>(Infos.size())), isOpen));
        }
        return cards;
    }

    // A pile object with its view of kind TView, input, collider and facade at a world position.
    template <typename TView>
    TView& BuildPile(Vantrel::Modules::Match::Model::PileId id, Engine::Math::Vector2 position,
                     Vantrel::Game::Piles::PileFacade** facade = nullptr)
    {
        // As in BuildCard, the batch covers the whole object and also the SetId call below, which
        // can only come after the view has been added.
        Engine::Scene::Scene::CallbackBatch batch(Scene);
        Engine::Scene::GameObject& object = Scene.CreateObject("Pile " + id.ToString());
        object.SetLayer(PilesLayer);
        object.GetTransform().SetLocalPosition({position.x, position.y, 0.0f});
        object.AddComponent<Engine::Events::BoxCollider2D>(Vantrel::Game::Constants::CardConstants::CardSize);
        object.AddComponent<Vantrel::Game::Piles::PileInput>();
        auto& made = object.AddComponent<Vantrel::Game::Piles::PileFacade>();
        // The facade is an optional second result for tests that need it next to the view.
        if (facade != nullptr)
        {
            *facade = &made;
        }
        TView& view = object.AddComponent<TView>();
        view.SetId(id);
        return view;
    }

    // Unlike BuildPile, this sets no layer, position or collider. The component gets its animation
    // from the SelectionPile binding of the constructor.
    Vantrel::Game::Piles::SelectionPile& BuildSelection()
    {
        Engine::Scene::GameObject& object = Scene.CreateObject("Selection");
        return object.AddComponent<Vantrel::Game::Piles::SelectionPile>();
    }

    // Frames of 1/60 s until `seconds` have passed.
    void Run(float seconds)
    {
        // The small margin absorbs rounding in the summed steps, which could otherwise add a
        // frame. Run(0.05f) makes three updates, at 0, 1/60 and 2/60; zero or a negative time
        // makes none.
        for (float done = 0.0f; done < seconds - 1e-6f; done += 1.0f / 60.0f)
        {
            Tweens.Update(1.0f / 60.0f);
        }
    }

    std::size_t PoolSize = 4;
    std::vector<std::unique_ptr<Vantrel::Modules::Match::Model::CardInfo>> Infos;
    Engine::Rendering::SortingLayers SortingLayers;
    int CardsSortingLayer = 0;
    Engine::Diagnostics::EngineLog EngineLog;
    // Declared before Skin, as EngineLog is, because Skin is built from both and members are
    // initialised in the order of declaration.
    std::vector<Engine::Rendering::Sprite> Sprites{
        SquareSprite("BG_U", 1.25f),     SquareSprite("TL_U", 0.25f), SquareSprite("TR_U", 0.25f),
        SquareSprite("M_U", 0.5f),       SquareSprite("BL_U", 0.2f),  SquareSprite("BR_U", 0.2f),
        SquareSprite("Card_Back", 1.25f)};
    Vantrel::Game::Cards::Skin::CardSkin Skin{Sprites, EngineLog};
    RecordingLogger Logger;
    RecordingVibration Vibration;
    RecordingAudio Audio;
    Engine::Platform::Screen Screen;
    Tween::TweenManager Tweens;
    Di::DiContainer Container;
    // The scene holds an injector made from Container, so it is declared after it and is destroyed
    // first. TweenBinding needs both Scene and Tweens and therefore follows them.
    Engine::Scene::Scene Scene;
    Engine::Tween::TweenSceneBinding TweenBinding{Scene, Tweens};
    Engine::Rendering::Camera* Camera = nullptr;
    // Taken while the members are initialised, so before the constructor body names the layers. It
    // must stay below Scene and SortingLayers, which it is given, and as a later member it is
    // released before them.
    Lifetime::Subscription LayersHandle =
        Vantrel::Game::Constants::EngineLayers::Use(Scene.Layers(), SortingLayers);

  private:
    // The last member and so the first to be destroyed, while the skin and the model cards it was
    // given still exist.
    std::unique_ptr<Vantrel::Game::Cards::CardPool> _pool;
};
} // namespace TestSupport
