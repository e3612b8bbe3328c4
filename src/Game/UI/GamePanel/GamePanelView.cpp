/*
 * Each label is fed by its own BindLabel coroutine, started by Setup and left to run by itself.
 * The three share one token, and cancelling it through EndBindings is how Setup, ResetPanel and
 * OnDestruction stop them together. Moves and time are written at once, while the score goes
 * through a tween that runs on in the tween manager after its binding has ended. Construct must
 * come before Setup, ResetPanel and AnimateTimeToScore, which use the logger or the tween manager
 * unchecked.
 */
#include "Game/UI/GamePanel/GamePanelView.h"

#include "Extensions/CancellationTokenExtensions.h"
#include "Game/Extensions/TimeSpanExtensions.h"
#include "Game/Extensions/TimerExtensions.h"
#include "Game/Extensions/TweenTextExtensions.h"
#include "engine/UI/Text.h"
#include "runtime/Async/OperationCanceledError.h"
#include "runtime/Async/Waits.h"
#include "runtime/Tween/TweenManager.h"
#include "runtime/Tween/WaitForEnd.h"

#include <exception>
#include <functional>
#include <string>

namespace Vantrel::Game::UI::GamePanel
{
namespace
{
using Game::Extensions::TimeSpan;

// Writes every value of the stream into a label until the token ends it. A write that fails is
// logged and the stream is read again from the start at the next frame.
template <typename T>
Async::Task<> BindLabel(Async::AsyncStream<T> stream, std::function<void(const T&)> write,
                        std::shared_ptr<Core::Logger::IULogger> logger, Async::CancellationToken token)
{
    while (true)
    {
        // A new reader for each round, which is what makes the current value arrive first after a
        // failure.
        Async::AsyncStreamReader<T> reader = stream.GetReader(token);
        bool failed = false;
        try
        {
            while (co_await reader.MoveNext())
            {
                try
                {
                    write(reader.Current());
                }
                catch (const std::exception& error)
                {
                    logger->Error(error, "A panel label could not be written; binding it again");
                    // Only a flag is set here, because C++ does not allow co_await inside a catch
                    // handler; the release and the wait follow below.
                    failed = true;
                    break;
                }
            }
        }
        catch (const Async::OperationCanceledError&)
        {
        }
        // Reached after a normal end, a cancellation and a failed write alike, so each reader is
        // released before the next one is made.
        Async::Task<> release = reader.DisposeAsync();
        co_await std::move(release);
        // Without a failure the stream has ended or was cancelled, and there is nothing to bind
        // again.
        if (!failed || token.IsCancellationRequested())
        {
            co_return;
        }
        // Waiting a frame keeps a write that fails each time from spinning in this loop.
        Async::Task<> frame = Async::NextFrame(token);
        co_await std::move(frame);
    }
}

std::string MovesText(int moves)
{
    return moves <= GamePanelView::MaxShownMoves ? std::to_string(moves)
                                                 : std::to_string(GamePanelView::MaxShownMoves) + "+";
}
} // namespace

void GamePanelView::Construct(std::shared_ptr<Core::Logger::IULogger> logger,
                              std::shared_ptr<Tween::TweenManager> tweens)
{
    _logger = std::move(logger);
    _tweens = std::move(tweens);
}

void GamePanelView::Setup(GamePanelData data)
{
    // Without this, the earlier match's coroutines would go on writing to the same labels.
    EndBindings();
    // Linked to the disable token, so deactivating the panel ends the bindings without a call to
    // EndBindings.
    _tokenSource.emplace(::Extensions::CancellationTokenExtensions::LinkedSource(DisableToken()));
    const Async::CancellationToken token = _tokenSource->Token();

    // The lambdas capture the label and not this, so a running binding does not reach back into
    // the view.
    Engine::UI::Text* moves = _movesText;
    BindLabel<int>(
        data.Moves.ToStream(), [moves](const int& value) { moves->SetText(MovesText(value)); }, _logger,
        token)
        .Forget();

    Engine::UI::Text* timer = _timerText;
    BindLabel<std::chrono::seconds>(
        Game::Extensions::TimerExtensions::Seconds(data.Timer),
        [timer](const std::chrono::seconds& value)
        { Game::Extensions::TimeSpanExtensions::SetTextMS(*timer, TimeSpan(value)); },
        _logger, token)
        .Forget();

    Engine::UI::Text* score = _scoreText;
    // The shared pointer is copied into the lambda and keeps the tween manager alive as long as
    // the binding.
    std::shared_ptr<Tween::TweenManager> tweens = _tweens;
    BindLabel<int>(
        data.Score.ToStream(),
        [score, tweens](const int& value)
        { Game::Extensions::TweenTextExtensions::DoAnimate(*tweens, *score, value, ScoreCountSeconds); },
        _logger, token)
        .Forget();
}

void GamePanelView::ResetPanel()
{
    // The bindings end first; otherwise a late value could overwrite the zeros written below.
    EndBindings();
    Game::Extensions::TweenTextExtensions::DoAnimate(*_tweens, *_scoreText, 0, ScoreCountSeconds);
    Game::Extensions::TimeSpanExtensions::SetTextMS(*_timerText, TimeSpan::zero());
    _movesText->SetText("0");
}

Async::Task<> GamePanelView::AnimateTimeToScore(int targetScore)
{
    Tween::Sequence sequence = _tweens->CreateSequence();
    // Both counts are inserted at 0, so they run side by side and the sequence lasts 1 s; placed
    // one after the other they would take 2 s.
    sequence.Insert(0.0f, Game::Extensions::TweenTextExtensions::DoAnimate(*_tweens, *_scoreText, targetScore,
                                                                           TimeToScoreSeconds));
    sequence.Insert(0.0f, Game::Extensions::TweenTextExtensions::DoAnimate(
                              *_tweens, *_timerText, TimeSpan::zero(), TimeToScoreSeconds));
    return Tween::WaitForEnd(sequence);
}

void GamePanelView::OnDestruction()
{
    EndBindings();
    for (Engine::UI::Text* label : {_timerText, _scoreText, _movesText})
    {
        // The manager is null when the view is destroyed before Construct has run.
        if (_tweens)
        {
            // Ending the bindings stops new values only; a count already under way would still
            // write to its label.
            _tweens->KillTarget(label);
        }
    }
    View<>::OnDestruction();
}

void GamePanelView::EndBindings()
{
    if (_tokenSource)
    {
        // The coroutines hold copies of the token, so the source is cancelled before it is
        // dropped. With no source the call does nothing, and the reset makes IsBound() false.
        _tokenSource->Cancel();
        _tokenSource.reset();
    }
}
} // namespace Vantrel::Game::UI::GamePanel
