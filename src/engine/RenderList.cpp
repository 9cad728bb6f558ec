/*
 * Holds the enabled renderers and produces their drawing order. Sorted() takes the keys of each
 * active renderer into a scratch list, sorts that, and copies the pointers out. DrawsBefore()
 * answers the same question for a single pair straight from the renderers, so its comparison and
 * the one in Sorted() must stay alike.
 */
#include "engine/RenderList.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Renderer.h"
#include "engine/SortingLayer.h"

namespace engine {

namespace {
// Depth used for sorting: a NaN depth would break the sort's ordering rules, so it counts as 0.
float SortZ(const Renderer& r) {
    float z = r.transform().position().z;
    return std::isnan(z) ? 0.0f : z;
}
}  // namespace

void RenderList::Add(Renderer* r) {
    // Serials only grow, so among renderers equal in layer, order and depth the one listed later
    // draws later, on top.
    if (renderers_.Add(r)) r->listSerial_ = nextSerial_++;
}

void RenderList::Remove(const Renderer* r) { renderers_.Remove(r); }

bool RenderList::DrawsBefore(const Renderer& a, const Renderer& b) {
    int la = SortingLayer::GetLayerValueFromName(a.sortingLayerName());
    int lb = SortingLayer::GetLayerValueFromName(b.sortingLayerName());
    if (la != lb) return la < lb;
    if (a.sortingOrder() != b.sortingOrder()) return a.sortingOrder() < b.sortingOrder();
    float za = SortZ(a), zb = SortZ(b);
    if (za != zb) return za > zb;
    return a.listSerial() < b.listSerial();
}

std::vector<Renderer*> RenderList::Sorted() const {
    std::vector<Renderer*> out;
    Sorted(out);
    return out;
}

void RenderList::Sorted(std::vector<Renderer*>& out) const {
    std::vector<Keyed>& keyed = keyed_;
    keyed.clear();
    for (const auto& e : renderers_.entries())
        if (Renderer* r = e.ref.get(); r && r->isActiveAndEnabled())
            keyed.push_back({SortingLayer::GetLayerValueFromName(r->sortingLayerName()), r->sortingOrder(),
                             SortZ(*r), r->listSerial(), r});
    // The serial settles ties, because std::sort may swap equal elements from one frame to the
    // next. With layer and order equal, z 5 goes before z 2.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.serial < b.serial;
    });
    out.clear();
    for (const auto& k : keyed) out.push_back(k.r);
}

}  // namespace engine
