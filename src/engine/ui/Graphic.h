#pragma once
// Base of everything the UI draws (images, labels): a colour, whether it catches the pointer,
// its material (normal or grey), a tint that buttons set for their states, and whether an
// enclosing mask works inverted on it (drawn only outside the mask).
#include "engine/Behaviour.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/ui/UiDrawCommand.h"

namespace engine::ui {

class RectTransform;
class UiDrawList;

class Graphic : public Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    const MaterialPtr& material() const { return material_; }
    void SetMaterial(MaterialPtr m) { material_ = std::move(m); }
    bool greyscale() const { return material_ && material_->greyscale(); }
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    bool maskInverted() const { return maskInverted_; }
    void SetMaskInverted(bool on) { maskInverted_ = on; }

    RectTransform* rectTransform() const;
    // The colour drawn: colour times tint, alpha times the canvas groups' alpha.
    Color DrawColor(float groupAlpha) const;

    // Adds the graphic's drawing to the list.
    virtual void Draw(UiDrawList& out, const UiClip& clip, float groupAlpha) = 0;
    // The screen rectangle that everything the graphic draws lies in (its rectangle, for most).
    virtual Rect DrawBounds() const;
    // True when the screen point hits the graphic (masks are checked by the caller).
    virtual bool Raycast(Vector2 screen) const;
    // Layout sizes this graphic asks for on an axis (0 width, 1 height); false for none.
    virtual bool LayoutSizes(int /*axis*/, float& /*min*/, float& /*preferred*/, float& /*flexible*/) const {
        return false;
    }

protected:
    UiDrawCommand MakeCommand(UiDrawCommand::Kind kind, const UiClip& clip, float groupAlpha) const;

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    MaterialPtr material_;
    Color tint_ = Color::white();
    bool maskInverted_ = false;
};

}  // namespace engine::ui
