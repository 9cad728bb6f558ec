/*
 * Shifts a raw image's UV rectangle every frame by speed times unscaled frame time, so the scroll
 * does not depend on the game's time scale.
 */
#include "shell/UiDynamicBackground.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RawImage.h"

namespace game {

void UiDynamicBackground::Start() { img = gameObject()->GetComponent<engine::ui::RawImage>(); }

void UiDynamicBackground::Update() {
    if (!isDynamic) return;
    engine::ui::RawImage* image = img.get();
    if (!image) return;
    const float dt = engine::Time::unscaledDeltaTime();
    engine::Rect r = image->uvRect();
    r.x += Hspeed * dt;
    r.y += Vspeed * dt;
    image->SetUvRect(r);
}

}  // namespace game
