#include "progression/FactionBoosterTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "progression/FactionBlessingPreviewController.h"
#include "progression/FactionBlessingWindowController.h"
#include "progression/FactionBoosterItem.h"
#include "progression/FactionGroupItem.h"
#include "shell/ClockController.h"
#include "shell/ScrollToTarget.h"
#include "shell/UiCtrl.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;

// The look of the booster screens.
struct Look {
    static constexpr Color screen{0.1f, 0.12f, 0.19f, 0.96f};
    static constexpr Color card{0.2f, 0.24f, 0.34f, 1};
    static constexpr Color slot{0.29f, 0.34f, 0.46f, 1};
    static constexpr Color text{0.93f, 0.95f, 1, 1};
    static constexpr Color dim{0.68f, 0.73f, 0.84f, 1};
    static constexpr Color gold{1, 0.83f, 0.4f, 1};
    static constexpr Color locked{0.42f, 0.44f, 0.5f, 1};
    static constexpr Color marker{1, 0.83f, 0.4f, 0.9f};
};

// A rectangle between two anchor points of its parent.
RectTransform* Box(const std::string& name, RectTransform* parent, Vector2 min, Vector2 max) {
    RectTransform* r = RectTransform::Create(name, parent);
    r->SetAnchors(min, max);
    r->SetOffsetMin({0, 0});
    r->SetOffsetMax({0, 0});
    return r;
}

Image* Picture(const std::string& name, RectTransform* parent, Vector2 min, Vector2 max, Color color) {
    Image* image = Box(name, parent, min, max)->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

Label* Text(const std::string& name, RectTransform* parent, Vector2 min, Vector2 max, const std::string& text,
            float size, Color color) {
    Label* label = Box(name, parent, min, max)->gameObject()->AddComponent<Label>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetRightToLeftText(true);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

// A countdown label of the server clock, without a clock hand.
ClockController* Countdown(const std::string& name, RectTransform* parent, Vector2 min, Vector2 max, float size) {
    Label* label = Text(name, parent, min, max, "", size, Look::gold);
    auto* clock = label->gameObject()->AddComponent<ClockController>();
    clock->IsRunClock = false;
    clock->txtTime = label;
    return clock;
}

// ---- Strip items ----------------------------------------------------------------------------------

void BuildGroupItem(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({220, 220});
    root.AddComponent<Image>()->SetColor(Look::slot);
    auto* item = root.AddComponent<FactionGroupItem>();
    item->icon = Picture("icon", rect, {0.08f, 0.08f}, {0.92f, 0.92f}, Color::white());
}

void BuildBoosterItem(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({120, 120});
    root.AddComponent<Image>()->SetColor(Look::slot);
    auto* item = root.AddComponent<FactionBoosterItem>();
    item->icon = Picture("icon", rect, {0.1f, 0.1f}, {0.9f, 0.9f}, Color::white());
}

// ---- Preview --------------------------------------------------------------------------------------

void BuildPreview(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({1000, 300});
    root.AddComponent<Image>()->SetColor(Look::card);
    auto* preview = root.AddComponent<FactionBlessingPreviewController>();

    // The icons: grey while locked or ended, the booster's pictures while it runs.
    RectTransform* lockIcons = Box("objLockIcons", rect, {0.03f, 0.1f}, {0.4f, 0.9f});
    Picture("LockGrouping", lockIcons, {0, 0}, {0.48f, 1}, Look::locked);
    Picture("LockBooster", lockIcons, {0.52f, 0}, {1, 1}, Look::locked);
    preview->objLockIcons = lockIcons->gameObject();
    RectTransform* unlockIcons = Box("objUnlockIcons", rect, {0.03f, 0.1f}, {0.4f, 0.9f});
    preview->imgGrouping = Picture("imgGrouping", unlockIcons, {0, 0}, {0.48f, 1}, Color::white());
    preview->imgBooster = Picture("imgBooster", unlockIcons, {0.52f, 0}, {1, 1}, Color::white());
    preview->objUnlockIcons = unlockIcons->gameObject();
    unlockIcons->gameObject()->SetActive(false);

    RectTransform* lock = Box("objLock", rect, {0.42f, 0}, {0.97f, 1});
    Text("Caption", lock, {0, 0.55f}, {1, 0.95f}, "تقویت گروه", 52, Look::text)->SetBold(true);
    preview->lock_txtInfoUnlock = Text("lock_txtInfoUnlock", lock, {0, 0.1f}, {1, 0.5f}, "", 44, Look::dim);
    preview->objLock = lock->gameObject();

    RectTransform* unlock = Box("objUnlock", rect, {0.42f, 0}, {0.97f, 1});
    Label* name = Text("unlock_NameBooster", unlock, {0, 0.55f}, {1, 0.95f}, "", 52, Look::text);
    name->SetBold(true);
    preview->unlock_NameBooster = name->gameObject()->AddComponent<LocalizeStringEvent>();
    preview->clockController = Countdown("txtTime", unlock, {0, 0.1f}, {1, 0.5f}, 44);
    preview->objUnlock = unlock->gameObject();
    unlock->gameObject()->SetActive(false);
}

// ---- Window ---------------------------------------------------------------------------------------

void BuildWindow(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->Stretch();
    root.AddComponent<Image>()->SetColor(Look::screen);
    auto* window = root.AddComponent<FactionBlessingWindowController>();

    Text("Title", rect, {0.1f, 0.8f}, {0.9f, 0.88f}, "تقویت گروه", 68, Look::text)->SetBold(true);
    window->clockController = Countdown("txtTime", rect, {0.1f, 0.72f}, {0.9f, 0.78f}, 48);

    // The faction strip: a horizontal scroll view (scroll view, viewport, strip) whose middle is
    // marked, so the boosted faction lands under the marker.
    ScrollRect* scroll = UiFactory::CreateScrollView("ScrollFactionGroup", rect, false, true);
    RectTransform* area = RectTransform::Of(scroll->gameObject());
    area->SetAnchors({0, 0.45f}, {1, 0.65f});
    area->SetOffsetMin({0, 0});
    area->SetOffsetMax({0, 0});
    if (Image* back = scroll->gameObject()->GetComponent<Image>()) back->SetColor(Look::card);
    RectTransform* strip = scroll->content();
    strip->gameObject()->setName("pivotFactionGroup");
    auto* row = strip->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(24);
    row->SetPadding({24, 24, 20, 20});
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetChildAlignment(TextAnchor::MiddleLeft);
    strip->gameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* scroller = scroll->gameObject()->AddComponent<ScrollToTarget>();
    scroller->scrollRect = scroll;
    scroller->contentPanel = strip;
    Image* mark = Picture("Marker", area, {0.5f, 0}, {0.5f, 1}, Look::marker);
    mark->rectTransform()->SetOffsetMin({-4, 0});
    mark->rectTransform()->SetOffsetMax({4, 0});
    window->pivotFactionGroup = strip;
    window->prf_FactionGroupItemCollection = FactionBoosterTemplates::GroupItem();

    // The booster strip.
    RectTransform* boosters = Box("pivotFactionBooster", rect, {0.05f, 0.3f}, {0.95f, 0.4f});
    auto* boosterRow = boosters->gameObject()->AddComponent<HorizontalLayoutGroup>();
    boosterRow->SetSpacing(16);
    boosterRow->SetChildControlWidth(false);
    boosterRow->SetChildControlHeight(false);
    boosterRow->SetChildForceExpandWidth(false);
    boosterRow->SetChildForceExpandHeight(false);
    boosterRow->SetChildAlignment(TextAnchor::MiddleCenter);
    window->pivotFactionBooster = boosters;
    window->prf_FactionBoosterItemCollection = FactionBoosterTemplates::BoosterItem();

    Button* close = UiFactory::CreateButton("btnClose", rect, "بستن");
    RectTransform* closeRect = close->rectTransform();
    closeRect->SetAnchors({0.3f, 0.1f}, {0.7f, 0.18f});
    closeRect->SetOffsetMin({0, 0});
    closeRect->SetOffsetMax({0, 0});
    if (Image* back = close->gameObject()->GetComponent<Image>()) back->SetColor(Look::slot);
    if (Label* caption = close->gameObject()->GetComponentInChildren<Label>()) {
        caption->SetFontSize(48);
        caption->SetColor(Look::text);
        caption->SetRightToLeftText(true);
    }
    close->onClick.AddListener([ref = Ref<GameObject>(&root)] {
        if (GameObject* o = ref.get()) o->SetActive(false);
    });
}

}  // namespace

Prefab FactionBoosterTemplates::Preview() { return Prefab("FactionBlessingPreview", BuildPreview); }
Prefab FactionBoosterTemplates::Window() { return Prefab("FactionBlessingWindow", BuildWindow); }
Prefab FactionBoosterTemplates::GroupItem() { return Prefab("FactionGroupItem", BuildGroupItem); }
Prefab FactionBoosterTemplates::BoosterItem() { return Prefab("FactionBoosterItem", BuildBoosterItem); }

void FactionBoosterTemplates::Register() {
    for (Prefab prefab : {Preview(), Window(), GroupItem(), BoosterItem()}) Prefab::Register(std::move(prefab));
}

void FactionBoosterTemplates::Install(UiCtrl& hub, Transform* previewParent, Transform* windowParent) {
    Register();
    GameObject* previewObject = Preview().Instantiate(previewParent);
    GameObject* windowObject = Window().Instantiate(windowParent);
    windowObject->SetActive(false);
    auto* preview = previewObject->GetComponent<FactionBlessingPreviewController>();
    auto* window = windowObject->GetComponent<FactionBlessingWindowController>();
    preview->window = window;
    window->preview = preview;
    hub.FactionBlessingPreviewController = preview;
    hub.FactionBlessingWindowController = window;
}

}  // namespace game
