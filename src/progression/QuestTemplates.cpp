/*
 * Declares the quest page, its two row forms and the menu button as widget trees, and binds their
 * objects to component fields by path. RegisterScreens puts all four in the ScreenRegistry, and
 * the public getters fetch them by name through Registered. When a page is built, WireTabs
 * connects what bindings alone do not: the tab buttons to their contents, the row templates to the
 * tabs and the countdown settings. The Stage functions serve previews, filling a sample profile
 * before a screen is shown alone. Object names in the trees and the path strings must stay in
 * step, since the paths are the link between them.
 */
#include "progression/QuestTemplates.h"

#include <functional>
#include <string>
#include <vector>

#include "backend/profile.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/PageStack.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/WidgetDecl.h"
#include "progression/ButtonQuest.h"
#include "progression/ItemQuest.h"
#include "progression/QuestController.h"
#include "progression/QuestDailyContent.h"
#include "progression/QuestSeasonContent.h"
#include "shell/Authorization.h"
#include "shell/ButtonTab.h"
#include "shell/ChangeStateButtons.h"
#include "shell/ClockController.h"
#include "shell/OrvexMultiLanguage.h"
#include "shell/TabHandler.h"
#include "shell/TemplateKit.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/PrizeTemplates.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::parts;
namespace w = engine::ui::widget;
using T = QuestTemplates;

// The look of the quest screens.
struct Look {
    // The 0.6 alpha leaves what lies behind the open page faintly visible; the other colors are
    // opaque.
    static constexpr Color cover{0, 0, 0, 0.6f};
    static constexpr Color sheet{0.14f, 0.13f, 0.24f, 1};
    static constexpr Color row{0.22f, 0.2f, 0.34f, 1};
    static constexpr Color gold{0.55f, 0.42f, 0.12f, 1};
    static constexpr Color bar{0.1f, 0.09f, 0.17f, 1};
    static constexpr Color fill{0.3f, 0.75f, 0.4f, 1};
    static constexpr Color text{0.95f, 0.95f, 1, 1};
    static constexpr Color accent{1, 0.84f, 0.38f, 1};
    static constexpr Color action{0.25f, 0.66f, 0.39f, 1};
    static constexpr Color close{0.8f, 0.3f, 0.28f, 1};
    static constexpr Color tabOn{0.36f, 0.32f, 0.6f, 1};
    static constexpr Color tabOff{0.2f, 0.18f, 0.3f, 1};
    static constexpr Color badge{1, 0, 0, 1};
};

constexpr int32_t kPreviewNow = 1714910400;  // 2024-05-05 12:00 UTC

// Shortens parts::Text for these screens. The default anchor is right-aligned to suit the Persian
// texts, and centered labels pass their own. min and max are fractions of the parent's area, as in
// Action and Box.
WidgetDecl Label(const std::string& name, Vector2 min, Vector2 max, const std::string& text, float size,
                 Color color = Look::text, TextAnchor anchor = TextAnchor::MiddleRight) {
    return parts::Text(name, min, max, text, size, color, anchor);
}

WidgetDecl Action(const std::string& name, Vector2 min, Vector2 max, const std::string& caption, Color color) {
    return Box(w::Button(name), min, max).Text(caption).Color(color).TextColor(Look::text).RightToLeft();
}

// ---- Previews -----------------------------------------------------------------------------------

// What a quest screen reads around it: the texts, the server clock and a player with a daily set
// (the kill record, a unit quest, one complete, one claimed) and two seasonal quests.
void PreviewServices(Scene& scene) {
    Localization::SelectLocale("fa");
    // Each service is made only when it does not exist yet, so several previews in one process
    // share a single set.
    if (!OrvexMultiLanguage::INS) scene.CreateObject("OrvexMultiLanguage")->AddComponent<OrvexMultiLanguage>();
    // The second argument is the time of day in seconds: 12:00 gives 43200.
    if (!UnixTimeCtrl::ins)
        scene.CreateObject("UnixTimeCtrl")->AddComponent<UnixTimeCtrl>()->init(kPreviewNow, kPreviewNow % 86400, 0);
    // A profile that already exists is left untouched; the sample player below is written only
    // into one created here.
    if (Authorization::Instance) return;
    profile& user = scene.CreateObject("Authorization")->AddComponent<Authorization>()->user;
    user.KZD_KillLeaderBoard = 148;
    auto quest = [](int32_t id, QuestType type, QuestVar goal, std::vector<Prize> prizes, int32_t target, int32_t value) {
        Quest q(type, goal, std::move(prizes), target, value);
        q.id = id;
        return q;
    };
    Quest unit = quest(13, QuestType::Dailies, QuestVar::PlayWithCharecter, {Prize(0, PrizeType::coin, 30)}, 5, 3);
    unit.data = "archer";
    Quest claimed = quest(5, QuestType::Dailies, QuestVar::OpenChest, {Prize(0, PrizeType::gem, 2)}, 3, 3);
    claimed.isTake = true;
    // The order matters: the row previews pick their quest by position, 0 (the kill record) for
    // the gold row and 3 (the unit quest) for the normal one. A quest inserted before these would
    // change what the previews show.
    user._myQuest.currentQuestCollection = {
        quest(0, QuestType::Dailies, QuestVar::RecordCountKill, {Prize(0, PrizeType::coin, 20)}, 200, 0),
        quest(1, QuestType::Dailies, QuestVar::PlayCount, {Prize(0, PrizeType::coin, 20)}, 10, 10),
        claimed,
        unit,
        quest(20, QuestType::Seasonal, QuestVar::WinGame, {Prize(0, PrizeType::Crystal, 3)}, 30, 12),
        quest(21, QuestType::Seasonal, QuestVar::KillBossEnemy, {Prize(0, PrizeType::gem, 5)}, 20, 20),
    };
    // The sample daily set started one hour before the preview clock, so it is already running
    // when the countdown is shown.
    user._myQuest.startTime = kPreviewNow - 3600;
}

// Alone, the row is filled at the end of the first frame (it is found in its preview canvas).
template <class C>
ScreenTemplate::StageFn SampleRow(const char* name, std::function<void(C&)> fill) {
    // The lambdas keep name as a bare pointer and run later, so it must point to storage that
    // lasts, such as the constants of QuestTemplates.
    return [name, fill](Scene& scene) {
        PreviewServices(scene);
        // The lookup is delayed because the row is not yet under Preview when the stage function
        // runs. A missing object or component means that fill is not called.
        scene.PostEndOfFrame([name, fill, at = &scene] {
            GameObject* root = at->Find(std::string("Preview/") + name);
            if (C* c = root ? root->GetComponent<C>() : nullptr) fill(*c);
        });
    };
}

// Alone, the page opens once it is on the stack (pushed at the end of a frame).
void OpenWhenShown(Scene& scene, int tries) {
    // Tries again at a later end of frame until the page instance exists. Starting with tries = 10
    // gives at most 11 lookups, after which it gives up silently and the page stays unopened.
    scene.PostEndOfFrame([&scene, tries] {
        GameObject* root = PageStack::Of(scene).Instance(T::kPage);
        if (!root) {
            if (tries > 0) OpenWhenShown(scene, tries - 1);
            return;
        }
        if (auto* page = root->GetComponent<QuestController>()) page->Init();
    });
}

// ---- Rows ---------------------------------------------------------------------------------------

ScreenTemplate RowScreen(const char* name, bool gold) {
    // The normal and gold rows share this tree and differ in background color and in the IsGold
    // flag set when built. PreferHeight gives the scroll list's column, which controls its
    // children's sizes, a height to use for each row. The collect button and the claimed marker
    // overlap between 0.75 and 0.97 of the width; both start hidden, as they stand for different
    // states of a quest.
    WidgetDecl tree = w::Image(name).Size(0, 300).PreferHeight(300).Color(gold ? Look::gold : Look::row).Children({
        Label("rtlDescription", {0.3f, 0.62f}, {0.97f, 0.95f}, "", 40),
        Box(w::Image("Navbar"), {0.3f, 0.36f}, {0.97f, 0.56f}).Color(Look::bar).Raycast(false).Children({
            Box(w::Image("imgNavbar"), {0, 0}, {1, 1}).Color(Look::fill).Raycast(false)
                .Filled(Image::FillMethod::Horizontal, 0),
            Label("rtlValue", {0, 0}, {1, 1}, "", 34, Look::text, TextAnchor::MiddleCenter),
        }),
        Box(w::Rect("rootReward"), {0.02f, 0.04f}, {0.28f, 0.96f}).Row(8).ChildAlign(TextAnchor::MiddleCenter)
            .ControlChildren(false, false),
        Action("objCollect", {0.55f, 0.04f}, {0.97f, 0.3f}, "دریافت", Look::action).Hidden(),
        Box(w::Image("taked"), {0.75f, 0.04f}, {0.97f, 0.3f}).Color(Look::action).Raycast(false).Hidden().Children({
            Label("Mark", {0, 0}, {1, 1}, "✓", 48, Look::text, TextAnchor::MiddleCenter).Bold(),
        }),
    });
    // The empty path binds imgBack to the Image on the row's root. The other paths repeat the
    // object names above, so renaming a widget means changing its binding too.
    return ScreenTemplate(name, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<ItemQuest>()
        .Bind(&ItemQuest::imgBack, "")
        .Bind(&ItemQuest::rtlDescription, "rtlDescription")
        .Bind(&ItemQuest::imgNavbar, "Navbar/imgNavbar")
        .Bind(&ItemQuest::rtlValue, "Navbar/rtlValue")
        .Bind(&ItemQuest::rootReward, "rootReward")
        .Bind(&ItemQuest::objCollect, "objCollect")
        .Bind(&ItemQuest::taked, "taked")
        .OnBuilt([gold](GameObject& root) {
            auto* row = root.GetComponent<ItemQuest>();
            // Prefabs, sprites and the click handler are not part of the widget tree, so each
            // built row receives them here. Both backgrounds are assigned whatever the form;
            // IsGold tells the row which form it is.
            row->IsGold = gold;
            row->itemReward = PrizeTemplates::ItemCard();
            row->backDefult = SpriteLibrary::Resolve("Quest/Back[Defult]");
            row->backGold = SpriteLibrary::Resolve("Quest/Back[Gold]");
            OnClick(root, "objCollect", "", &ItemQuest::TakedPrize);
        })
        .Stage(SampleRow<ItemQuest>(name, [gold](ItemQuest& row) {
            if (!Authorization::Instance) return;
            // Positions 0 and 3 refer to the order of the sample list in PreviewServices.
            const auto& quests = Authorization::Instance->user._myQuest.currentQuestCollection;
            row.Init(quests.at(gold ? 0 : 3));
        }));
}

// ---- The menu button ----------------------------------------------------------------------------

ScreenTemplate ButtonScreen() {
    // The badge is anchored to the button's top right corner. Its counter is a child, so hiding
    // the badge hides the number with it, and it stays hidden until ButtonQuest has something to
    // show.
    WidgetDecl tree = w::Button(T::kButton).Size(260, 200).Text("ماموریت").Color(Look::row).TextColor(Look::text)
        .FontSize(40).Children({
            w::Image("Notife").Anchor({1, 1}).Size(70, 70).Color(Look::badge).Hidden().Children({
                Label("txtCountEndQuest", {0, 0}, {1, 1}, "0", 36, Look::text, TextAnchor::MiddleCenter).Bold(),
            }),
        });
    // Notife is bound twice, once as the object to show or hide and once as the image on it.
    return ScreenTemplate(T::kButton, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<ButtonQuest>()
        .Bind(&ButtonQuest::parentNotife, "Notife")
        .Bind(&ButtonQuest::imgOnNotif, "Notife")
        .Bind(&ButtonQuest::txtCountEndQuest, "Notife/txtCountEndQuest")
        .Stage(SampleRow<ButtonQuest>(T::kButton, [](ButtonQuest& button) { button.Init(); }));
}

// ---- The page -----------------------------------------------------------------------------------

// A tab: the countdown panel over the scrolling row list.
WidgetDecl Tab(const std::string& name, bool hidden) {
    // The countdown panel takes the top tenth and the list ends at 0.89, leaving a gap of one
    // hundredth. The content stretches rows to the full width but not in height, and FitHeight
    // lets it grow with the number of rows so that it can scroll. PageScreen binds the row
    // container as Scroll/Viewport/Content, the inner objects that ScrollView makes.
    WidgetDecl tab = Box(w::Rect(name), {0, 0}, {1, 1}).Children({
        Box(w::Image("BackTimer"), {0.02f, 0.9f}, {0.98f, 1}).Color(Look::bar).Children({
            Label("titleTimer", {0.45f, 0}, {0.98f, 1}, QuestDailyContent::kTitle, 34),
            Box(w::Rect("Clock"), {0.02f, 0}, {0.43f, 1}).Add<ClockController>().Children({
                Label("txtTime", {0, 0}, {1, 1}, "", 34, Look::accent, TextAnchor::MiddleCenter),
            }),
        }),
        w::ScrollView("Scroll").Anchors({0, 0}, {1, 0.89f}).Offsets({0, 0}, {0, 0}).Color(Color(0, 0, 0, 0))
            .Column(12).ControlChildren(true, true).ExpandChildren(true, false).FitHeight(),
    });
    // Only the tab that is not the default starts hidden; otherwise both lists would be drawn over
    // each other before a tab is chosen.
    if (hidden) tab.Hidden();
    return tab;
}

// The button starts in the inactive color. Its ButtonTab and ChangeStateButtons are added empty
// here and get their references in WireTabs, which needs the tree to exist.
WidgetDecl TabButton(const std::string& name, const std::string& caption) {
    return w::Button(name).Text(caption).Size(300, 100).Color(Look::tabOff).TextColor(Look::text).FontSize(38)
        .Add<ButtonTab>().Add<ChangeStateButtons>();
}

void WireTabs(GameObject& root) {
    // Reads fields that PageScreen binds, so it must run after the bindings are resolved. That is
    // why it is attached with OnBuilt.
    auto* page = root.GetComponent<QuestController>();
    TabHandler* bar = page->TabHandler.get();
    const std::string contents = "Sheet/Contents/";
    auto* daily = page->questDailyContent.get();
    // The page controller has a bound field for the daily tab, while the seasonal one is looked up
    // by its path here.
    Transform* seasonAt = root.transform().Find(contents + "Season");
    auto* season = seasonAt ? seasonAt->gameObject()->GetComponent<QuestSeasonContent>() : nullptr;
    // The order of this table is the order of the tab collection, and its first entry becomes the
    // page's default tab.
    const std::pair<const char*, ContentTab*> tabs[] = {{"TabDaily", daily}, {"TabSeason", season}};
    for (const auto& [name, content] : tabs) {
        Transform* at = root.transform().Find(std::string("Sheet/Tabs/") + name);
        auto* tab = at ? at->gameObject()->GetComponent<ButtonTab>() : nullptr;
        if (!tab || !bar) continue;
        tab->TabHandler = bar;
        // Links the button to the one content it opens; the handler set above is shared by both
        // buttons.
        tab->Content = {content};
        if (auto* look = at->gameObject()->GetComponent<ChangeStateButtons>()) {
            // The button shows its state by recoloring its own image, so ChangeStateButtons needs
            // that image and both colors.
            look->TypeChangeButton = TypeChangeButton::Color;
            look->refrenceImg = at->gameObject()->GetComponent<Image>();
            look->colorActive = Look::tabOn;
            look->colorDeActive = Look::tabOff;
        }
        bar->ButtonTabCollection.push_back(tab);
    }
    if (!bar->ButtonTabCollection.empty()) page->defultTab = bar->ButtonTabCollection.front();
    if (daily) {
        // The daily tab needs both row forms because its set can include the kill record, which
        // uses the gold one. The seasonal tab gets just the normal row.
        daily->itemQuest = QuestTemplates::Row();
        daily->goldItemQuest = QuestTemplates::GoldRow();
    }
    if (season) season->itemQuest = QuestTemplates::Row();
    // The countdowns start when their tab is built, without the clock hand.
    for (const char* tab : {"Daily", "Season"})
        if (Transform* clock = root.transform().Find(contents + tab + "/BackTimer/Clock"))
            if (auto* c = clock->gameObject()->GetComponent<ClockController>()) {
                c->AutoStart = false;
                c->IsRunClock = false;
            }
}

ScreenTemplate PageScreen() {
    const std::string daily = "Sheet/Contents/Daily";
    const std::string season = "Sheet/Contents/Season";
    // The sheet is 980 by 1600, and its children are placed in fractions of it: contents up to
    // 0.85, tab strip from 0.86 to 0.92, title from 0.93, so the bands do not overlap. The
    // contents are 0.83 of 1600, or 1328 high, and a list takes 0.89 of that, about 1182, which
    // shows nearly four rows of 300. Reverse lays the strip out from the right, so the daily tab
    // comes first in reading order.
    WidgetDecl tree = w::Panel(T::kPage).Color(Look::cover).Children({
        w::Image("Sheet").Color(Look::sheet).Anchor({0.5f, 0.5f}).Size(980, 1600).Children({
            Label("txtTitle", {0.15f, 0.93f}, {0.85f, 0.99f}, QuestController::kTitle, 56, Look::text,
                  TextAnchor::MiddleCenter).Bold(),
            Action("btnClose", {0.02f, 0.935f}, {0.12f, 0.99f}, "X", Look::close),
            Box(w::Rect("Tabs"), {0.04f, 0.86f}, {0.96f, 0.92f}).Row(16).Reverse().ChildAlign(TextAnchor::MiddleCenter)
                .ControlChildren(false, false).Add<TabHandler>().Children({
                    TabButton("TabDaily", "روزانه"),
                    TabButton("TabSeason", "فصلی"),
                }),
            Box(w::Rect("Contents"), {0.03f, 0.02f}, {0.97f, 0.85f}).Children({
                Tab("Daily", false).Add<QuestDailyContent>(),
                Tab("Season", true).Add<QuestSeasonContent>(),
            }),
        }),
    });
    // Bind targets components on the page root, while BindAt names the object that carries the
    // component first. Both of its paths start from the page root, not from that object. The last
    // OnBuilt names UiCtrl::questController, the member through which
    // QuestDetaController::SetQuest reaches the page.
    return ScreenTemplate(T::kPage, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<QuestController>()
        .Bind(&Page::background, "Sheet")
        .Bind(&QuestController::txtTitle, "Sheet/txtTitle")
        .Bind(&QuestController::TabHandler, "Sheet/Tabs")
        .Bind(&QuestController::questDailyContent, daily)
        .BindAt(daily, &QuestDailyContent::root, daily + "/Scroll/Viewport/Content")
        .BindAt(daily, &QuestDailyContent::titleTimer, daily + "/BackTimer/titleTimer")
        .BindAt(daily, &QuestDailyContent::ClockController, daily + "/BackTimer/Clock")
        .BindAt(daily, &QuestDailyContent::BackTimer, daily + "/BackTimer")
        .BindAt(daily + "/BackTimer/Clock", &ClockController::txtTime, daily + "/BackTimer/Clock/txtTime")
        .BindAt(season, &QuestSeasonContent::root, season + "/Scroll/Viewport/Content")
        .BindAt(season, &QuestSeasonContent::ClockController, season + "/BackTimer/Clock")
        .BindAt(season, &QuestSeasonContent::BackTimer, season + "/BackTimer")
        .BindAt(season + "/BackTimer/Clock", &ClockController::txtTime, season + "/BackTimer/Clock/txtTime")
        .Close("Sheet/btnClose")
        .OnBuilt(&WireTabs)
        .OnBuilt(UiCtrl::Publish(&UiCtrl::questController))
        .Stage([](Scene& scene) {
            // The services come first because opening the page reads the profile and the clock.
            PreviewServices(scene);
            OpenWhenShown(scene, 10);
        });
}

// The page asks for both row templates while it is being built, so they are registered together
// with it.
void RegisterScreens() {
    ScreenRegistry::Register(RowScreen(T::kRow, false));
    ScreenRegistry::Register(RowScreen(T::kGoldRow, true));
    ScreenRegistry::Register(ButtonScreen());
    ScreenRegistry::Register(PageScreen());
}

// Passes RegisterScreens along with the name, so a getter does not depend on Register having been
// called by hand.
Prefab Registered(const char* name) { return kit::Registered(name, RegisterScreens); }

}  // namespace

Prefab QuestTemplates::Page() { return Registered(kPage); }
Prefab QuestTemplates::Row() { return Registered(kRow); }
Prefab QuestTemplates::GoldRow() { return Registered(kGoldRow); }
Prefab QuestTemplates::Button() { return Registered(kButton); }

void QuestTemplates::Register() { RegisterScreens(); }

}  // namespace game
