// Waits that popups race to close themselves (with TaskFlowHelper::WhenAny and its kin).
#pragma once

#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/Task.h"

namespace Vantrel::Game::Utils::PopupWaits
{
// A click wait that ends normally also when its token stops it, so it never decides the race by
// being cancelled.
Async::Task<> QuietClick(Async::Task<> click);
// The next press of the back key (on top of the back-key stack while it waits).
Async::Task<> BackKey(Async::CancellationToken token);
} // namespace Vantrel::Game::Utils::PopupWaits
