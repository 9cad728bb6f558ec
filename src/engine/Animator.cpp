/*
 * Plays one controller state at a time and writes its curves and frames to the object. Advance
 * drives it: a transition may change the state, time moves on, FireEvents sends the events passed
 * on the way, and Apply sets the resulting values. Parameter values sit in two arrays indexed like
 * the controller's parameter list, and Rebind refills both. Event handlers may replay, disable or
 * destroy the animator in the middle of an advance; the serial number raised on each entry is how
 * the running code notices a replay and stops.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/AnimatorSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"
#include "engine/WorldText.h"

namespace engine {

namespace {
using ParamType = AnimatorController::ParameterType;
// currentStateName returns a reference, so the "no state" answer needs a string that outlives the
// call.
const std::string kNoState;
// A runaway speed never spins the loop below more than this many times per advance.
constexpr int kMaxLoopsPerAdvance = 1000;
}  // namespace

// Remembers each text it has logged, so a problem that recurs every frame appears once per
// animator. It can run before the animator has an object, as the constructors call Rebind, hence
// the "?" name.
void Animator::WarnOnce(const std::string& what) const {
    if (warned_.insert(what).second) {
        std::string who = gameObject() ? gameObject()->name() : std::string("?");
        Log::Warning("animator on \"" + who + "\": " + what);
    }
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Rebind();
}

// Clears everything before the early returns, so without a usable controller the state is -1, the
// parameter arrays are empty, and Advance does nothing.
void Animator::Rebind() {
    floats_.clear();
    flags_.clear();
    state_ = -1;
    time_ = 0;
    loops_ = 0;
    entered_ = false;
    // Raised even when no state follows, so an advance that is in the middle of firing events
    // stops.
    ++playSerial_;
    if (!controller_) return;
    if (controller_->states.empty()) {
        WarnOnce("controller \"" + controller_->name + "\" has no states");
        return;
    }
    // Each parameter gets a slot in both arrays whatever its type, so one index serves both.
    // Triggers start unset.
    for (const auto& p : controller_->parameters) {
        floats_.push_back(p.defaultFloat);
        flags_.push_back(p.type == ParamType::Bool && p.defaultBool ? 1 : 0);
    }
    // An empty or unknown default falls back to the first state.
    int start = controller_->StateIndex(controller_->defaultState);
    Enter(start >= 0 ? start : 0, 0);
}

void Animator::Enter(int state, float normalizedTime) {
    state_ = state;
    const AnimatorState& s = controller_->states[static_cast<size_t>(state)];
    float t = std::isfinite(normalizedTime) ? normalizedTime * s.length : 0;
    loops_ = 0;
    // Written as a negated comparison so that a NaN length is caught as well.
    if (!(s.length > 0) || !std::isfinite(s.length)) {
        // A controller built in code may skip Validate: such a state stays at its start.
        WarnOnce("state \"" + s.name + "\" needs a finite length above 0");
        t = 0;
    } else if (s.loop && t >= s.length) {
        loops_ = static_cast<int>(std::floor(t / s.length));
        t -= static_cast<float>(loops_) * s.length;
    }
    time_ = s.length > 0 ? std::clamp(t, 0.0f, s.length) : 0;
    // Makes the next Advance include events lying exactly at the starting time, which its window
    // would otherwise leave out.
    entered_ = true;
    ++playSerial_;
}

// A failed call leaves the current state playing. A successful one restarts the state even if it
// is already current, because Enter does not compare the two.
bool Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!controller_) {
        WarnOnce("Play(\"" + std::string(stateName) + "\") without a controller");
        return false;
    }
    int i = controller_->StateIndex(stateName);
    if (i < 0) {
        WarnOnce("no state \"" + std::string(stateName) + "\"");
        return false;
    }
    // The parameter arrays must match the controller's list in size before anything indexes them.
    // Rebind also enters the default state, so it has to come before the requested state is
    // entered.
    if (floats_.size() != controller_->parameters.size()) Rebind();
    Enter(i, normalizedTime);
    return true;
}

bool Animator::HasState(std::string_view stateName) const { return controller_ && controller_->StateIndex(stateName) >= 0; }

// Gives the index shared by the controller's list and both value arrays, or -1 after a warning
// that names the calling operation. The size test keeps out parameters that have no slot yet
// because the list grew after the last Rebind.
int Animator::ParameterIndex(std::string_view name, ParamType type, const char* op) const {
    if (controller_) {
        const auto& params = controller_->parameters;
        for (size_t i = 0; i < params.size(); ++i)
            if (params[i].name == name && i < floats_.size()) {
                if (params[i].type == type) return static_cast<int>(i);
                WarnOnce(std::string(op) + ": parameter \"" + std::string(name) + "\" has another type");
                return -1;
            }
    }
    WarnOnce(std::string(op) + ": no parameter \"" + std::string(name) + "\"");
    return -1;
}

void Animator::SetFloat(std::string_view name, float value) {
    int i = ParameterIndex(name, ParamType::Float, "SetFloat");
    // NaN and infinity are stored as 0, so they reach neither the playback rate nor a threshold
    // test.
    if (i >= 0) floats_[static_cast<size_t>(i)] = std::isfinite(value) ? value : 0;
}

float Animator::GetFloat(std::string_view name) const {
    int i = ParameterIndex(name, ParamType::Float, "GetFloat");
    return i >= 0 ? floats_[static_cast<size_t>(i)] : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    int i = ParameterIndex(name, ParamType::Bool, "SetBool");
    if (i >= 0) flags_[static_cast<size_t>(i)] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
    int i = ParameterIndex(name, ParamType::Bool, "GetBool");
    return i >= 0 && flags_[static_cast<size_t>(i)];
}

// The flag stays up until TakeTransition takes a transition that tests it, ResetTrigger clears it,
// or Rebind starts over.
void Animator::SetTrigger(std::string_view name) {
    int i = ParameterIndex(name, ParamType::Trigger, "SetTrigger");
    if (i >= 0) flags_[static_cast<size_t>(i)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    int i = ParameterIndex(name, ParamType::Trigger, "ResetTrigger");
    if (i >= 0) flags_[static_cast<size_t>(i)] = 0;
}

const std::string& Animator::currentStateName() const {
    return controller_ && state_ >= 0 ? controller_->states[static_cast<size_t>(state_)].name : kNoState;
}

// Compares indices rather than names, so the "Base Layer." prefix is accepted here as in Play.
bool Animator::IsInState(std::string_view stateName) const {
    return controller_ && state_ >= 0 && controller_->StateIndex(stateName) == state_;
}

float Animator::currentStateLength() const {
    return controller_ && state_ >= 0 ? controller_->states[static_cast<size_t>(state_)].length : 0;
}

// With 2 loops done and 0.5 seconds into a state of length 2 this is 2.25. A state that does not
// loop stops at 1.
float Animator::normalizedTime() const {
    float len = currentStateLength();
    return len > 0 ? static_cast<float>(loops_) + time_ / len : 0;
}

bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
    using M = AnimatorController::ConditionMode;
    // The normalized time keeps growing across loops, so an exit time of 0.75 holds from three
    // quarters of the first loop onwards, not just near the end of each one. The small tolerance
    // absorbs rounding when the time lands right on the exit point.
    if (t.hasExitTime && normalizedTime() + 1e-6f < t.exitTime) return false;
    for (const auto& c : t.conditions) {
        // The distance from the start of the list turns the found pointer into the index of the
        // value arrays. An unknown parameter blocks the transition.
        const auto* p = controller_->FindParameter(c.parameter);
        if (!p) return false;
        size_t i = static_cast<size_t>(p - controller_->parameters.data());
        switch (c.mode) {
            case M::If: if (!flags_[i]) return false; break;
            case M::IfNot: if (flags_[i]) return false; break;
            case M::Greater: if (!(floats_[i] > c.threshold)) return false; break;
            case M::Less: if (!(floats_[i] < c.threshold)) return false; break;
        }
    }
    return true;
}

// Takes at most one transition per call, the first that qualifies, so the authored order is the
// priority.
bool Animator::TakeTransition() {
    const std::string& current = currentStateName();
    // Transitions from any state first, then those of the current state, each in authored order.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& t : controller_->transitions) {
            bool anyState = t.from.empty();
            if ((pass == 0) != anyState) continue;
            if (!anyState && t.from != current) continue;
            int to = controller_->StateIndex(t.to);
            bool usesTrigger = std::any_of(t.conditions.begin(), t.conditions.end(), [&](const auto& c) {
                const auto* p = controller_->FindParameter(c.parameter);
                return p && p->type == ParamType::Trigger;
            });
            // Without a trigger, an any-state transition would restart its target every frame.
            if (anyState && to == state_ && !usesTrigger) continue;
            if (to < 0 || !ConditionsHold(t)) continue;
            // Triggers are used up only by the transition that is taken; one that failed another
            // condition leaves them set for later.
            for (const auto& c : t.conditions) {
                const auto* p = controller_->FindParameter(c.parameter);
                if (p && p->type == ParamType::Trigger) flags_[static_cast<size_t>(p - controller_->parameters.data())] = 0;
            }
            Enter(to, 0);
            return true;
        }
    return false;
}

// The window excludes `from` unless asked and includes `to`, so adjoining windows fire an event
// once: after (0, 0.5] comes (0.5, 1], and an event at 0.5 belongs to the first. Breaking at the
// first later event relies on the events being in time order.
bool Animator::FireEvents(float from, float to, bool includeFrom) {
    const AnimatorState& s = controller_->states[static_cast<size_t>(state_)];
    unsigned serial = playSerial_;
    Ref<Animator> self(this);
    for (const auto& e : s.events) {
        if (e.time > to) break;
        if (e.time < from || (e.time == from && !includeFrom)) continue;
        GameObject* go = gameObject();
        if (!go->SendMessage(e.function)) WarnOnce("event \"" + e.function + "\" of state \"" + s.name + "\" has no receiver");
        // A handler may have destroyed this animator, so `self` is tested before any member is
        // read. A changed serial means another state was entered, and the rest of this list no
        // longer applies.
        if (!self || !isActiveAndEnabled() || playSerial_ != serial) return false;
    }
    return true;
}

void Animator::Advance(float dt) {
    if (!controller_ || state_ < 0) return;
    if (floats_.size() != controller_->parameters.size()) Rebind();
    // Runs before time moves, so a newly entered state already receives this frame's `dt`. The
    // state must be looked up after it.
    TakeTransition();
    const AnimatorState& s = controller_->states[static_cast<size_t>(state_)];
    float rate = speed_ * s.speed;
    if (!s.speedParameter.empty()) {
        const auto* p = controller_->FindParameter(s.speedParameter);
        if (p) rate *= floats_[static_cast<size_t>(p - controller_->parameters.data())];
    }
    // A zero, negative or NaN rate holds the state without returning: events due at its start
    // still fire and the curves are still applied.
    if (!(rate > 0) || !std::isfinite(dt) || dt < 0) dt = 0;
    float step = dt * (rate > 0 ? rate : 0);
    if (!std::isfinite(step)) {
        // An overflowing speed would turn the state time into NaN, after which every event
        // would fire on every frame: hold the state instead.
        WarnOnce("the playback speed overflows; the state holds");
        step = 0;
    }
    float next = time_ + step;
    // Taken and cleared before any event fires. A handler that calls Play sets the flag again for
    // the new state, and clearing it later would lose that state's start events.
    bool includeFrom = entered_;
    entered_ = false;
    Ref<Animator> self(this);
    unsigned serial = playSerial_;

    // A state that does not loop stops at its end. Later advances then have an empty window there,
    // so its last events do not repeat. Lengths that are not positive and finite also come here,
    // since the loop below could not finish with them.
    if (!s.loop || !(s.length > 0) || !std::isfinite(s.length)) {
        float end = s.length > 0 ? std::min(next, s.length) : 0;
        float from = time_;
        time_ = end;
        if (!FireEvents(from, end, includeFrom)) return;
    } else {
        float from = time_;
        for (int guard = 0;; ++guard) {
            // Past the limit the remaining whole loops are skipped: their events do not fire and
            // they are not added to `loops_`.
            if (guard >= kMaxLoopsPerAdvance) {
                next = std::fmod(next, s.length);
                time_ = next;
                break;
            }
            float end = std::min(next, s.length);
            // The time is stored before firing so that handlers read the position reached. With
            // length 1, time 0.75 and step 0.5, the first round fires up to 1, then 0.25 is left,
            // and the second round fires from 0 to 0.25 with both ends included.
            time_ = end;
            if (!FireEvents(from, end, includeFrom)) return;
            if (next < s.length) break;
            next -= s.length;
            ++loops_;
            from = 0;
            time_ = 0;
            includeFrom = true;
        }
    }
    if (self && playSerial_ == serial) Apply();
}

// Works in listed order, so of two tracks on the same property the later one wins. A track whose
// path is not found is skipped and the others still apply.
void Animator::Apply() {
    const AnimatorState& s = controller_->states[static_cast<size_t>(state_)];
    using P = AnimatorState::Property;
    for (const auto& tr : s.tracks) {
        Transform* t = tr.path.empty() ? &transform() : transform().Find(tr.path);
        if (!t) {
            WarnOnce("track path \"" + tr.path + "\" not found");
            continue;
        }
        float v = tr.curve.Evaluate(time_);
        // Read afresh for each track, so setting one axis keeps the other axes and what earlier
        // tracks have just written.
        Vector3 lp = t->localPosition(), ls = t->localScale(), le = t->localEulerAngles();
        switch (tr.property) {
            case P::PositionX: lp.x = v; t->SetLocalPosition(lp); break;
            case P::PositionY: lp.y = v; t->SetLocalPosition(lp); break;
            case P::ScaleX: ls.x = v; t->SetLocalScale(ls); break;
            case P::ScaleY: ls.y = v; t->SetLocalScale(ls); break;
            case P::Scale: t->SetLocalScale({v, v, ls.z}); break;
            case P::Rotation: le.z = v; t->SetLocalEulerAngles(le); break;
            case P::ColorR:
            case P::ColorG:
            case P::ColorB:
            case P::Alpha: {
                auto setChannel = [&](Color c) {
                    if (tr.property == P::ColorR) c.r = v;
                    else if (tr.property == P::ColorG) c.g = v;
                    else if (tr.property == P::ColorB) c.b = v;
                    else c.a = v;
                    return c;
                };
                // A sprite renderer takes precedence over a world text on the same object; with
                // neither, the colour track has no effect.
                if (auto* sr = t->gameObject()->GetComponent<SpriteRenderer>()) sr->SetColor(setChannel(sr->color()));
                else if (auto* wt = t->gameObject()->GetComponent<WorldText>()) wt->SetColor(setChannel(wt->color()));
                break;
            }
        }
    }
    if (!s.sprites.empty()) {
        Transform* t = s.spritePath.empty() ? &transform() : transform().Find(s.spritePath);
        SpriteRenderer* sr = t ? t->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
        if (!sr) {
            WarnOnce("no sprite renderer at \"" + s.spritePath + "\" for the frames of \"" + s.name + "\"");
            return;
        }
        // Starting from the first key shows it even before its own time. The scan then keeps the
        // last key already reached: with keys at 0, 0.1 and 0.2 and a time of 0.15, the key at 0.1
        // is shown.
        const AnimatorState::SpriteKey* key = &s.sprites.front();
        for (const auto& k : s.sprites)
            if (k.time <= time_) key = &k;
        SpritePtr sprite = SpriteLibrary::Resolve(key->address);
        if (sr->sprite() != sprite) sr->SetSprite(std::move(sprite));
    }
}

// Starts over after a disable or when no state was ever entered. On a first enable with a state
// already set nothing is reset, so a Play or parameter set beforehand survives.
void Animator::OnEnable() {
    if (Scene* s = gameObject()->scene()) s->GetSystem<AnimatorSystem>().Add(this);
    if (rebindOnEnable_ || state_ < 0) Rebind();
    rebindOnEnable_ = false;
}

void Animator::OnDisable() {
    if (Scene* s = gameObject()->scene()) s->GetSystem<AnimatorSystem>().Remove(this);
    rebindOnEnable_ = true;
}

// The system was given a raw pointer in OnEnable, so it must be told to drop it before this object
// goes away.
void Animator::OnDestroy() {
    if (Scene* s = gameObject()->scene()) s->GetSystem<AnimatorSystem>().Remove(this);
}

}  // namespace engine
