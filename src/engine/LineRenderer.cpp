/*
 * Keeps a line's points behind bounds-checked access and hands them out in world space, applying
 * the object's transform only when they are stored locally.
 */
#include "engine/LineRenderer.h"

#include "engine/Transform.h"

namespace engine {

// The sign is tested before the cast, since a negative int would turn into a huge size_t.
void LineRenderer::SetPositionCount(int count) { points_.resize(count > 0 ? static_cast<size_t>(count) : 0); }

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < positionCount()) points_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points_[static_cast<size_t>(index)] : Vector3{};
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    std::vector<Vector3> out;
    WorldPositions(out);
    return out;
}

void LineRenderer::WorldPositions(std::vector<Vector3>& out) const {
    out.clear();
    if (useWorldSpace_) {
        out.assign(points_.begin(), points_.end());
        return;
    }
    out.reserve(points_.size());
    for (const auto& p : points_) out.push_back(transform().TransformPoint(p));
}

}  // namespace engine
