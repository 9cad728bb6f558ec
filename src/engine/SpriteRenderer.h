#pragma once
// Draws a sprite at its object's transform, tinted by a colour, optionally mirrored, in its
// sorting layer and order. With no sprite it draws nothing.
#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer& o)
        : Renderer(o), sprite_(o.sprite_), color_(o.color_), flipX_(o.flipX_), flipY_(o.flipY_) {}

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr s) { sprite_ = std::move(s); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool on) { flipY_ = on; }

    // The sprite's size in world units with the object's scale; zero without a sprite.
    Vector2 WorldSize() const;

private:
    SpritePtr sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
