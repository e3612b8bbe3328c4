#pragma once

#include "engine/Animation/AnimatedProperty.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/AnimatorParameters.h"
#include "engine/Animation/AnimatorStateInfo.h"

#include <optional>
#include <string_view>
#include <vector>

// The running state of one animator's controller, as plain data driven by a time step: in each
// layer the current state, the cross-fade to the next one, and the parameters. Update() moves it
// on and reports what happened as state events, in the order they happened; the Animator turns
// them into state behaviour callbacks. SamplePose() gives the values the states' clips key now.
//
// Per layer and update: time advances; a cross-fade that has run its duration ends, and the
// state it left reports Exit (a state reports Exit only once it has been fully left); otherwise
// a transition allowed to interrupt the cross-fade may start; otherwise the first due transition
// (any-state transitions first, then the current state's in order) starts, and its destination
// reports Enter at once. A transition without duration reports the Exit of its source before the
// Enter of its destination. Every state that stays active and was not entered in this update
// reports Update. The default state reports Enter in the first update after a Reset().

namespace Engine::Animation
{
enum class StateEventKind
{
    Enter,
    Update,
    Exit,
    MachineEnter,
    MachineExit,
};

struct StateEvent
{
    StateEventKind Kind = StateEventKind::Enter;
    int Layer = 0;
    int State = -1;   // the state concerned (for machine events, the state entered or left)
    int Machine = -1; // the sub-state machine, for machine events
    AnimatorStateInfo Info;
};

struct PoseValue
{
    std::string_view Path;
    AnimatedProperty Property = AnimatedProperty::Alpha;
    float Value = 0.0f;
};

class AnimatorStateMachine
{
  public:
    // The controller must outlive the state machine.
    explicit AnimatorStateMachine(const AnimatorController& controller);

    // Every layer back to its default state (to be entered in the next update), every parameter
    // back to its default. Reports nothing.
    void Reset();

    AnimatorParameters& Parameters() noexcept { return _parameters; }
    const AnimatorParameters& Parameters() const noexcept { return _parameters; }

    // Appends this update's events to events.
    void Update(float deltaTime, std::vector<StateEvent>& events);

    // How much more time (the deltaTime that Update takes) passes before an update changes
    // something: 0 while a layer has its default state still to enter, cross-fades, or has a
    // transition whose conditions hold and that is due at once; else the earliest of the exit
    // times of the transitions whose conditions hold, the end of a state that does not loop, and
    // the next key of a clip where its curves hold still (between equal keys, stepped values, before
    // the first key, after the last until the clip loops). Infinity when nothing moves: a clip
    // past its end that does not loop, with no transition due. Parameters set later count at the
    // next question.
    float SecondsUntilChange() const;

    // Replaces pose with the keyed values of the active states: within a layer the cross-fade
    // blends values both states key (a discrete value switches at half way), a value only one
    // state keys is taken as it is; a later layer blends over earlier ones by its weight.
    void SamplePose(std::vector<PoseValue>& pose) const;

    int LayerCount() const noexcept { return static_cast<int>(_layers.size()); }
    int CurrentState(int layer) const;
    int NextState(int layer) const; // -1 outside a cross-fade
    bool IsInTransition(int layer) const;
    AnimatorStateInfo CurrentStateInfo(int layer) const;
    AnimatorStateInfo NextStateInfo(int layer) const; // all zero outside a cross-fade

  private:
    struct Playing
    {
        int State = -1;
        float Time = 0.0f; // seconds into the state, scaled by its speed
        float PreviousNormalized = 0.0f;
    };
    struct Crossfade
    {
        int Transition = -1;
        Playing Next;
        float Elapsed = 0.0f;
    };
    struct Layer
    {
        Playing Current;
        std::optional<Crossfade> Fade;
        bool PendingEnter = true;
    };
    enum class Side
    {
        Source,
        Destination,
    };
    struct Candidate
    {
        int Transition = -1;
        Side From = Side::Source;
    };

    const ControllerLayer& LayerAt(int layer) const;
    const ControllerState& StateAt(int layer, int state) const;
    float Normalized(int layer, const Playing& playing) const;
    AnimatorStateInfo InfoOf(int layer, const Playing& playing) const;
    bool ConditionsHold(const ControllerTransition& transition) const;
    bool ExitTimeDue(const ControllerTransition& transition, float previous, float current) const;
    bool IsDue(int layer, int transition, const Playing& source) const;
    float LayerSecondsUntilChange(int layer) const;

    void UpdateLayer(int layer, float deltaTime, std::vector<StateEvent>& events);
    int FindFromCurrent(int layer) const;
    std::optional<Candidate> FindInterruption(int layer) const;
    void Start(int layer, int transition, std::vector<StateEvent>& events, std::vector<int>& entered);
    void EmitEnter(int layer, const Playing& entering, int leaving, std::vector<StateEvent>& events) const;
    void EmitExit(int layer, const Playing& exiting, int remaining, std::vector<StateEvent>& events) const;

    const AnimatorController* _controller;
    AnimatorParameters _parameters;
    std::vector<Layer> _layers;
};
} // namespace Engine::Animation
