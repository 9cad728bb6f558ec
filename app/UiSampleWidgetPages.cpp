/*
 * Builds four demonstration pages in code: running countdowns, rotating tips, a list that scrolls
 * to one row, and segmented progress bars. Each page first calls ServerClock, which creates the
 * time and scheduling objects, and then Page, which selects Persian and returns the column that
 * receives the content. The small helpers above the pages create labels, rows and sizes in one
 * common style. Work that needs finished layout is handed to SpecialHandler and runs later, with
 * Ref captures checked in case the widgets have gone by then.
 */
#include "UiSampleWidgetPages.h"

#include <optional>
#include <string>
#include <vector>

#include "backend/RemoteConfig.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shell/ClockController.h"
#include "shell/NodeProgress.h"
#include "shell/ProgresController.h"
#include "shell/ScrollToTarget.h"
#include "shell/SpecialHandler.h"
#include "shell/TipController.h"
#include "shell/UnixTimeCtrl.h"

namespace game {

namespace {

using namespace engine;
using namespace engine::ui;

// The server time the countdown page counts against (2024-05-05 12:00 UTC).
constexpr int32_t kSampleNow = 1714910400;

const Color kBackground(0.12f, 0.14f, 0.2f, 1);
const Color kCard(0.2f, 0.23f, 0.31f, 1);
const Color kGold(1, 0.85f, 0.45f, 1);
const Color kText(0.92f, 0.94f, 1, 1);

// A negative preferred size means "leave it as it is", while 0 is a real value and gets set. The
// flexible width is written on every call, so a second call without it puts it back to -1. An
// existing LayoutElement is reused. For example, SizeOf(o, -1, -1, 1) changes only the flexible
// width, and SizeOf(o, -1, 110) fixes the height at 110 with no share of spare height.
LayoutElement* SizeOf(GameObject* o, float preferredWidth, float preferredHeight, float flexibleWidth = -1) {
    auto* e = o->GetComponent<LayoutElement>();
    if (!e) e = o->AddComponent<LayoutElement>();
    if (preferredWidth >= 0) e->SetPreferredWidth(preferredWidth);
    if (preferredHeight >= 0) {
        e->SetPreferredHeight(preferredHeight);
        e->SetFlexibleHeight(0);  // rows keep their height
    }
    e->SetFlexibleWidth(flexibleWidth);
    return e;
}

Label* Persian(const std::string& name, RectTransform* parent, const std::string& text, float size, Color color,
               TextAnchor anchor = TextAnchor::MiddleRight) {
    Label* l = UiFactory::CreateLabel(name, parent, text, size, color);
    l->SetRightToLeftText(true);
    l->SetAlignment(anchor);
    return l;
}

// A page: background, a safe column with a title, laid out top to bottom.
RectTransform* Page(const std::string& title) {
    // The locale is selected before any widget of the page is created. It stays selected
    // afterwards, since nothing here restores the previous one.
    Localization::SelectLocale("fa");
    Canvas* canvas = UiFactory::CreateCanvas("SampleCanvas");
    RectTransform* root = canvas->rectTransform();
    UiFactory::CreatePanel("Background", root, kBackground);
    RectTransform* safe = RectTransform::Create("Safe", root);
    safe->gameObject()->AddComponent<SafeArea>();
    auto* column = safe->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({48, 48, 64, 48});
    column->SetSpacing(28);
    // Without this the column would spread spare height over its children, and the rows would grow
    // beyond the heights given through SizeOf.
    column->SetChildForceExpandHeight(false);
    Label* heading = Persian("Title", safe, title, 60, Color::white(), TextAnchor::MiddleCenter);
    heading->SetBold(true);
    SizeOf(heading->gameObject(), -1, 110);
    return safe;
}

// The card panel is both the visible background and the layout container, so children are added to
// the returned group's rectTransform. Widths aren't forced: each child needs a preferred or
// flexible width from SizeOf. Heights are stretched to the card, which is why callers pass -1 for
// them.
HorizontalLayoutGroup* Row(const std::string& name, RectTransform* parent, float height) {
    Image* card = UiFactory::CreatePanel(name, parent, kCard);
    RectTransform* row = RectTransform::Of(card->gameObject());
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->SetPadding({24, 24, 12, 12});
    h->SetSpacing(24);
    h->SetChildForceExpandWidth(false);
    h->SetChildForceExpandHeight(true);
    h->SetReverseArrangement(true);  // right to left: the first child on the right
    SizeOf(row->gameObject(), -1, height);
    return h;
}

// A round-ish dial in its own cell with a hand that turns about its base.
RectTransform* ClockIcon(RectTransform* parent) {
    RectTransform* cell = RectTransform::Create("ClockCell", parent);
    SizeOf(cell->gameObject(), 96, -1);
    Image* dial = UiFactory::CreateImage("Dial", cell, nullptr, Color(0.3f, 0.34f, 0.45f, 1));
    RectTransform::Of(dial->gameObject())->SetSizeDelta({88, 88});
    Image* hand = UiFactory::CreateImage("Hand", RectTransform::Of(dial->gameObject()), nullptr, kGold);
    RectTransform* r = RectTransform::Of(hand->gameObject());
    // Rotation happens about the pivot, so putting it at the middle of the bottom edge makes the
    // hand swing about its base. Its length of 38 stays below the dial's half size of 44.
    r->SetPivot({0.5f, 0});
    r->SetSizeDelta({10, 38});
    r->SetAnchoredPosition({0, 0});
    return r;
}

// Has to run before a page uses SpecialHandler::Instance, as the scroll and progress pages do for
// their delayed steps. The clock starts from the fixed sample time, so the end times computed from
// it give the same remaining time on each run.
void ServerClock(Scene& scene) {
    scene.CreateObject("UnixTimeCtrl")->AddComponent<UnixTimeCtrl>()->init(kSampleNow, 43200, 0);
    scene.CreateObject("SpecialHandler")->AddComponent<SpecialHandler>();
}

}  // namespace

// An unknown name returns false before anything is created, so the scene is left untouched. The
// comparison is exact and case sensitive.
bool UiSampleWidgetPages::Build(std::string_view page, Scene& scene) {
    if (page == "countdown") BuildCountdown(scene);
    else if (page == "tips") BuildTips(scene);
    else if (page == "scroll") BuildScroll(scene);
    else if (page == "progress") BuildProgress(scene);
    else return false;
    return true;
}

void UiSampleWidgetPages::BuildCountdown(Scene& scene) {
    ServerClock(scene);
    RectTransform* page = Page("شمارش معکوس");

    struct Sample {
        const char* name;
        const char* kind;
        int32_t secondsLeft;
        int format;  // 0 short, 1 detailed, 2 small
    };
    // The detailed and the small format each appear twice, with a longer and a shorter remainder,
    // so that both ranges can be compared. The first entry is 2 days and 5 hours, or 190800
    // seconds; "DetailMinutes" is 9 minutes 30, or 570 seconds.
    const Sample samples[] = {
        {"Short", "کوتاه", 2 * 86400 + 5 * 3600, 0},
        {"Detail", "دقیق", 3600 + 5 * 60, 1},
        {"DetailMinutes", "دقیق", 9 * 60 + 30, 1},
        {"Small", "فشرده", 86400 + 3 * 3600, 2},
        {"SmallMinutes", "فشرده", 5 * 60 + 7, 2},
    };
    for (const Sample& s : samples) {
        HorizontalLayoutGroup* row = Row(std::string("Row") + s.name, page, 130);
        Label* kind = Persian("Kind", row->rectTransform(), s.kind, 36, kGold);
        SizeOf(kind->gameObject(), 150, -1);
        Label* time = Persian("Time", row->rectTransform(), "", 44, kText);
        // The only flexible child of the row, so the time text takes the width left over by the
        // 150 wide kind label and the 96 wide clock cell.
        SizeOf(time->gameObject(), -1, -1, 1);
        RectTransform* hand = ClockIcon(row->rectTransform());

        auto* clock = time->gameObject()->AddComponent<ClockController>();
        // The label, the hand and the surrounding words are assigned before the clock is
        // initialized below, so they are in place for its first text.
        clock->txtTime = time;
        clock->agrabe = hand;
        clock->PrefixTime = "پایان";
        clock->SuffixTime = "دیگر";
        // The controller is given an absolute end time, not a duration. With 570 seconds left this
        // is 1714910400 + 570 = 1714910970.
        const int32_t end = kSampleNow + s.secondsLeft;
        // The small format has its own call that takes the end time, followed by Init without
        // arguments. The other two share one Init, whose flag is true for format 1 and false for
        // format 0.
        if (s.format == 2) {
            clock->InitTimeSmall(end);
            clock->Init();
        } else {
            clock->Init(end, s.format == 1);
        }
    }

    // A countdown already over: its end callback runs at once.
    HorizontalLayoutGroup* row = Row("RowEnded", page, 130);
    Label* kind = Persian("Kind", row->rectTransform(), "پایان‌یافته", 36, kGold);
    SizeOf(kind->gameObject(), 150, -1);
    Label* time = Persian("Time", row->rectTransform(), "", 44, kText);
    SizeOf(time->gameObject(), -1, -1, 1);
    auto* clock = time->gameObject()->AddComponent<ClockController>();
    clock->txtTime = time;
    clock->IsRunClock = false;
    // The callback has to be set before SetTime below, because the end time passed there is
    // already 10 seconds in the past. This row has no hand and no surrounding words; the callback
    // writes the whole text.
    clock->SetEndMethod([label = Ref<Label>(time)](bool) {
        if (label) label->SetText("زمان به پایان رسید");
    });
    clock->SetTime(kSampleNow - 10, true);
}

void UiSampleWidgetPages::BuildTips(Scene& scene) {
    ServerClock(scene);
    auto* config = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
    // If the JSON can't be loaded, the component stays in the scene without this configuration and
    // the rest of the page is still built.
    if (std::optional<Json> json = Assets::LoadJson("config/RemoteConfig")) config->SetConfig(std::move(*json));
    RectTransform* page = Page("نکته‌ها");

    Image* card = UiFactory::CreatePanel("TipCard", page, kCard);
    SizeOf(card->gameObject(), -1, 320);
    RectTransform* cardRect = RectTransform::Of(card->gameObject());
    Label* tip = Persian("Tip", cardRect, "", 44, kText, TextAnchor::MiddleCenter);
    RectTransform* tipRect = RectTransform::Of(tip->gameObject());
    tipRect->Stretch();
    // With stretched anchors the offsets are insets from the card's edges: 40 at the sides and 24
    // at top and bottom. At a card height of 320 the text area is 272 high.
    tipRect->SetOffsetMin({40, 24});
    tipRect->SetOffsetMax({-40, -24});

    // The scope lasts until the end of the function, so the buttons and their listeners are also
    // created before it closes.
    Scene::ConstructionScope scope(scene);  // the fields are set before the widget's first enable
    auto* tips = card->gameObject()->AddComponent<TipController>();
    tips->lblDescription = tip;
    tips->duration = 6;
    tips->_textAsset = Assets::LoadText(TipController::kTipAsset);

    RectTransform* buttons = RectTransform::Create("Buttons", page);
    // Unlike Row, this group isn't reversed, so "Next" stands to the left of "Previous", as suits
    // right-to-left reading.
    auto* h = buttons->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->SetSpacing(40);
    h->SetChildForceExpandWidth(true);
    h->SetChildForceExpandHeight(true);
    SizeOf(buttons->gameObject(), -1, 110);
    Button* next = UiFactory::CreateButton("Next", buttons, "بعدی");
    Button* previous = UiFactory::CreateButton("Previous", buttons, "قبلی");
    // The factory returns the button, not its caption, so the label is looked up among its
    // children.
    for (Button* b : {next, previous}) b->gameObject()->GetComponentInChildren<Label>()->SetRightToLeftText(true);
    next->onClick.AddListener([ref = Ref<TipController>(tips)] {
        if (ref) ref->Controll(1);
    });
    previous->onClick.AddListener([ref = Ref<TipController>(tips)] {
        if (ref) ref->Controll(-1);
    });
}

void UiSampleWidgetPages::BuildScroll(Scene& scene) {
    ServerClock(scene);
    RectTransform* page = Page("رفتن به ردیف ۱۸");

    ScrollRect* list = UiFactory::CreateScrollView("List", page);
    SizeOf(list->gameObject(), -1, 1300);
    RectTransform* content = list->content();
    auto* rows = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    rows->SetSpacing(8);
    rows->SetPadding({8, 8, 8, 8});
    rows->SetChildForceExpandHeight(false);
    // Lets the content grow to the height of its rows, which is what gives the list something to
    // scroll. Thirty rows of 110 with 29 gaps of 8 and 16 of padding make 3548, against a
    // preferred list height of 1300.
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    GameObject* target = nullptr;
    for (int i = 1; i <= 30; ++i) {
        const bool chosen = i == 18;
        Image* row = UiFactory::CreatePanel("Row" + std::to_string(i), content, chosen ? kGold : kCard);
        SizeOf(row->gameObject(), -1, 110);
        Label* text = Persian("Text", RectTransform::Of(row->gameObject()), "ردیف " + std::to_string(i), 40,
                              chosen ? kBackground : kText, TextAnchor::MiddleCenter);
        RectTransform::Of(text->gameObject())->Stretch();
        // The row is remembered as the scroll target. The chosen number has to lie between 1 and
        // 30, otherwise the target stays null and the delayed scroll below does nothing.
        if (chosen) target = row->gameObject();
    }
    auto* scroller = list->gameObject()->AddComponent<ScrollToTarget>();
    scroller->scrollRect = list;
    scroller->contentPanel = content;
    scroller->Ease = Ease::OutCubic;
    // Once the list is laid out, bring row 18 to the middle of the screen.
    SpecialHandler::Instance->ToNextTime(
        [ref = Ref<ScrollToTarget>(scroller), item = Ref<GameObject>(target)] {
            if (ref && item) ref->Init(item.get(), 0.6f);
        },
        0.1f);
}

void UiSampleWidgetPages::BuildProgress(Scene& scene) {
    ServerClock(scene);
    RectTransform* page = Page("نوار مرحله‌ای");

    // The divider template: a cell with a line at its right edge, kept hidden.
    RectTransform* divider = RectTransform::Create("DividerTemplate", page);
    Image* line = UiFactory::CreateImage("Line", divider, nullptr, kBackground);
    RectTransform* lineRect = RectTransform::Of(line->gameObject());
    // Both anchors lie on the right edge, from bottom to top, so the line follows the height of
    // its cell and only its width of 6 is fixed.
    lineRect->SetAnchors({1, 0}, {1, 1});
    lineRect->SetSizeDelta({6, 0});
    auto* node = divider->gameObject()->AddComponent<NodeProgress>();
    // Hidden, the template takes no space in the page's column. All three bars below share it as
    // their node.
    divider->gameObject()->SetActive(false);

    struct Bar {
        int steps;
        float filled;
    };
    // In each of these bars the fill ends on a step boundary after three cells: 4 * 0.75, 6 * 0.5
    // and 10 * 0.3 all give 3.
    for (const Bar b : {Bar{4, 0.75f}, Bar{6, 0.5f}, Bar{10, 0.3f}}) {
        Label* caption = Persian("Caption", page, std::to_string(b.steps) + " مرحله", 40, kText);
        SizeOf(caption->gameObject(), -1, 60);
        Image* back = UiFactory::CreatePanel("Bar" + std::to_string(b.steps), page, Color(0.3f, 0.34f, 0.45f, 1));
        SizeOf(back->gameObject(), -1, 56);
        RectTransform* bar = RectTransform::Of(back->gameObject());
        Image* fill = UiFactory::CreateImage("Fill", bar, nullptr, kGold);
        fill->SetType(Image::Type::Filled);
        fill->SetFillMethod(Image::FillMethod::Horizontal);
        fill->SetFillAmount(b.filled);
        RectTransform::Of(fill->gameObject())->Stretch();
        // Created after the fill so that the dividers are drawn over it. Stretching makes the
        // cells cover the same width as the fill, which keeps the lines and the filled part on one
        // scale.
        RectTransform* cells = RectTransform::Create("Dividers", bar);
        cells->Stretch();
        auto* h = cells->gameObject()->AddComponent<HorizontalLayoutGroup>();
        // The group only places the cells side by side and leaves their widths alone, while it
        // does stretch their heights to the bar.
        h->SetChildControlWidth(false);
        h->SetChildForceExpandWidth(false);
        h->SetChildControlHeight(true);
        h->SetChildForceExpandHeight(true);

        auto* progress = back->gameObject()->AddComponent<ProgresController>();
        progress->rectTransform = cells;
        progress->sizeRectTransform = bar;
        progress->node = node;
        // Laid out once the page has its width.
        SpecialHandler::Instance->ToNextFrame({[ref = Ref<ProgresController>(progress), steps = b.steps] {
            if (ref) ref->Init(steps);
        }});
    }
}

}  // namespace game
