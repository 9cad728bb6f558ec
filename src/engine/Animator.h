#pragma once
// Plays the states of an AnimatorController on its object: one current state at a time, advanced
// each frame by game time (or real time) times the playback speed. Events of the state call the
// named operation (Behaviour::RegisterMethod) on every component of this object that has it, at
// their times; curves and sprite frames of the state are applied after each advance. Parameters
// (float, bool, trigger) drive the controller's transitions. Disabling the animator (or its
// object) drops what it was playing: enabled again, it starts over in the default state with
// the parameters' defaults.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) { Rebind(); }
    // A copy has the same controller, speed and update mode and starts afresh.
    Animator(const Animator& o) : Behaviour(o), controller_(o.controller_), speed_(o.speed_), mode_(o.mode_) { Rebind(); }

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Starts over in the new controller's default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Plays the state from `normalizedTime` (0 = its start), even when it is the current one.
    // "Base Layer.attack" names "attack". False (and a warning) for an unknown state.
    bool Play(std::string_view stateName, float normalizedTime = 0);
    bool HasState(std::string_view stateName) const;

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // A trigger stays set until a transition uses it, or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Multiplies every state's speed (0 pauses; negative values count as 0).
    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s > 0 ? s : 0; }
    UpdateMode updateMode() const { return mode_; }
    void SetUpdateMode(UpdateMode m) { mode_ = m; }

    // Empty before the first state.
    const std::string& currentStateName() const;
    bool IsInState(std::string_view stateName) const;
    // Seconds into the current state's current loop.
    float stateTime() const { return time_; }
    // Loops done plus the fraction of the current one.
    float normalizedTime() const;
    float currentStateLength() const;

    // Back to the default state with default parameters.
    void Rebind();
    // Advances the current state by `dt` seconds (the scene's AnimatorSystem calls it each frame).
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int ParameterIndex(std::string_view name, AnimatorController::ParameterType type, const char* op) const;
    void Enter(int state, float normalizedTime);
    bool TakeTransition();
    bool ConditionsHold(const AnimatorController::Transition& t) const;
    // Fires the events in the window; false when firing must stop (replayed, disabled, destroyed).
    bool FireEvents(float from, float to, bool includeFrom);
    void Apply();
    void WarnOnce(const std::string& what) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> floats_;  // per parameter
    std::vector<char> flags_;    // per parameter: bools and triggers
    int state_ = -1;
    float time_ = 0;
    int loops_ = 0;
    bool entered_ = false;       // the state's start events are still due
    unsigned playSerial_ = 0;    // changes whenever a state is entered
    float speed_ = 1;
    UpdateMode mode_ = UpdateMode::Normal;
    bool rebindOnEnable_ = false;
    mutable std::set<std::string> warned_;
};

}  // namespace engine
