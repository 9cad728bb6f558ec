#pragma once
// The scene's 2D trigger areas. Every fixed step it finds the pairs of enabled colliders that
// overlap, where at least one is a trigger and at least one belongs to a simulated, non-static
// Rigidbody2D, and tells ITriggerReceiver2D components on both objects when a pair starts
// (OnTriggerEnter2D) or stops (OnTriggerExit2D) overlapping. A collider that is disabled,
// deactivated or destroyed ends its overlaps at once. Also answers point queries for the pointer.
// The step sweeps the areas' bounds along the axis they spread most on, so it tests only pairs
// whose bounds meet, and matches this step's contacts with the last step's by a hash of the pair.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Rect.h"
#include "engine/SceneSystem.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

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
    // A collider taking part in this step.
    struct Entry {
        Collider2D* c;
        Rect box;
        const Rigidbody2D* body;
        bool moving;
        bool trigger;
    };
    static void Deliver(Collider2D& receiverSide, Collider2D& other, bool enter);
    static bool Participates(const Collider2D& c);
    void CollectEntries();
    void FindPairs();                 // pairs_: (i << 32 | j), i < j, sorted
    void TestPair(uint32_t i, uint32_t j);
    void MatchContacts();             // next_ takes the announced state of last step's; exits_ the rest

    std::vector<Ref<Collider2D>> colliders_;
    std::vector<Contact> contacts_;
    size_t enterCursor_ = 0;          // contacts before it were announced (reset by removals)
    // Kept between steps so that a step does not allocate.
    std::vector<Entry> live_;
    std::vector<uint32_t> order_, active_, unbounded_;
    std::vector<uint64_t> pairs_;
    std::vector<Contact> next_, exits_;
    std::vector<int32_t> table_;      // open-addressing hash of contacts_ by pair
    std::vector<uint8_t> matched_;
};

}  // namespace engine
