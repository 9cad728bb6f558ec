#pragma once
// The shipped sticker views: one template per sticker, a picture ("Sticker[<name>]") that pops in,
// wobbles and shrinks away over its animation "anim", at the end of which the view hides itself.
// The four archer stickers are season stickers of season 1; the others are common.
#include <memory>

#include "cards/StickerName.h"
#include "engine/AnimatorController.h"
#include "engine/Prefab.h"

namespace game {

class StickerTemplates {
public:
    // Seconds the animation "anim" lasts; the view hides itself at its end.
    static constexpr float kAnimLength = 2.2f;
    // The view's side, canvas units.
    static constexpr float kSize = 220;
    static constexpr const char* kPicture = "Picture";

    // The template "Sticker_<name>"; built inactive.
    static engine::Prefab View(StickerName name);
    // The animator every sticker view shares: "idle" (still, the default) and "anim".
    static std::shared_ptr<const engine::AnimatorController> Controller();
};

}  // namespace game
