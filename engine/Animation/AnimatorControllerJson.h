#pragma once

#include "engine/Animation/AnimatorControllerDefinition.h"
#include "engine/Animation/StateMachineBehaviourRegistry.h"

#include <nlohmann/json.hpp>

// Reads an animator controller definition from JSON. Members other than the names are optional
// and take the defaults of the definition types:
//
// {
//   "name": "Popup",
//   "parameters": [ { "name": "Show", "type": "Bool", "default": false } ],     // Float Int Bool Trigger
//   "layers": [ {
//     "name": "Base", "weight": 1, "default": "Hidden",
//     "machines": [ { "path": "Popup", "behaviours": [ { "type": "..." } ] } ],
//     "states": [ {
//       "name": "Hidden", "tag": "", "machine": "", "speed": 1, "length": 1,
//       "clip": { "duration": 0.5, "loop": false, "curves": [
//         { "path": "Title", "property": "Alpha", "interpolation": "Linear", "keys": [[0, 0], [0.5, 1]] } ]
//         },
//       "behaviours": [ { "type": "...", "anySetting": "..." } ] } ],
//     "transitions": [ {
//       "from": "Hidden", "to": "Shown",                                         // no "from": any state
//       "conditions": [ { "parameter": "Show", "mode": "If", "threshold": 0 } ],  // If IfNot Greater Less
//       Equals NotEqual "exitTime": 1, "duration": 0.25, "offset": 0,                            //
//       "exitTime" present: has exit time "interruption": "None", "orderedInterruption": true,
//       "canTransitionToSelf": true } ] } ]
// }
//
// Throws AnimatorControllerError naming the member that is missing or malformed, or the behaviour
// type that the registry does not know. The result still goes through AnimatorController::Compile.

namespace Engine::Animation
{
AnimatorControllerDefinition ReadAnimatorController(const nlohmann::json& data,
                                                    const StateMachineBehaviourRegistry& behaviours);
} // namespace Engine::Animation
