#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ParticleSimulation.h"
#include "engine/Random.h"
#include "engine/Scene.h"

namespace engine {

namespace {
constexpr int kMaxCyclesPerStep = 1000;

// The systems under an object, in a list kept between calls: effects start and stop every frame.
// Playing and stopping one system runs no game code, so the list is never walked twice at once.
const std::vector<ParticleSystem*>& SystemsUnder(const GameObject& object, bool includeInactive) {
    static thread_local std::vector<ParticleSystem*> systems;
    object.GetComponentsInChildren<ParticleSystem>(systems, includeInactive);
    return systems;
}
}  // namespace

void ParticleSystem::Play(bool withChildren) {
    if (withChildren && gameObject()) {
        for (ParticleSystem* p : SystemsUnder(*gameObject(), false)) p->Play(false);
        return;
    }
    if (playing_ || !isActiveAndEnabled()) return;
    // Room for the most particles the system can hold, taken at its first play: a pooled effect
    // plays while its pool fills, so its bursts in the match allocate nothing.
    const size_t most = static_cast<size_t>(std::max(config_.maxParticles, 0));
    if (particles_.capacity() < most) particles_.reserve(most);
    playing_ = emitting_ = true;
    stopPending_ = false;
    cycleTime_ = 0;
    rateCarry_ = 0;
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    if (withChildren && gameObject()) {
        for (ParticleSystem* p : SystemsUnder(*gameObject(), true)) p->Stop(false, behavior);
        return;
    }
    bool wasRunning = playing_ || emitting_ || !particles_.empty();
    playing_ = emitting_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) particles_.clear();
    if (wasRunning) stopPending_ = true;  // reported on the next step, once the particles are gone
}

void ParticleSystem::Clear(bool withChildren) {
    if (withChildren && gameObject()) {
        for (ParticleSystem* p : SystemsUnder(*gameObject(), true)) p->Clear(false);
        return;
    }
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const Config& c = config_;
    int room = std::max(c.maxParticles, 0) - static_cast<int>(particles_.size());
    count = std::min(count, room);
    if (count <= 0) return;
    Vector3 origin = transform().position();
    float lifetime = c.startLifetime > 0 ? c.startLifetime : 0.01f;
    for (int i = 0; i < count; ++i) {
        float angle = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
        Vector3 dir{std::cos(angle), std::sin(angle), 0};
        float speed = Random::Range(c.startSpeedMin, c.startSpeedMax);
        float offset = c.shapeRadius > 0 ? Random::Value() * c.shapeRadius : 0;
        Particle p;
        p.position = origin + dir * offset;
        p.velocity = dir * speed;
        p.lifetime = lifetime;
        p.size = c.startSize;
        p.color = c.startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (!playing_ && particles_.empty() && !stopPending_) return;
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    const Config& c = config_;

    // Age the particles alive first, so new ones start at age 0.
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= c.gravity * dt;
        p.position += p.velocity * dt;
        float t = Mathf::Clamp01(p.age / p.lifetime);
        p.color = Color::Lerp(c.startColor, c.endColor, t);
        p.size = Mathf::LerpUnclamped(c.startSize, c.endSize, t);
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());

    if (emitting_) {
        float duration = c.duration > 0 ? c.duration : 0.0001f;
        // Bursts fire in half-open windows [from, end), so each fires once per cycle; the last
        // window of a one-shot cycle also takes a burst placed exactly at its end.
        float from = cycleTime_;
        float next = from + dt;
        for (int guard = 0; guard < kMaxCyclesPerStep; ++guard) {
            float end = std::min(next, duration);
            bool lastWindow = !c.looping && next >= duration;
            for (const auto& b : c.bursts) {
                if (b.time >= from && (lastWindow ? b.time <= end : b.time < end)) Emit(b.count);
            }
            if (c.rateOverTime > 0) {
                rateCarry_ += c.rateOverTime * (end - from);
                // More than the system can hold is capped before the int conversion (which
                // would overflow for a huge rate); the excess is dropped, not carried.
                float room = static_cast<float>(std::max(c.maxParticles, 0));
                int n;
                if (rateCarry_ >= room) {
                    n = static_cast<int>(room);
                    rateCarry_ = 0;
                } else {
                    n = static_cast<int>(std::floor(rateCarry_));
                    rateCarry_ -= static_cast<float>(n);
                }
                Emit(n);
            }
            if (next < duration) {
                cycleTime_ = next;
                break;
            }
            if (!c.looping) {
                cycleTime_ = duration;
                emitting_ = false;
                stopPending_ = true;
                break;
            }
            next -= duration;
            from = 0;
            cycleTime_ = next;
        }
    }
    FinishIfDone();
}

void ParticleSystem::FinishIfDone() {
    if (!stopPending_ || emitting_ || !particles_.empty()) return;
    stopPending_ = false;
    playing_ = false;
    Ref<ParticleSystem> self(this);
    if (onStopped_) {
        auto fn = onStopped_;
        Scene::SafeCall("particle stopped callback", this, fn);
    }
    if (!self) return;
    GameObject* go = gameObject();
    switch (config_.stopAction) {
        case StopAction::None: break;
        case StopAction::Disable: go->SetActive(false); break;
        case StopAction::Destroy: engine::Destroy(go); break;
        case StopAction::Callback: go->SendMessage("OnParticleSystemStopped"); break;
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (Scene* s = gameObject()->scene()) s->GetSystem<ParticleSimulation>().Add(this);
    if (config_.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    if (Scene* s = gameObject()->scene()) s->GetSystem<ParticleSimulation>().Remove(this);
    particles_.clear();
    playing_ = emitting_ = stopPending_ = false;
}

void ParticleSystem::OnDestroy() {
    Renderer::OnDestroy();
    if (Scene* s = gameObject()->scene()) s->GetSystem<ParticleSimulation>().Remove(this);
}

}  // namespace engine
