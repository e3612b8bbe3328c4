/*
 * Runs the layers of a controller one after the other, each with its own current state and
 * optional cross-fade. An update first advances time, then ends or interrupts a running fade, then
 * looks for a new transition, and last reports the states that stayed active; the order of the
 * events follows from that order of steps. All layers share one parameter set, so a trigger used
 * up by a transition in an earlier layer is already cleared when a later layer tests it. Sampling
 * the pose and asking for the time until the next change read the same layer data and leave it
 * untouched.
 */
#include "engine/Animation/AnimatorStateMachine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Engine::Animation
{
namespace
{
bool Contains(const std::vector<int>& values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

void Blend(std::vector<PoseValue>& into, const PoseValue& value, float weight)
{
    auto existing = std::find_if(into.begin(), into.end(),
                                 [&](const PoseValue& other)
                                 { return other.Property == value.Property && other.Path == value.Path; });
    if (existing == into.end())
    {
        into.push_back(value);
        return;
    }
    if (IsDiscrete(value.Property))
    {
        if (weight >= 0.5f)
        {
            existing->Value = value.Value;
        }
        return;
    }
    existing->Value += (value.Value - existing->Value) * weight;
}
} // namespace

AnimatorStateMachine::AnimatorStateMachine(const AnimatorController& controller)
    : _controller(&controller), _parameters(controller), _layers(controller.Layers().size())
{
    Reset();
}

void AnimatorStateMachine::Reset()
{
    _parameters.ResetToDefaults();
    for (std::size_t i = 0; i < _layers.size(); ++i)
    {
        // A new Layer has PendingEnter set, zero time and no fade. A fade that was running is
        // dropped without an Exit event for either of its states.
        _layers[i] = Layer{};
        _layers[i].Current.State = _controller->Layers()[i].DefaultState;
    }
}

const ControllerLayer& AnimatorStateMachine::LayerAt(int layer) const
{
    if (layer < 0 || layer >= LayerCount())
    {
        throw std::out_of_range("animator layer " + std::to_string(layer) + " does not exist");
    }
    return _controller->Layers()[static_cast<std::size_t>(layer)];
}

// The layer is range-checked, the state index is not: it must be a valid index into the layer's
// States, so -1 must not get here.
const ControllerState& AnimatorStateMachine::StateAt(int layer, int state) const
{
    return LayerAt(layer).States[static_cast<std::size_t>(state)];
}

// Counts whole passes and does not wrap: 3 seconds into a state of 2 seconds gives 1.5. The
// state's Length must not be zero.
float AnimatorStateMachine::Normalized(int layer, const Playing& playing) const
{
    return playing.Time / StateAt(layer, playing.State).Length;
}

AnimatorStateInfo AnimatorStateMachine::InfoOf(int layer, const Playing& playing) const
{
    const auto& state = StateAt(layer, playing.State);
    AnimatorStateInfo info;
    info.FullPathHash = state.FullPathHash;
    info.ShortNameHash = state.ShortNameHash;
    info.TagHash = state.TagHash;
    info.NormalizedTime = Normalized(layer, playing);
    info.Length = state.Length;
    info.Speed = state.Speed;
    info.Loop = state.Clip && state.Clip->Loop;
    return info;
}

// All conditions must hold; a transition without conditions passes, which leaves the decision to
// its exit time.
bool AnimatorStateMachine::ConditionsHold(const ControllerTransition& transition) const
{
    for (const auto& condition : transition.Conditions)
    {
        const auto type = _controller->Parameters()[static_cast<std::size_t>(condition.Parameter)].Type;
        const bool isFloat = type == AnimatorControllerParameterType::Float;
        // Ints are compared as floats, which is exact up to 16777216. For bools and triggers this
        // number plays no part in If and IfNot.
        const float number = isFloat ? _parameters.FloatAt(condition.Parameter)
                                     : static_cast<float>(_parameters.IntAt(condition.Parameter));
        // Stays false for a mode the switch does not list, so such a condition blocks its
        // transition.
        bool holds = false;
        switch (condition.Mode)
        {
        case ConditionMode::If:
            holds = _parameters.BoolAt(condition.Parameter);
            break;
        case ConditionMode::IfNot:
            holds = !_parameters.BoolAt(condition.Parameter);
            break;
        case ConditionMode::Greater:
            holds = number > condition.Threshold;
            break;
        case ConditionMode::Less:
            holds = number < condition.Threshold;
            break;
        case ConditionMode::Equals:
            holds = number == condition.Threshold;
            break;
        case ConditionMode::NotEqual:
            holds = number != condition.Threshold;
            break;
        }
        if (!holds)
        {
            return false;
        }
    }
    return true;
}

// Takes the normalized times before and after this update's step. An exit time below 1 is due when
// the step crosses it: with 0.75, a step from 1.7 to 1.8 changes the floor of the difference from
// 0 to 1 and is due, while the next step from 1.8 to 1.9 is not. If the conditions fail in that
// one update, the transition has to wait for the next pass.
bool AnimatorStateMachine::ExitTimeDue(const ControllerTransition& transition, float previous,
                                       float current) const
{
    if (!transition.HasExitTime)
    {
        return true;
    }
    const float exit = transition.ExitTime;
    // From 1 on, the exit time counts passes since the state was entered and stays due in later
    // updates once reached.
    if (exit >= 1.0f)
    {
        return current >= exit;
    }
    // Due once per pass, in the update that reaches the exit point of that pass.
    return current >= exit && std::floor(current - exit) != std::floor(previous - exit);
}

// The source is the state whose clock the exit time is measured on: the current state, or the
// fade's destination when an interruption from that side is tested.
bool AnimatorStateMachine::IsDue(int layer, int transition, const Playing& source) const
{
    const auto& definition = LayerAt(layer).Transitions[static_cast<std::size_t>(transition)];
    return ExitTimeDue(definition, source.PreviousNormalized, Normalized(layer, source)) &&
           ConditionsHold(definition);
}

void AnimatorStateMachine::Update(float deltaTime, std::vector<StateEvent>& events)
{
    for (int layer = 0; layer < LayerCount(); ++layer)
    {
        UpdateLayer(layer, deltaTime, events);
    }
}

void AnimatorStateMachine::UpdateLayer(int layer, float deltaTime, std::vector<StateEvent>& events)
{
    auto& runtime = _layers[static_cast<std::size_t>(layer)];
    // States entered during this update; they have reported Enter and get no Update event below.
    std::vector<int> entered;
    // Comes before time advances, so the default state's Enter carries normalized time 0. Passing
    // -1 as the state left makes all of its sub-state machines report their enter too. The same
    // update can still start a transition out of it.
    if (runtime.PendingEnter)
    {
        runtime.PendingEnter = false;
        EmitEnter(layer, runtime.Current, -1, events);
        entered.push_back(runtime.Current.State);
    }

    auto advance = [&](Playing& playing)
    {
        // Must be taken before Time moves, since ExitTimeDue compares the two to see whether an
        // exit point was crossed.
        playing.PreviousNormalized = Normalized(layer, playing);
        playing.Time += deltaTime * StateAt(layer, playing.State).Speed;
    };
    advance(runtime.Current);
    if (runtime.Fade)
    {
        advance(runtime.Fade->Next);
        runtime.Fade->Elapsed += deltaTime;
    }

    bool started = false;
    if (runtime.Fade)
    {
        const auto& transition =
            LayerAt(layer).Transitions[static_cast<std::size_t>(runtime.Fade->Transition)];
        // The finished fade's destination becomes current with both of its times, so an exit point
        // it crossed in this very step still counts in the search below, and another transition
        // can start in the same update.
        if (runtime.Fade->Elapsed >= transition.Duration)
        {
            EmitExit(layer, runtime.Current, runtime.Fade->Next.State, events);
            runtime.Current = runtime.Fade->Next;
            runtime.Fade.reset();
        }
        else if (auto interruption = FindInterruption(layer))
        {
            // An interruption from the source abandons the destination and keeps the current
            // state; one from the destination leaves the source and makes the destination current.
            // Either way the blend reached so far is not kept: the new fade starts from the full
            // pose of the state that remains.
            if (interruption->From == Side::Source)
            {
                EmitExit(layer, runtime.Fade->Next, runtime.Current.State, events);
            }
            else
            {
                EmitExit(layer, runtime.Current, runtime.Fade->Next.State, events);
                runtime.Current = runtime.Fade->Next;
            }
            // Start does not touch the fade when the new transition has no duration, so the old
            // one has to be cleared here. Current must also be settled by now, because Start takes
            // it as the state being left.
            runtime.Fade.reset();
            Start(layer, interruption->Transition, events, entered);
            started = true;
        }
    }
    // An interruption without duration leaves no fade behind; the started flag then keeps a second
    // transition from starting in the same update.
    if (!runtime.Fade && !started)
    {
        if (const int transition = FindFromCurrent(layer); transition >= 0)
        {
            Start(layer, transition, events, entered);
        }
    }

    auto report = [&](const Playing& playing)
    {
        if (!Contains(entered, playing.State))
        {
            events.push_back({StateEventKind::Update, layer, playing.State, -1, InfoOf(layer, playing)});
        }
    };
    report(runtime.Current);
    if (runtime.Fade)
    {
        report(runtime.Fade->Next);
    }
}

// Returns an index into the layer's Transitions, or -1 if none is due. The first due one wins, so
// the order in the lists is the priority.
int AnimatorStateMachine::FindFromCurrent(int layer) const
{
    const auto& definition = LayerAt(layer);
    const auto& current = _layers[static_cast<std::size_t>(layer)].Current;
    for (int index : definition.AnyStateTransitions)
    {
        const auto& transition = definition.Transitions[static_cast<std::size_t>(index)];
        // Without this, an any-state transition whose condition stays true would enter its own
        // destination again and again.
        if (!transition.CanTransitionToSelf && transition.To == current.State)
        {
            continue;
        }
        if (IsDue(layer, index, current))
        {
            return index;
        }
    }
    for (int index : StateAt(layer, current.State).Transitions)
    {
        if (IsDue(layer, index, current))
        {
            return index;
        }
    }
    return -1;
}

// Needs a running fade. Any-state transitions are tested first and can interrupt whatever the
// running transition's Interruption setting says; that setting governs just the transitions of the
// two states involved.
std::optional<AnimatorStateMachine::Candidate> AnimatorStateMachine::FindInterruption(int layer) const
{
    const auto& definition = LayerAt(layer);
    const auto& runtime = _layers[static_cast<std::size_t>(layer)];
    const int running = runtime.Fade->Transition;
    const auto& transition = definition.Transitions[static_cast<std::size_t>(running)];

    for (int index : definition.AnyStateTransitions)
    {
        const auto& any = definition.Transitions[static_cast<std::size_t>(index)];
        // The running transition cannot interrupt itself. The self check compares with the fade's
        // destination, so an any-state transition back to the state being left is allowed.
        if (index == running || (!any.CanTransitionToSelf && any.To == runtime.Fade->Next.State))
        {
            continue;
        }
        if (IsDue(layer, index, runtime.Fade->Next))
        {
            return Candidate{index, Side::Destination};
        }
    }

    auto fromSource = [&]() -> std::optional<Candidate>
    {
        // A transition with no source state has no list of its own to search.
        if (transition.From < 0)
        {
            return std::nullopt;
        }
        for (int index : StateAt(layer, transition.From).Transitions)
        {
            if (index == running)
            {
                // With ordered interruption, just the transitions listed before the running one
                // may cut in. For a list of 4, 7, 9 with 7 running, 4 alone is tested; without
                // ordering, 4 and then 9.
                if (transition.OrderedInterruption)
                {
                    break;
                }
                continue;
            }
            if (IsDue(layer, index, runtime.Current))
            {
                return Candidate{index, Side::Source};
            }
        }
        return std::nullopt;
    };
    auto fromDestination = [&]() -> std::optional<Candidate>
    {
        for (int index : StateAt(layer, runtime.Fade->Next.State).Transitions)
        {
            if (IsDue(layer, index, runtime.Fade->Next))
            {
                return Candidate{index, Side::Destination};
            }
        }
        return std::nullopt;
    };

    switch (transition.Interruption)
    {
    case InterruptionSource::None:
        return std::nullopt;
    case InterruptionSource::Source:
        return fromSource();
    case InterruptionSource::Destination:
        return fromDestination();
    case InterruptionSource::SourceThenDestination:
        if (auto found = fromSource())
        {
            return found;
        }
        return fromDestination();
    case InterruptionSource::DestinationThenSource:
        if (auto found = fromDestination())
        {
            return found;
        }
        return fromSource();
    }
    return std::nullopt;
}

// Expects no fade to be running and Current to be the state that is left. Events are emitted along
// with the change, so the caller's event order depends on when it calls this.
void AnimatorStateMachine::Start(int layer, int transition, std::vector<StateEvent>& events,
                                 std::vector<int>& entered)
{
    const auto& definition = LayerAt(layer).Transitions[static_cast<std::size_t>(transition)];
    // Clears the triggers this transition tests and no others. Because this happens at the start
    // and not at the test, a transition whose conditions fail or whose exit time is not reached
    // uses up nothing.
    for (const auto& condition : definition.Conditions)
    {
        _parameters.ConsumeTriggerAt(condition.Parameter);
    }
    auto& runtime = _layers[static_cast<std::size_t>(layer)];
    Playing target;
    target.State = definition.To;
    // Offset is a fraction of the destination's length: 0.25 into a state of 2 seconds starts it
    // at 0.5 seconds.
    target.Time = definition.Offset * StateAt(layer, definition.To).Length;
    target.PreviousNormalized = definition.Offset;

    if (definition.Duration <= 0.0f)
    {
        // Kept because Current is overwritten before EmitEnter needs to know which state was left.
        const int leaving = runtime.Current.State;
        EmitExit(layer, runtime.Current, target.State, events);
        runtime.Current = target;
        EmitEnter(layer, runtime.Current, leaving, events);
    }
    else
    {
        // The source reports no Exit yet; that follows when the fade ends or is interrupted from
        // the destination side. Elapsed starts at 0, so this update's time does not count towards
        // the fade.
        EmitEnter(layer, target, runtime.Current.State, events);
        runtime.Fade = Crossfade{transition, target, 0.0f};
    }
    entered.push_back(target.State);
}

// Sub-state machines report before the state, in list order, and those that also contain the state
// left are skipped. Going from a state in machines 1 and 2 to one in 1 and 3 reports MachineEnter
// for 3, then Enter.
void AnimatorStateMachine::EmitEnter(int layer, const Playing& entering, int leaving,
                                     std::vector<StateEvent>& events) const
{
    const auto info = InfoOf(layer, entering);
    const auto& machines = StateAt(layer, entering.State).Machines;
    for (int machine : machines)
    {
        if (leaving < 0 || !Contains(StateAt(layer, leaving).Machines, machine))
        {
            events.push_back({StateEventKind::MachineEnter, layer, entering.State, machine, info});
        }
    }
    events.push_back({StateEventKind::Enter, layer, entering.State, -1, info});
}

// Mirrors EmitEnter: the state first, then its machines in reverse list order, without those the
// remaining state is also in. Leaving machines 1, 2, 3 for a state in 1 reports Exit, then
// MachineExit for 3 and 2. Unlike there, the other state must be a valid index.
void AnimatorStateMachine::EmitExit(int layer, const Playing& exiting, int remaining,
                                    std::vector<StateEvent>& events) const
{
    const auto info = InfoOf(layer, exiting);
    events.push_back({StateEventKind::Exit, layer, exiting.State, -1, info});
    const auto& machines = StateAt(layer, exiting.State).Machines;
    for (auto machine = machines.rbegin(); machine != machines.rend(); ++machine)
    {
        if (!Contains(StateAt(layer, remaining).Machines, *machine))
        {
            events.push_back({StateEventKind::MachineExit, layer, exiting.State, *machine, info});
        }
    }
}

void AnimatorStateMachine::SamplePose(std::vector<PoseValue>& pose) const
{
    pose.clear();
    // Each layer is blended on its own first, so that the fade's weight acts within the layer and
    // the layer's weight acts on the result.
    std::vector<PoseValue> layerPose;
    for (int layer = 0; layer < LayerCount(); ++layer)
    {
        const auto& runtime = _layers[static_cast<std::size_t>(layer)];
        layerPose.clear();
        auto sample = [&](const Playing& playing, float weight)
        {
            // A state without a clip adds nothing, so during a fade the other state's values stay
            // at full strength.
            const auto& clip = StateAt(layer, playing.State).Clip;
            if (!clip)
            {
                return;
            }
            const float time = clip->LocalTime(playing.Time);
            for (const auto& curve : clip->Curves)
            {
                // The active flag takes the value of the last key reached, whatever the curve says.
                const float value = IsDiscrete(curve.Property)
                                        ? curve.Curve.Evaluate(time, CurveInterpolation::Stepped)
                                        : curve.Curve.Evaluate(time);
                // The pose holds a view of the path, not a copy, so it must not be used after the
                // path's storage is gone.
                Blend(layerPose, {curve.Path, curve.Property, value}, weight);
            }
        };
        sample(runtime.Current, 1.0f);
        if (runtime.Fade)
        {
            const auto& transition =
                LayerAt(layer).Transitions[static_cast<std::size_t>(runtime.Fade->Transition)];
            // The division is sound because Start creates a fade just for durations above 0.
            sample(runtime.Fade->Next, std::clamp(runtime.Fade->Elapsed / transition.Duration, 0.0f, 1.0f));
        }
        // The first layer is the base and its own Weight is ignored.
        const float weight = layer == 0 ? 1.0f : LayerAt(layer).Weight;
        // The skip is needed, not just quicker: Blend adds a value no earlier layer keys in full,
        // even at weight 0.
        if (weight <= 0.0f)
        {
            continue;
        }
        for (const auto& value : layerPose)
        {
            Blend(pose, value, weight);
        }
    }
}

namespace
{
// Infinity loses every std::min against a finite time, so it needs no special case there.
constexpr float Never = std::numeric_limits<float>::infinity();

// Clip time until the curve's value next changes, from `time` (a clip's local time).
float UntilCurveChanges(const AnimationCurve& curve, bool stepped, float time, const AnimationClip& clip)
{
    const auto& keys = curve.Keys();
    // A single key, or none, gives a constant curve.
    if (keys.size() < 2)
    {
        return Never;
    }
    if (time >= keys.back().Time)
    {
        // Holds the last value; a looping clip starts over at its duration.
        return clip.Loop && clip.Duration > time ? clip.Duration - time : Never;
    }
    if (time < keys.front().Time)
    {
        return keys.front().Time - time;
    }
    // Finds the first key strictly after the time; a key exactly at it counts as passed. The two
    // checks above ensure that both neighbours exist.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.Time; });
    const auto previous = next - 1;
    // A stepped or level stretch holds still until the next key; any other stretch changes all the
    // time and gives 0.
    if (stepped || previous->Value == next->Value)
    {
        return next->Time - time;
    }
    return 0.0f;
}
} // namespace

float AnimatorStateMachine::SecondsUntilChange() const
{
    float earliest = Never;
    // Stops at the first layer that needs an update at once, since nothing can be earlier than 0.
    for (int layer = 0; layer < LayerCount() && earliest > 0.0f; ++layer)
    {
        earliest = std::min(earliest, LayerSecondsUntilChange(layer));
    }
    return earliest;
}

// Predicts what UpdateLayer would do, so its rules for choosing and timing transitions must be
// kept in step with FindFromCurrent and ExitTimeDue.
float AnimatorStateMachine::LayerSecondsUntilChange(int layer) const
{
    const auto& runtime = _layers[static_cast<std::size_t>(layer)];
    if (runtime.PendingEnter || runtime.Fade)
    {
        return 0.0f;
    }
    const Playing& current = runtime.Current;
    const auto& state = StateAt(layer, current.State);
    const float rate = state.Speed;
    const auto& definition = LayerAt(layer);
    const float normalized = Normalized(layer, current);

    float earliest = Never;
    // State time still to pass until `target` (state seconds), at the state's speed.
    auto until = [&](float target)
    {
        // At speed 0 no target is ever reached. A negative speed is not predicted but answered
        // with 0, which asks for an update right away. Otherwise, from 1 second to a target of 3
        // at speed 2, the wait is 1 second.
        if (rate <= 0.0f)
        {
            return rate < 0.0f ? 0.0f : Never;
        }
        return std::max(0.0f, (target - current.Time) / rate);
    };
    auto consider = [&](int index)
    {
        const auto& transition = definition.Transitions[static_cast<std::size_t>(index)];
        // Parameters do not change by the passing of time, so a transition whose conditions fail
        // now sets no deadline.
        if (!ConditionsHold(transition))
        {
            return;
        }
        if (!transition.HasExitTime)
        {
            earliest = 0.0f;
            return;
        }
        const float exit = transition.ExitTime;
        float target = exit;
        // A point already reached in this pass comes round again in the next: with exit 0.25 at
        // normalized time 1.5 the target is 0.25 + 1 + 1 = 2.25. Standing exactly on the point
        // counts as reached, as in ExitTimeDue. Exit times from 1 on do not repeat and are due at
        // once when passed.
        if (exit < 1.0f && normalized >= exit)
        {
            target = exit + std::floor(normalized - exit) + 1.0f;
        }
        earliest = std::min(earliest, normalized >= target ? 0.0f : until(target * state.Length));
    };
    for (int index : definition.AnyStateTransitions)
    {
        const auto& transition = definition.Transitions[static_cast<std::size_t>(index)];
        if (transition.CanTransitionToSelf || transition.To != current.State)
        {
            consider(index);
        }
    }
    for (int index : state.Transitions)
    {
        consider(index);
    }
    const bool loops = state.Clip && state.Clip->Loop;
    // Also covers a state without a clip. Once the end is passed it sets no further deadline.
    if (!loops && normalized < 1.0f)
    {
        earliest = std::min(earliest, until(state.Length));
    }
    if (state.Clip)
    {
        const float local = state.Clip->LocalTime(current.Time);
        for (const auto& curve : state.Clip->Curves)
        {
            const bool stepped =
                IsDiscrete(curve.Property) || curve.Curve.Interpolation() == CurveInterpolation::Stepped;
            const float clipTime = UntilCurveChanges(curve.Curve, stepped, local, *state.Clip);
            if (clipTime == 0.0f)
            {
                return 0.0f;
            }
            // Never is skipped because until() would turn it into 0 at a negative speed. A finite
            // distance in clip time is added to the state's time, so that until() can scale it by
            // the speed.
            if (clipTime != Never)
            {
                earliest = std::min(earliest, until(current.Time + clipTime));
            }
        }
    }
    return earliest;
}

int AnimatorStateMachine::CurrentState(int layer) const
{
    // Called for its range check alone: a bad layer throws instead of indexing past the vector.
    // The queries below do the same.
    LayerAt(layer);
    return _layers[static_cast<std::size_t>(layer)].Current.State;
}

int AnimatorStateMachine::NextState(int layer) const
{
    LayerAt(layer);
    const auto& fade = _layers[static_cast<std::size_t>(layer)].Fade;
    return fade ? fade->Next.State : -1;
}

bool AnimatorStateMachine::IsInTransition(int layer) const
{
    return NextState(layer) >= 0;
}

AnimatorStateInfo AnimatorStateMachine::CurrentStateInfo(int layer) const
{
    LayerAt(layer);
    return InfoOf(layer, _layers[static_cast<std::size_t>(layer)].Current);
}

AnimatorStateInfo AnimatorStateMachine::NextStateInfo(int layer) const
{
    LayerAt(layer);
    const auto& fade = _layers[static_cast<std::size_t>(layer)].Fade;
    // Written out in full because a default AnimatorStateInfo has a Speed of 1.
    return fade ? InfoOf(layer, fade->Next) : AnimatorStateInfo{0, 0, 0, 0.0f, 0.0f, 0.0f, false};
}
} // namespace Engine::Animation
