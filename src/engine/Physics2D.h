#pragma once
// The scene's 2D trigger areas. Every fixed step it finds the pairs of enabled colliders that
// overlap, where at least one is a trigger and at least one belongs to a simulated, non-static
// Rigidbody2D, and tells ITriggerReceiver2D components on both objects when a pair starts
// (OnTriggerEnter2D) or stops (OnTriggerExit2D) overlapping. A collider that is disabled,
// deactivated or destroyed ends its overlaps at once. Also answers point queries for the pointer.
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SceneSystem.h"

namespace engine {

class Collider2D;

class Physics2D : public SceneSystem {
public:
    void Add(Collider2D* c);
    // Ends the collider's overlaps (exit events for those that were announced) and forgets it.
    void Remove(const Collider2D* c);

    void OnFixedStep() override;
    void OnSceneCleared() override;

    // Enabled colliders containing the point, in the order they were enabled.
    std::vector<Collider2D*> OverlapPointAll(Vector2 point) const;
    // The last enabled collider containing the point, or null.
    Collider2D* OverlapPoint(Vector2 point) const;
    // Shape test, ignoring triggers, bodies and enabled state.
    static bool Overlap(const Collider2D& a, const Collider2D& b);
    size_t contactCount() const { return contacts_.size(); }

    // The current scene's system, or null without a scene.
    static Physics2D* Current();

private:
    struct Contact {
        Ref<Collider2D> a, b;
        const Collider2D* keyA;
        const Collider2D* keyB;
        bool announced = false;
    };
    static void Deliver(Collider2D& receiverSide, Collider2D& other, bool enter);
    static bool Participates(const Collider2D& c);

    std::vector<Ref<Collider2D>> colliders_;
    std::vector<Contact> contacts_;
};

}  // namespace engine
