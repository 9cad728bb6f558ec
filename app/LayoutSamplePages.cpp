/*
 * Builds two kinds of page from a shared column of fixed-height blocks: one painted from the theme
 * colour table, the other showing rows that mirror with the reading direction. Colours are read
 * once while a block is created, so the colour controller has to exist and hold its data before
 * the first themed block. The direction page starts in Persian with the key text table created
 * ahead of its rows. Its English variant is the same page plus a small behaviour that changes both
 * language sources on its first update.
 */
#include "LayoutSamplePages.h"

#include <string>

#include "data/EnumText.h"
#include "data/Rarity.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shell/ColorCtrl.h"
#include "shell/CustomLocalizeStringEvent.h"
#include "shell/Data_Color.h"
#include "shell/OrvexMultiLanguage.h"
#include "shell/OrvexMultiLanguageClient.h"
#include "shell/SetTheme.h"
#include "shell/UIDirectionHandler.h"

namespace game {

namespace {

using namespace engine;
using namespace engine::ui;

// A fixed height in the page column.
LayoutElement* Height(GameObject* o, float height) {
    // The preferred height asks for exactly this much space and the zero flexible height refuses a
    // share of what is left over, so a tall screen leaves a gap instead of stretching the block.
    auto* e = o->AddComponent<LayoutElement>();
    e->SetPreferredHeight(height);
    e->SetFlexibleHeight(0);
    return e;
}

// A page column on a dark background.
RectTransform* Page(Color background) {
    Canvas* canvas = UiFactory::CreateCanvas("SampleCanvas");
    RectTransform* root = canvas->rectTransform();
    UiFactory::CreatePanel("Background", root, background);
    RectTransform* page = RectTransform::Create("Page", root);
    page->Stretch();
    // Forced expansion is turned off here because it would hand spare height to the children
    // whatever their own flexible height says, and the sizes set through Height would no longer
    // hold.
    auto* column = page->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({56, 56, 90, 56});
    column->SetSpacing(36);
    column->SetChildForceExpandHeight(false);
    return page;
}

// A caption from the "UI" table that aligns with the reading direction.
Label* Caption(const char* name, RectTransform* parent, const char* entry, float size) {
    Label* label = UiFactory::CreateLabel(name, parent, "", size, Color::white());
    label->SetBold(true);
    label->SetAlignment(TextAnchor::MiddleRight);
    // The label starts empty and gets its text from the table entry, so it can follow a locale
    // change. The right alignment above suits Persian, and the direction adapter is given the
    // label to realign it.
    label->gameObject()->AddComponent<CustomLocalizeStringEvent>()->SetEntry("UI", entry);
    label->gameObject()->AddComponent<UIDirectionHandler>()->TextComponent = label;
    // The block height grows with the font: size 58 gives 104.4 units and size 40 gives 72.
    Height(label->gameObject(), size * 1.8f);
    return label;
}

// ---- Theme colours ----

Color Theme(const std::string& key) { return ColorCtrl::Instance ? ColorCtrl::Instance->GetColor(key).ToColor() : Color::white(); }

// Adds one line with a title at the right and its value at the left. The key serves both as the
// object name and as the colour looked up through Theme, which falls back to white when there is
// no colour controller. The reversed arrangement puts the first child, the title, on the right, so
// the order in which the two labels are created matters.
void AbilityRow(RectTransform* parent, const char* key, const char* title, const char* value) {
    Image* row = UiFactory::CreatePanel(key, parent, Theme(key));
    Height(row->gameObject(), 96);
    auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetPadding({28, 28, 0, 0});
    layout->SetReverseArrangement(true);
    Label* name = UiFactory::CreateLabel("Title", row->rectTransform(), title, 38, Color::white());
    name->SetAlignment(TextAnchor::MiddleRight);
    Label* amount = UiFactory::CreateLabel("Value", row->rectTransform(), value, 38, Color(1, 0.9f, 0.55f, 1));
    amount->SetAlignment(TextAnchor::MiddleLeft);
}

// Builds a card as nested panels: a frame in the rarity's colour, a dark body inset by 10 units so
// the frame shows as a border, and a level badge along the bottom. The rarity's enum text is
// appended to both colour keys, so renaming an enum value or a table key breaks the match. The
// caption is looked up once here and does not follow a later locale change.
void RarityCard(RectTransform* parent, Rarity rarity, const char* entry) {
    const std::string name = EnumText::Name(rarity);
    Image* frame = UiFactory::CreatePanel(name, parent, Theme("UnitFrame" + name));
    RectTransform* body = UiFactory::CreatePanel("Body", frame->rectTransform(), Color(0.12f, 0.13f, 0.18f, 1))->rectTransform();
    body->SetOffsetMin({10, 10});
    body->SetOffsetMax({-10, -10});
    Image* badge = UiFactory::CreatePanel("Level", body, Theme("BackGroundLevelUnit" + name));
    RectTransform* badgeRect = badge->rectTransform();
    // Anchored to the full bottom edge with a bottom pivot, the badge takes the body's width and
    // rises 64 units. The rarity title below starts at that same 64, so it is centred in the space
    // above the badge; change both together.
    badgeRect->SetAnchors({0, 0}, {1, 0});
    badgeRect->SetPivot({0.5f, 0});
    badgeRect->SetSizeDelta({0, 64});
    Label* level = UiFactory::CreateLabel("Text", badgeRect, "سطح ۷", 32, Color::white());
    level->rectTransform()->Stretch();
    level->SetAlignment(TextAnchor::MiddleCenter);
    Label* title = UiFactory::CreateLabel("Rarity", body, Localization::GetString("UI", entry), 34, Color::white());
    title->rectTransform()->Stretch();
    title->rectTransform()->SetOffsetMin({0, 64});
    title->SetAlignment(TextAnchor::MiddleCenter);
    title->SetBold(true);
}

// ---- Right-to-left layout ----

// A row of an icon and a label filled from the key text table, mirrored by its adapter.
void LabelRow(RectTransform* parent, const char* key, Color icon) {
    Image* back = UiFactory::CreatePanel(key, parent, Color(0.2f, 0.24f, 0.34f, 1));
    Height(back->gameObject(), 104);
    auto* row = back->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // Of the 104 units of height, 14 above and 14 below leave 76, which equals the icon's
    // preferred width, so the space for the icon is square.
    row->SetPadding({24, 24, 14, 14});
    row->SetSpacing(24);
    row->SetChildForceExpandWidth(false);
    row->SetChildControlWidth(true);
    Image* mark = UiFactory::CreateImage("Icon", back->rectTransform(), nullptr, icon);
    mark->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(76);
    Label* label = UiFactory::CreateLabel("Text", back->rectTransform(), "", 40, Color::white());
    auto* fill = label->gameObject()->AddComponent<LayoutElement>();
    // The label is the flexible child and takes the width the icon leaves. Without forced
    // expansion the icon stays at its 76 units.
    fill->SetFlexibleWidth(1);
    label->gameObject()->AddComponent<OrvexMultiLanguageClient>()->Key = key;
    auto* adapter = back->gameObject()->AddComponent<UIDirectionHandler>();
    adapter->TextComponent = label;
    adapter->Layout = row;
}

// Numbered tiles that start at the reading side, with a badge held to that edge of the strip.
void TileStrip(RectTransform* parent) {
    Image* strip = UiFactory::CreatePanel("Tiles", parent, Color(0.16f, 0.19f, 0.27f, 1));
    Height(strip->gameObject(), 200);
    auto* row = strip->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // The tiles keep their own 120 by 120 size because the row neither controls nor expands its
    // children. The strip's 200 units less 40 above and 40 below leave exactly 120, and the five
    // tiles with four gaps of 20 take 680 across.
    row->SetPadding({28, 28, 40, 40});
    row->SetSpacing(20);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    const Color colours[] = {{0.85f, 0.33f, 0.3f, 1}, {0.95f, 0.63f, 0.25f, 1}, {0.35f, 0.7f, 0.4f, 1},
                             {0.3f, 0.55f, 0.9f, 1}, {0.6f, 0.4f, 0.85f, 1}};
    const char* digits[] = {"۱", "۲", "۳", "۴", "۵"};
    for (int i = 0; i < 5; ++i) {
        Image* tile = UiFactory::CreateImage("Tile" + std::to_string(i + 1), strip->rectTransform(), nullptr, colours[i]);
        tile->rectTransform()->SetSizeDelta({120, 120});
        Label* n = UiFactory::CreateLabel("Text", tile->rectTransform(), digits[i], 52, Color::white());
        n->rectTransform()->Stretch();
        n->SetAlignment(TextAnchor::MiddleCenter);
        n->SetBold(true);
    }
    auto* tiles = strip->gameObject()->AddComponent<UIDirectionHandler>();
    tiles->Layout = row;

    // The badge sits centred on the strip's leading edge.
    RectTransform* badge = UiFactory::CreateImage("Badge", strip->rectTransform(), nullptr, Color(1, 0.85f, 0.3f, 1))->rectTransform();
    // The badge is a child of the strip too, so without this the row would place it as a sixth
    // tile and override its anchors.
    badge->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetSizeDelta({64, 64});
    // The strip's adapter holds just the layout group, so the badge needs one of its own that is
    // given its rectangle.
    auto* edge = badge->gameObject()->AddComponent<UIDirectionHandler>();
    edge->RectTransform = badge;
}

// Switches the locale and the key table's language on the first frame, after every adapter has
// applied the locale it started with.
class SwitchLanguage : public Behaviour {
public:
    void Update() override {
        // The flag makes the switch happen once; later updates return at once, so a language
        // chosen afterwards is not overwritten.
        if (done_) return;
        done_ = true;
        Localization::SelectLocale(code);
        if (OrvexMultiLanguage::INS) OrvexMultiLanguage::INS->LanguageCenter->ChengLanguage(code);
    }
    std::string code;

private:
    bool done_ = false;
};

// Builds the direction page in Persian; a null argument leaves it so, and a locale code such as
// "en" schedules a switch.
void BuildDirection(const char* switchTo) {
    Localization::SelectLocale("fa");
    Scene::Current()->CreateObject("OrvexMultiLanguage")->AddComponent<OrvexMultiLanguage>();
    RectTransform* page = Page(Color(0.1f, 0.12f, 0.17f, 1));
    Caption("Title", page, "Sample_Direction", 58);
    Caption("LabelRows", page, "Sample_LabelRow", 40);
    LabelRow(page, "msg_Title_LogOutAccount", Color(0.85f, 0.33f, 0.3f, 1));
    LabelRow(page, "msg_Title_NetworkProblem", Color(0.95f, 0.63f, 0.25f, 1));
    LabelRow(page, "register_Title", Color(0.35f, 0.7f, 0.4f, 1));
    Caption("LayoutGroup", page, "Sample_LayoutGroup", 40);
    TileStrip(page);
    // The null test also protects the assignment, since a std::string cannot be made from a null
    // pointer. Setting the code after the component is added is early enough, because it is first
    // read in Update.
    if (switchTo) Scene::Current()->CreateObject("SwitchLanguage")->AddComponent<SwitchLanguage>()->code = switchTo;
}

}  // namespace

void LayoutSamplePages::BuildTheme(Scene& scene) {
    Localization::SelectLocale("fa");
    // This must come before the rows and cards below, which ask for their colours while being
    // built and would otherwise come out white.
    scene.CreateObject("ColorCtrl")->AddComponent<ColorCtrl>()->data = Data_Color::LoadShipped();
    RectTransform* page = Page(Color(0.06f, 0.06f, 0.08f, 1));
    Caption("Title", page, "Sample_Theme", 58);

    // A themed panel: its own image takes "background", the child "OnBackground" "onbackground".
    Image* panel = UiFactory::CreatePanel("ThemePanel", page, Color::white());
    Height(panel->gameObject(), 620);
    Image* inner = UiFactory::CreatePanel("OnBackground", panel->rectTransform(), Color::white());
    inner->rectTransform()->SetOffsetMin({28, 28});
    // The 110 units left free at the top hold the heading, which is 100 high and starts 8 below
    // the edge, so it ends at 108. The heading's width of -56 matches the 28 unit inset on both
    // sides. Inside, 482 units remain, and the three rows need 380: three times 96, two gaps of 18
    // and 56 of padding.
    inner->rectTransform()->SetOffsetMax({-28, -110});
    Label* heading = UiFactory::CreateLabel("Heading", panel->rectTransform(), "", 42, Color::white());
    heading->gameObject()->AddComponent<CustomLocalizeStringEvent>()->SetEntry("UI", "Sample_ThemePanel");
    RectTransform* headingRect = heading->rectTransform();
    headingRect->SetAnchors({0, 1}, {1, 1});
    headingRect->SetPivot({0.5f, 1});
    headingRect->SetSizeDelta({-56, 100});
    headingRect->SetAnchoredPosition({0, -8});
    heading->SetAlignment(TextAnchor::MiddleRight);
    auto* rows = inner->gameObject()->AddComponent<VerticalLayoutGroup>();
    rows->SetPadding({24, 24, 28, 28});
    rows->SetSpacing(18);
    rows->SetChildForceExpandHeight(false);
    AbilityRow(inner->rectTransform(), "OnBackgroundFixed", "آسیب", "120");
    AbilityRow(inner->rectTransform(), "OnBackgroundUpgrade", "سرعت حمله", "0.8 > 0.7");
    AbilityRow(inner->rectTransform(), "OnBackgroundUpgradeCardLvl", "سطح کارت", "6 > 7");
    // Added last, when the panel and its "OnBackground" child both exist. That child's name is
    // what ties it to its colour, so keep the two in step.
    panel->gameObject()->AddComponent<SetTheme>();

    // Card frames and level badges per rarity.
    RectTransform* cards = RectTransform::Create("Cards", page);
    Height(cards->gameObject(), 420);
    auto* row = cards->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(24);
    // Reversed, so the first card added, the common one, stands at the right and the legendary one
    // at the left.
    row->SetReverseArrangement(true);
    RarityCard(cards, Rarity::common, "Unit_Common");
    RarityCard(cards, Rarity::rare, "Unit_Rare");
    RarityCard(cards, Rarity::epic, "Unit_Epic");
    RarityCard(cards, Rarity::Legendary, "Unit_Legendary");
}

// Both variants build into the current scene and leave their argument unused, so the scene being
// filled has to be the current one.
void LayoutSamplePages::BuildDirectionFa(Scene&) { BuildDirection(nullptr); }
void LayoutSamplePages::BuildDirectionEn(Scene&) { BuildDirection("en"); }

}  // namespace game
