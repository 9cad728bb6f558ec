/*
 * Declares the widget trees of the debug tools and connects them to their components. Menu returns
 * a bare tree, and Wire has to run on the built object afterwards, finding the parts by their
 * slash-separated names; a name changed in the tree must change in the paths too. The tester page,
 * its unit row and the bot panel are templates that carry their own bindings. Register hands these
 * to the screen registry, along with two previews that place the menu on a canvas and wire it.
 * AttachLogAI builds a bot panel from its registered template.
 */
#include "shell/DebugScreens.h"

#include <functional>
#include <string>
#include <vector>

#include "ai/AICTRL.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/WidgetDecl.h"
#include "shell/DebugCTRL.h"
#include "shell/DebugGamePlay.h"
#include "shell/DebugModeLvlCard.h"
#include "shell/DebugUI.h"
#include "shell/LogAI.h"
#include "shell/LogCTRL.h"
#include "shell/TestPage.h"
#include "shell/UnitSelectTest.h"

namespace game {

namespace {

using namespace engine;
using namespace engine::ui;
namespace w = engine::ui::widget;

namespace Look {
// The fourth number is the opacity: the sheet nearly covers what lies beneath it at 0.92, the log
// lets much of it through at 0.55.
const Color sheet{0.08f, 0.09f, 0.12f, 0.92f};
const Color button{0.24f, 0.3f, 0.42f, 1};
const Color log{0, 0, 0, 0.55f};
const Color text{1, 1, 1, 1};
}  // namespace Look

// Panel heights in Menu are sums of this row height. The battle-side options hold six controls
// with five gaps of 10, 6 x 64 + 50 = 434; the mode button and one more gap make the whole panel
// 508, written as 7 x 64 + 60. Another control there means raising both sums.
constexpr float kRow = 64;

// The caption ends up in a child label, which Wire reaches as the button's path plus "/Text" when
// a component has to rewrite it.
WidgetDecl Btn(const char* name, std::string caption) {
    return w::Button(name).Text(std::move(caption)).FontSize(30).TextColor(Look::text).Color(Look::button).PreferHeight(kRow);
}

WidgetDecl Field(const char* name, const char* hint) {
    return w::Input(name).Placeholder(hint).FontSize(30).PreferHeight(kRow);
}

// A path that leads nowhere gives null, which the helpers below pass on instead of dereferencing.
GameObject* Part(GameObject& root, const std::string& path) {
    Transform* at = root.transform().Find(path);
    return at ? at->gameObject() : nullptr;
}

// Null stands for both cases, no object at the path and an object without a T.
template <class T>
T* PartOf(GameObject& root, const std::string& path) {
    GameObject* o = Part(root, path);
    return o ? o->GetComponent<T>() : nullptr;
}

// Calls `action` on the component C of `owner` when the button at `path` is clicked.
template <class C>
void OnClick(GameObject& root, const std::string& path, C* owner, void (C::*action)()) {
    Button* button = PartOf<Button>(root, path);
    // A missing button or owner leaves the click unwired without any message, so after renaming a
    // widget a button that does nothing points to a stale path.
    if (!button || !owner) return;
    // The listener captures a Ref, not the raw pointer, and tests it on every click, so it does
    // not rely on the owner being there for as long as the button.
    button->onClick.AddListener([ref = Ref<C>(owner), action] {
        if (C* c = ref.get()) (c->*action)();
    });
}

// ---- The tester page --------------------------------------------------------------------------

std::vector<std::string> Numbers(int from, int to) {
    std::vector<std::string> out;
    // Both ends are included: Numbers(1, 7) gives the seven texts "1" to "7". A start above the
    // end gives an empty list.
    for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
    return out;
}

ScreenTemplate UnitRow() {
    // With "-1" in front, the texts "1" to "15" sit at indices 1 to 15, so index and number agree
    // for them. Putting another entry before them would break that match.
    std::vector<std::string> cells = {"-1"};
    for (const std::string& n : Numbers(1, 15)) cells.push_back(n);
    // The unit list gets no options here, while the cell and level lists are fixed in the tree.
    WidgetDecl tree = w::Rect(DebugScreens::kUnitRow).Size(960, kRow).PreferHeight(kRow).FlexHeight(0).Row(12).Children({
        w::Dropdown("dropdownUnit").FontSize(28).FlexWidth(2),
        w::Dropdown("dropdownCellNumber").Options(std::move(cells)).FontSize(28).FlexWidth(1),
        w::Dropdown("dropdownLvlMerge").Options(Numbers(1, 7)).FontSize(28).FlexWidth(1),
    });
    return ScreenTemplate(DebugScreens::kUnitRow, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<UnitSelectTest>()
        .Bind(&UnitSelectTest::dropdownUnit, "dropdownUnit")
        .Bind(&UnitSelectTest::dropdownCellNumber, "dropdownCellNumber")
        .Bind(&UnitSelectTest::dropdownLvlMerge, "dropdownLvlMerge");
}

ScreenTemplate TestPageScreen() {
    std::vector<WidgetDecl> deck;
    // The names run from Dropdown1 to Dropdown5 and the Bind calls below spell them out one by
    // one, so a change in the count has to be made in both places.
    for (int i = 1; i <= 5; ++i) deck.push_back(w::Dropdown("Dropdown" + std::to_string(i)).FontSize(26).FlexWidth(1));
    // Its own canvas stands one order below the menu's, so the menu stays on top of the page it
    // opened.
    WidgetDecl tree = w::Image(DebugScreens::kTestPage).OwnCanvas(DebugScreens::kMenuOrder - 1).Color(Look::sheet).Anchor({0.5f, 0.5f}).Size(1000, 1700)
        .Column(14).Padding(20, 20, 20, 20).ExpandChildren(true, false).Children({
            w::Label("Title").Text("Test Page").Color(Look::text).FontSize(44).Bold().Align(TextAnchor::MiddleCenter).PreferHeight(70),
            w::Label("CaptionDeck").Text("Bot deck").Color(Look::text).FontSize(30).PreferHeight(44),
            w::Rect("Deck").PreferHeight(kRow).FlexHeight(0).Row(8).Children(std::move(deck)),
            w::Rect("DeckSwitch").PreferHeight(kRow).FlexHeight(0).Row(12).Children({
                Btn("btnActiveDeck", "Bot deck").FlexWidth(1),
                w::Label("txtActiveDeck").Text("<#F00>غیرفعال").FontSize(32).Align(TextAnchor::MiddleCenter).FlexWidth(1),
            }),
            w::Rect("ManaRow").PreferHeight(kRow).FlexHeight(0).Row(12).Children({
                w::Label("CaptionMana").Text("Bot mana").Color(Look::text).FontSize(30).FlexWidth(1),
                Field("inputMana", "100").Text("100").FlexWidth(2),
            }),
            w::Rect("Categoree").PreferHeight(1100).Column(10).ExpandChildren(true, false).Children({
                w::Label("Header").Text("unit  |  cell  |  level").Color(Look::text).FontSize(28).PreferHeight(44),
                w::Rect("Buttons").PreferHeight(kRow).FlexHeight(0).Row(12).Children({
                    Btn("btnAdd", "+ unit").FlexWidth(1),
                    Btn("btnRemove", "- unit").FlexWidth(1),
                }),
            }),
            Btn("btnClose", "Close"),
        });
    // Bind paths start below the template's root, so the page's own name never appears in them,
    // while containers such as "Deck" do.
    return ScreenTemplate(DebugScreens::kTestPage, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<TestPage>()
        .Bind(&TestPage::Dropdown1, "Deck/Dropdown1")
        .Bind(&TestPage::Dropdown2, "Deck/Dropdown2")
        .Bind(&TestPage::Dropdown3, "Deck/Dropdown3")
        .Bind(&TestPage::Dropdown4, "Deck/Dropdown4")
        .Bind(&TestPage::Dropdown5, "Deck/Dropdown5")
        .Bind(&TestPage::inputMana, "ManaRow/inputMana")
        .Bind(&TestPage::Categoree, "Categoree")
        .Bind(&TestPage::txtActiveDeck, "DeckSwitch/txtActiveDeck")
        .Close("btnClose")
        .OnBuilt([](GameObject& root) {
            // The template adds TestPage itself, which is why the result is used without a check.
            TestPage* page = root.GetComponent<TestPage>();
            // The page receives the name of the row template, not a built row.
            page->unitSelectTest = DebugScreens::kUnitRow;
            OnClick(root, "DeckSwitch/btnActiveDeck", page, &TestPage::ChangeDeckBot);
            OnClick(root, "Categoree/Buttons/btnAdd", page, &TestPage::AddUnitSpawn);
            OnClick(root, "Categoree/Buttons/btnRemove", page, &TestPage::RemoveUnitSelectTest);
        })
        .Stage([](Scene& scene) {
            // Alone, the page lists the shipped unit table's kinds.
            if (!UnitDataCTRL::ins) scene.CreateObject("UnitDataCTRL")->AddComponent<UnitDataCTRL>()->LoadShippedAssets();
        });
}

// ---- The bot's decision panel -------------------------------------------------------------------

ScreenTemplate LogAIPanel() {
    // Each name serves as a label's object name and again as a path in the Bind calls below. A new
    // line needs an entry here, a field in LogAI and its own Bind.
    const char* names[] = {"txtCulcTU",      "txtDesirbility", "txtTotalDPS",    "txtHealth",  "txtDiffrent",
                           "txtSpawnFuz",    "txtPowerupFuz",  "txtCurrentMana", "txtManaSpawn"};
    std::vector<WidgetDecl> lines;
    for (const char* n : names) {
        // The std::string conversion matters: comparing two const char* with == would compare
        // addresses, not letters.
        const bool tall = std::string(n) == "txtSpawnFuz" || std::string(n) == "txtPowerupFuz";
        // Seven lines of 34 and two of 130 make 498; eight gaps of 4 and 20 of padding bring the
        // column to 550.
        lines.push_back(w::Label(n).Color(Look::text).FontSize(24).PreferHeight(tall ? 130 : 34));
    }
    // With zero offsets the anchors alone set the size: 38 percent of the parent's width and 40
    // percent of its height. Raycast is off so the panel does not take touches meant for what lies
    // under it.
    WidgetDecl tree = w::Image(DebugScreens::kLogAI).Color(Look::log).Raycast(false).Anchors({0.62f, 0.55f}, {1, 0.95f})
        .Offsets({0, 0}, {0, 0}).Column(4).Padding(10, 10, 10, 10).ExpandChildren(true, false).Children(std::move(lines));
    ScreenTemplate t(DebugScreens::kLogAI, ScreenTemplate::Kind::Row, std::move(tree));
    t.Add<LogAI>();
    t.Bind(&LogAI::txtCulcTU, "txtCulcTU").Bind(&LogAI::txtDesirbility, "txtDesirbility");
    t.Bind(&LogAI::txtTotalDPS, "txtTotalDPS").Bind(&LogAI::txtHealth, "txtHealth");
    t.Bind(&LogAI::txtDiffrent, "txtDiffrent").Bind(&LogAI::txtSpawnFuz, "txtSpawnFuz");
    t.Bind(&LogAI::txtPowerupFuz, "txtPowerupFuz").Bind(&LogAI::txtCurrentMana, "txtCurrentMana");
    t.Bind(&LogAI::txtManaSpawn, "txtManaSpawn");
    return t;
}

// ---- The menu alone ---------------------------------------------------------------------------

// `menus`: the menu-side view (else the battle's), with its panel switched on.
ScreenTemplate MenuPreview(const char* name, bool menus) {
    // Both previews use the same tree as the real menu, so a change in Menu shows up in them
    // without further work.
    WidgetDecl tree = w::Canvas(name, 90).Children({DebugScreens::Menu()});
    return ScreenTemplate(name, ScreenTemplate::Kind::Screen, std::move(tree))
        .Covers(false)
        .OnBuilt([menus](GameObject& root) {
            GameObject* menu = Part(root, DebugScreens::kMenu);
            if (!menu) return;
            // Wire needs real objects, so it runs once the tree is built. It also adds the
            // DebugCTRL that is fetched next.
            DebugScreens::Wire(*menu);
            // Shown as a tester sees it: debug mode, the menu open over the menus, the log on.
            DebugCTRL* debug = menu->GetComponent<DebugCTRL>();
            // The order counts: debug mode must be on before ChangeMode, which otherwise returns
            // after storing the view. ShowMenu then flips isShow from false to true and shows the
            // panel of that view.
            debug->SetActive(true);
            debug->ChangeMode(menus);
            debug->ShowMenu();
            // The options start hidden, so a single toggle opens them; on the battle side the
            // label goes from "GamePlay:False" to "GamePlay:True".
            if (menus) PartOf<DebugUI>(*menu, "Menu/btnUI")->ChangeDebugMode();
            else PartOf<DebugGamePlay>(*menu, "Menu/btnGamePlay")->ChangeDebugMode();
            // Wire sets this reference only when the menu has a Logger part, hence the check.
            if (LogCTRL* log = debug->Logger.get()) {
                log->ChangeDebugMode();
                for (const char* line : {"Tutorial - Current Step: 3", "isEnd True", "ABTest => onboarding"}) log->Log(line);
            }
        });
}

}  // namespace

// Returns a description only: no click has an effect until Wire has run on the built object. The
// parts declared hidden are switched on later, the "D" button by debug mode, the sheet by that
// button, and each option block by its own toggle. Captions such as "کپی دک: False" and "باخت:
// True" spell out the starting values of their switches and must follow them, because a toggle
// rewrites its label only when clicked.
WidgetDecl DebugScreens::Menu() {
    std::vector<WidgetDecl> lines;
    // Wire looks these lines up by the same names and the same kLogLines, so the numbering has to
    // start at 0 in both.
    for (int i = 0; i < kLogLines; ++i)
        lines.push_back(w::Label("Line" + std::to_string(i)).Color(Look::text).FontSize(24).PreferHeight(32).Raycast(false));
    // Its own canvas: the menu stands over every page and popup, under the loading overlay.
    return w::Rect(kMenu).Stretch().OwnCanvas(kMenuOrder).Children({
        // The log first: the menu draws over it.
        w::Rect("Logger").Anchors({0.3f, 0.02f}, {0.98f, 0.3f}).Offsets({0, 0}, {0, 0}).Children({
            w::Image("option").Stretch().Color(Look::log).Raycast(false).Hidden().Column(2).Padding(10, 10, 8, 8)
                .ExpandChildren(true, false).Children(std::move(lines)),
        }),
        w::Button("myBtn").Text("D").Anchors({0, 0.5f}, {0, 0.5f}).Size(80, 80).At(50, 0).Hidden(),
        w::Image("Menu").Color(Look::sheet).Anchor({0, 0.5f}).Size(560, 600).At(100, 0).Hidden().FitHeight()
            .Column(10).Padding(16, 16, 16, 16).ExpandChildren(true, false).Children({
                Btn("btnCopyDeck", "کپی دک: False"),
                Btn("btnLBFake", "LeaderBord Fake"),
                Btn("btnLeaderBord", "LeaderBord"),
                Btn("btnLogger", "Logger:False"),
                Btn("btnTestPage", "Test Page"),
                w::Rect("btnUI").Hidden().PreferHeight(2 * kRow + 10).Column(10).ExpandChildren(true, false).Children({
                    Btn("btnMode", "UI:False"),
                    w::Rect("option").Hidden().PreferHeight(kRow).Column(10).ExpandChildren(true, false).Children({
                        Btn("btnTutorial", "Tutorial"),
                    }),
                }),
                w::Rect("btnGamePlay").Hidden().PreferHeight(7 * kRow + 60).Column(10).ExpandChildren(true, false).Children({
                    Btn("btnMode", "GamePlay:False"),
                    w::Rect("option").Hidden().PreferHeight(6 * kRow + 50).Column(10).ExpandChildren(true, false).Children({
                        Btn("btnWin", "Win"),
                        Btn("btnEndMatch", "باخت: True"),
                        Field("inputSpeedBullet", "bullet speed"),
                        Btn("btnSpeedBullet", "Bullet speed"),
                        Field("inputLvlCard", "tournament card level"),
                        Btn("btnLvlCard", "Card level"),
                    }),
                }),
            }),
    });
}

// Adds the controllers to a built menu, fills their references and connects the clicks. Run it
// once for each menu, since each call adds components and listeners. Paths start below the menu's
// root. The log, the menu-side panel and the battle-side panel are each skipped as a block when
// their object is missing, and the others are still wired.
void DebugScreens::Wire(GameObject& menu) {
    auto* debug = menu.AddComponent<DebugCTRL>();
    debug->myBtn = Part(menu, "myBtn");
    // One entry is enough: the menu's buttons and both panels are children of this object, so
    // SetBtns opens and closes them together.
    debug->lsBtn = {Ref<GameObject>(Part(menu, "Menu"))};
    // These two objects also carry the panel components added further down. DebugCTRL only chooses
    // which of them is visible.
    debug->btnUI = Part(menu, "Menu/btnUI");
    debug->btnGamePlay = Part(menu, "Menu/btnGamePlay");
    debug->txtCopyDeck = PartOf<Label>(menu, "Menu/btnCopyDeck/Text");
    OnClick(menu, "myBtn", debug, &DebugCTRL::ShowMenu);
    OnClick(menu, "Menu/btnCopyDeck", debug, &DebugCTRL::ChangeCopyDeck);
    OnClick(menu, "Menu/btnLBFake", debug, &DebugCTRL::ActiveLBFake);
    OnClick(menu, "Menu/btnLeaderBord", debug, &DebugCTRL::ShowLeaderBordCtrl);
    OnClick(menu, "Menu/btnTestPage", debug, &DebugCTRL::ShowTestPage);

    if (GameObject* logger = Part(menu, "Logger")) {
        auto* log = logger->AddComponent<LogCTRL>();
        // Filled in order, so entry i is the label "Line" plus i. A label that is not found still
        // takes its place as an empty reference, which keeps the later positions right.
        for (int i = 0; i < kLogLines; ++i) log->lsText.emplace_back(PartOf<Label>(menu, "Logger/option/Line" + std::to_string(i)));
        log->option = Part(menu, "Logger/option");
        log->myTxt = PartOf<Label>(menu, "Menu/btnLogger/Text");
        debug->Logger = log;
        // The log's button is inside the menu sheet, but the log itself is the sheet's sibling, so
        // closing the menu does not hide the log.
        OnClick(menu, "Menu/btnLogger", log, &LogCTRL::ChangeDebugMode);
    }
    if (GameObject* side = Part(menu, "Menu/btnUI")) {
        // The component sits on the panel and switches only the "option" child, so the mode button
        // next to it stays in reach to open the options again.
        auto* panel = side->AddComponent<DebugUI>();
        panel->myTxt = PartOf<Label>(menu, "Menu/btnUI/btnMode/Text");
        panel->option = Part(menu, "Menu/btnUI/option");
        OnClick(menu, "Menu/btnUI/btnMode", panel, &DebugUI::ChangeDebugMode);
        OnClick(menu, "Menu/btnUI/option/btnTutorial", panel, &DebugUI::ActiveTutorial);
    }
    if (GameObject* side = Part(menu, "Menu/btnGamePlay")) {
        auto* panel = side->AddComponent<DebugGamePlay>();
        panel->myTxt = PartOf<Label>(menu, "Menu/btnGamePlay/btnMode/Text");
        panel->option = Part(menu, "Menu/btnGamePlay/option");
        panel->txtEndMatch = PartOf<Label>(menu, "Menu/btnGamePlay/option/btnEndMatch/Text");
        panel->inputSpeedBullet = PartOf<InputField>(menu, "Menu/btnGamePlay/option/inputSpeedBullet");
        OnClick(menu, "Menu/btnGamePlay/btnMode", panel, &DebugGamePlay::ChangeDebugMode);
        OnClick(menu, "Menu/btnGamePlay/option/btnWin", panel, &DebugGamePlay::Win);
        OnClick(menu, "Menu/btnGamePlay/option/btnEndMatch", panel, &DebugGamePlay::ChangeActiveEndMatch);
        OnClick(menu, "Menu/btnGamePlay/option/btnSpeedBullet", panel, &DebugGamePlay::ChangeSpeeedBullets);
        if (GameObject* field = Part(menu, "Menu/btnGamePlay/option/inputLvlCard")) {
            auto* lvl = field->AddComponent<DebugModeLvlCard>();
            // The component is placed on the input field's own object, so the field is fetched
            // from there and not by another path.
            lvl->input = field->GetComponent<InputField>();
            // Wired by hand because OnClick accepts only methods returning void, and ChangeLvl
            // returns a bool, which is dropped here.
            if (Button* b = PartOf<Button>(menu, "Menu/btnGamePlay/option/btnLvlCard"))
                b->onClick.AddListener([ref = Ref<DebugModeLvlCard>(lvl)] {
                    if (DebugModeLvlCard* l = ref.get()) l->ChangeLvl();
                });
        }
    }
}

// Builds a panel under the given parent and links it to the bot. When the built panel has no LogAI
// the result is null and the bot's reference stays as it was; otherwise the caller receives the
// same pointer the bot now holds.
LogAI* DebugScreens::AttachLogAI(AICTRL& bot, RectTransform* parent) {
    // Lets a bot ask for its panel before the debug screens have been registered. This registers
    // all of them, not just the panel.
    if (!ScreenRegistry::Find(kLogAI)) Register();
    ScreenInstance panel = ScreenRegistry::Build(kLogAI, parent);
    LogAI* log = panel.Get<LogAI>();
    if (!log) return nullptr;
    // The panel starts hidden, so whoever wants to see it has to switch its object on.
    panel.root->SetActive(false);
    bot.logAI = log;
    return log;
}

// The tester page refers to the unit row by name, so the two belong in the registry together. The
// previews differ only in the view they open, true for the menu side and false for the battle
// side.
void DebugScreens::Register() {
    ScreenRegistry::Register(MenuPreview("DebugMenu", true));
    ScreenRegistry::Register(MenuPreview("DebugMenuGamePlay", false));
    ScreenRegistry::Register(TestPageScreen());
    ScreenRegistry::Register(UnitRow());
    ScreenRegistry::Register(LogAIPanel());
}

}  // namespace game
