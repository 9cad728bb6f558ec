/*
 * Reads animator controllers from JSON or an asset, checks them and answers lookups by name.
 * Loading has two stages: the Read functions check the form of single entries, and once all are in
 * place Validate checks what depends on several of them, such as names, references and condition
 * types. The first problem ends the load with a null result and a message. Animator relies on the
 * checked rules, among them time-ordered events and conditions that suit their parameter's type.
 */
#include "engine/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "engine/Assets.h"

namespace engine {

namespace {
// The dot is part of the prefix, so a state simply called "Base Layer" is not affected.
constexpr std::string_view kLayerPrefix = "Base Layer.";

// Returning false lets a reader report and leave in one statement; a null `error` drops the text.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// Unlike the curve reader, this takes no "Infinity" text: lengths, times and thresholds must be
// finite. `out` is unchanged on failure, though callers then give up the entry anyway.
bool ReadFloat(const Json& j, float& out) {
    if (!j.IsNumber()) return false;
    double d = j.AsDouble();
    // Also out of float range: converting such a double to float is undefined.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

// Removes one prefix at most: "Base Layer.attack" becomes "attack", and a shorter or different
// name comes back as it is. The result points into the caller's text, so it must not outlive it.
std::string_view StripLayer(std::string_view n) {
    if (n.substr(0, kLayerPrefix.size()) == kLayerPrefix) n.remove_prefix(kLayerPrefix.size());
    return n;
}

// Three spellings mean "from any state". FromJson reduces them to the empty string, which is the
// one form Animator tests for.
bool IsAnyState(const std::string& from) { return from.empty() || from == "Any State" || from == "*"; }

bool ParseProperty(const std::string& t, AnimatorState::Property& out) {
    using P = AnimatorState::Property;
    // Matching is exact, including case. Alpha can be written in two ways, "color.a" and "alpha".
    static const std::pair<const char*, P> kNames[] = {
        {"position.x", P::PositionX}, {"position.y", P::PositionY}, {"scale.x", P::ScaleX}, {"scale.y", P::ScaleY},
        {"scale", P::Scale},          {"rotation", P::Rotation},    {"color.r", P::ColorR}, {"color.g", P::ColorG},
        {"color.b", P::ColorB},       {"color.a", P::Alpha},        {"alpha", P::Alpha}};
    for (const auto& [name, p] : kNames)
        if (t == name) {
            out = p;
            return true;
        }
    return false;
}

// Fills `s` step by step, so after a failure it is half read and must be discarded, as FromJson
// does. Absent length and speed keep the defaults of AnimatorState.
bool ReadState(const Json& j, AnimatorState& s, std::string* error) {
    if (!j.IsObject()) return Fail(error, "a state is not an object");
    s.name = j["name"].Text();
    if (!j["name"].IsString() || s.name.empty()) return Fail(error, "a state has no name");
    // Put in front of the later messages so that they name the state at fault.
    std::string where = "state \"" + s.name + "\": ";
    if (j.contains("length") && !ReadFloat(j["length"], s.length)) return Fail(error, where + "length is not a number");
    s.loop = j["loop"].AsBool();
    if (j.contains("speed") && !ReadFloat(j["speed"], s.speed)) return Fail(error, where + "speed is not a number");
    s.speedParameter = j["speedParameter"].Text();
    const Json& events = j["events"];
    for (size_t i = 0; i < events.size(); ++i) {
        const Json& e = events[i];
        AnimatorState::Event ev;
        // Checks just the form of the event. Whether its time lies within the state is left to
        // Validate, which also covers controllers built in code.
        if (!e.IsObject() || !ReadFloat(e["time"], ev.time) || !e["function"].IsString() || e["function"].Text().empty())
            return Fail(error, where + "event " + std::to_string(i) + " needs a time and a function");
        ev.function = e["function"].Text();
        s.events.push_back(std::move(ev));
    }
    const Json& tracks = j["tracks"];
    for (size_t i = 0; i < tracks.size(); ++i) {
        const Json& t = tracks[i];
        AnimatorState::Track tr;
        std::string why;
        if (!t.IsObject()) return Fail(error, where + "track " + std::to_string(i) + " is not an object");
        tr.path = t["path"].Text();
        if (!ParseProperty(t["property"].Text(), tr.property))
            return Fail(error, where + "track " + std::to_string(i) + " has an unknown property \"" + t["property"].Text() + "\"");
        // The curve parser's own reason goes into `why` and is appended, so the message names the
        // state, the track and the faulty key.
        auto curve = AnimationCurve::FromJson(t["curve"], &why);
        if (!curve) return Fail(error, where + "track " + std::to_string(i) + ": " + why);
        tr.curve = std::move(*curve);
        s.tracks.push_back(std::move(tr));
    }
    // No "sprites" entry means the state has no frames, and Animator then leaves the sprite alone.
    if (const Json* sprites = j.find("sprites")) {
        if (!sprites->IsObject()) return Fail(error, where + "sprites must be an object with path and keys");
        s.spritePath = (*sprites)["path"].Text();
        const Json& keys = (*sprites)["keys"];
        for (size_t i = 0; i < keys.size(); ++i) {
            const Json& k = keys[i];
            AnimatorState::SpriteKey key;
            if (!k.IsArray() || k.size() != 2 || !ReadFloat(k[size_t{0}], key.time) || !k[1].IsString())
                return Fail(error, where + "sprite key " + std::to_string(i) + " must be [time, address]");
            key.address = k[1].Text();
            s.sprites.push_back(std::move(key));
        }
    }
    // Events may be authored in any order, but Animator stops at the first one beyond its time
    // window and takes the last sprite key reached, so both lists need time order. The stable sort
    // keeps entries of equal time as authored. Tracks stay unsorted because they are applied in
    // listed order.
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    std::stable_sort(s.events.begin(), s.events.end(), byTime);
    std::stable_sort(s.sprites.begin(), s.sprites.end(), byTime);
    return true;
}

// The type is required and has no fallback.
bool ReadParameter(const Json& j, AnimatorController::Parameter& p, std::string* error) {
    using T = AnimatorController::ParameterType;
    if (!j.IsObject() || !j["name"].IsString() || j["name"].Text().empty()) return Fail(error, "a parameter has no name");
    p.name = j["name"].Text();
    const std::string& type = j["type"].Text();
    if (type == "Float") p.type = T::Float;
    else if (type == "Bool") p.type = T::Bool;
    else if (type == "Trigger") p.type = T::Trigger;
    else return Fail(error, "parameter \"" + p.name + "\" has an unknown type \"" + type + "\"");
    // A missing float default keeps the one in Parameter, while one that is present but not a
    // number is an error. A trigger's default is not read, since triggers start unset.
    const Json& d = j["default"];
    if (p.type == T::Float && !d.IsNull() && !ReadFloat(d, p.defaultFloat))
        return Fail(error, "parameter \"" + p.name + "\": default is not a number");
    if (p.type == T::Bool) p.defaultBool = d.AsBool();
    return true;
}

// State and parameter names are stored unchecked here; Validate resolves them once everything has
// been read.
bool ReadTransition(const Json& j, AnimatorController::Transition& t, std::string* error) {
    using M = AnimatorController::ConditionMode;
    if (!j.IsObject()) return Fail(error, "a transition is not an object");
    t.from = j["from"].Text();
    t.to = j["to"].Text();
    // The presence of the key switches the exit time on, so an explicit 0 still counts as having
    // one.
    if (j.contains("exitTime")) {
        t.hasExitTime = true;
        if (!ReadFloat(j["exitTime"], t.exitTime)) return Fail(error, "transition to \"" + t.to + "\": exitTime is not a number");
    }
    const Json& conds = j["conditions"];
    for (size_t i = 0; i < conds.size(); ++i) {
        const Json& c = conds[i];
        AnimatorController::Condition cond;
        if (!c.IsObject()) return Fail(error, "transition to \"" + t.to + "\": a condition is not an object");
        cond.parameter = c["parameter"].Text();
        const std::string& mode = c["mode"].Text();
        // The mode is required: an empty or unknown one is an error, not a silent "If".
        if (mode == "If") cond.mode = M::If;
        else if (mode == "IfNot") cond.mode = M::IfNot;
        else if (mode == "Greater") cond.mode = M::Greater;
        else if (mode == "Less") cond.mode = M::Less;
        else return Fail(error, "transition to \"" + t.to + "\": unknown condition mode \"" + mode + "\"");
        // Accepted with every mode, but read just by "Greater" and "Less" when the condition is
        // tested.
        if (c.contains("threshold") && !ReadFloat(c["threshold"], cond.threshold))
            return Fail(error, "transition to \"" + t.to + "\": threshold is not a number");
        t.conditions.push_back(std::move(cond));
    }
    return true;
}
}  // namespace

// Searches in order and returns the first match, or -1. Animator keeps the index as its current
// state, so the list must not be reordered while something plays it.
int AnimatorController::StateIndex(std::string_view stateName) const {
    std::string_view n = StripLayer(stateName);
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
    int i = StateIndex(stateName);
    return i < 0 ? nullptr : &states[static_cast<size_t>(i)];
}

// Points into the list itself, not at a copy. Animator subtracts the start of the list from this
// pointer to get the parameter's index, and changing the list makes the pointer invalid.
const AnimatorController::Parameter* AnimatorController::FindParameter(std::string_view parameterName) const {
    for (const auto& p : parameters)
        if (p.name == parameterName) return &p;
    return nullptr;
}

// Stops at the first broken rule. Controllers from JSON pass through here in FromJson; one built
// in code has to call it itself to get these checks.
bool AnimatorController::Validate(std::string* error) const {
    if (states.empty()) return Fail(error, "the controller has no states");
    std::set<std::string> names;
    for (const auto& s : states) {
        if (s.name.empty()) return Fail(error, "a state has no name");
        // The lookup returns the first match, so a second state of the same name could not be
        // reached.
        if (!names.insert(s.name).second) return Fail(error, "state \"" + s.name + "\" is defined twice");
        // Lookups drop the layer prefix ("Base Layer.attack" finds "attack"), so a state named with
        // it could never be played.
        if (StripLayer(s.name) != s.name)
            return Fail(error, "state \"" + s.name + "\" is named with the layer prefix and could never be played");
        // The negated comparison rejects NaN along with zero and negative lengths. Animator
        // divides by the length to get the normalized time.
        if (!(s.length > 0)) return Fail(error, "state \"" + s.name + "\" needs a length above 0");
        if (s.speed < 0) return Fail(error, "state \"" + s.name + "\" has a negative speed");
        // Both ends are allowed: in a state of length 1, events at 0 and at 1 can fire, while one
        // at 1.01 would lie beyond any time the state reaches.
        for (const auto& e : s.events)
            if (e.time < 0 || e.time > s.length)
                return Fail(error, "state \"" + s.name + "\": event \"" + e.function + "\" lies outside the state");
        // Matters for controllers built in code, as ReadState has already sorted both lists.
        if (!std::is_sorted(s.events.begin(), s.events.end(), [](const auto& a, const auto& b) { return a.time < b.time; }))
            return Fail(error, "state \"" + s.name + "\": events are not in time order");
        if (!std::is_sorted(s.sprites.begin(), s.sprites.end(), [](const auto& a, const auto& b) { return a.time < b.time; }))
            return Fail(error, "state \"" + s.name + "\": sprite keys are not in time order");
        // Animator multiplies the rate by the parameter's entry in its float array, which for a
        // bool or trigger would not hold the value that was set.
        if (!s.speedParameter.empty()) {
            const Parameter* p = FindParameter(s.speedParameter);
            if (!p || p->type != ParameterType::Float)
                return Fail(error, "state \"" + s.name + "\": speed parameter \"" + s.speedParameter + "\" is not a float parameter");
        }
    }
    std::set<std::string> params;
    for (const auto& p : parameters)
        if (p.name.empty() || !params.insert(p.name).second) return Fail(error, "parameter \"" + p.name + "\" is unnamed or defined twice");
    // An empty default is fine: FromJson fills in the first state, and Animator falls back to it
    // too.
    if (!defaultState.empty() && StateIndex(defaultState) < 0) return Fail(error, "default state \"" + defaultState + "\" does not exist");
    for (const auto& t : transitions) {
        if (!IsAnyState(t.from) && StateIndex(t.from) < 0) return Fail(error, "transition from unknown state \"" + t.from + "\"");
        if (StateIndex(t.to) < 0) return Fail(error, "transition to unknown state \"" + t.to + "\"");
        // With neither, the transition would hold at once and its source state would be left on
        // the next advance.
        if (!t.hasExitTime && t.conditions.empty())
            return Fail(error, "transition to \"" + t.to + "\" needs an exit time or a condition");
        // An exit time alone is not enough here, as it would pull every other state into the
        // target once they had played that long.
        if (IsAnyState(t.from) && t.conditions.empty())
            return Fail(error, "transition from any state to \"" + t.to + "\" needs a condition");
        for (const auto& c : t.conditions) {
            const Parameter* p = FindParameter(c.parameter);
            if (!p) return Fail(error, "transition to \"" + t.to + "\": unknown parameter \"" + c.parameter + "\"");
            // Bools and triggers live in the flag array and are tested with "If" and "IfNot";
            // floats live in the float array and need "Greater" or "Less". A mismatch would test
            // the array that does not hold the parameter's value.
            bool boolish = p->type != ParameterType::Float;
            bool boolMode = c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot;
            if (boolish != boolMode)
                return Fail(error, "transition to \"" + t.to + "\": condition mode does not suit parameter \"" + c.parameter + "\"");
            // A trigger is unset most of the time, so "IfNot" would hold nearly always.
            if (p->type == ParameterType::Trigger && c.mode == ConditionMode::IfNot)
                return Fail(error, "transition to \"" + t.to + "\": a trigger can only be tested with \"If\"");
        }
    }
    return true;
}

// Returns null on the first failure, with the reason in `error`. The object is filled while still
// mutable and handed out as const, so animators can share it.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const Json& json, std::string* error) {
    if (!json.IsObject()) {
        Fail(error, "an animator controller must be a JSON object");
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    c->name = json["name"].Text();
    c->defaultState = json["defaultState"].Text();
    const Json& params = json["parameters"];
    for (size_t i = 0; i < params.size(); ++i) {
        Parameter p;
        if (!ReadParameter(params[i], p, error)) return nullptr;
        c->parameters.push_back(std::move(p));
    }
    const Json& states = json["states"];
    for (size_t i = 0; i < states.size(); ++i) {
        AnimatorState s;
        if (!ReadState(states[i], s, error)) return nullptr;
        c->states.push_back(std::move(s));
    }
    const Json& transitions = json["transitions"];
    for (size_t i = 0; i < transitions.size(); ++i) {
        Transition t;
        if (!ReadTransition(transitions[i], t, error)) return nullptr;
        // Animator recognises an any-state transition by an empty source, so the other spellings
        // must not get past this point.
        if (IsAnyState(t.from)) t.from.clear();
        c->transitions.push_back(std::move(t));
    }
    if (!c->Validate(error)) return nullptr;
    // Has to follow Validate, which guarantees at least one state; the first one becomes the
    // default.
    if (c->defaultState.empty()) c->defaultState = c->states.front().name;
    return c;
}

// Both ways of failing, loading the asset and reading its content, put the asset name in front of
// the reason.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view assetName, std::string* error) {
    std::string why;
    auto json = Assets::LoadJson(assetName, &why);
    if (!json) {
        Fail(error, "animator controller \"" + std::string(assetName) + "\": " + why);
        return nullptr;
    }
    auto c = FromJson(*json, &why);
    if (!c) {
        Fail(error, "animator controller \"" + std::string(assetName) + "\": " + why);
        return nullptr;
    }
    // An unnamed controller takes the asset's name so that warnings can identify it. The loaded
    // one is const, so the name is set on a copy.
    if (c->name.empty()) {
        auto copy = std::make_shared<AnimatorController>(*c);
        copy->name = std::string(assetName);
        return copy;
    }
    return c;
}

}  // namespace engine
