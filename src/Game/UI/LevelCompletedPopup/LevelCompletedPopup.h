#pragma once

#include "Game/UI/LevelCompletedPopup/ILevelCompletedPopup.h"
#include "Game/UI/LevelCompletedPopup/ResultBlock.h"
#include "Modules/Reporting/Module/IReportingModule.h"
#include "Modules/ViewModule/View.h"
#include "engine/Animation/AnimatorHash.h"
#include "runtime/Di/Inject.h"

#include <cstdint>
#include <memory>
#include <string>

// The popup after a won match. Show reports "win_game_popup_show", takes the dimmer (with a fade),
// raises the popup above it, activates it with the three result lines filled in, plays the graph's
// show animation (the event named by its text variable "Show", up to the graph's
// "AnimationFinished" for it), waits for the first of the new-deal and the restart button, plays
// the hide animation (variable "Hide") and gives the dimmer back, deactivates the popup and
// completes with the choice (NewDeal or Restart). It takes no back key and no tap outside.
//
// A line shows its value; its best line reads "Best: " and the best value, and its mark is on when
// the value is a new record, both only for a deal that keeps records (else the best line is empty
// and the mark off). Times read mm:ss.
//
// Deactivating the popup from outside ends the show cancelled, without a choice and without
// giving the dimmer back; the raise is released whatever ends the show. The dimmer, the graph,
// the labels, the animators and the buttons must outlive the popup.

namespace Engine::Graph
{
class GraphRunner;
}
namespace Engine::UI
{
class Button;
}
namespace Vantrel::Game::UI
{
class FadeArea;
}

namespace Vantrel::Game::UI::LevelCompletedPopup
{
struct LevelCompletedPopupParts
{
    UI::FadeArea* FadeArea = nullptr;
    Engine::Graph::GraphRunner* ScriptMachine = nullptr;
    ResultBlock TimeBlock;
    ResultBlock ScoreBlock;
    ResultBlock MovesBlock;
    Engine::UI::Button* NewDealButton = nullptr;
    Engine::UI::Button* RestartButton = nullptr;
};

class LevelCompletedPopup final : public Modules::ViewModule::Popup<>, public ILevelCompletedPopup
{
  public:
    struct Constants
    {
        static constexpr const char* ShowTrigger = "Show";
        static constexpr const char* HideTrigger = "Hide";
        static constexpr std::int32_t Best = Engine::Animation::StringToHash("Best");
        static constexpr const char* BestPrefix = "Best: ";
    };

    explicit LevelCompletedPopup(LevelCompletedPopupParts parts) : _parts(parts) {}

    using InjectMethod = Di::Inject<Modules::Reporting::Module::IReportingModule>;
    void Construct(std::shared_ptr<Modules::Reporting::Module::IReportingModule> reportingModule)
    {
        _reportingModule = std::move(reportingModule);
    }
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    Async::Task<GameScreen::NewGameType> Show(LevelCompletedViewData viewData) override;

  private:
    static Async::Task<GameScreen::NewGameType> Run(LevelCompletedPopup* self,
                                                    std::unique_ptr<Lifetime::IDisposable> raise,
                                                    Async::CancellationToken disableToken);
    void Setup(const LevelCompletedViewData& viewData);
    static void SetupResult(const ResultBlock& block, const std::string& current, const std::string& best,
                            bool isBest, bool isScorable);

    LevelCompletedPopupParts _parts;
    std::shared_ptr<Modules::Reporting::Module::IReportingModule> _reportingModule;
};
} // namespace Vantrel::Game::UI::LevelCompletedPopup
