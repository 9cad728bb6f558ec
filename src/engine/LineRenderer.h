#pragma once
// Draws a polyline through its points with a width and colour that run from the start to the end
// of the line. Points are world positions, or local to the object when useWorldSpace is off.
#include <vector>

#include "engine/Math.h"
#include "engine/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer&) = default;

    int positionCount() const { return static_cast<int>(points_.size()); }
    // Growing adds points at the origin; shrinking drops the last ones. Negative counts are 0.
    void SetPositionCount(int count);
    const std::vector<Vector3>& positions() const { return points_; }
    void SetPositions(std::vector<Vector3> points) { points_ = std::move(points); }
    // Out-of-range indices are ignored.
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    // The points in world space.
    std::vector<Vector3> WorldPositions() const;
    // The same into `out` (its storage is reused).
    void WorldPositions(std::vector<Vector3>& out) const;

    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool on) { useWorldSpace_ = on; }
    bool loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }

    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void SetWidth(float start, float end) { startWidth_ = start; endWidth_ = end; }
    void SetWidth(float width) { SetWidth(width, width); }
    Color startColor() const { return startColor_; }
    Color endColor() const { return endColor_; }
    void SetColors(Color start, Color end) { startColor_ = start; endColor_ = end; }
    void SetColor(Color c) { SetColors(c, c); }

private:
    std::vector<Vector3> points_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    float startWidth_ = 0.1f, endWidth_ = 0.1f;
    Color startColor_ = Color::white(), endColor_ = Color::white();
};

}  // namespace engine
