/*
 * Draws one table row and ties its visibility to its icon load. Init sets the texts and starts the
 * load, and the load's callback shows the row, so Hide has to cancel the pending request or the
 * row would come back. A single request id tracks the load, and a new icon, Hide and OnDestroy all
 * cancel through it. The two colour methods switch the background and mask between marked and
 * unmarked.
 */
#include "cards/AbilityNode.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/PictureLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/ColorCtrl.h"

namespace game {

namespace {

engine::Color Quantised(engine::Color c) {
    // Rounds a channel to the nearest of 256 steps: 0.3 * 255 = 76.5 becomes a whole step divided
    // by 255 again, and values outside 0..1 are clamped first.
    auto q = [](float v) { return std::round(std::clamp(v, 0.0f, 1.0f) * 255.0f) / 255.0f; };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

bool Same(engine::Color a, engine::Color b) {
    // The tolerance is half an 8-bit step, about 0.002, so rounding noise does not count as a
    // different colour.
    const auto eq = [](float x, float y) { return std::fabs(x - y) < 0.5f / 255.0f; };
    return eq(a.r, b.r) && eq(a.g, b.g) && eq(a.b, b.b) && eq(a.a, b.a);
}

void SetShown(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get(); g && g->activeSelf() != on) g->SetActive(on);
}

}  // namespace

std::string AbilityNode::TargetWord(Target target) {
    switch (target) {
        case Target::first: return "اولی";
        case Target::rnd: return "تصادفی";
        case Target::MaxHealth: return "بالاترین سلامتی";
        default: return "-";
    }
}

void AbilityNode::Init(const std::string& titleText, const std::string& cardData, const std::string& strIcon) {
    if (!strIcon.empty()) {
        // The old load is dropped first, so that a late picture cannot replace the new one.
        CancelIcon();
        if (icon) icon->SetSprite(nullptr);
        if (engine::PictureLoader* loader = engine::PictureLoader::Current()) {
            // The callback holds a Ref instead of a bare this, because the row may be destroyed
            // before the picture arrives.
            iconRequest_ = loader->LoadSprite(strIcon, [self = engine::Ref<AbilityNode>(this)](engine::SpritePtr sprite) {
                AbilityNode* row = self.get();
                if (!row) return;
                // The request is finished, so a later CancelIcon has nothing to cancel.
                row->iconRequest_ = 0;
                if (row->icon) row->icon->SetSprite(std::move(sprite));
                if (!row->gameObject()->activeSelf()) row->gameObject()->SetActive(true);
            });
        }
    }
    if (!titleText.empty() && title) title->SetText(titleText);
    if (!cardData.empty() && description) description->SetText(cardData);
}

void AbilityNode::Init(const std::string& titleText, Target target, const std::string& strIcon) {
    Init(titleText, TargetWord(target), strIcon);
}

void AbilityNode::AddToDescription(const std::string& text) {
    if (description) description->SetText(description->text() + text);
}

// The flag is ignored: either value unmarks the row.
void AbilityNode::ChangeParametrColor(bool /*isChangeColor*/) {
    SetShown(mask, false);
    engine::ui::Image* bg = Background();
    if (!bg) return;
    const engine::Color fixed = ThemeColor(KEY_COLOR_FIXED).ToColor();
    if (!Same(bg->color(), fixed)) bg->SetColor(fixed);
}

void AbilityNode::ChangeColor(bool isChanger) {
    engine::ui::Image* bg = Background();
    if (isChanger) {
        // Looked up once and then kept for the life of the row.
        if (!COLOR_CHANGER_CardLevel) COLOR_CHANGER_CardLevel = ThemeColor(KEY_COLOR_CARD_LEVEL);
        if (bg) bg->SetColor(COLOR_CHANGER_CardLevel->ToColor());
        SetShown(mask, true);
        return;
    }
    if (!COLOR_CHANGER) COLOR_CHANGER = ThemeColor(KEY_COLOR_UPGRADE).ToColor();
    // A row already in the preview colour is left as it stands, mask included.
    if (bg && Same(bg->color(), *COLOR_CHANGER)) return;
    SetShown(mask, true);
    if (bg) bg->SetColor(Quantised(*COLOR_CHANGER));
}

void AbilityNode::Hide() {
    CancelIcon();
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

engine::ui::Image* AbilityNode::Background() {
    if (!myImg) myImg = gameObject()->GetComponent<engine::ui::Image>();
    return myImg.get();
}

Color32 AbilityNode::ThemeColor(const char* key) {
    if (!colorCtrl) colorCtrl = ColorCtrl::Instance;
    // Without a colour controller the key resolves to a default Color32.
    return colorCtrl ? colorCtrl->GetColor(key) : Color32{};
}

void AbilityNode::CancelIcon() {
    if (iconRequest_ == 0) return;
    if (engine::PictureLoader* loader = engine::PictureLoader::Current()) loader->Cancel(iconRequest_);
    // The id is cleared even when no loader is left to cancel with.
    iconRequest_ = 0;
}

}  // namespace game
