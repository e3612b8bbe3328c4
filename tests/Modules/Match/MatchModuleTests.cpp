/*
 * Drives the match module through its facade in a working container: choice of deal, start and
 * finish, moves, undo, hints, scoring against the clock, and victory. The fixture binds the shared
 * services, runs the installers, initializes the container, and then records the move signals. A
 * test puts its input into the store, the options or the preset overlay before Start, acts through
 * Current(), and lets time pass with Run. Log, store and resources are the same objects for the
 * test and the module, so results are read back from the log, the signals and Info().
 */
#include "Core/CoreInstaller.h"
#include "Core/DI/ISignalBus.h"
#include "Core/DI/SignalBusWrapperInstaller.h"
#include "Core/DevOptions/DebugOptions.h"
#include "Core/DevSwitch.h"
#include "Core/Logger/IULogger.h"
#include "Core/Model/IModelRegistry.h"
#include "Game/Helpers/TableNotation.h"
#include "Game/Layout/LayoutProvider.h"
#include "Game/Layout/ResourceLayoutResources.h"
#include "Game/Layout/StdRandomSource.h"
#include "Modules/Match/MatchModuleInstaller.h"
#include "Modules/Match/Model/MatchModel.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "Modules/Match/Signal/MovePerformedSignal.h"
#include "Modules/Reporting/Module/LogOnlyReportingModule.h"
#include "Modules/Storage/IStorageModule.h"
#include "Modules/Timer/TimerModuleInstaller.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Time.h"
#include "engine/Resources/ResourceStore.h"
#include "support/MemoryStorageModule.h"

#include <gtest/gtest.h>
#include <map>

namespace Vantrel::Tests::Match
{
namespace
{

namespace M = Modules::Match::Model;
using Core::Logger::FormatArgs;
using Core::Logger::LogLevel;
using Game::Layout::ILayoutConfig;
using Game::Layout::ILayoutProvider;
using Game::Layout::ILayoutResources;
using Modules::Match::Module::IMatchModule;
using Modules::Match::Signal::MovePerformedSignal;
using namespace std::chrono_literals;

// Keeps log entries in memory so that a test can compare their exact text by level. IsEnabled
// answers true for every level, so a caller that asks first still reaches Log, and debug lines can
// be asserted too.
class RecordingLogger final : public Core::Logger::IULogger
{
  public:
    const std::string& LoggerName() const override { return _name; }
    bool IsEnabled(LogLevel) const override { return true; }
    void Log(LogLevel level, const std::exception* error, std::string_view format, FormatArgs args) override
    {
        std::string text;
        // A message without arguments bypasses the composite formatter and is stored exactly as
        // given, braces included.
        if (args.empty())
        {
            text = std::string(format);
        }
        else
        {
            Core::Logger::AppendComposite(text, format, args);
        }
        // The exception text becomes part of the stored line: "load failed" with what() "no file"
        // is kept as "load failed | no file". A test that compares whole lines therefore also
        // notices an exception it did not expect.
        if (error != nullptr)
        {
            text += std::string(" | ") + error->what();
        }
        Lines.emplace_back(level, text);
    }
    // Returns copies in logging order, so the result stays valid after Lines is cleared or grows.
    std::vector<std::string> At(LogLevel level) const
    {
        std::vector<std::string> found;
        for (const auto& [lineLevel, text] : Lines)
        {
            if (lineLevel == level)
            {
                found.push_back(text);
            }
        }
        return found;
    }

    std::vector<std::pair<LogLevel, std::string>> Lines;

  private:
    std::string _name = "Test";
};

// The shipped presets, with some replaced or added for a test.
class OverlayResources final : public ILayoutResources
{
  public:
    explicit OverlayResources(std::shared_ptr<ILayoutResources> shipped) : _shipped(std::move(shipped)) {}
    std::optional<std::string> LoadText(std::string_view path) const override
    {
        // Files is searched before the hidden flag is looked at, so a preset added by a test still
        // loads while the shipped ones are hidden.
        const auto found = Files.find(std::string(path));
        if (found != Files.end())
        {
            return found->second;
        }
        return IsShippedHidden ? std::nullopt : _shipped->LoadText(path);
    }
    // The key is the whole path as the loader asks for it, for example LayoutPresets/Easy/easy_5,
    // with no file extension. A key that differs in any character is not found, and the shipped
    // text is used instead.
    std::map<std::string, std::string> Files;
    bool IsShippedHidden = false;

  private:
    std::shared_ptr<ILayoutResources> _shipped;
};

// A preset in the notation of the headless fixtures; the cards the board leaves out lie face down at the
// bottom of the stock, so that the deal holds the whole deck.
std::string Preset(std::string_view rawId, std::string_view board)
{
    const M::CardsLayout layout = Game::Helpers::TableNotation::Parse(board);
    // Keeps the order of the pile and the face of each card, because both are part of the deal.
    const auto cards = [](const std::vector<M::CardInfo>& pile)
    {
        std::vector<Game::Layout::CardData> data;
        for (const auto& card : pile)
        {
            data.push_back({card.Id().Suit, card.Id().Rank, card.IsOpen()});
        }
        return data;
    };
    Game::Layout::RawLayout raw;
    raw.Id = std::string(rawId);
    raw.CardsAtWaste = cards(layout.Waste);
    raw.CardsAtStock = cards(layout.Stock);
    for (const auto& desk : layout.Desks)
    {
        raw.CardsAtTableaus.push_back(cards(desk));
    }
    for (const auto& foundation : layout.Foundations)
    {
        raw.CardsAtFoundation.push_back(cards(foundation));
    }
    // One flag per card of the deck, at the position CardId::Index gives. A card named twice sets
    // the same flag twice and stays in raw twice, which lets a test write a damaged deal on
    // purpose.
    std::vector<bool> dealt(M::DeckSize, false);
    for (const auto* pile : {&raw.CardsAtWaste, &raw.CardsAtStock})
    {
        for (const auto& card : *pile)
        {
            dealt[static_cast<std::size_t>(M::CardId(card.Suit, card.Rank).Index())] = true;
        }
    }
    // The braces copy both pile lists, so this loop can only read: a change made to a card here
    // would not reach raw.
    for (const auto& piles : {raw.CardsAtTableaus, raw.CardsAtFoundation})
    {
        for (const auto& pile : piles)
        {
            for (const auto& card : pile)
            {
                dealt[static_cast<std::size_t>(M::CardId(card.Suit, card.Rank).Index())] = true;
            }
        }
    }
    std::vector<Game::Layout::CardData> rest;
    for (int index = 0; index < M::DeckSize; ++index)
    {
        if (!dealt[static_cast<std::size_t>(index)])
        {
            const auto id = M::CardId::FromIndex(index);
            rest.push_back({id.Suit, id.Rank, false});
        }
    }
    // The last card of a pile is its top one, so the filler goes in front. With "S:4d,5h" on the
    // board, 5h is still the first card drawn and the filler comes up only after 4d.
    raw.CardsAtStock.insert(raw.CardsAtStock.begin(), rest.begin(), rest.end());
    return Game::Layout::PresetReader::Write(raw);
}

// 8-4-4-4-12 lowercase hexadecimal digits of a random (version 4) GUID.
bool IsGuidText(const std::string& text)
{
    // The length is tested first, so text[14] is never read past the end of a shorter string.
    // Index 14 is the first digit of the third group, where a GUID carries its version.
    if (text.size() != 36 || text[14] != '4')
    {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // Groups of 8, 4, 4 and 4 digits, each followed by a dash, put the dashes at 8, 8+5=13, 18
        // and 23.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = text[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
        {
            return false;
        }
    }
    return true;
}

// Every card on the foundations except the four Kings, which wait on the waste.
constexpr std::string_view NearlyWon =
    "W:KD,KH,KS,KC F0:AD,2D,3D,4D,5D,6D,7D,8D,9D,TD,JD,QD F1:AH,2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH "
    "F2:AS,2S,3S,4S,5S,6S,7S,8S,9S,TS,JS,QS F3:AC,2C,3C,4C,5C,6C,7C,8C,9C,TC,JC,QC";

// The match module in a root container with the timer module, the catalogue over the shipped presets, an
// in-memory store, the log-only reporting and one recording logger for every class. Frames advance the
// engine's clocks by hand.
class MatchModuleTest : public testing::Test
{
  protected:
    // The member initializers have already run here, so the bound instances are the very objects
    // the test holds. All bindings and installers come before Initialize, and the facade is
    // resolved after it.
    MatchModuleTest()
    {
        _root.Bind<Engine::Core::Time>().FromInstance(_time);
        _root.Bind<Core::Logger::IULogger>().FromInstance(Log);
        _root.Bind<Modules::Storage::IStorageModule>().FromInstance(Storage);
        _root.Bind<Modules::Reporting::Module::IReportingModule>()
            .To<Modules::Reporting::Module::LogOnlyReportingModule>()
            .AsSingle();
        _root.Bind<ILayoutResources>().FromInstance(Resources);
        _root.Bind<Game::Layout::IRandomSource>().FromInstance(
            std::make_shared<Game::Layout::StdRandomSource>(7u));
        _root.Bind<Game::Layout::IUniqueEasyLayoutIdGenerator>()
            .To<Game::Layout::UniqueEasyLayoutIdGenerator>()
            .AsSingle();
        _root.Bind<ILayoutConfig>().To<Game::Layout::LayoutConfig>().WithArguments(Counts).AsSingle();
        _root.Bind<ILayoutProvider>().To<Game::Layout::LayoutProvider>().AsSingle();
        Core::CoreInstaller::Install(_root);
        Core::DI::SignalBusWrapperInstaller::Install(_root);
        Modules::Timer::TimerModuleInstaller::Install(_root);
        Modules::Match::MatchModuleInstaller::Install(_root);
        _root.Initialize();
        Module = _root.Resolve<IMatchModule>();
        // Subscribed before a test can start a match, so no signal is missed. The handler captures
        // this and stores a copy of the signal; the returned handle has to be kept, as the
        // destructor ends the subscription through it.
        _signal = _root.Resolve<Core::DI::ISignalBus>()->Subscribe<MovePerformedSignal>(
            std::function<void(const MovePerformedSignal&)>([this](const MovePerformedSignal& signal)
                                                            { Signals.push_back(signal); }));
    }
    // Goes backwards through the setup: first the subscription, whose handler writes to Signals,
    // then the test's hold on the facade, then the container, with LateDispose after Dispose. The
    // members are destroyed afterwards in reverse order of declaration, so _root goes before
    // _time, and _time before _wall.
    ~MatchModuleTest() override
    {
        _signal->Dispose();
        Module.reset();
        _root.Dispose();
        _root.LateDispose();
    }

    // An empty id asks for a random deal. The start has to complete without a frame passing.
    // GetResult rethrows the error of a failed start, so a test that expects failure calls
    // StartMatch itself. The ASSERT leaves only this helper, not the calling test.
    void Start(const std::string& layoutId)
    {
        auto task = Module->StartMatch(layoutId);
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }
    // Frames of 0.25 s of real and wall-clock time until `seconds` have passed.
    void Run(double seconds)
    {
        // Multiples of 0.25 are exact in binary, so done gathers no rounding error. The small
        // margin keeps a length that came out slightly too large from costing one more frame.
        // Run(1) makes 4 frames; Run(0.3) makes 2 and so passes 0.5 s.
        for (double done = 0; done < seconds - 1e-9; done += 0.25)
        {
            // Both clocks move by the same amount and before the tick, so whatever the tick runs
            // already sees the new time. Changing one step without the other would let game time
            // and wall-clock time drift apart.
            _time->Advance(0.25);
            _wall.Advance(250ms);
            _root.Tick();
        }
    }
    const Modules::Match::Module::IMatchInfoProvider& Info() { return Module->Current().Info(); }
    // Uppercase marks a face-up card and lowercase a face-down one, and cards are written bottom
    // to top. Two equal strings therefore mean the same cards in the same order with the same
    // faces.
    std::string Board() { return Game::Helpers::TableNotation::Format(*Info().Table()); }
    // Leaves To empty and asks the module to look for a destination. The card is looked up on the
    // current table, so the move has to be built after Start, from a card that is in the deal, and
    // not kept for a later match.
    M::Move Tap(M::PileId from, std::string_view card)
    {
        M::Move move;
        move.From = from;
        move.Cards.PushBack(Info().Table()->FindCard(Game::Helpers::TableNotation::ParseCard(card)->Id()));
        move.FindSuitableDestination = true;
        return move;
    }
    int Score() { return Info().Score().Score().Value(); }
    Di::DiContainer& Root() { return _root; }
    // Writes straight into the store under the key the deal choice depends on. It has to be called
    // before Start to affect that deal.
    void SetWonMatches(int won) { Storage->Set("finished_matches_amount", won); }

    static constexpr Game::Layout::LayoutCounts Counts{3, 10, 1000};
    static constexpr M::PileId Waste{M::PileType::Waste, 0};

    // Members are built in the order they are declared. Resources and Options use Log, and Options
    // also uses Storage, in their initializers, so these two have to stay above them.
    std::shared_ptr<RecordingLogger> Log = std::make_shared<RecordingLogger>();
    std::shared_ptr<TestSupport::MemoryStorageModule> Storage =
        std::make_shared<TestSupport::MemoryStorageModule>();
    // The shipped presets are read from the assets folder in the source tree, so tests that start
    // a shipped deal depend on the files there.
    std::shared_ptr<OverlayResources> Resources =
        std::make_shared<OverlayResources>(std::make_shared<Game::Layout::ResourceLayoutResources>(
            std::make_shared<Engine::Resources::ResourceStore>(std::filesystem::path(VANTREL_SOURCE_DIR) /
                                                               "assets" / "Resources"),
            Log));
    // The debug page the deal choice reads, published while the fixture lives.
    std::shared_ptr<Core::DevOptions::DebugOptions> Options =
        std::make_shared<Core::DevOptions::DebugOptions>(
            Log, std::make_shared<Core::DevSwitch>(Storage, nullptr), Storage,
            std::vector<std::shared_ptr<Core::DevOptions::INetworkProxySettings>>{});
    std::shared_ptr<IMatchModule> Module;
    // Collects signals for the whole life of the fixture and is not cleared by any test, so an
    // expected size counts from the beginning of the test.
    std::vector<MovePerformedSignal> Signals;

  private:
    // Starts well after the epoch, so the current time differs from a default time point. It is
    // declared above _time, which is constructed from it.
    Engine::Core::ManualWallClock _wall{std::chrono::system_clock::time_point{} + 1000h};
    std::shared_ptr<Engine::Core::Time> _time = std::make_shared<Engine::Core::Time>(_wall);
    Di::DiContainer _root;
    std::unique_ptr<Lifetime::IDisposable> _signal;
};

// The cases sit on both sides of the limit: 2 wins still give an easy deal that does not count for
// scoring, 3 wins already give a regular one that does.
TEST_F(MatchModuleTest, RandomDealsAreEasyUntilThreeMatchesHaveBeenWon)
{
    const struct
    {
        int Won;
        const char* Prefix;
        bool IsScorable;
    } cases[] = {{0, "easy_", false}, {2, "easy_", false}, {3, "regular_", true}, {40, "regular_", true}};
    for (const auto& c : cases)
    {
        SetWonMatches(c.Won);
        Start("");
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the id has this prefix.
        EXPECT_EQ(Info().LayoutId().rfind(c.Prefix, 0), 0u) << c.Won << ": " << Info().LayoutId();
        EXPECT_FALSE(Info().RawLayoutId().empty()) << c.Won;
        EXPECT_EQ(Module->Current().GetResult().IsScorable, c.IsScorable) << c.Won;
        EXPECT_EQ(Info().Table()->Cards().size(), 52u) << c.Won;
        // Without this finish the next Start would run over a live match and log a warning, and
        // the test demands an empty warning list at the end.
        Module->FinishMatch(M::EndGameReason::NewDeal);
    }
    EXPECT_TRUE(Log->At(LogLevel::Error).empty());
    EXPECT_TRUE(Log->At(LogLevel::Warning).empty());
}

// Both options are set before Start, since the deal is chosen there. The store holds no wins, yet
// a debug deal comes up, and its result is scorable, unlike that of the easy deals.
TEST_F(MatchModuleTest, TheForcedDifficultyWinsOverThePlayersLevel)
{
    Options->SetIsUseCustomLayoutsDifficulty(true);
    Options->SetCustomLayoutsDifficulty(Game::Layout::LayoutDifficulty::Debug);
    Start("");
    EXPECT_EQ(Info().LayoutId().rfind("debug_", 0), 0u) << Info().LayoutId();
    EXPECT_TRUE(Module->Current().GetResult().IsScorable);
}

TEST_F(MatchModuleTest, ADealIdLoadsThatDealOrFallsBackOnARandomRegularOne)
{
    // Takes the place of the shipped easy_5. Preset sees KD as dealt and adds the other 51 cards,
    // so the text holds 53 cards with KD twice. The error names the id that was asked for, not the
    // id "damaged" written inside the text.
    Resources->Files["LayoutPresets/Easy/easy_5"] = Preset("damaged", "W:KD,KD");
    const struct
    {
        const char* Id;
        const char* Error; // the error logged, or empty
    } cases[] = {
        {"easy_3", ""},
        {"debug_1", ""},
        {"regular_999", ""},
        {"regular_4242", "There is no layout with id regular_4242. Fallback on random layout."},
        {"easy_5", "Deal easy_5: the card [Diamonds] King is dealt twice. Fallback on random layout."},
    };
    for (const auto& c : cases)
    {
        // Drops the lines of earlier cases, so the error list compared below comes from this start
        // alone.
        Log->Lines.clear();
        Start(c.Id);
        const auto errors = Log->At(LogLevel::Error);
        if (*c.Error == '\0')
        {
            EXPECT_EQ(Info().LayoutId(), c.Id);
            EXPECT_TRUE(errors.empty()) << c.Id << ": " << (errors.empty() ? "" : errors[0]);
        }
        else
        {
            EXPECT_EQ(Info().LayoutId().rfind("regular_", 0), 0u) << c.Id << ": " << Info().LayoutId();
            EXPECT_EQ(errors, std::vector<std::string>{c.Error}) << c.Id;
        }
        // Both values are copied because the next Start replaces the match Info() describes. After
        // a fallback, played is the id of the random deal rather than c.Id, and that is the one to
        // replay.
        const std::string played = Info().LayoutId();
        const std::string board = Board();
        Module->FinishMatch(M::EndGameReason::NewDeal);
        // A replay of the deal actually played deals the same table again.
        Start(played);
        EXPECT_EQ(Info().LayoutId(), played) << c.Id;
        EXPECT_EQ(Board(), board) << c.Id;
        Module->FinishMatch(M::EndGameReason::Restart);
    }
}

// A failed start must not disturb the running match: its id, its deal and its started state are
// compared with those from before.
TEST_F(MatchModuleTest, ADealThatCannotBeLoadedFailsTheStartAndKeepsThePreviousMatch)
{
    Start("debug_0");
    const std::string matchId = Info().MatchId();
    // The catalogue counts deals that are not shipped: the draw and the fallback find nothing.
    Resources->IsShippedHidden = true;
    for (const char* id : {"", "easy_1"})
    {
        // The error is kept in the returned task and not thrown by StartMatch, so the task is
        // checked for the fault first and GetResult then throws it. The empty id fails in the
        // random draw, the named one in its own load and again in the fallback.
        auto task = Module->StartMatch(id);
        ASSERT_TRUE(task.IsFaulted()) << id;
        EXPECT_THROW(task.GetResult(), Game::Layout::LayoutError) << id;
    }
    EXPECT_EQ(Info().MatchId(), matchId);
    EXPECT_EQ(Info().LayoutId(), "debug_0");
    EXPECT_TRUE(Info().IsMatchStarted());
}

TEST_F(MatchModuleTest, MatchStartIsReportedWithTheIdsOfTheMatchItStarts)
{
    Start("easy_2");
    const std::string first = Info().MatchId();
    EXPECT_TRUE(IsGuidText(first)) << first;
    const auto debug = Log->At(LogLevel::Debug);
    // Built from the ids the match itself reports, because the match id is new each time. The
    // whole line is compared, so the order of the parameters matters as well.
    const std::string expected = "Report BI event: match_start {match_id=" + first +
                                 ", layout_id=easy_2, layout_id_raw=" + Info().RawLayoutId() + "}";
    EXPECT_NE(std::find(debug.begin(), debug.end(), expected), debug.end()) << expected;
    EXPECT_NE(std::find(debug.begin(), debug.end(),
                        "StartMatch with LayoutId=easy_2 LayoutRawId=" + Info().RawLayoutId()),
              debug.end());
    Module->FinishMatch(M::EndGameReason::Restart);
    Start("easy_2");
    // Replaying the same deal still makes a new match, so the deal id cannot stand in for the
    // match id.
    EXPECT_NE(Info().MatchId(), first);
}

// 5C would need a red six on a desk or the four of clubs on a foundation, and the board has
// neither. The failure is signalled with a result but leaves the move count, the history and the
// table as they were.
TEST_F(MatchModuleTest, ATapWithNoDestinationFailsAndIsSignalledOnce)
{
    Resources->Files["LayoutPresets/Debug/debug_9"] = Preset("tap", "D0:KH D1:QH W:5C");
    Start("debug_9");
    const std::string board = Board();
    const M::MoveResult result = Module->Current().PerformMove(Tap(Waste, "5C"));
    EXPECT_FALSE(result.IsSuccess);
    EXPECT_EQ(result.Type, M::MoveType::Tap);
    EXPECT_FALSE(result.To.has_value());
    // An ASSERT, since the lines below index into Signals and would read past its end if the
    // signal had not come.
    ASSERT_EQ(Signals.size(), 1u);
    ASSERT_TRUE(Signals[0].MoveResult.has_value());
    EXPECT_FALSE(Signals[0].MoveResult->IsSuccess);
    EXPECT_EQ(Info().Moves().Value(), 0);
    EXPECT_TRUE(Info().History().Moves().empty());
    EXPECT_EQ(Board(), board);
}

// 5D goes onto 6C and uncovers the queen, which turns up; the undo has to turn it down again for
// the boards to match. Move and undo both add to the counter, giving 2, while the undo takes the
// move out of the history, giving 0.
TEST_F(MatchModuleTest, AMoveAndItsUndoCountTwoAndRestoreTheTable)
{
    Resources->Files["LayoutPresets/Debug/debug_9"] = Preset("move", "D0:qc,5D D3:6C W:AH");
    Start("debug_9");
    const std::string board = Board();
    ASSERT_TRUE(Module->Current().PerformMove(Tap(M::PileId(M::PileType::Desk, 0), "5D")).IsSuccess);
    EXPECT_EQ(Info().History().Moves().size(), 1u);
    const auto undo = Module->Current().UndoMove();
    ASSERT_TRUE(undo.has_value());
    EXPECT_TRUE(undo->IsUndo);
    EXPECT_EQ(Info().Moves().Value(), 2);
    EXPECT_TRUE(Info().History().Moves().empty());
    EXPECT_EQ(Board(), board);
    ASSERT_EQ(Signals.size(), 2u);
    EXPECT_TRUE(Signals[0].MoveResult->IsSuccess);
    EXPECT_FALSE(Signals[0].MoveResult->IsUndo);
    ASSERT_TRUE(Signals[1].MoveResult.has_value());
    EXPECT_TRUE(Signals[1].MoveResult->IsUndo);
}

// An undo with nothing to take back still sends one signal, but with an empty MoveResult. A
// subscriber therefore has to check for a value before reading it.
TEST_F(MatchModuleTest, AnUndoRightAfterTheStartFindsNothingAndSignalsNoResult)
{
    Start("debug_0");
    EXPECT_FALSE(Module->Current().UndoMove().has_value());
    EXPECT_EQ(Info().Moves().Value(), 0);
    ASSERT_EQ(Signals.size(), 1u);
    EXPECT_FALSE(Signals[0].MoveResult.has_value());
}

TEST_F(MatchModuleTest, BeforeTheFirstStartAMoveIsRefusedUnheardAndNoHintIsFound)
{
    // Built by hand with no cards, because Tap looks its card up on a table and nothing has been
    // dealt yet.
    M::Move move;
    move.Type = M::MoveType::Tap;
    move.From = Waste;
    move.FindSuitableDestination = true;
    Run(1);

    const M::MoveResult result = Module->Current().PerformMove(move);
    EXPECT_FALSE(result.IsSuccess);
    // Run(1) made 4 frames of 0.25 s, and the refused move still carries that time.
    EXPECT_FLOAT_EQ(result.Time, 1.0f);
    EXPECT_TRUE(Signals.empty());
    M::Move hint;
    EXPECT_FALSE(Module->Current().TryGetHint(hint, M::SearchStrategy::Smart));
    EXPECT_EQ(Info().Moves().Value(), 0);

    // The module works normally once a match has started.
    Start("debug_0");
    EXPECT_TRUE(Module->Current().TryGetHint(hint, M::SearchStrategy::Smart));
    EXPECT_TRUE(Module->Current().PerformMove(hint).IsSuccess);
}

TEST_F(MatchModuleTest, VictoryHoldsOnceTheLastCardIsOnAFoundation)
{
    EXPECT_FALSE(Info().IsVictory());
    EXPECT_FALSE(Info().IsMatchStarted());
    Resources->Files["LayoutPresets/Debug/debug_9"] = Preset("won", NearlyWon);
    Start("debug_9");
    // The waste is written KD,KH,KS,KC, so KC lies on top and the kings have to be tapped from
    // right to left. After three of them 51 cards are on the foundations, and that is not yet a
    // victory.
    for (const char* king : {"KC", "KS", "KH"})
    {
        ASSERT_TRUE(Module->Current().PerformMove(Tap(Waste, king)).IsSuccess) << king;
        EXPECT_FALSE(Info().IsVictory()) << king;
        EXPECT_FALSE(Info().IsLastMove()) << king;
    }
    ASSERT_TRUE(Module->Current().PerformMove(Tap(Waste, "KD")).IsSuccess);
    EXPECT_TRUE(Info().IsVictory());
    EXPECT_TRUE(Info().IsLastMove());
    const M::MatchResult result = Module->Current().GetResult();
    EXPECT_EQ(result.Moves, 4);
    EXPECT_EQ(result.Score, 40) << "four cards onto the foundations, no time bonus at 0 s";
}

// A king on a foundation brings 10 points, so two give 20. Each full 10 s of running match clock
// then takes 2 away.
TEST_F(MatchModuleTest, TheScoreDropsEveryTenSecondsOfMatchClockUntilTheFinish)
{
    Resources->Files["LayoutPresets/Debug/debug_9"] = Preset("won", NearlyWon);
    Start("debug_9");
    Module->Current().PerformMove(Tap(Waste, "KC"));
    Module->Current().PerformMove(Tap(Waste, "KS"));
    ASSERT_EQ(Score(), 20);
    Run(30);
    EXPECT_EQ(Score(), 20) << "the clock waits for its first resume";
    const auto timer = Info().Timer();
    timer->Resume();
    const struct
    {
        double Until; // seconds of match clock (the stopwatch shows them rounded up)
        int Score;
    } steps[] = {{9, 20}, {10, 18}, {19, 18}, {20, 16}, {30, 14}};
    // Until is counted from the first resume, so each step runs only the difference: 9, 1, 9, 1
    // and 10 s. The steps at 9 and 19 show that nothing is taken early.
    double clock = 0;
    for (const auto& step : steps)
    {
        Run(step.Until - clock);
        clock = step.Until;
        EXPECT_EQ(Score(), step.Score) << step.Until;
    }
    timer->Pause();
    Run(25);
    EXPECT_EQ(Score(), 14) << "a paused clock costs nothing";
    timer->Resume();
    // The clock stood at 30 s through the pause and now reaches 40 s, which costs one more
    // penalty: 14 - 2 = 12.
    Run(10);
    EXPECT_EQ(Score(), 12);
    // The time bonus is divided by the 40 s on the clock: 700000 / 40 = 17500, so the result is
    // 17512, while Score() itself stays at 12.
    EXPECT_EQ(Module->Current().GetResult().Score, 12 + 700000 / 40);
    Module->FinishMatch(M::EndGameReason::NewDeal);
    EXPECT_FALSE(Info().IsMatchStarted());
    Run(60);
    EXPECT_EQ(Score(), 12);
    EXPECT_EQ(Module->Current().GetResult().Time, 40s) << "the result stays readable after the finish";
}

TEST_F(MatchModuleTest, StartingOverARunningMatchGivesTheNewOneAFreshClockAndOnePenaltyLoop)
{
    Resources->Files["LayoutPresets/Debug/debug_9"] = Preset("won", NearlyWon);
    Start("debug_9");
    const auto oldTimer = Info().Timer();
    oldTimer->Resume();
    // Stops between two penalties. If the old loop lived on, it would reach 20 s after 5 s of the
    // new match and bring the score to 16 where 18 is expected.
    Run(15);
    Start("debug_9");
    EXPECT_EQ(Log->At(LogLevel::Warning).size(), 1u);
    const auto timer = Info().Timer();
    ASSERT_NE(timer, oldTimer);
    EXPECT_TRUE(oldTimer->Time().IsDisposed());
    EXPECT_FALSE(timer->IsTicking());
    EXPECT_EQ(timer->Time().Value(), 0s);
    Module->Current().PerformMove(Tap(Waste, "KC"));
    Module->Current().PerformMove(Tap(Waste, "KS"));
    timer->Resume();
    Run(10);
    EXPECT_EQ(Score(), 18) << "one penalty, from the new match's loop alone";
    Run(10);
    EXPECT_EQ(Score(), 16);
}

// One warning comes from the finish before any start and one from the second finish in a row; the
// proper finish between them adds none. The last deal can still be read afterwards.
TEST_F(MatchModuleTest, FinishingWhenNoMatchRunsOnlyWarns)
{
    Module->FinishMatch(M::EndGameReason::NewDeal);
    EXPECT_EQ(Log->At(LogLevel::Warning).size(), 1u);
    EXPECT_FALSE(Info().IsMatchStarted());
    Start("debug_0");
    Module->FinishMatch(M::EndGameReason::NewDeal);
    Module->FinishMatch(M::EndGameReason::NewDeal);
    EXPECT_EQ(Log->At(LogLevel::Warning).size(), 2u);
    EXPECT_EQ(Info().LayoutId(), "debug_0");
}

// TryResolve answers null for a type the root container does not offer, so hidden types can be
// tested without an exception. The model is reachable from outside only as an entry in the
// registry, found here by its type id.
TEST_F(MatchModuleTest, TheModuleShowsOnlyItsFacadeAndRegistersItsModel)
{
    EXPECT_EQ(Root().TryResolve<Modules::Match::Module::IMatch>(), nullptr);
    EXPECT_EQ(Root().TryResolve<M::MatchModel>(), nullptr);
    const auto models = Root().Resolve<Core::Model::IModelRegistry>()->GetModels();
    EXPECT_TRUE(std::any_of(models.begin(), models.end(),
                            [](const auto& model) { return model.Type == Di::TypeId::Of<M::MatchModel>(); }));
}

} // namespace
} // namespace Vantrel::Tests::Match
