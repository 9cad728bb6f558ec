#pragma once
// The data behind an animator: its states, parameters (float, bool, trigger) and the transitions
// between states, authored per object template as JSON:
//   {"defaultState": "idle",
//    "parameters": [{"name": "speed", "type": "Float", "default": 1}, {"name": "attack", "type": "Trigger"}],
//    "states": [{"name": "idle", "length": 1, "loop": true, "speedParameter": "speed",
//                "events": [{"time": 0.3, "function": "Attack"}],
//                "tracks": [{"path": "Body", "property": "rotation", "curve": {"keys": [[0, 0], [1, 30]]}}],
//                "sprites": {"path": "Body", "keys": [[0, "Demo[Knight]"], [0.5, "Demo[Knight2]"]]}}],
//    "transitions": [{"from": "idle", "to": "attack", "conditions": [{"parameter": "attack", "mode": "If"}]},
//                    {"from": "attack", "to": "idle", "exitTime": 1}]}
// A transition from "" or "Any State" leaves any state. Condition modes: "If" and "IfNot" for
// bools and triggers, "Greater" and "Less" for floats (with "threshold"). Track properties:
// "position.x", "position.y", "scale.x", "scale.y", "scale", "rotation", "color.r", "color.g",
// "color.b", "color.a". Loading checks every name, so a bad asset is a clear error, not a
// silent animation.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimatorState.h"
#include "engine/Json.h"

namespace engine {

class AnimatorController {
public:
    enum class ParameterType { Float, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        float defaultFloat = 0;
        bool defaultBool = false;
    };
    enum class ConditionMode { If, IfNot, Greater, Less };
    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        std::string from;  // empty: any state
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;  // normalized time of the source state
    };

    std::string name;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<Parameter> parameters;
    std::vector<Transition> transitions;

    // Index of the state, or -1. "Base Layer.attack" finds "attack".
    int StateIndex(std::string_view stateName) const;
    const AnimatorState* FindState(std::string_view stateName) const;
    const Parameter* FindParameter(std::string_view parameterName) const;

    // Checks names and values; null (with `error`) when something does not hold together.
    static std::shared_ptr<const AnimatorController> FromJson(const Json& json, std::string* error = nullptr);
    // A data asset by name (Assets::LoadJson).
    static std::shared_ptr<const AnimatorController> Load(std::string_view assetName, std::string* error = nullptr);
    // Checks a controller built in code; false (with `error`) when it is inconsistent.
    bool Validate(std::string* error = nullptr) const;
};

}  // namespace engine
