/*
 * Build creates one canvas holding two sticker displays, the entry panel and the button that
 * toggles it, then returns the pieces the caller needs. The displays and the panel share one
 * catalogue. Control later runs from the button to the panel's ShowHandler, and from an entry's
 * button to its StickerShower. Listeners hold engine::Ref, so a click after its target is gone
 * does nothing.
 */
#include "battle/actors/StickerSetup.h"

#include "battle/actors/StickerPageController.h"
#include "battle/actors/StickerShower.h"
#include "battle/actors/StickerShowerController.h"
#include "cards/NodeStickerData.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace game {

namespace {

using engine::Vector2;
using engine::ui::RectTransform;

constexpr float kEntry = 180;
constexpr float kSpacing = 16;
constexpr float kDisplay = 260;

StickerShowerController* Display(RectTransform& canvas, bool isPlayer, std::shared_ptr<NodeStickerData> catalogue) {
    RectTransform* rect = RectTransform::Create(isPlayer ? "StickerShowerPlayer" : "StickerShowerOpp", &canvas);
    // Both anchors are the same point, so the size below is the real size. The player's display is
    // centred at 30% of the canvas height, the opponent's at 70%.
    const Vector2 anchor = isPlayer ? Vector2{0.5f, 0.3f} : Vector2{0.5f, 0.7f};
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta({kDisplay, kDisplay});
    auto* display = rect->gameObject()->AddComponent<StickerShowerController>();
    display->isPlayer = isPlayer;
    display->NodeStickerData = std::move(catalogue);
    return display;
}

}  // namespace

engine::Prefab StickerSetup::EntryTemplate() {
    return engine::Prefab("StickerShower", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<RectTransform>();
        rect->SetSizeDelta({kEntry, kEntry});
        root.AddComponent<engine::ui::Image>()->SetColor({1, 1, 1, 0.15f});
        auto* entry = root.AddComponent<StickerShower>();
        root.AddComponent<engine::ui::Button>()->onClick.AddListener([ref = engine::Ref<StickerShower>(entry)] {
            if (StickerShower* e = ref.get()) e->OnClick();
        });
    });
}

StickerSetup::Built StickerSetup::Build(engine::Scene& /*scene*/) {
    Built out;
    // Without a DataController the shipped catalogue is used, so the panel can be built on its
    // own.
    std::shared_ptr<NodeStickerData> catalogue =
        DataController::instance ? DataController::instance->StickerData : NodeStickerData::Shipped();

    auto* canvas = engine::ui::UiFactory::CreateCanvas("StickerCanvas", 30);
    RectTransform* root = canvas->gameObject()->GetComponent<RectTransform>();
    out.player = Display(*root, true, catalogue);
    out.opp = Display(*root, false, catalogue);

    RectTransform* panelRect = RectTransform::Create(kPanel, root);
    panelRect->SetAnchors({1, 0}, {1, 0});
    panelRect->SetPivot({1, 0});
    // Room for four entries with a gap between them and at both ends: 4 x 180 + 5 x 16 = 800 wide,
    // 180 + 2 x 16 = 212 high. A change in deck size needs a change here.
    panelRect->SetSizeDelta({4 * kEntry + 5 * kSpacing, kEntry + 2 * kSpacing});
    // Measured from the bottom right corner. The button below spans heights 60 to 180, so the
    // panel starts 20 above it.
    panelRect->SetAnchoredPosition({-24, 200});
    panelRect->gameObject()->AddComponent<engine::ui::Image>()->SetColor({0.12f, 0.1f, 0.16f, 0.9f});
    RectTransform* entries = RectTransform::Create(kRoot, panelRect);
    entries->Stretch();
    auto* row = entries->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->SetSpacing(kSpacing);
    row->SetChildAlignment(engine::ui::TextAnchor::MiddleCenter);
    // With child control and forced expansion off, entries keep the size set in EntryTemplate and
    // the group merely places them.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);

    out.panel = panelRect->gameObject()->AddComponent<StickerPageController>();
    out.panel->StickerShower = EntryTemplate();
    out.panel->Root = entries;
    out.panel->NodeStickerData = catalogue;
    // A tapped sticker goes to the player's display; the opponent's is returned to the caller for
    // its own use.
    out.panel->StickerShowerController = out.player;
    // ShowHandler decides by the active flag, so the panel must start inactive for the first tap
    // to open it.
    panelRect->gameObject()->SetActive(false);

    out.button = engine::ui::UiFactory::CreateButton(kButton, root, "");
    RectTransform* buttonRect = out.button->gameObject()->GetComponent<RectTransform>();
    buttonRect->SetAnchors({1, 0}, {1, 0});
    buttonRect->SetPivot({1, 0});
    buttonRect->SetSizeDelta({120, 120});
    buttonRect->SetAnchoredPosition({-24, 60});
    out.button->onClick.AddListener([panel = engine::Ref<StickerPageController>(out.panel)] {
        if (StickerPageController* p = panel.get()) p->ShowHandler();
    });
    return out;
}

}  // namespace game
