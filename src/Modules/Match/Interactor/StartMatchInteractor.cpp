/*
 * Starts a match in two phases. The deal is loaded asynchronously while the model stays untouched,
 * then one pass without any suspension writes the new match into the shared model that the other
 * interactors read. That second pass depends on its order: the old clock is stopped while the
 * model still points to it, and the new clock is in place before the score interactor is
 * initialized.
 */
#include "Modules/Match/Interactor/StartMatchInteractor.h"

#include "Game/Constants/BI.h"
#include "Game/Constants/StorageConstants.h"
#include "Modules/Reporting/Model/Event/Base/MatchBIEvent.h"

#include <array>

namespace Vantrel::Modules::Match::Interactor
{

StartMatchInteractor::StartMatchInteractor(
    std::shared_ptr<Model::MatchModel> model, std::shared_ptr<Game::Layout::ILayoutProvider> layoutProvider,
    std::shared_ptr<Score::Interactor::IScoreInteractor> scoreInteractor,
    std::shared_ptr<Timer::ITimerModule> timerModule,
    std::shared_ptr<const Model::ITableFactory> tableFactory, std::shared_ptr<Core::Logger::IULogger> logger,
    std::shared_ptr<Storage::IStorageModule> storageModule,
    std::shared_ptr<Reporting::Module::IReportingModule> reportingModule)
    : _logger(std::move(logger)), _model(std::move(model)), _defaultRules(Rules::MoveRules::CreateDefault()),
      _timerModule(std::move(timerModule)), _tableFactory(std::move(tableFactory)),
      _storageModule(std::move(storageModule)), _reportingModule(std::move(reportingModule)),
      _layoutProvider(std::move(layoutProvider)), _scoreInteractor(std::move(scoreInteractor)),
      _idRandom(std::random_device{}())
{
}

// Not a coroutine itself: it picks the provider call and returns that task, so the count of won
// matches is read at the call, not at the await.
Async::Task<Model::CardsLayout> StartMatchInteractor::LoadLayout(const std::string& layoutId)
{
    if (!layoutId.empty())
    {
        return _layoutProvider->Provide(layoutId);
    }
    const int won =
        _storageModule->Get(std::string(Game::Constants::StorageConstants::FinishedMatchesAmount), 0);
    // The comparison is strict: 2 won matches still ask for an easy deal, 3 for a regular one.
    return _layoutProvider->ProvideRandom(won < RegularLayoutsThreshold
                                              ? Game::Layout::LayoutDifficulty::Easy
                                              : Game::Layout::LayoutDifficulty::Regular);
}

// The id is taken by value so that it lives in the coroutine frame across the await; LoadLayout
// only gets a reference to it.
Async::Task<> StartMatchInteractor::StartMatch(std::string layoutId)
{
    Async::Task<Model::CardsLayout> loading = LoadLayout(layoutId);
    Model::CardsLayout layout = co_await std::move(loading);
    // Reached only once a layout has arrived: a failed load throws out of the await above, before
    // anything in the model changes.
    SetUp(layout);
}

void StartMatchInteractor::SetUp(const Model::CardsLayout& layout)
{
    if (_model->IsMatchStarted)
    {
        _logger->Warning("StartMatch while match {0} is running: its clock is stopped", _model->MatchId);
        // Must run before the model's Timer is replaced below, or the old clock could no longer be
        // reached from here.
        _scoreInteractor->StopTimePenalty();
        _model->Timer->Dispose();
    }
    _logger->Debug("StartMatch with LayoutId={0} LayoutRawId={1}", layout.Id, layout.RawId);
    _model->MatchId = NewMatchId(_idRandom);
    _model->LayoutId = layout.Id;
    _model->LayoutRawId = layout.RawId;

    using Reporting::Model::Event::Base::BIEvent;
    using Reporting::Model::Event::Base::MatchBIEvent;
    // At this point the model has the new ids but still the previous table, clock, score and
    // histories.
    _reportingModule->Report(
        BIEvent::Create<MatchBIEvent>().Provide(Game::Constants::BI::Event::Name::MatchStart));

    _model->IsMatchStarted = true;
    // The model gets a plain pointer to a member of this object, as it does for the rules below,
    // so this interactor must outlive their use.
    _model->WinCondition = &_defaultWinCondition;
    // The old commands refer to the old table: drop them before the table goes.
    _model->Move.CommandHistory.clear();
    _model->Move.History.Clear();
    _model->Table = _tableFactory->CreateFromLayout(layout);
    _model->Timer = _timerModule->CreateEndless(std::string(GameplayTimerId));
    _model->Score = 0;
    // Comes after the new Timer and the zero score, since the penalty runs on the match's clock.
    _scoreInteractor->Initialize();
    _model->Move.MovesCount = 0;
    _model->Move.Rules = _defaultRules.get();
}

std::string StartMatchInteractor::NewMatchId(std::mt19937_64& random)
{
    std::array<unsigned char, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 8)
    {
        const std::uint64_t value = random();
        for (std::size_t b = 0; b < 8; ++b)
        {
            // Takes the low byte first: b = 0 gives bits 0 to 7, b = 7 bits 56 to 63. Two draws
            // fill the 16 bytes.
            bytes[i + b] = static_cast<unsigned char>(value >> (8 * b));
        }
    }
    // Forces the version digit: 0xAB becomes 0x4B, so the third group starts with 4.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    // Sets the top two bits to 10: 0xFF becomes 0xBF, so the fourth group starts with 8, 9, a or
    // b.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        // Dashes fall before bytes 4, 6, 8 and 10, that is after 8, 12, 16 and 20 digits; with the
        // 32 digits they make the 36 characters reserved.
        if (i == 4 || i == 6 || i == 8 || i == 10)
        {
            text += '-';
        }
        text += Digits[bytes[i] >> 4];
        text += Digits[bytes[i] & 0x0F];
    }
    return text;
}

} // namespace Vantrel::Modules::Match::Interactor
