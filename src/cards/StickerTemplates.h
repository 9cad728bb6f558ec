#pragma once
// The shipped sticker views, declared and registered by name (a row each): one per sticker, a
// picture ("Sticker[<name>]") that pops in, wobbles and shrinks away over its animation "anim", at
// the end of which the view hides itself.
// The four archer stickers are season stickers of season 1; the others are common.
#include <memory>
#include <string>

#include "cards/StickerName.h"
#include "cards/StickerType.h"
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
    static std::string ViewName(StickerName name);
    // The shipped family of a sticker: Season for the season-1 stickers, else Common.
    static StickerType Type(StickerName name);
    // Registers every sticker's view (an earlier one of the same name is replaced).
    static void Register();
    // The animator every sticker view shares: "idle" (still, the default) and "anim".
    static std::shared_ptr<const engine::AnimatorController> Controller();
};

}  // namespace game
