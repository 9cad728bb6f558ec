#pragma once
// Base of everything drawn in the 2D world (sprites, lines, world text, particles): its sorting
// layer and order, and its material. While enabled on an active object it is listed in the
// scene's RenderList, which the window draws back to front.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Material.h"
#include "engine/SlotList.h"

namespace engine {

class Renderer : public Behaviour {
public:
    const std::string& sortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Never null: a null material means the default one.
    const MaterialPtr& material() const { return material_; }
    void SetMaterial(MaterialPtr m) { material_ = m ? std::move(m) : Material::Default(); }

    // Subclasses that override these call them.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Order in which renderers were listed, for stable sorting (set by RenderList).
    uint64_t listSerial() const { return listSerial_; }

protected:
    Renderer() = default;
    Renderer(const Renderer& o)
        : Behaviour(o), sortingLayer_(o.sortingLayer_), sortingOrder_(o.sortingOrder_), material_(o.material_) {}

private:
    friend class RenderList;
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
    MaterialPtr material_ = Material::Default();
    uint64_t listSerial_ = 0;
    ListSlot renderSlot_;  // its place in the scene's render list
};

}  // namespace engine
