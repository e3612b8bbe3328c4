/*
 * Reduces each awaited task to one that only ends, without a result; an exception other than a
 * cancellation still leaves QuietClick and reaches whoever awaits it.
 */
#include "Game/Utils/PopupWaits.h"

#include "Extensions/BackButtonUtility.h"
#include "runtime/Async/OperationCanceledError.h"

namespace Vantrel::Game::Utils::PopupWaits
{
Async::Task<> QuietClick(Async::Task<> click)
{
    try
    {
        co_await std::move(click);
    }
    catch (const Async::OperationCanceledError&)
    {
    }
}

Async::Task<> BackKey(Async::CancellationToken token)
{
    Async::Task<bool> pressed = ::Extensions::BackButtonUtility::OnBackButtonAsync(std::move(token));
    co_await std::move(pressed);
}
} // namespace Vantrel::Game::Utils::PopupWaits
