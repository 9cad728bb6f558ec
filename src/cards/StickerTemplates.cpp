/*
 * Builds a view template for each sticker in one loop over the sticker enum and registers it under
 * the text ViewName makes. View looks a template up and, if it is not there yet, runs Register for
 * the whole set first. When a template is built, its callback fills in the StickerController and
 * adds an Animator that plays the one controller all the views share.
 */
#include "cards/StickerTemplates.h"

#include <string>

#include "cards/StickerController.h"
#include "data/EnumText.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/WidgetDecl.h"

namespace game {

namespace {

using engine::AnimationCurve;
using engine::AnimatorState;

// Type and the built callback both ask here, so a sticker added to these cases changes its family
// and its season number together.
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
    // With an end of 2.2 the picture grows to 1.15 by 0.25 s, settles at 1, holds until 1.9 and is
    // gone at 2.2. An end below 0.7 would put the key at end - 0.3 before the one at 0.4.
    anim.tracks = {
        {StickerTemplates::kPicture, AnimatorState::Property::Scale,
         AnimationCurve({{0, 0}, {0.25f, 1.15f}, {0.4f, 1}, {end - 0.3f, 1}, {end, 0}})},
        {StickerTemplates::kPicture, AnimatorState::Property::Rotation,
         AnimationCurve({{0, 0}, {0.5f, 8}, {0.8f, -8}, {1.1f, 5}, {1.4f, 0}})},
    };
    c->states.push_back(anim);
    std::string error;
    // A failed check is only logged; the controller is still returned and shared.
    if (!c->Validate(&error)) engine::Log::Error("sticker animator: " + error);
    return c;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> StickerTemplates::Controller() {
    // Built on the first call, then kept for the life of the program.
    static const std::shared_ptr<const engine::AnimatorController> shared = Build();
    return shared;
}

StickerType StickerTemplates::Type(StickerName name) { return IsSeasonOne(name) ? StickerType::Season : StickerType::Common; }

std::string StickerTemplates::ViewName(StickerName name) { return "Sticker_" + EnumText::Name(name); }

void StickerTemplates::Register() {
    namespace w = engine::ui::widget;
    // Starts at 1 to leave out value 0, and casts the index straight to the enum, so the members
    // have to be numbered without gaps.
    for (int32_t i = 1; i < static_cast<int32_t>(EnumInfo<StickerName>::members.size()); ++i) {
        const auto name = static_cast<StickerName>(i);
        const std::string key = EnumText::Name(name);
        engine::ui::ScreenRegistry::Register(
            engine::ui::ScreenTemplate(ViewName(name), engine::ui::ScreenTemplate::Kind::Row,
                                       w::Rect(ViewName(name)).Size(kSize, kSize).Hidden().Children({
                                           w::Image(kPicture).Stretch().Sprite("Sticker[" + key + "]"),
                                       }))
                .Add<StickerController>()
                .OnBuilt([name](engine::GameObject& root) {
                    StickerController* view = root.GetComponent<StickerController>();
                    if (!view) return;
                    view->StickerName = name;
                    view->StickerType = IsSeasonOne(name) ? StickerType::Season : StickerType::Common;
                    view->indexSeason = IsSeasonOne(name) ? 1 : 0;
                    view->animator = root.AddComponent<engine::Animator>(Controller());
                }));
    }
}

engine::Prefab StickerTemplates::View(StickerName name) {
    const std::string key = ViewName(name);
    if (!engine::ui::ScreenRegistry::Find(key)) Register();
    return engine::ui::ScreenRegistry::AsPrefab(key);
}

}  // namespace game
