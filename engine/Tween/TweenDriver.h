#pragma once

#include "engine/Core/Loop.h"
#include "runtime/Tween/TweenManager.h"

// Makes the frame loop advance a tween manager in its tween step: scaled tweens by the frame's
// scaled delta, real-time tweens by its unscaled delta. The manager must outlive the loop's frames
// (or the driver must be replaced first).

namespace Engine::Tween
{
void InstallTweenDriver(Core::Loop& loop, ::Tween::TweenManager& manager);
} // namespace Engine::Tween
