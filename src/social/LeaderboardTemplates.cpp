#include "social/LeaderboardTemplates.h"

#include <string>

#include "cards/MenuDeckCTRL.h"
#include "cards/UnitCard.h"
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
#include "progression/ItemSeasionLeague.h"
#include "progression/LeagueTemplates.h"
#include "shell/ClockController.h"
#include "shell/UiCtrl.h"
#include "social/ItemAchievement.h"
#include "social/LeaderBordController.h"
#include "social/NodeLeaderBord.h"
#include "social/ProfileController.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;

// The look of the leaderboard and profile screens.
struct Look {
    static constexpr Color screen{0.1f, 0.12f, 0.19f, 1};
    static constexpr Color sheet{0.17f, 0.2f, 0.3f, 1};
    static constexpr Color row{0.23f, 0.27f, 0.38f, 1};
    static constexpr Color slot{0.3f, 0.35f, 0.48f, 1};
    static constexpr Color text{0.94f, 0.95f, 1, 1};
    static constexpr Color dim{0.68f, 0.73f, 0.84f, 1};
    static constexpr Color gold{1, 0.83f, 0.4f, 1};
    static constexpr Color own{0.26f, 0.42f, 0.36f, 1};
    static constexpr Color cover{0, 0, 0, 0.7f};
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

// A pair of a caption and its value label, side by side.
Label* Counter(const std::string& name, RectTransform* parent, Vector2 min, Vector2 max, const std::string& caption) {
    RectTransform* box = Panel("Box_" + name, parent, min, max, Look::row)->rectTransform();
    Text("Caption", box, {0.04f, 0.52f}, {0.96f, 0.96f}, caption, 30, Look::dim, TextAnchor::MiddleCenter);
    return Text(name, box, {0.04f, 0.04f}, {0.96f, 0.52f}, "-", 40, Look::text, TextAnchor::MiddleCenter);
}

// A countdown label with its title above: the group object, the title and the clock.
struct Countdown {
    GameObject* group;
    Label* title;
    ClockController* clock;
};

Countdown MakeCountdown(RectTransform* parent, Vector2 min, Vector2 max) {
    RectTransform* group = Box("parentTime", parent, min, max);
    Label* title = Text("txtTitleTime", group, {0, 0.5f}, {1, 1}, "", 32, Look::dim, TextAnchor::MiddleCenter);
    RectTransform* clockRect = Box("Clock", group, {0, 0}, {1, 0.5f});
    auto* clock = clockRect->gameObject()->AddComponent<ClockController>();
    clock->AutoStart = false;
    clock->IsRunClock = false;
    clock->txtTime = Text("txtTime", clockRect, {0, 0}, {1, 1}, "", 36, Look::gold, TextAnchor::MiddleCenter);
    return {group->gameObject(), title, clock};
}

// ---- Board row ---------------------------------------------------------------------------------------

void BuildRow(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({960, 120});
    root.AddComponent<LayoutElement>()->SetPreferredHeight(120);
    Image* back = root.AddComponent<Image>();
    back->SetColor(Look::row);
    // The medal is the row's first child (the row's default BackgroundRank).
    Image* medal = Box("BackgroundRank", rect, {0.86f, 0.1f}, {0.98f, 0.9f})->gameObject()->AddComponent<Image>();
    medal->SetPreserveAspect(true);
    medal->SetRaycastTarget(false);
    Label* rank = Text("txtRank", medal->rectTransform(), {0, 0}, {1, 1}, "", 40, Look::text, TextAnchor::MiddleCenter);
    rank->SetBold(true);
    Image* crown = Box("Taj", rect, {0.76f, 0.15f}, {0.85f, 0.85f})->gameObject()->AddComponent<Image>();
    crown->SetPreserveAspect(true);
    crown->SetRaycastTarget(false);
    crown->gameObject()->SetActive(false);
    Label* name = Text("txtName", rect, {0.36f, 0}, {0.75f, 1}, "", 38, Look::text);
    Label* score = Text("txtScore", rect, {0.02f, 0}, {0.35f, 1}, "", 38, Look::gold, TextAnchor::MiddleLeft);
    auto* node = root.AddComponent<game::NodeLeaderBord>();
    node->Background = back;
    node->BackgroundRank = medal;
    node->Taj = crown;
    node->txtRank = rank;
    node->txtName = name;
    node->txtScore = score;
    Button* tap = root.AddComponent<Button>();
    tap->onClick.AddListener([ref = Ref<game::NodeLeaderBord>(node)] {
        if (game::NodeLeaderBord* n = ref.get()) n->ShowProfile();
    });
}

// ---- Leaderboard page -----------------------------------------------------------------------------------

void BuildLeaderBordPage(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->Stretch();
    root.AddComponent<Image>()->SetColor(Look::screen);
    auto* page = root.AddComponent<LeaderBordController>();
    page->ref_LeaderBord = LeaderboardTemplates::NodeLeaderBord();

    Text("Title", rect, {0.15f, 0.93f}, {0.85f, 0.99f}, "جدول برترین‌ها", 60, Look::text, TextAnchor::MiddleCenter)
        ->SetBold(true);
    Button* close = Action("btnClose", rect, {0.03f, 0.94f}, {0.13f, 0.985f}, "×", Look::slot, 56);
    close->onClick.AddListener([ref = Ref<LeaderBordController>(page)] {
        if (LeaderBordController* p = ref.get()) p->Close();
    });

    // Tab buttons, right to left: daily, critical damage, league, kills.
    RectTransform* tabs = Box("Tabs", rect, {0.02f, 0.85f}, {0.98f, 0.925f});
    auto* tabRow = tabs->gameObject()->AddComponent<HorizontalLayoutGroup>();
    tabRow->SetSpacing(16);
    tabRow->SetChildControlWidth(false);
    tabRow->SetChildControlHeight(false);
    tabRow->SetChildForceExpandWidth(false);
    tabRow->SetChildForceExpandHeight(false);
    tabRow->SetChildAlignment(TextAnchor::MiddleCenter);
    tabRow->SetReverseArrangement(true);
    const char* captions[] = {"روزانه", "ضربه", "لیگ", "کشته"};
    for (int i = 0; i < 4; ++i) {
        Button* tab = UiFactory::CreateButton("Tab" + std::to_string(i), tabs, captions[i]);
        tab->rectTransform()->SetSizeDelta(i == 0 ? page->select : page->unselect);
        if (Label* label = tab->gameObject()->GetComponentInChildren<Label>()) {
            label->SetFontSize(40);
            label->SetColor(Look::screen);
            label->SetRightToLeftText(true);
            label->SetBold(true);
        }
        page->imgButtonCollection[static_cast<size_t>(i)] = tab->gameObject()->GetComponent<Image>();
        tab->onClick.AddListener([ref = Ref<LeaderBordController>(page), i] {
            if (LeaderBordController* p = ref.get()) p->Init(i);
        });
    }

    // What stands under the tabs: the per-tab objects, the countdown, the info frames.
    RectTransform* band = Box("Band", rect, {0.02f, 0.76f}, {0.98f, 0.84f});
    for (int i = 0; i < 4; ++i) {
        RectTransform* top = Box("btnTop" + std::to_string(i), band, {0, 0}, {0.3f, 1});
        top->gameObject()->SetActive(false);
        page->btnTopCollection[static_cast<size_t>(i)] = top->gameObject();
    }
    Countdown time = MakeCountdown(band, {0.35f, 0}, {1, 1});
    page->parentTime = time.group;
    page->txtTitleTime = time.title;
    page->clockController = time.clock;
    Image* strongest = Panel("imgStrongestBorderInfo", band, {0, 0}, {1, 1}, Look::sheet);
    Text("txtInfo", strongest->rectTransform(), {0.03f, 0}, {0.97f, 1}, "جمع درصد ضربه‌ی بحرانی کارت‌های هر بازیکن",
         32, Look::dim, TextAnchor::MiddleCenter);
    strongest->gameObject()->SetActive(false);
    page->imgStrongestBorderInfo = strongest->gameObject();
    Image* kills = Panel("imgKillCountBorderInfo", band, {0, 0}, {1, 1}, Look::sheet);
    Text("txtInfo", kills->rectTransform(), {0.03f, 0}, {0.97f, 1}, "بیشترین دشمن کشته‌شده در یک بازی", 32, Look::dim,
         TextAnchor::MiddleCenter);
    kills->gameObject()->SetActive(false);
    page->imgKillCountBorderInfo = kills->gameObject();

    // The rows.
    ScrollRect* scroll = UiFactory::CreateScrollView("Scroll", rect);
    RectTransform* area = RectTransform::Of(scroll->gameObject());
    area->SetAnchors({0, 0.14f}, {1, 0.75f});
    area->SetOffsetMin({30, 0});
    area->SetOffsetMax({-30, 0});
    if (Image* back = scroll->gameObject()->GetComponent<Image>()) back->SetColor(Color(0, 0, 0, 0));
    RectTransform* content = scroll->content();
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(12);
    column->SetPadding({8, 8, 8, 8});
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(true);
    column->SetChildForceExpandHeight(false);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    content->gameObject()->setName("parentLeaderBord");
    page->parentLeaderBord = content->gameObject();

    // The player's own row, in a place of its own, and the notice that stands for it on the
    // league tab before the player has reached the league.
    RectTransform* ownPlace = Box("OwnPlace", rect, {0.03f, 0.02f}, {0.97f, 0.12f});
    GameObject* own = LeaderboardTemplates::NodeLeaderBord().Instantiate(&ownPlace->transform());
    own->setName("myLeaderBord");
    RectTransform::Of(own)->Stretch();
    own->GetComponent<Image>()->SetColor(Look::own);
    page->myLeaderBord = own->GetComponent<game::NodeLeaderBord>();
    Label* login = Text("txtLoginLeague", ownPlace, {0, 0}, {1, 1}, "برای ورود به لیگ، مراحل میدان را تمام کنید", 36,
                        Look::dim, TextAnchor::MiddleCenter);
    login->gameObject()->SetActive(false);
    page->txtLoginLeague = login->gameObject();
}

// ---- Badge ---------------------------------------------------------------------------------------------

void BuildBadge(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->Stretch();
    Image* icon = root.AddComponent<Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    root.AddComponent<game::ItemAchievement>()->imgIcon = icon;
}

// ---- Profile popup --------------------------------------------------------------------------------------

void BuildProfilePage(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->Stretch();
    root.AddComponent<Image>()->SetColor(Look::cover);
    auto* page = root.AddComponent<ProfileController>();
    page->prf_ItemSeasionLeague = LeaderboardTemplates::ItemSeasionLeague();
    page->prf_Achievement = LeaderboardTemplates::ItemAchievement();

    Image* sheet = Panel("rootContent", rect, {0.04f, 0.06f}, {0.96f, 0.94f}, Look::sheet);
    RectTransform* content = sheet->rectTransform();
    page->rootContent = sheet->gameObject();
    Button* close = Action("btnClose", content, {0.02f, 0.93f}, {0.12f, 0.99f}, "×", Look::slot, 52);
    close->onClick.AddListener([ref = Ref<ProfileController>(page)] {
        if (ProfileController* p = ref.get()) p->Close();
    });

    // Head: badge or title, name, level.
    RectTransform* badge = Box("previxAchievement", content, {0.78f, 0.85f}, {0.97f, 0.99f});
    page->previxAchievement = badge->gameObject();
    Label* title = Text("title", badge, {0, 0}, {1, 1}, "بازیکن", 34, Look::dim, TextAnchor::MiddleCenter);
    page->title = title->gameObject();
    page->txtNam = Text("txtNam", content, {0.3f, 0.9f}, {0.77f, 0.99f}, "", 50, Look::text);
    page->txtNam->SetBold(true);
    page->txtLvl = Text("txtLvl", content, {0.3f, 0.85f}, {0.77f, 0.9f}, "", 36, Look::gold);

    // The deck strip.
    RectTransform* deck = Box("menuDeck", content, {0.03f, 0.69f}, {0.97f, 0.84f});
    auto* cards = deck->gameObject()->AddComponent<HorizontalLayoutGroup>();
    cards->SetSpacing(12);
    cards->SetChildControlWidth(true);
    cards->SetChildControlHeight(true);
    cards->SetChildForceExpandWidth(true);
    cards->SetChildForceExpandHeight(true);
    cards->SetReverseArrangement(true);
    auto* strip = deck->gameObject()->AddComponent<MenuDeckCTRL>();
    for (int i = 0; i < 5; ++i) {
        RectTransform* item = RectTransform::Create("Card" + std::to_string(i + 1), deck);
        Image* back = item->gameObject()->AddComponent<Image>();
        back->SetColor(Look::slot);
        Image* picture = UiFactory::CreateImage("imgUnit", item);
        picture->rectTransform()->Stretch();
        picture->rectTransform()->SetOffsetMin({8, 8});
        picture->rectTransform()->SetOffsetMax({-8, -8});
        picture->SetPreserveAspect(true);
        auto* card = item->gameObject()->AddComponent<UnitCard>();
        card->imgBack = back;
        card->imgUnit = picture;
        strip->_unitCard.emplace_back(card);
    }
    strip->txtMorale = Text("txtMorale", content, {0.03f, 0.645f}, {0.97f, 0.69f}, "", 30, Look::dim);
    page->menuDeck = strip;

    // Counters.
    const float top = 0.635f, h = 0.075f, gap = 0.01f;
    page->txtCup = Counter("txtCup", content, {0.68f, top - h}, {0.97f, top}, "جام");
    page->txtCritDmg = Counter("txtCritDmg", content, {0.355f, top - h}, {0.645f, top}, "ضربه‌ی بحرانی");
    page->txtCountKill = Counter("txtCountKill", content, {0.03f, top - h}, {0.32f, top}, "رکورد کشته");
    const float top2 = top - h - gap;
    page->txtCountFindUnit = Counter("txtCountFindUnit", content, {0.68f, top2 - h}, {0.97f, top2}, "کارت‌ها");
    page->txtTotalPlayCount = Counter("txtTotalPlayCount", content, {0.355f, top2 - h}, {0.645f, top2}, "برد");
    page->txtWinRate = Counter("txtWinRate", content, {0.03f, top2 - h}, {0.32f, top2}, "درصد برد");
    const float top3 = top2 - h - gap;
    page->txtDailyWinnder = Counter("txtDailyWinnder", content, {0.52f, top3 - h}, {0.97f, top3}, "برنده‌ی روز");
    page->txtWeekWinner = Counter("txtWeekWinner", content, {0.03f, top3 - h}, {0.48f, top3}, "برنده‌ی هفته");

    // Seasons: the current one, then the best-and-last section.
    const float top4 = top3 - h - gap;
    RectTransform* seasons = Box("Seasons", content, {0.03f, 0.02f}, {0.97f, top4});
    auto* column = seasons->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(10);
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(true);
    column->SetChildForceExpandHeight(false);
    page->verticalLayoutGroupContent = column;
    GameObject* current = LeaderboardTemplates::ItemSeasionLeague().Instantiate(&seasons->transform());
    current->setName("CurrentSeasion");
    page->CurrentSeasion = current->GetComponent<game::ItemSeasionLeague>();
    RectTransform* section = RectTransform::Create("seasionStateBestAndLast", seasons);
    section->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(410);
    RectTransform* pivot = Box("pivotSeason", section, {0, 0}, {1, 1});
    auto* pivotColumn = pivot->gameObject()->AddComponent<VerticalLayoutGroup>();
    pivotColumn->SetSpacing(10);
    pivotColumn->SetChildControlWidth(true);
    pivotColumn->SetChildControlHeight(true);
    pivotColumn->SetChildForceExpandWidth(true);
    pivotColumn->SetChildForceExpandHeight(false);
    page->pivotSeason = pivot->gameObject();
    page->seasionStateBestAndLast = section->gameObject();
    section->gameObject()->SetActive(false);
}

}  // namespace

Prefab LeaderboardTemplates::LeaderBordPage() { return Prefab("LeaderBordPage", BuildLeaderBordPage); }
Prefab LeaderboardTemplates::NodeLeaderBord() { return Prefab("NodeLeaderBord", BuildRow); }
Prefab LeaderboardTemplates::ProfilePage() { return Prefab("ProfilePage", BuildProfilePage); }
Prefab LeaderboardTemplates::ItemSeasionLeague() { return game::LeagueTemplates::ItemSeasionLeague(); }
Prefab LeaderboardTemplates::ItemAchievement() { return Prefab("ItemAchievement", BuildBadge); }

void LeaderboardTemplates::Register() {
    for (Prefab prefab : {LeaderBordPage(), NodeLeaderBord(), ProfilePage(), ItemSeasionLeague(), ItemAchievement()})
        Prefab::Register(std::move(prefab));
}

void LeaderboardTemplates::Install(UiCtrl& hub, Transform* parent) {
    Register();
    GameObject* board = LeaderBordPage().Instantiate(parent);
    GameObject* profile = ProfilePage().Instantiate(parent);  // made last: it opens over the board
    board->SetActive(false);
    profile->SetActive(false);
    hub.LeaderBordController = board->GetComponent<LeaderBordController>();
    hub.Profile = profile->GetComponent<ProfileController>();
}

}  // namespace game
