#pragma once
// A small particle emitter for bursts and sparkles: it emits particles at a rate and in timed
// bursts for `duration` seconds (again and again when looping); each lives a fixed lifetime,
// flies from the emitter in a random direction and fades from its start colour to its end
// colour. Particles live in world space. When emission has ended and the last particle is gone,
// the system stops: the stopped callback runs and the stop action applies. Drawn as sprites (a
// soft dot without one). Randomness comes from the engine's seeded generator.
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 10;
    };
    enum class StopAction { None, Disable, Destroy, Callback };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    struct Config {
        float duration = 1;  // seconds of one emission cycle
        bool looping = false;
        bool playOnAwake = true;  // plays whenever the object becomes active
        float startLifetime = 1;  // every particle lives this long
        float startSpeedMin = 1, startSpeedMax = 2;
        float startSize = 0.2f;
        float endSize = 0.2f;
        Color startColor = Color::white();
        Color endColor{1, 1, 1, 0};
        float gravity = 0;       // world units per second squared, downwards
        float shapeRadius = 0;   // particles start within this distance of the emitter
        float rateOverTime = 0;  // particles per second
        std::vector<Burst> bursts;
        int maxParticles = 500;
        bool useUnscaledTime = false;
        StopAction stopAction = StopAction::None;
        SpritePtr sprite;
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.2f;
        Color color;
    };

    ParticleSystem() = default;
    // A copy has the same settings and starts with no particles, not playing, and without the
    // stopped callback (which belongs to the original's owner: set it again in Awake).
    ParticleSystem(const ParticleSystem& o) : Renderer(o), config_(o.config_) {}

    Config& config() { return config_; }
    const Config& config() const { return config_; }

    // Starts emitting (this one and, when asked, those on active child objects). Does nothing to
    // a system that is already playing.
    void Play(bool withChildren = true);
    // Stops emitting; the particles alive finish their lives unless asked to clear them.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    // Removes every particle at once (emission goes on when playing).
    void Clear(bool withChildren = true);

    // From Play until Stop, or until a finished cycle's last particle is gone.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Emitting or with particles alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Runs when the system has stopped: emission over and no particle left. With the stop action
    // Callback the object's components also get the named message "OnParticleSystemStopped".
    void SetStoppedCallback(std::function<void()> fn) { onStopped_ = std::move(fn); }

    // Steps emission and particles (the scene's ParticleSimulation calls it each frame).
    void Simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ParticleSimulation;
    ListSlot simSlot_;  // its place in the scene's particle simulation
    void Emit(int count);
    void FinishIfDone();

    Config config_;
    std::function<void()> onStopped_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool stopPending_ = false;  // a stop report is due once the particles are gone
    float cycleTime_ = 0;
    float rateCarry_ = 0;
};

}  // namespace engine
