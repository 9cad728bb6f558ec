#include "progression/SeasonPassTemplates.h"

#include "data/DSOUi.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "progression/PreviewSeasonPassController.h"
#include "progression/SeasonDayUI.h"
#include "progression/SeasonPassCTRL.h"
#include "progression/SeasonPassProgress.h"
#include "progression/SeasonPassSpecial.h"
#include "progression/SeasonPrizeUI.h"
#include "progression/SeasonStepUI.h"
#include "shell/ClockController.h"
#include "shell/UiCtrl.h"
#include "shop/ItemReward.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;

// The look of the season-pass screens.
struct Look {
    static constexpr Color screen{0.1f, 0.09f, 0.18f, 1};
    static constexpr Color row{0.18f, 0.16f, 0.3f, 1};
    static constexpr Color free{0.26f, 0.3f, 0.42f, 1};
    static constexpr Color premium{0.46f, 0.32f, 0.12f, 1};
    static constexpr Color bar{0.12f, 0.1f, 0.2f, 1};
    static constexpr Color fill{0.3f, 0.62f, 1, 1};
    static constexpr Color text{0.95f, 0.95f, 1, 1};
    static constexpr Color gold{1, 0.84f, 0.38f, 1};
    static constexpr Color glow{1, 0.9f, 0.45f, 0.35f};
    static constexpr Color action{0.25f, 0.66f, 0.39f, 1};
    static constexpr Color shade{0, 0, 0, 0.45f};
};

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
    image->SetRaycastTarget(false);
    return image;
}

Label* Text(const std::string& name, RectTransform* parent, Vector2 min, Vector2 max, const std::string& text,
            float size, Color color = Look::text) {
    Label* label = Box(name, parent, min, max)->gameObject()->AddComponent<Label>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetRightToLeftText(true);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

template <class T>
Button* Action(const std::string& name, RectTransform* parent, Vector2 min, Vector2 max, const std::string& caption,
               T* target, void (T::*action)(), Color color = Look::action) {
    Button* button = UiFactory::CreateButton(name, parent, caption);
    RectTransform* r = button->rectTransform();
    r->SetAnchors(min, max);
    r->SetOffsetMin({0, 0});
    r->SetOffsetMax({0, 0});
    if (Image* back = button->gameObject()->GetComponent<Image>()) back->SetColor(color);
    if (Label* label = button->gameObject()->GetComponentInChildren<Label>()) {
        label->SetColor(Look::text);
        label->SetRightToLeftText(true);
    }
    button->onClick.AddListener([ref = Ref<T>(target), action] {
        if (T* t = ref.get()) (t->*action)();
    });
    return button;
}

ClockController* Clock(const std::string& name, RectTransform* parent, Vector2 min, Vector2 max, float size) {
    RectTransform* r = Box(name, parent, min, max);
    auto* clock = r->gameObject()->AddComponent<ClockController>();
    clock->AutoStart = false;
    clock->txtTime = Text("txtTime", r, {0, 0}, {1, 1}, "", size, Look::gold);
    return clock;
}

ItemReward* PrizeTile(RectTransform* parent, Vector2 min, Vector2 max) {
    RectTransform* r = Box("Prize", parent, min, max);
    auto* view = r->gameObject()->AddComponent<ItemReward>();
    Image* icon = Box("imgIcon", r, {0.1f, 0.3f}, {0.9f, 0.95f})->gameObject()->AddComponent<Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    view->imgIcon = icon;
    view->txtValue = Text("txtValue", r, {0, 0}, {1, 0.3f}, "0", 32);
    return view;
}

SeasonPassProgress* Progress(RectTransform* parent, Vector2 min, Vector2 max) {
    RectTransform* r = Box("SeasonPassProgress", parent, min, max);
    auto* progress = r->gameObject()->AddComponent<SeasonPassProgress>();
    Panel("Back", r, {0.2f, 0.25f}, {1, 0.75f}, Look::bar);
    Image* fill = Panel("imgProgress", r, {0.2f, 0.25f}, {1, 0.75f}, Look::fill);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    progress->imgProgress = fill;
    progress->txtValue = Text("txtValue", r, {0.2f, 0}, {1, 1}, "0 / 0", 34);
    progress->txtDay = Text("txtDay", r, {0, 0}, {0.18f, 1}, "0", 40, Look::gold);
    return progress;
}

// ---- Rows -----------------------------------------------------------------------------------------

SeasonPrizeUI* Cell(const std::string& name, RectTransform* parent, Vector2 min, Vector2 max, bool premium) {
    RectTransform* r = Box(name, parent, min, max, 8);
    r->gameObject()->AddComponent<Image>()->SetColor(premium ? Look::premium : Look::free);
    auto* cell = r->gameObject()->AddComponent<SeasonPrizeUI>();
    GameObject* glow = Panel("Partical", r, {0, 0}, {1, 1}, Look::glow)->gameObject();
    glow->SetActive(false);
    cell->particalPlayObject = glow;
    cell->prizeController = PrizeTile(r, {0.2f, 0.05f}, {0.8f, 0.95f});
    cell->sprLock = SpriteLibrary::Resolve("SeasonPass/Marks[Lock]");
    cell->sprChecked = SpriteLibrary::Resolve("SeasonPass/Marks[Checked]");
    Image* mark = Box("imgLockOrChecked", r, {0.68f, 0.62f}, {0.96f, 0.96f})->gameObject()->AddComponent<Image>();
    mark->SetRaycastTarget(false);
    cell->imgLockOrChecked = mark;
    if (premium) {
        GameObject* x2 = Text("imgDoubeX2", r, {0.02f, 0.66f}, {0.3f, 0.96f}, "x2", 36, Look::gold)->gameObject();
        x2->SetActive(false);
        cell->imgDoubeX2 = x2;
    }
    Button* take = Action("btnSelf", r, {0.1f, 0.02f}, {0.9f, 0.3f}, "دریافت", cell, &SeasonPrizeUI::Take);
    take->gameObject()->SetActive(false);
    cell->btnSelf = take;
    return cell;
}

void BuildStep(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({0, 240});
    root.AddComponent<LayoutElement>()->SetPreferredHeight(240);
    auto* step = root.AddComponent<SeasonStepUI>();
    step->parentfree = Cell("Free", rect, {0.58f, 0.22f}, {0.98f, 1}, false);
    step->parentpremium = Cell("Premium", rect, {0.02f, 0.22f}, {0.42f, 1}, true);
    Panel("MidBack", rect, {0.47f, 0}, {0.53f, 1}, Look::bar);
    Image* mid = Panel("MidNavar", rect, {0.47f, 0}, {0.53f, 1}, Look::fill);
    mid->SetType(Image::Type::Filled);
    mid->SetFillMethod(Image::FillMethod::Vertical);
    mid->SetFillAmount(0);
    step->MidNavar = mid;
    Panel("ImgBackIndex", rect, {0.43f, 0.45f}, {0.57f, 0.75f}, Look::row);
    step->txtStepCount = Text("txtStepCount", rect, {0.43f, 0.45f}, {0.57f, 0.75f}, "", 40);
    RectTransform* bottom = Box("BottomNavar", rect, {0.1f, 0}, {0.9f, 0.2f});
    bottom->gameObject()->AddComponent<Image>()->SetColor(Look::shade);
    step->txtNeedPriceGoNextStep = Text("txtNeedPriceGoNextStep", bottom, {0.55f, 0}, {1, 1}, "", 34, Look::gold);
    Action("btnNextStep", bottom, {0.05f, 0.1f}, {0.5f, 0.9f}, "باز کردن", step, &SeasonStepUI::GoToNextStep);
    bottom->gameObject()->SetActive(false);
    step->BottomNavar = bottom->gameObject();
}

void BuildDay(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    auto* column = root.AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(6);
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(true);
    column->SetChildForceExpandHeight(false);
    root.AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* day = root.AddComponent<SeasonDayUI>();
    day->RootStep = rect;
}

// ---- Screen and tile ------------------------------------------------------------------------------

void BuildScreen(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->Stretch();
    root.AddComponent<Image>()->SetColor(Look::screen);
    auto* screen = root.AddComponent<SeasonPassCTRL>();

    Image* banner = Panel("baner", rect, {0, 0.86f}, {1, 1}, Look::row);
    banner->SetPreserveAspect(true);
    screen->baner = banner;
    screen->TitleName = Text("TitleName", rect, {0.2f, 0.94f}, {0.8f, 0.99f}, "", 60);
    screen->TitleName->SetBold(true);
    screen->TitleIndex = Text("TitleIndex", rect, {0.2f, 0.9f}, {0.8f, 0.94f}, "", 40, Look::gold);
    screen->TitleTimer = Text("TitleTimer", rect, {0.5f, 0.86f}, {0.95f, 0.9f}, "", 34);
    screen->clockController = Clock("clockController", rect, {0.05f, 0.86f}, {0.5f, 0.9f}, 34);
    Action("btnClose", rect, {0.02f, 0.94f}, {0.14f, 0.99f}, "X", screen, &SeasonPassCTRL::DeActive, Look::row);

    Text("TrackFree", rect, {0.58f, 0.82f}, {0.98f, 0.86f}, "رایگان", 38);
    Text("TrackPremium", rect, {0.02f, 0.82f}, {0.42f, 0.86f}, "ویژه", 38, Look::gold);

    ScrollRect* scroll = UiFactory::CreateScrollView("Scroll", rect);
    RectTransform* area = RectTransform::Of(scroll->gameObject());
    area->SetAnchors({0, 0.1f}, {1, 0.82f});
    area->SetOffsetMin({20, 0});
    area->SetOffsetMax({-20, 0});
    if (Image* back = scroll->gameObject()->GetComponent<Image>()) back->SetColor(Color(0, 0, 0, 0));
    scroll->horizontal = false;
    RectTransform* content = scroll->content();
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(6);
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(true);
    column->SetChildForceExpandHeight(false);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    screen->scrollRect = scroll;
    screen->verticalLayoutGroup = column;
    RectTransform* header = RectTransform::Create("Header", content);
    header->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(40);
    GameObject* start = RectTransform::Create("StartStep", content)->gameObject();
    BuildStep(*start);
    auto* startRow = start->GetComponent<SeasonStepUI>();
    // The start row stands for the season's beginning: it has no prizes.
    startRow->parentfree->gameObject()->SetActive(false);
    startRow->parentpremium->gameObject()->SetActive(false);
    screen->StartStep = startRow;

    ClockController* next = Clock("clockNextStep", rect, {0.25f, 0.075f}, {0.75f, 0.1f}, 32);
    next->gameObject()->SetActive(false);
    screen->clockNextStep = next;
    SeasonPassProgress* progress = Progress(rect, {0.05f, 0.01f}, {0.45f, 0.07f});
    screen->SeasonProgressCTRL = progress;

    RectTransform* special = Box("SeasonPassSpecial", rect, {0.5f, 0.005f}, {0.98f, 0.075f});
    special->gameObject()->AddComponent<Image>()->SetColor(Look::premium);
    auto* panel = special->gameObject()->AddComponent<SeasonPassSpecial>();
    panel->pivot = PrizeTile(special, {0.72f, 0}, {0.98f, 1});
    panel->txtTitle = Text("txtTitle", special, {0.25f, 0}, {0.72f, 1}, "", 32);
    Action("btnNextSpecial", special, {0.02f, 0.1f}, {0.22f, 0.9f}, ">", screen, &SeasonPassCTRL::CheckNextSpecialPrize,
           Look::row);
    special->gameObject()->SetActive(false);
    screen->specialCTRL = panel;
    scroll->onValueChanged.AddListener([ref = Ref<SeasonPassCTRL>(screen)](Vector2) {
        if (SeasonPassCTRL* s = ref.get()) s->SpecialPrizesRefresh();
    });
    screen->FirstObject = {special->gameObject(), progress->gameObject()};
}

void BuildTile(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({460, 260});
    Image* back = root.AddComponent<Image>();
    back->SetColor(Look::row);
    auto* tile = root.AddComponent<PreviewSeasonPassController>();
    tile->back = back;
    Button* button = root.AddComponent<Button>();
    button->onClick.AddListener([ref = Ref<PreviewSeasonPassController>(tile)] {
        if (PreviewSeasonPassController* t = ref.get()) t->OnClick();
    });
    tile->RectMask = root.AddComponent<RectMask>();
    GameObject* light = Panel("Light", rect, {0, 0}, {1, 1}, Look::glow)->gameObject();
    light->SetActive(false);
    tile->Light = light;
    Image* ticket = Box("ObjTicket", rect, {0.7f, 0.55f}, {0.96f, 0.95f})->gameObject()->AddComponent<Image>();
    ticket->SetRaycastTarget(false);
    tile->ticket = ticket;
    tile->ObjTicket = ticket->gameObject();
    tile->TicketPermium = SpriteLibrary::Resolve("SeasonPass/Marks[TicketPermium]");
    tile->ObjTitle = Text("ObjTitle", rect, {0.05f, 0.6f}, {0.7f, 0.95f}, "فصل", 44)->gameObject();
    GameObject* collect = Text("ObjCollect", rect, {0.05f, 0.35f}, {0.95f, 0.65f}, "جایزه آماده است", 44, Look::gold)
                              ->gameObject();
    collect->SetActive(false);
    tile->ObjCollect = collect;
    tile->SeasonPassProgress = Progress(rect, {0.05f, 0.08f}, {0.95f, 0.35f});
    ClockController* clock = Clock("clockController", rect, {0.05f, 0.08f}, {0.95f, 0.35f}, 36);
    clock->gameObject()->SetActive(false);
    tile->clockController = clock;
}

std::string RowName(bool day) {
    const DataController* hub = DataController::instance;
    if (!hub || !hub->CoreDataUi) return day ? "SeasonDayUI" : "SeasonStepUI";
    const std::string& name = day ? hub->CoreDataUi->CoreSeasonPass.SeasonDayUI : hub->CoreDataUi->CoreSeasonPass.SeasonStepUI;
    return name.empty() ? (day ? "SeasonDayUI" : "SeasonStepUI") : name;
}

}  // namespace

Prefab SeasonPassTemplates::Screen() { return Prefab("SeasonPassCTRL", BuildScreen); }
Prefab SeasonPassTemplates::Tile() { return Prefab("PreviewSeasonPassController", BuildTile); }
Prefab SeasonPassTemplates::DayRow(std::string name) { return Prefab(std::move(name), BuildDay); }
Prefab SeasonPassTemplates::StepRow(std::string name) { return Prefab(std::move(name), BuildStep); }

void SeasonPassTemplates::Register() {
    for (Prefab prefab : {Screen(), Tile(), DayRow(RowName(true)), StepRow(RowName(false))})
        Prefab::Register(std::move(prefab));
}

void SeasonPassTemplates::Install(UiCtrl& hub, Transform* parent) {
    Register();
    GameObject* screen = Screen().Instantiate(parent);
    screen->SetActive(false);
    GameObject* tile = Tile().Instantiate(parent);
    hub.SeasonPassCTRL = screen->GetComponent<SeasonPassCTRL>();
    hub.PreviewSeasonPassController = tile->GetComponent<PreviewSeasonPassController>();
}

}  // namespace game
