#include "progression/TournamentTemplates.h"

#include <string>
#include <tuple>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "progression/TournamentClassicAfterBuy.h"
#include "progression/TournamentClassicBeforeBuy.h"
#include "progression/TournamentClassicCTRL.h"
#include "progression/TournamentClassicLock.h"
#include "progression/TournamentClassicPage.h"
#include "progression/TournamentClassicPrizeStatus.h"
#include "progression/TournamentClassicWinLoseStatus.h"
#include "progression/WindowTournamentClassic.h"
#include "shell/NodeProgress.h"
#include "shell/ProgresController.h"
#include "shell/UiCtrl.h"
#include "shop/ItemReward.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;

// The look of the tournament screens.
struct Look {
    static constexpr Color screen{0.11f, 0.13f, 0.2f, 1};
    static constexpr Color card{0.2f, 0.24f, 0.34f, 1};
    static constexpr Color slot{0.29f, 0.34f, 0.46f, 1};
    static constexpr Color text{0.93f, 0.95f, 1, 1};
    static constexpr Color dim{0.68f, 0.73f, 0.84f, 1};
    static constexpr Color gold{1, 0.83f, 0.4f, 1};
    static constexpr Color loss{0.9f, 0.28f, 0.3f, 1};
    static constexpr Color ring{0.42f, 0.2f, 0.24f, 1};
    static constexpr Color battle{0.25f, 0.66f, 0.39f, 1};
    static constexpr Color cover{0, 0, 0, 0.55f};
};

// A rectangle between two anchor points of its parent, inset by `inset` on every side.
RectTransform* Box(const std::string& name, RectTransform* parent, Vector2 min, Vector2 max, float inset = 0) {
    RectTransform* r = RectTransform::Create(name, parent);
    r->SetAnchors(min, max);
    r->SetOffsetMin({inset, inset});
    r->SetOffsetMax({-inset, -inset});
    return r;
}

Image* Panel(const std::string& name, RectTransform* parent, Vector2 min, Vector2 max, Color color) {
    Image* image = Box(name, parent, min, max)->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

Label* Text(const std::string& name, RectTransform* parent, Vector2 min, Vector2 max, const std::string& text,
            float size, Color color, TextAnchor anchor = TextAnchor::MiddleRight) {
    Label* label = Box(name, parent, min, max)->gameObject()->AddComponent<Label>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetRightToLeftText(true);
    label->SetAlignment(anchor);
    label->SetRaycastTarget(false);
    return label;
}

Button* Action(const std::string& name, RectTransform* parent, Vector2 min, Vector2 max, const std::string& caption,
               Color color, float size = 44) {
    Button* button = UiFactory::CreateButton(name, parent, caption);
    RectTransform* r = button->rectTransform();
    r->SetAnchors(min, max);
    r->SetOffsetMin({0, 0});
    r->SetOffsetMax({0, 0});
    if (Image* back = button->gameObject()->GetComponent<Image>()) back->SetColor(color);
    if (Label* label = button->gameObject()->GetComponentInChildren<Label>()) {
        label->SetFontSize(size);
        label->SetColor(Look::text);
        label->SetRightToLeftText(true);
        label->SetBold(true);
    }
    return button;
}

// A row that lines its children up from the right, each at its own size.
RectTransform* Row(const std::string& name, RectTransform* parent, Vector2 min, Vector2 max, float spacing) {
    RectTransform* row = Box(name, parent, min, max);
    auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(TextAnchor::MiddleRight);
    layout->SetReverseArrangement(true);
    return row;
}

template <class T>
void OnClick(Button* button, T* target, void (T::*action)()) {
    button->onClick.AddListener([ref = Ref<T>(target), action] {
        if (T* t = ref.get()) (t->*action)();
    });
}

// A marker: a ring of `size` and its filled mark (the first child), hidden until filled.
void BuildMarker(GameObject& root, float size, float markSize, Color ring, Color mark) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({size, size});
    root.AddComponent<Image>()->SetColor(ring);
    RectTransform* fill = RectTransform::Create("Fill", rect);
    fill->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    fill->SetSizeDelta({markSize, markSize});
    fill->gameObject()->AddComponent<Image>()->SetColor(mark);
    fill->gameObject()->SetActive(false);
}

// ---- Reward view and markers --------------------------------------------------------------------

void BuildReward(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({140, 170});
    root.AddComponent<Image>()->SetColor(Look::slot);
    Button* button = root.AddComponent<Button>();
    auto* view = root.AddComponent<ItemReward>();
    Image* icon = Box("imgIcon", rect, {0.12f, 0.32f}, {0.88f, 0.94f})->gameObject()->AddComponent<Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    view->imgIcon = icon;
    view->txtValue = Text("txtValue", rect, {0, 0.02f}, {1, 0.32f}, "0", 34, Look::text, TextAnchor::MiddleCenter);
    view->btnSelf = button;
    OnClick(button, view, &ItemReward::ClickShowDetail);
}

// ---- Page card ------------------------------------------------------------------------------------

void BuildLock(TournamentClassicLock* lock, RectTransform* panel) {
    lock->txtNeedLevel = Text("txtNeedLevel", panel, {0, 0.7f}, {1, 1}, "", 46, Look::gold);
    Text("Caption", panel, {0, 0.5f}, {1, 0.7f}, "جایزه برتر", 32, Look::dim);
    lock->pivotTopPrize = Row("pivotTopPrize", panel, {0, 0}, {1, 0.5f}, 14);
}

void BuildBeforeBuy(TournamentClassicBeforeBuy* buy, RectTransform* panel) {
    struct Line {
        const char* name;
        const char* caption;
        Ref<Label> TournamentClassicBeforeBuy::*value;
        float bottom;
    };
    const Line lines[] = {{"txtEnterFee", "ورودی", &TournamentClassicBeforeBuy::txtEnterFee, 0.67f},
                          {"txtTopCoin", "سکه تا", &TournamentClassicBeforeBuy::txtTopCoin, 0.34f},
                          {"txtTopPrizeCount", "کارت تا", &TournamentClassicBeforeBuy::txtTopPrizeCount, 0.01f}};
    for (const Line& line : lines) {
        Text(std::string("Caption_") + line.name, panel, {0.5f, line.bottom}, {1, line.bottom + 0.32f}, line.caption,
             38, Look::dim);
        buy->*line.value = Text(line.name, panel, {0, line.bottom}, {0.5f, line.bottom + 0.32f}, "", 44, Look::text);
    }
}

void BuildAfterBuy(TournamentClassicAfterBuy* after, RectTransform* panel) {
    Text("CaptionLose", panel, {0.55f, 0.72f}, {1, 1}, "باخت‌ها", 34, Look::dim);
    after->loseIndex = Row("loseIndex", panel, {0, 0.72f}, {0.55f, 1}, 10);
    Text("CaptionPrize", panel, {0, 0.5f}, {1, 0.72f}, "جایزه فعلی", 32, Look::dim);
    after->pivotCurrentPrize = Row("pivotCurrentPrize", panel, {0, 0}, {1, 0.5f}, 14);
}

void BuildPage(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({1000, 420});
    root.AddComponent<LayoutElement>()->SetPreferredHeight(420);
    root.AddComponent<Image>()->SetColor(Look::card);
    Button* button = root.AddComponent<Button>();
    auto* card = root.AddComponent<TournamentClassicPage>();
    OnClick(button, card, &TournamentClassicPage::OnCLick);

    Image* icon = Box("imgIcon", rect, {0.74f, 0.1f}, {0.97f, 0.9f})->gameObject()->AddComponent<Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    card->imgIcon = icon;

    RectTransform* panels = Box("Panels", rect, {0.12f, 0.06f}, {0.72f, 0.94f});
    RectTransform* lock = Box("Lock", panels, {0, 0}, {1, 1});
    card->lockPanel = lock->gameObject()->AddComponent<TournamentClassicLock>();
    BuildLock(card->lockPanel.get(), lock);
    RectTransform* before = Box("BeforeBuy", panels, {0, 0}, {1, 1});
    card->beforeBuyPanel = before->gameObject()->AddComponent<TournamentClassicBeforeBuy>();
    card->beforeBuyPanel->parentData = card;
    BuildBeforeBuy(card->beforeBuyPanel.get(), before);
    RectTransform* after = Box("AfterBuy", panels, {0, 0}, {1, 1});
    card->afterBuyPanel = after->gameObject()->AddComponent<TournamentClassicAfterBuy>();
    BuildAfterBuy(card->afterBuyPanel.get(), after);
    for (RectTransform* panel : {lock, before, after}) panel->gameObject()->SetActive(false);

    Image* cover = Panel("LockOverlay", rect, {0, 0}, {1, 1}, Look::cover);
    cover->SetRaycastTarget(false);  // the card's own button still takes the tap
    Text("txtLock", cover->rectTransform(), {0.74f, 0.1f}, {0.97f, 0.9f}, "قفل", 54, Look::gold,
         TextAnchor::MiddleCenter)
        ->SetBold(true);
    card->lockPanelImg = cover->gameObject();
    cover->gameObject()->SetActive(false);

    Button* info = Action("btnInfo", rect, {0.015f, 0.76f}, {0.1f, 0.96f}, "؟", Look::slot, 48);
    OnClick(info, card, &TournamentClassicPage::ShowMyInfo);
}

// ---- List screen ------------------------------------------------------------------------------------

void HideObject(Button* button, GameObject* target) {
    button->onClick.AddListener([ref = Ref<GameObject>(target)] {
        if (GameObject* o = ref.get()) o->SetActive(false);
    });
}

// The information popup: a dimmed cover with the rules of the tournament and a close button.
void BuildInfo(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->Stretch();
    root.AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.7f));
    Image* sheet = Panel("Sheet", rect, {0.08f, 0.3f}, {0.92f, 0.7f}, Look::card);
    Text("txtInfo", sheet->rectTransform(), {0.06f, 0.3f}, {0.94f, 0.95f},
         "ورودی هر تورنمنت را بپردازید و در برابر حریفان بازی کنید. هر برد یک پله جایزه را بالا "
         "می‌برد؛ "
         "با رسیدن به برد آخر یا باخت‌های مجاز، جایزه‌ی برد‌هایتان را دریافت "
         "کنید.",
         40, Look::text)
        ->SetWordWrapping(true);
    Button* close = Action("btnClose", sheet->rectTransform(), {0.3f, 0.06f}, {0.7f, 0.24f}, "بستن", Look::slot);
    HideObject(close, &root);
}

void BuildList(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->Stretch();
    root.AddComponent<Image>()->SetColor(Look::screen);
    auto* list = root.AddComponent<TournamentClassicCTRL>();

    Text("Title", rect, {0.15f, 0.925f}, {0.85f, 0.99f}, "تورنمنت کلاسیک", 64, Look::text, TextAnchor::MiddleCenter)
        ->SetBold(true);
    Button* info = Action("btnInfo", rect, {0.03f, 0.935f}, {0.13f, 0.985f}, "؟", Look::slot, 52);
    OnClick(info, list, &TournamentClassicCTRL::ShowInfo);

    ScrollRect* scroll = UiFactory::CreateScrollView("Scroll", rect);
    RectTransform* area = RectTransform::Of(scroll->gameObject());
    area->SetAnchors({0, 0}, {1, 0.915f});
    area->SetOffsetMin({30, 30});
    area->SetOffsetMax({-30, 0});
    if (Image* back = scroll->gameObject()->GetComponent<Image>()) back->SetColor(Color(0, 0, 0, 0));
    RectTransform* content = scroll->content();
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(30);
    column->SetPadding({10, 10, 10, 10});
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(true);
    column->SetChildForceExpandHeight(false);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    list->parentPages = content;

    GameObject* panel = RectTransform::Create("panelInfo", rect)->gameObject();
    BuildInfo(*panel);
    list->panelInfo = panel;
    panel->SetActive(false);
}

// ---- Window -------------------------------------------------------------------------------------------

void BuildWindow(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->Stretch();
    root.AddComponent<Image>()->SetColor(Look::screen);
    auto* window = root.AddComponent<WindowTournamentClassic>();

    for (auto [name, min, max] : {std::tuple{"iconRight", Vector2{0.78f, 0.875f}, Vector2{0.97f, 0.985f}},
                                  std::tuple{"iconLeft", Vector2{0.03f, 0.875f}, Vector2{0.22f, 0.985f}}}) {
        Image* icon = Box(name, rect, min, max)->gameObject()->AddComponent<Image>();
        icon->SetPreserveAspect(true);
        icon->SetRaycastTarget(false);
        (std::string(name) == "iconLeft" ? window->iconLeft : window->iconRight) = icon;
    }
    Text("Title", rect, {0.22f, 0.9f}, {0.78f, 0.97f}, "تورنمنت کلاسیک", 60, Look::text, TextAnchor::MiddleCenter)
        ->SetBold(true);
    Button* info = Action("btnInfo", rect, {0.44f, 0.85f}, {0.56f, 0.895f}, "؟", Look::slot, 44);
    OnClick(info, window, &WindowTournamentClassic::ShowMyInfo);

    // Wins and losses.
    Image* status = Panel("WinLoseStatus", rect, {0.05f, 0.69f}, {0.95f, 0.835f}, Look::card);
    RectTransform* statusRect = status->rectTransform();
    auto* winLose = status->gameObject()->AddComponent<TournamentClassicWinLoseStatus>();
    Text("CaptionWin", statusRect, {0.72f, 0.5f}, {0.96f, 0.95f}, "برد", 40, Look::dim);
    winLose->txtWinCount = Text("txtWinCount", statusRect, {0.72f, 0.05f}, {0.96f, 0.55f}, "0", 72, Look::gold);
    Text("CaptionLose", statusRect, {0.04f, 0.5f}, {0.68f, 0.95f}, "باخت‌ها", 40, Look::dim);
    winLose->loseProgress = Row("loseProgress", statusRect, {0.04f, 0.05f}, {0.68f, 0.55f}, 16);
    window->winLoseStatus = winLose;

    // The win bar: its fill and the step dividers over it.
    Image* bar = Panel("WinBar", rect, {0.05f, 0.625f}, {0.95f, 0.665f}, Look::slot);
    RectTransform* barRect = bar->rectTransform();
    Image* fill = Panel("winProgress", barRect, {0, 0}, {1, 1}, Look::gold);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillOrigin(1);  // fills from the right
    fill->SetFillAmount(0);
    window->winProgress = fill;
    RectTransform* dividers = Box("Dividers", barRect, {0, 0}, {1, 1});
    auto* cells = dividers->gameObject()->AddComponent<HorizontalLayoutGroup>();
    cells->SetChildControlWidth(false);
    cells->SetChildForceExpandWidth(false);
    cells->SetChildControlHeight(true);
    cells->SetChildForceExpandHeight(true);
    RectTransform* divider = RectTransform::Create("DividerTemplate", barRect);
    Image* line = Panel("Line", divider, {1, 0}, {1, 1}, Look::screen);
    line->rectTransform()->SetOffsetMin({-3, 0});
    line->rectTransform()->SetOffsetMax({3, 0});
    auto* node = divider->gameObject()->AddComponent<NodeProgress>();
    divider->gameObject()->SetActive(false);
    auto* steps = bar->gameObject()->AddComponent<ProgresController>();
    steps->rectTransform = dividers;
    steps->sizeRectTransform = barRect;
    steps->node = node;
    window->progresController = steps;

    // Current and next prize.
    Image* prizes = Panel("PrizeStatus", rect, {0.05f, 0.3f}, {0.95f, 0.6f}, Look::card);
    RectTransform* prizesRect = prizes->rectTransform();
    auto* prizeStatus = prizes->gameObject()->AddComponent<TournamentClassicPrizeStatus>();
    Text("CaptionCurrent", prizesRect, {0.04f, 0.86f}, {0.96f, 0.98f}, "جایزه فعلی", 40, Look::dim);
    prizeStatus->currentPrizeParent = Row("currentPrizeParent", prizesRect, {0.04f, 0.5f}, {0.96f, 0.86f}, 16);
    Text("CaptionNext", prizesRect, {0.04f, 0.36f}, {0.96f, 0.48f}, "با برد بعدی", 40, Look::dim);
    prizeStatus->nextPrizeParent = Row("nextPrizeParent", prizesRect, {0.04f, 0.02f}, {0.96f, 0.36f}, 16);
    window->prizeStatus = prizeStatus;

    // Buttons.
    Button* battle = Action("btnBattle", rect, {0.2f, 0.16f}, {0.8f, 0.25f}, "نبرد", Look::battle, 56);
    OnClick(battle, window, &WindowTournamentClassic::StartBattle);
    window->btnBattle = battle;
    Button* collect = Action("btnGetPrize", rect, {0.2f, 0.16f}, {0.8f, 0.25f}, "دریافت جایزه", Look::gold, 52);
    if (Label* caption = collect->gameObject()->GetComponentInChildren<Label>()) caption->SetColor(Look::screen);
    collect->gameObject()->SetActive(false);
    window->btnGetPrize = collect;
    Button* back = Action("btnBack", rect, {0.3f, 0.04f}, {0.7f, 0.12f}, "بازگشت", Look::slot, 44);
    OnClick(back, window, &WindowTournamentClassic::DeActive);
}

}  // namespace

Prefab TournamentTemplates::List() { return Prefab("TournamentClassicList", BuildList); }
Prefab TournamentTemplates::Window() { return Prefab("WindowTournamentClassic", BuildWindow); }
Prefab TournamentTemplates::Info() { return Prefab("TournamentClassicInfo", BuildInfo); }
Prefab TournamentTemplates::Page() { return Prefab("TournamentClassicPage", BuildPage); }
Prefab TournamentTemplates::Reward() { return Prefab("ItemReward", BuildReward); }

Prefab TournamentTemplates::LoseIndexPage() {
    return Prefab("LoseIndexPage", [](GameObject& root) { BuildMarker(root, 36, 25, Look::ring, Look::loss); });
}

Prefab TournamentTemplates::LoseIndex() {
    return Prefab("LoseIndex", [](GameObject& root) { BuildMarker(root, 64, 48, Look::ring, Look::loss); });
}

Prefab TournamentTemplates::WinIndex() {
    return Prefab("WinIndex", [](GameObject& root) { BuildMarker(root, 64, 48, Look::slot, Look::gold); });
}

void TournamentTemplates::Register() {
    for (Prefab prefab : {List(), Window(), Info(), Page(), Reward(), LoseIndexPage(), LoseIndex(), WinIndex()})
        Prefab::Register(std::move(prefab));
}

void TournamentTemplates::Install(UiCtrl& hub, Transform* parent) {
    Register();
    GameObject* list = List().Instantiate(parent);
    GameObject* window = Window().Instantiate(parent);
    GameObject* info = Info().Instantiate(parent);  // made last: it shows over the window
    list->SetActive(false);
    window->SetActive(false);
    info->SetActive(false);
    auto* controller = list->GetComponent<TournamentClassicCTRL>();
    hub.TournamentController = controller;
    hub.WindowTournamentClassic = window->GetComponent<WindowTournamentClassic>();
    hub.panelTournamentInfo = info;
}

}  // namespace game
