#pragma once
// The scene's renderers that are enabled on active objects, and the order they are drawn in:
// by sorting layer, then sorting order, then farther (larger z) first, then the order they were
// listed in.
#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/SceneSystem.h"

namespace engine {

class Renderer;

class RenderList : public SceneSystem {
public:
    void Add(Renderer* r);
    void Remove(const Renderer* r);
    // Back to front.
    std::vector<Renderer*> Sorted() const;
    // The same into `out` (its storage is reused, so a frame does not allocate).
    void Sorted(std::vector<Renderer*>& out) const;
    size_t size() const { return renderers_.size(); }
    void OnSceneCleared() override { renderers_.Clear(); }

    // True when a draws behind b.
    static bool DrawsBefore(const Renderer& a, const Renderer& b);

private:
    struct Keyed {
        int layer, order;
        float z;
        uint64_t serial;
        Renderer* r;
    };
    SlotList<Renderer, &Renderer::renderSlot_> renderers_;
    mutable std::vector<Keyed> keyed_;
    uint64_t nextSerial_ = 1;
};

}  // namespace engine
