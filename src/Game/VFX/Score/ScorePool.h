#pragma once

#include "Core/Logger/IULogger.h"
#include "Game/VFX/EffectPool.h"
#include "Game/VFX/Score/IScoreAnimation.h"
#include "Game/VFX/Score/ScoreEffectView.h"
#include "runtime/Di/Inject.h"

#include <cstddef>
#include <functional>
#include <memory>

// The score popups of the table: a pool of popup views (10 made up front) that plays each request
// once on a free view.

namespace Vantrel::Game::VFX::Score
{
struct ScorePoolSettings
{
    // Makes one popup object from the popup template, under the popups' parent.
    std::function<ScoreEffectView&()> Factory;
    std::size_t InitialSize = 10;
};

class ScorePool final : public IScoreAnimation, public EffectPool<ScoreEffectView, AnimationData>
{
  public:
    using Dependencies = Di::Inject<Core::Logger::IULogger>;

    ScorePool(std::shared_ptr<Core::Logger::IULogger> logger, ScorePoolSettings settings)
        : EffectPool(std::move(logger), std::move(settings.Factory), settings.InitialSize)
    {
    }

    void Play(const AnimationData& data) override { PlayEffect(data); }
};
} // namespace Vantrel::Game::VFX::Score
