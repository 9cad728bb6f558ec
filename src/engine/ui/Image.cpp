/*
 * Turns an image into one draw command: a quad, or triangles for a partly filled image. Draw calls
 * SyncChain, takes the rectangle from DrawRect in local space, has FillShape cut it when needed,
 * and transforms the points to world space as it writes them. The radial methods share RadialFan,
 * which uses RayExit to find where the sweep meets the rectangle's border. The sprite's native
 * size feeds both the layout and SetNativeSize.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/LayoutVersion.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

namespace {

// Also stands in for a sprite whose own pixelsPerUnit is zero or negative.
constexpr float kReferencePixelsPerUnit = 100;

// Where the ray from c at `degrees` leaves the rectangle.
Vector2 RayExit(const Rect& r, Vector2 c, float degrees) {
    // Angles run counterclockwise from the positive x axis. Each direction component gives the
    // distance to the edge it faces, and the nearest edge wins; components close to zero are
    // skipped because dividing by them would give huge distances.
    float a = degrees * Mathf::Deg2Rad;
    float dx = std::cos(a), dy = std::sin(a);
    float t = 1e30f;
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.xMin() - c.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.yMin() - c.y) / dy);
    // With no edge ahead, or one behind the start, the ray collapses to c itself.
    if (t > 1e29f || t < 0) t = 0;
    return {c.x + dx * t, c.y + dy * t};
}

// Builds triangles around c from the start ray to the end ray. Rectangle corners inside the sweep
// become extra points, since a straight line between the two exits would cut them off. A negative
// sweep runs clockwise.
void RadialFan(const Rect& r, Vector2 c, float start, float sweep, std::vector<Vector2>& verts) {
    if (std::fabs(sweep) < 1e-4f) return;
    std::vector<std::pair<float, Vector2>> points;  // progress along the sweep, point
    points.push_back({0, RayExit(r, c, start)});
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    float dir = sweep > 0 ? 1.0f : -1.0f;
    for (const Vector2& k : corners) {
        // When c is itself a corner, as in Radial90, that corner has no direction from c.
        if (std::fabs(k.x - c.x) < 1e-4f && std::fabs(k.y - c.y) < 1e-4f) continue;
        float ang = std::atan2(k.y - c.y, k.x - c.x) * Mathf::Rad2Deg;
        // Measures how far into the sweep the corner lies: from 90 going clockwise, a corner at 45
        // is at (45 - 90) * -1 = 45. fmod keeps the sign, so negative results are moved up by a
        // full turn.
        float progress = std::fmod((ang - start) * dir, 360.0f);
        if (progress < 0) progress += 360;
        // Corners on the first or last ray are left out because the ray exits already supply those
        // points.
        if (progress > 1e-3f && progress < std::fabs(sweep) - 1e-3f) points.push_back({progress, k});
    }
    points.push_back({std::fabs(sweep), RayExit(r, c, start + sweep)});
    // The corners were visited in a fixed order, so they must be sorted by progress before
    // neighbours are joined.
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        verts.push_back(c);
        verts.push_back(points[i].second);
        verts.push_back(points[i + 1].second);
    }
}

}  // namespace

void Image::SetSprite(SpritePtr s) {
    sprite_ = std::move(s);
    // The sprite determines the preferred size that LayoutSizes reports.
    LayoutVersion::Mark(gameObject());
}

Vector2 Image::nativeSize() const {
    if (!sprite_) return {0, 0};
    float ppu = sprite_->pixelsPerUnit > 0 ? sprite_->pixelsPerUnit : kReferencePixelsPerUnit;
    // A sprite 200 pixels wide at 200 pixels per unit gets a factor of 0.5 and is 100 units wide.
    float k = kReferencePixelsPerUnit / ppu;
    return {sprite_->width * k, sprite_->height * k};
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    Vector2 n = nativeSize();
    RectTransform* rt = rectTransform();
    // Bringing the anchors together first lets the size delta stand for the full size, not a
    // difference from a stretched span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(n);
}

bool Image::LayoutSizes(int axis, float& min, float& preferred, float& flexible) const {
    min = 0;
    flexible = 0;
    Vector2 n = nativeSize();
    preferred = axis == 0 ? n.x : n.y;
    return true;
}

Rect Image::DrawRect() const {
    Rect r = rectTransform()->rect();
    if (!preserveAspect_ || !sprite_ || sprite_->width <= 0 || sprite_->height <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    // The side that is too long is shortened and the pivot divides the slack: a 2:1 sprite in a
    // 100 by 100 rectangle is 50 high, and with pivot.y 0.5 it starts 25 up.
    float spriteAspect = static_cast<float>(sprite_->width) / sprite_->height;
    float rectAspect = r.width / r.height;
    Vector2 pivot = rectTransform()->pivot();
    if (spriteAspect > rectAspect) {
        float h = r.width / spriteAspect;
        return Rect(r.x, r.y + (r.height - h) * pivot.y, r.width, h);
    }
    float w = r.height * spriteAspect;
    return Rect(r.x + (r.width - w) * pivot.x, r.y, w, r.height);
}

void Image::FillShape(const Rect& r, FillMethod method, int origin, float amount, bool clockwise,
                      std::vector<Vector2>& vertices, std::vector<Vector2>& uvs) {
    amount = Mathf::Clamp01(amount);
    std::vector<Vector2>& v = vertices;
    v.clear();
    uvs.clear();
    // Leaves both lists empty when nothing shows, and keeps the coordinate division at the end
    // from dividing by zero.
    if (amount <= 0 || r.width <= 0 || r.height <= 0) return;
    auto quad = [&](float x0, float y0, float x1, float y1) {
        v.insert(v.end(), {{x0, y0}, {x0, y1}, {x1, y1}, {x0, y0}, {x1, y1}, {x1, y0}});
    };
    switch (method) {
        case FillMethod::Horizontal: {
            float w = r.width * amount;
            if (origin == 1) quad(r.xMax() - w, r.yMin(), r.xMax(), r.yMax());
            else quad(r.xMin(), r.yMin(), r.xMin() + w, r.yMax());
            break;
        }
        case FillMethod::Vertical: {
            float h = r.height * amount;
            if (origin == 1) quad(r.xMin(), r.yMax() - h, r.xMax(), r.yMax());
            else quad(r.xMin(), r.yMin(), r.xMax(), r.yMin() + h);
            break;
        }
        case FillMethod::Radial90: {
            // The tables are indexed by origin. Both directions cover the same quarter from
            // opposite ends: at the bottom left, clockwise goes from 90 down to 0 and
            // counterclockwise from 0 up to 90.
            static const Vector2 kCorner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static const float kClockwiseStart[4] = {90, 0, -90, 180};
            static const float kCounterStart[4] = {0, -90, 180, 90};
            int o = std::clamp(origin, 0, 3);
            Vector2 c{r.x + r.width * kCorner[o].x, r.y + r.height * kCorner[o].y};
            float sweep = 90 * amount;
            RadialFan(r, c, clockwise ? kClockwiseStart[o] : kCounterStart[o], clockwise ? -sweep : sweep, v);
            break;
        }
        case FillMethod::Radial180: {
            // The fan turns about the middle of an edge. From the bottom, clockwise starts at 180
            // and ends at 0, so an amount of 0.5 stops at 90, straight up.
            static const Vector2 kCentre[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const float kClockwiseStart[4] = {180, 90, 0, -90};
            static const float kCounterStart[4] = {0, -90, 180, 90};
            int o = std::clamp(origin, 0, 3);
            Vector2 c{r.x + r.width * kCentre[o].x, r.y + r.height * kCentre[o].y};
            float sweep = 180 * amount;
            RadialFan(r, c, clockwise ? kClockwiseStart[o] : kCounterStart[o], clockwise ? -sweep : sweep, v);
            break;
        }
        case FillMethod::Radial360: {
            // A full turn can start at the same angle either way; only the sign of the sweep
            // differs.
            static const float kStart[4] = {-90, 0, 90, 180};
            int o = std::clamp(origin, 0, 3);
            float sweep = 360 * amount;
            RadialFan(r, r.center(), kStart[o], clockwise ? -sweep : sweep, v);
            break;
        }
    }
    // Coordinates are relative to the whole rectangle, so filling crops the sprite and does not
    // squeeze it: a horizontal fill of 0.5 from the left uses 0 to 0.5 across.
    for (const Vector2& p : v) uvs.push_back({(p.x - r.x) / r.width, (p.y - r.y) / r.height});
}

void Image::Draw(UiDrawList& out, const UiClip& clip, float groupAlpha) {
    RectTransform* rt = rectTransform();
    rt->SyncChain();
    Rect r = DrawRect();
    const Transform& t = rt->transform();
    auto world = [&](Vector2 p) {
        Vector3 w = t.TransformPoint(Vector3(p.x, p.y, 0));
        return Vector2(w.x, w.y);
    };
    // A completely filled image takes the plain quad path below.
    if (type_ == Type::Filled && fillAmount_ < 1) {
        UiDrawCommand c = MakeCommand(UiDrawCommand::Kind::Triangles, clip, groupAlpha);
        c.sprite = sprite_;
        FillShape(r, fillMethod_, fillOrigin_, fillAmount_, fillClockwise_, fillVertices_, fillUvs_);
        if (fillVertices_.empty()) return;
        // The start index must be read before the points are appended. Vertices and coordinates
        // are added in equal numbers, which keeps the two lists in step.
        c.firstVertex = static_cast<uint32_t>(out.vertices.size());
        c.vertexCount = static_cast<uint32_t>(fillVertices_.size());
        for (const Vector2& p : fillVertices_) out.vertices.push_back(world(p));
        out.uvs.insert(out.uvs.end(), fillUvs_.begin(), fillUvs_.end());
        out.Add(std::move(c));
        return;
    }
    UiDrawCommand c = MakeCommand(UiDrawCommand::Kind::Quad, clip, groupAlpha);
    c.sprite = sprite_;
    c.corners = {world({r.xMin(), r.yMin()}), world({r.xMin(), r.yMax()}), world({r.xMax(), r.yMax()}),
                 world({r.xMax(), r.yMin()})};
    out.Add(std::move(c));
}

}  // namespace engine::ui
