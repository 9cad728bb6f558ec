/*
 * Builds the leaderboard page and its row as widget trees, ties the named widgets to fields of
 * LeaderBordCtrl and NodeLeaderBord, and registers both templates. The bindings find widgets by
 * path, so a name in a tree and the path that leads to it must change together. Work that the
 * trees do not express is done in the OnBuilt callbacks: click listeners, the list rows and the
 * player's own row. The page builds those rows from the row template by its registered name, so
 * both templates have to be registered before a page is built.
 */
#include "social/LeaderBordCtrlScreens.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/WidgetDecl.h"
#include "social/LeaderBordCtrl.h"
#include "social/NodeLeaderBord.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;
namespace w = engine::ui::widget;

// Private to this source file: LeaderboardTemplates.cpp has a Look of its own, so a colour changed
// here does not change there.
struct Look {
    static constexpr Color screen{0.1f, 0.12f, 0.19f, 1};
    static constexpr Color sheet{0.17f, 0.2f, 0.3f, 1};
    static constexpr Color row{0.23f, 0.27f, 0.38f, 1};
    static constexpr Color slot{0.3f, 0.35f, 0.48f, 1};
    static constexpr Color text{0.94f, 0.95f, 1, 1};
    static constexpr Color dim{0.68f, 0.73f, 0.84f, 1};
    static constexpr Color gold{1, 0.83f, 0.4f, 1};
    static constexpr Color own{0.26f, 0.42f, 0.36f, 1};
};

using engine::ui::parts::Box;
using engine::ui::parts::Text;

// The size is a parameter because the tab row leaves its children's sizes alone
// (ControlChildren(false, false)); the tab that starts out selected is a little taller than the
// others.
WidgetDecl Tab(const std::string& name, const std::string& caption, Vector2 size) {
    return w::Button(name).Size(size.x, size.y).Text(caption).Color(Look::slot).FontSize(36).TextColor(Look::text)
        .RightToLeft().Bold();
}

// ---- Row -------------------------------------------------------------------------------------------------

ScreenTemplate RowScreen() {
    // The height goes both into the fixed size and into the preferred height, since the scrolled
    // column controls its children's heights while OwnPlace has no layout. With the spacing of 10,
    // one row step is 104 + 10 = 114, so the third row starts 228 below the first.
    const float h = LeaderBordCtrlScreens::kRowHeight;
    WidgetDecl tree = w::Image(LeaderBordCtrlScreens::kRow).Size(960, h).PreferHeight(h).Color(Look::row).Children({
        // The medal is the row's first child (the row's default BackgroundRank).
        Box(w::Image("BackgroundRank"), {0.86f, 0.1f}, {0.98f, 0.9f}).PreserveAspect().Raycast(false).Children({
            Text("txtRank", {0, 0}, {1, 1}, "", 40, Look::text, TextAnchor::MiddleCenter).Bold(),
        }),
        Box(w::Image("Taj"), {0.76f, 0.15f}, {0.85f, 0.85f}).PreserveAspect().Raycast(false).Hidden(),
        Text("txtName", {0.36f, 0}, {0.75f, 1}, "", 38, Look::text),
        Text("txtScore", {0.02f, 0}, {0.35f, 1}, "", 38, Look::gold, TextAnchor::MiddleLeft),
    });
    // Paths are relative to the row's root, and the empty path is the root itself, so Background
    // is the row's own image. txtRank lies inside the medal and needs the longer path.
    return ScreenTemplate(LeaderBordCtrlScreens::kRow, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<NodeLeaderBord>()
        .Bind(&NodeLeaderBord::Background, "")
        .Bind(&NodeLeaderBord::BackgroundRank, "BackgroundRank")
        .Bind(&NodeLeaderBord::txtRank, "BackgroundRank/txtRank")
        .Bind(&NodeLeaderBord::Taj, "Taj")
        .Bind(&NodeLeaderBord::txtName, "txtName")
        .Bind(&NodeLeaderBord::txtScore, "txtScore")
        .OnBuilt([](GameObject& root) {
            // The whole row is the tap target. The medal and the crown are declared with
            // Raycast(false), so they do not take the tap away from it.
            Button* tap = root.AddComponent<Button>();
            // The listener holds a Ref and asks it again on each tap, so a tap after the node is
            // gone does nothing.
            tap->onClick.AddListener([ref = Ref<NodeLeaderBord>(root.GetComponent<NodeLeaderBord>())] {
                if (NodeLeaderBord* n = ref.get()) n->ShowProfile();
            });
        });
}

// ---- Page ------------------------------------------------------------------------------------------------

constexpr const char* kSheet = "Background/OnBackground";

// Turns a path below the inner sheet into one from the page's root: "Tabs/ButtonToday" becomes
// "Background/OnBackground/Tabs/ButtonToday". If the sheet is renamed or moved, kSheet has to
// follow.
std::string In(const std::string& path) { return std::string(kSheet) + "/" + path; }

ScreenTemplate PageScreen() {
    // The today tab gets the selected size, 101 high against 97, so the page opens with it marked.
    const Vector2 select{175, 101}, unselect{175, 97};  // the page's default tab sizes
    WidgetDecl tree = w::Panel(LeaderBordCtrlScreens::kPage).Color(Color(0, 0, 0, 0.7f)).Children({
        w::Panel("Background").Color(Look::screen).Children({
            Box(w::Image("OnBackground"), {0.02f, 0.02f}, {0.98f, 0.98f}).Color(Look::sheet).Children({
                Text("Title", {0.15f, 0.93f}, {0.85f, 0.99f}, "جدول امتیازات", 60, Look::text, TextAnchor::MiddleCenter)
                    .Bold(),
                Box(w::Button("btnClose"), {0.03f, 0.94f}, {0.13f, 0.985f}).Text("×").Color(Look::slot).FontSize(56)
                    .TextColor(Look::text),
                // Today, total, weekly from the right.
                Box(w::Rect("Tabs"), {0.02f, 0.85f}, {0.98f, 0.925f}).Row(16).ControlChildren(false, false)
                    .ExpandChildren(false, false).ChildAlign(TextAnchor::MiddleCenter).Reverse().Children({
                        Tab("ButtonToday", "امروز", select),
                        Tab("ButtonTotal", "کل", unselect),
                        Tab("ButtonWeekiy", "هفتگی", unselect),
                    }),
                Box(w::Rect("Band"), {0.02f, 0.77f}, {0.98f, 0.84f}).Children({
                    Text("BtnYesterday", {0.6f, 0}, {1, 1}, "برترین‌های دیروز", 34, Look::dim).Hidden(),
                    Text("BtnWeekli", {0.6f, 0}, {1, 1}, "برترین‌های هفته‌ی پیش", 34, Look::dim).Hidden(),
                    Box(w::Rect("objTimer"), {0, 0}, {0.55f, 1}).Children({
                        Text("txtTimerClock", {0, 0}, {1, 1}, "", 40, Look::gold, TextAnchor::MiddleCenter),
                    }),
                }),
                w::ScrollView("Scroll").Anchors({0, 0.14f}, {1, 0.76f}).Offsets({20, 0}, {-20, 0})
                    .Color(Color(0, 0, 0, 0)).Column(LeaderBordCtrlScreens::kRowSpacing).Padding(8, 8, 8, 8)
                    .ControlChildren(true, true).ExpandChildren(true, false).FitHeight().Children({
                        Text("None", {0, 0}, {1, 1}, "...", 48, Look::dim, TextAnchor::MiddleCenter)
                            .PreferHeight(LeaderBordCtrlScreens::kRowHeight).Hidden(),
                    }),
                Box(w::Rect("OwnPlace"), {0.02f, 0.02f}, {0.98f, 0.12f}),
            }),
        }),
    });
    // contentPanel, verticalLayoutGroup and None all point below "Scroll/Viewport/Content"; the
    // Viewport and Content levels come from the ScrollView widget and are not named in the tree
    // above.
    return ScreenTemplate(LeaderBordCtrlScreens::kPage, ScreenTemplate::Kind::Screen, std::move(tree))
        .Add<LeaderBordCtrl>()
        .Bind(&LeaderBordCtrl::transformBackground, "Background")
        .Bind(&LeaderBordCtrl::imgBackground, "Background")
        .Bind(&LeaderBordCtrl::onBackground, kSheet)
        .Bind(&LeaderBordCtrl::ButtonToday, In("Tabs/ButtonToday"))
        .Bind(&LeaderBordCtrl::ButtonTotal, In("Tabs/ButtonTotal"))
        .Bind(&LeaderBordCtrl::ButtonWeekiy, In("Tabs/ButtonWeekiy"))
        .Bind(&LeaderBordCtrl::BtnYesterday, In("Band/BtnYesterday"))
        .Bind(&LeaderBordCtrl::BtnWeekli, In("Band/BtnWeekli"))
        .Bind(&LeaderBordCtrl::objTimer, In("Band/objTimer"))
        .Bind(&LeaderBordCtrl::txtTimerClock, In("Band/objTimer/txtTimerClock"))
        .Bind(&LeaderBordCtrl::scrollRect, In("Scroll"))
        .Bind(&LeaderBordCtrl::contentPanel, In("Scroll/Viewport/Content"))
        .Bind(&LeaderBordCtrl::verticalLayoutGroup, In("Scroll/Viewport/Content"))
        .Bind(&LeaderBordCtrl::None, In("Scroll/Viewport/Content/None"))
        .Close(In("btnClose"))
        .OnBuilt([](GameObject& root) {
            auto* page = root.GetComponent<LeaderBordCtrl>();
            const Ref<LeaderBordCtrl> ref(page);
            // The order fixes the number handed to ChangeTab, which counts from 1: today is 1,
            // total 2, weekly 3. Reordering this list would make the buttons open the wrong
            // boards.
            const char* tabs[] = {"Tabs/ButtonToday", "Tabs/ButtonTotal", "Tabs/ButtonWeekiy"};
            for (int i = 0; i < 3; ++i)
                if (Transform* at = root.transform().Find(In(tabs[i])))
                    if (auto* button = at->gameObject()->GetComponent<Button>())
                        button->onClick.AddListener([ref, i] {
                            if (LeaderBordCtrl* p = ref.get()) p->ChangeTab(i + 1);
                        });
            // The rows, with the gap marker after the top rows of the total tab.
            RectTransform* content = RectTransform::Of(root.transform().Find(In("Scroll/Viewport/Content"))->gameObject());
            // The rows are made once, named Row1, Row2 and so on, and left inactive until they
            // have something to show. The node is appended outside the null check, so lsLeaderBord
            // gains one entry per pass and entry i stays the row of place i + 1.
            for (int i = 0; i < LeaderBordCtrl::kTopRows; ++i) {
                ScreenInstance row = ScreenRegistry::Build(LeaderBordCtrlScreens::kRow, content);
                if (GameObject* made = row.root.get()) {
                    made->setName("Row" + std::to_string(i + 1));
                    made->SetActive(false);
                }
                page->lsLeaderBord.emplace_back(row.Get<NodeLeaderBord>());
            }
            // The marker was declared in the tree and so comes before the rows added above; it can
            // be moved only now that they exist. If the index were 3, the order would become Row1,
            // Row2, Row3, None, Row4.
            if (Transform* gap = root.transform().Find(In("Scroll/Viewport/Content/None")))
                gap->SetSiblingIndex(LeaderBordCtrl::ADD_TO_TOTAL_RANK);
            // The player's own row uses the same template as the list, but is stretched over
            // OwnPlace instead of keeping its 960 by 104 size, and gets its own background colour.
            RectTransform* place = RectTransform::Of(root.transform().Find(In("OwnPlace"))->gameObject());
            ScreenInstance own = ScreenRegistry::Build(LeaderBordCtrlScreens::kRow, place);
            if (GameObject* made = own.root.get()) {
                made->setName("myLeaderBord");
                RectTransform::Of(made)->Stretch();
                if (auto* back = made->GetComponent<Image>()) back->SetColor(Look::own);
            }
            page->myLeaderBord = own.Get<NodeLeaderBord>();
        });
}

}  // namespace

// Registering only stores the templates; the page looks the row up by name later, when it is
// built.
void LeaderBordCtrlScreens::Register() {
    ScreenRegistry::Register(RowScreen());
    ScreenRegistry::Register(PageScreen());
}

}  // namespace game
