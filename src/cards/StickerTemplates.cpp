#include "cards/StickerTemplates.h"

#include <string>

#include "cards/StickerController.h"
#include "data/EnumText.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

using engine::AnimationCurve;
using engine::AnimatorState;

bool IsSeasonOne(StickerName name) {
    switch (name) {
        case StickerName::ArcherAttack:
        case StickerName::ArcherCrying:
        case StickerName::ArcherClapping:
        case StickerName::ArcherSurprise: return true;
        default: return false;
    }
}

std::shared_ptr<const engine::AnimatorController> Build() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Sticker";
    c->defaultState = "idle";
    AnimatorState idle;
    idle.name = "idle";
    idle.loop = true;
    c->states.push_back(idle);

    const float end = StickerTemplates::kAnimLength;
    AnimatorState anim;
    anim.name = StickerController::kAnim;
    anim.length = end;
    anim.events = {{end, StickerController::kHideEvent}};
    anim.tracks = {
        {StickerTemplates::kPicture, AnimatorState::Property::Scale,
         AnimationCurve({{0, 0}, {0.25f, 1.15f}, {0.4f, 1}, {end - 0.3f, 1}, {end, 0}})},
        {StickerTemplates::kPicture, AnimatorState::Property::Rotation,
         AnimationCurve({{0, 0}, {0.5f, 8}, {0.8f, -8}, {1.1f, 5}, {1.4f, 0}})},
    };
    c->states.push_back(anim);
    std::string error;
    if (!c->Validate(&error)) engine::Log::Error("sticker animator: " + error);
    return c;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> StickerTemplates::Controller() {
    static const std::shared_ptr<const engine::AnimatorController> shared = Build();
    return shared;
}

engine::Prefab StickerTemplates::View(StickerName name) {
    const std::string key = EnumText::Name(name);
    return engine::Prefab("Sticker_" + key, [name, key](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::ui::RectTransform>();
        rect->SetSizeDelta({kSize, kSize});
        auto* view = root.AddComponent<StickerController>();
        view->StickerName = name;
        view->StickerType = IsSeasonOne(name) ? StickerType::Season : StickerType::Common;
        view->indexSeason = IsSeasonOne(name) ? 1 : 0;
        view->animator = root.AddComponent<engine::Animator>(Controller());

        auto* picture = engine::ui::RectTransform::Create(kPicture, rect);
        picture->Stretch();
        picture->gameObject()->AddComponent<engine::ui::Image>()->SetSprite(
            engine::SpriteLibrary::Resolve("Sticker[" + key + "]"));
        root.SetActive(false);
    });
}

}  // namespace game
