#pragma once

#include "engine/Animation/AnimatorStateInfo.h"

#include <cstdint>

// A piece of code attached to an animator state or sub-state machine. Each animator makes its own
// instances from its controller's factories and keeps them until its controller is replaced or
// it is destroyed (deactivation keeps them). The animator calls them only from its own update,
// never from a parameter setter:
// - OnStateEnter when the state starts (at the start of the transition into it),
// - OnStateUpdate in each later update while the state is playing or fading out,
// - OnStateExit once the state has been fully left (at the end of the transition out of it);
//   deactivating the animator's object ends the state without an exit,
// - OnStateMachineEnter / OnStateMachineExit when play moves into or out of the sub-state
//   machine the behaviour is attached to.
// A behaviour attached to a sub-state machine also gets the state callbacks of every state in it.

namespace Engine::Animation
{
class Animator;

class StateMachineBehaviour
{
  public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/)
    {
    }
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/)
    {
    }
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/)
    {
    }
    virtual void OnStateMachineEnter(Animator& /*animator*/, std::int32_t /*stateMachinePathHash*/) {}
    virtual void OnStateMachineExit(Animator& /*animator*/, std::int32_t /*stateMachinePathHash*/) {}
};
} // namespace Engine::Animation
