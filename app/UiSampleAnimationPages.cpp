/*
 * Lays out sample pages that show the small interface animations side by side, with no input
 * needed from the user. Each builder starts with Page(), which makes the routine runner, the
 * canvas and a titled column, then fills the column with cards and puts the animated widgets
 * inside them. Two pages drive themselves with timed callbacks through SpecialHandler, so Page()
 * has to come before those calls. Two others hold a construction scope to the end of the builder,
 * so that fields set after AddComponent() are in place before the components are first enabled.
 */
#include "UiSampleAnimationPages.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SpriteLibrary.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shell/AnimationBotton.h"
#include "shell/AnimationPupup.h"
#include "shell/BtnAction.h"
#include "shell/ButtonAnim.h"
#include "shell/Rotation.h"
#include "shell/SlideBtnController.h"
#include "shell/SpecialHandler.h"
#include "shell/UiAnimationEffect.h"
#include "shell/UiClickScaleAnimation.h"
#include "shell/UiDynamicBackground.h"
#include "shell/UiScaleStartByIndex.h"

namespace game {

namespace {

using namespace engine;
using namespace engine::ui;

const Color kBackground(0.12f, 0.14f, 0.2f, 1);
const Color kCard(0.2f, 0.23f, 0.31f, 1);
const Color kButton(0.25f, 0.55f, 0.95f, 1);
const Color kGold(1, 0.85f, 0.45f, 1);
const Color kText(0.92f, 0.94f, 1, 1);

// Fixes an object's size inside a layout group. A negative value leaves that axis alone, so
// SizeOf(o, -1, 110) sets a height of 110 and lets the group decide the width. Flexible size is
// set to 0 on a fixed axis so that the object takes no share of spare space. An existing
// LayoutElement is reused, so calling this again changes the same settings.
LayoutElement* SizeOf(GameObject* o, float preferredWidth, float preferredHeight) {
    auto* e = o->GetComponent<LayoutElement>();
    if (!e) e = o->AddComponent<LayoutElement>();
    if (preferredWidth >= 0) {
        e->SetPreferredWidth(preferredWidth);
        e->SetFlexibleWidth(0);
    }
    if (preferredHeight >= 0) {
        e->SetPreferredHeight(preferredHeight);
        e->SetFlexibleHeight(0);
    }
    return e;
}

// Every caption on these pages goes through here, which gives it right-to-left text and centring.
// The label keeps its default rectangle, so the caller has to place it, stretch it or leave it to
// a layout group.
Label* Persian(const std::string& name, RectTransform* parent, const std::string& text, float size, Color color) {
    Label* l = UiFactory::CreateLabel(name, parent, text, size, color);
    l->SetRightToLeftText(true);
    l->SetAlignment(TextAnchor::MiddleCenter);
    return l;
}

// The routine runner every page needs, and a page column with a title; `background` false leaves
// the canvas bare for a background of the page's own.
RectTransform* Page(Scene& scene, const std::string& title, bool background = true) {
    scene.CreateObject("SpecialHandler")->AddComponent<SpecialHandler>();
    // The locale is chosen before the first label of the page is created.
    Localization::SelectLocale("fa");
    Canvas* canvas = UiFactory::CreateCanvas("SampleCanvas");
    RectTransform* root = canvas->rectTransform();
    // The panel is created before the column, which makes it the earlier sibling and so draws it
    // behind the content.
    if (background) UiFactory::CreatePanel("Background", root, kBackground);
    RectTransform* safe = RectTransform::Create("Safe", root);
    safe->gameObject()->AddComponent<SafeArea>();
    auto* column = safe->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({48, 48, 64, 48});
    column->SetSpacing(28);
    // Without forced expansion the title and cards keep the heights given through SizeOf() and are
    // not stretched to fill the screen.
    column->SetChildForceExpandHeight(false);
    Label* heading = Persian("Title", safe, title, 60, Color::white());
    heading->SetBold(true);
    SizeOf(heading->gameObject(), -1, 110);
    return safe;
}

// A card of the column holding one animated widget (free of the layout, so its own moves show)
// over a caption.
RectTransform* Cell(const std::string& name, RectTransform* parent, const std::string& caption, float height) {
    Image* card = UiFactory::CreatePanel(name, parent, kCard);
    SizeOf(card->gameObject(), -1, height);
    RectTransform* cardRect = RectTransform::Of(card->gameObject());
    Label* text = Persian("Caption", cardRect, caption, 36, kGold);
    RectTransform* textRect = RectTransform::Of(text->gameObject());
    // The caption spans the card's width and stands on its bottom edge: 60 high and raised by 12,
    // it covers 12 to 72. The slot below starts at 72 for that reason, so a card 300 high leaves
    // 228 for the widget. Changing the caption's height or offset means changing the slot's lower
    // offset too.
    textRect->SetAnchors({0, 0}, {1, 0});
    textRect->SetPivot({0.5f, 0});
    textRect->SetSizeDelta({0, 60});
    textRect->SetAnchoredPosition({0, 12});
    RectTransform* slot = RectTransform::Create("Slot", cardRect);
    slot->SetAnchors({0, 0}, {1, 1});
    slot->SetOffsetMin({0, 72});
    slot->SetOffsetMax({0, 0});
    return slot;
}

// A button face: a coloured rectangle of `size` with a centred caption.
template <class T>
T* Face(const std::string& name, RectTransform* parent, const std::string& caption, Vector2 size, Color color) {
    // The Image is added before the component, so it is already on the object when T arrives;
    // BuildPress() later fetches it as the button's target graphic. The caption is a stretched
    // child, so it follows whatever scale or turn the animation gives the face.
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetSizeDelta(size);
    Image* image = rt->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    T* component = rt->gameObject()->template AddComponent<T>();
    Label* text = Persian("Text", rt, caption, 40, Color::white());
    RectTransform::Of(text->gameObject())->Stretch();
    return component;
}

}  // namespace

// Shows the press animation with different anchors beside an untouched button, then plays the
// touches itself. The widgets to press are collected while the cards are built, and the timed
// callbacks send events to those alone.
void UiSampleAnimationPages::BuildPress(Scene& scene) {
    RectTransform* page = Page(scene, "فشردن دکمه");
    struct Sample {
        const char* name;
        const char* caption;
        bool press;
        AcherPovit anchor;
    };
    const Sample samples[] = {
        {"Still", "بدون فشار", false, AcherPovit::Center},
        {"Center", "لنگر وسط", true, AcherPovit::Center},
        {"Bottom", "لنگر پایین", true, AcherPovit::Bottom},
        {"Top", "لنگر بالا: فقط لرزش", true, AcherPovit::Top},
    };
    // Kept as Refs because the touches come later; a widget destroyed in the meantime is skipped.
    std::vector<Ref<RectTransform>> pressed;
    for (const Sample& s : samples) {
        RectTransform* slot = Cell(std::string("Cell") + s.name, page, s.caption, 300);
        auto* button = Face<ButtonAnim>(s.name, slot, "بازی", {520, 170}, kButton);
        button->SetTargetGraphic(button->gameObject()->GetComponent<Image>());
        button->AcherPovit = s.anchor;
        // The "Still" sample stays out of the list and gets no touch, which leaves a resting
        // button to compare the others with.
        if (s.press) pressed.push_back(RectTransform::Of(button->gameObject()));
    }
    // A card that is no button: the press animation as a component of its own.
    RectTransform* slot = Cell("CellCard", page, "کارت با انیمیشن جدا", 300);
    auto* card = Face<UiClickScaleAnimation>("Card", slot, "کارت", {260, 200}, Color(0.55f, 0.35f, 0.8f, 1));
    pressed.push_back(RectTransform::Of(card->gameObject()));

    // Fingers on every pressed sample at 0.2 s, lifted at 1.2 s.
    auto touch = [pressed](PointerPhase phase) {
        // Each widget gets its own finger number, its place in the list plus one, so the four
        // presses run from 1 to 4 at the same time without being taken for one finger. The list is
        // captured by value and keeps its order, so the lift uses the same numbers as the press.
        // The position is read when the event is sent, not at build time, so it reflects the
        // layout and any animation by then.
        for (size_t i = 0; i < pressed.size(); ++i)
            if (RectTransform* rt = pressed[i].get())
                Input::Dispatch({phase, static_cast<int>(i) + 1, rt->worldRect().center(), {}});
    };
    SpecialHandler::Instance->ToNextTime([touch] { touch(PointerPhase::Down); }, 0.2f);
    SpecialHandler::Instance->ToNextTime([touch] { touch(PointerPhase::Up); }, 1.2f);
}

void UiSampleAnimationPages::BuildIdle(Scene& scene) {
    RectTransform* page = Page(scene, "انیمیشن‌های بیکار");
    Scene::ConstructionScope scope(scene);  // the steps are set before the first enable
    // One step is defined once and used twice: the "Tilt" sample plays it and then its mirror, so
    // the angle of 12 is changed in a single place.
    const BtnAction tilt(ActionType::Rotation, 0.35f, true, {0, 0, 12});
    struct Sample {
        const char* name;
        const char* caption;
        std::vector<BtnAction> steps;  // empty: drawn at the first enable
    };
    const Sample samples[] = {
        {"Tilt", "چرخش ۱۲ درجه و قرینه", {tilt, BtnAction::Mirror(tilt)}},
        {"Bounce", "جهش", {BtnAction(ActionType::Position, 0.4f, true, {0, 40, 0}), BtnAction(ActionType::none, 0.3f, true, {})}},
        {"Pulse", "تپش", {BtnAction(ActionType::Scale, 0.5f, true, {0.85f, 0.85f, 0})}},
        {"Drawn", "گام تصادفی", {}},
    };
    for (const Sample& s : samples) {
        RectTransform* slot = Cell(std::string("Cell") + s.name, page, s.caption, 250);
        auto* button = Face<ButtonAnim>(s.name, slot, "هدیه", {420, 130}, kButton);
        // The idle animation is a second component on the same object as ButtonAnim, so both work
        // on one transform. The steps are handed over even when the list is empty, as for "Drawn".
        auto* idle = button->gameObject()->AddComponent<AnimationBotton>();
        idle->delayStart = 0.2f;
        idle->AddAction(s.steps);
    }

    // A row of the other small animations: a spinner, a breathing badge and a popup popping in.
    Image* row = UiFactory::CreatePanel("Others", page, kCard);
    SizeOf(row->gameObject(), -1, 300);
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->SetPadding({40, 40, 30, 30});
    h->SetSpacing(40);
    // The reversed order puts the first child at the right end, so the row reads from right to
    // left like its captions: spinner, badge, popup.
    h->SetReverseArrangement(true);
    struct Spot {
        const char* name;
        const char* caption;
    };
    // Filled in the order of the list below, and read by position afterwards: 0 is the spinner's
    // place, 1 the badge's and 2 the popup's. Reordering the list would put the widgets over the
    // wrong captions.
    std::vector<RectTransform*> spots;
    for (const Spot s : {Spot{"Spinner", "چرخنده"}, Spot{"Badge", "نشان"}, Spot{"Popup", "پنجره"}}) {
        RectTransform* spot = RectTransform::Create(s.name, RectTransform::Of(row->gameObject()));
        Label* text = Persian("Caption", spot, s.caption, 34, kGold);
        RectTransform* textRect = RectTransform::Of(text->gameObject());
        textRect->SetAnchors({0, 0}, {1, 0});
        textRect->SetPivot({0.5f, 0});
        textRect->SetSizeDelta({0, 50});
        spots.push_back(spot);
    }
    // The moving widgets are children of the spots and not of the row, so the layout group places
    // only the spots and does not fight the animations. The same holds for the badge and the
    // window.
    RectTransform* wheel = RectTransform::Create("Wheel", spots[0]);
    wheel->SetSizeDelta({130, 130});
    wheel->SetAnchoredPosition({0, 30});
    wheel->gameObject()->AddComponent<Image>()->SetColor(kGold);
    // A plain square looks the same after each quarter turn. The off-centre notch is a child of
    // the wheel, turns with it and makes the rotation readable.
    Image* notch = UiFactory::CreateImage("Notch", wheel, nullptr, kBackground);
    RectTransform::Of(notch->gameObject())->SetSizeDelta({24, 70});
    RectTransform::Of(notch->gameObject())->SetAnchoredPosition({0, 30});
    auto* spin = wheel->gameObject()->AddComponent<Rotation>();
    // The sign sets the direction of the turn. At 3 degrees a step, a full turn takes 120 fixed
    // steps.
    spin->speed = -3;
    spin->ignoreDeltaTime = true;  // 3 degrees every fixed step

    RectTransform* badge = RectTransform::Create("Dot", spots[1]);
    badge->SetSizeDelta({150, 150});
    badge->SetAnchoredPosition({0, 30});
    badge->gameObject()->AddComponent<Image>()->SetColor(Color(0.9f, 0.3f, 0.35f, 1));
    badge->gameObject()->AddComponent<UiAnimationEffect>()->Init(true, AnimationType::Scale, 0.6f, 0.15f, -1,
                                                                   Ease::InOutSine);

    RectTransform* window = RectTransform::Create("Window", spots[2]);
    window->SetSizeDelta({200, 160});
    window->SetAnchoredPosition({0, 30});
    window->gameObject()->AddComponent<Image>()->SetColor(Color(0.35f, 0.75f, 0.5f, 1));
    // The construction scope opened at the top of the builder is still alive here, so the start
    // size and duration are set before the popup is first enabled.
    auto* pop = window->gameObject()->AddComponent<AnimationPupup>();
    pop->startSize = 0.3f;
    pop->duration = 0.6f;
}

// Compares the two modes of the staggered entrance in two lists that differ only in the isDelay
// flag, the name and the caption.
void UiSampleAnimationPages::BuildStagger(Scene& scene) {
    RectTransform* page = Page(scene, "ورود پله‌ای فهرست");
    RectTransform* columns = RectTransform::Create("Columns", page);
    // The heights add up from the inside: eight items of 150 with seven gaps of 16 need 1312,
    // within the list's 1400; the caption's 70, a gap of 16 and the list make 1486, within 1500.
    // More or taller items need all of these raised.
    SizeOf(columns->gameObject(), -1, 1500);
    auto* h = columns->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->SetSpacing(32);
    h->SetReverseArrangement(true);
    Scene::ConstructionScope scope(scene);  // the mode is set before the first enable
    for (bool delayed : {true, false}) {
        RectTransform* column = RectTransform::Create(delayed ? "Delayed" : "Slower", columns);
        auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
        v->SetSpacing(16);
        v->SetChildForceExpandHeight(false);
        Label* caption = Persian("Caption", column, delayed ? "با تأخیر" : "آهسته‌تر", 40, kGold);
        SizeOf(caption->gameObject(), -1, 70);
        // The items get a parent of their own, apart from the caption, so their places among its
        // children run from 0 to 7.
        RectTransform* list = RectTransform::Create("List", column);
        SizeOf(list->gameObject(), -1, 1400);
        auto* rows = list->gameObject()->AddComponent<VerticalLayoutGroup>();
        rows->SetSpacing(16);
        rows->SetChildForceExpandHeight(false);
        for (int i = 0; i < 8; ++i) {
            Image* item = UiFactory::CreatePanel("Item" + std::to_string(i), list, i % 2 ? kCard : kButton);
            SizeOf(item->gameObject(), -1, 150);
            Persian("Text", RectTransform::Of(item->gameObject()), "کارت " + std::to_string(i + 1), 40, kText);
            // Child 0 is the label made on the line above. A child added to the item before it
            // would be stretched in its place.
            RectTransform::Of(item->gameObject()->transform().GetChild(0)->gameObject())->Stretch();
            item->gameObject()->AddComponent<UiScaleStartByIndex>()->isDelay = delayed;
        }
    }
}

// Shows two switches starting in opposite states and flips both after a short wait, so each
// direction of the slide can be seen at once.
void UiSampleAnimationPages::BuildSlide(Scene& scene) {
    RectTransform* page = Page(scene, "کلید کشویی");
    std::vector<Ref<SlideBtnController>> switches;
    struct Sample {
        const char* name;
        const char* caption;
        bool muted;
    };
    for (const Sample s : {Sample{"Music", "موسیقی", false}, Sample{"Sound", "صدا", true}}) {
        RectTransform* slot = Cell(std::string("Cell") + s.name, page, s.caption, 260);
        RectTransform* track = RectTransform::Create(s.name, slot);
        track->SetSizeDelta({240, 110});
        track->gameObject()->AddComponent<Image>();
        RectTransform* knob = RectTransform::Create("Knob", track);
        knob->SetSizeDelta({96, 96});
        knob->gameObject()->AddComponent<Image>()->SetColor(Color::white());
        auto* slide = track->gameObject()->AddComponent<SlideBtnController>();
        // The track is 240 wide and the knob 96, so a centred knob moved by 60 reaches 60 + 48 =
        // 108 of the 120 on that side and stays 12 inside the edge. A wider knob or a longer move
        // has to keep that sum below 120.
        slide->PositionSlidActive = {60, 0};
        slide->active = Color(0.3f, 0.75f, 0.35f, 1);
        slide->deactive = Color(0.45f, 0.45f, 0.5f, 1);
        slide->isSlided = s.muted;
        // Called last, once the position, both colours and the state have been set.
        slide->SetDeffult();
        switches.push_back(slide);
    }
    // Both switch over at 0.5 s.
    SpecialHandler::Instance->ToNextTime(
        [switches] {
            // The lambda holds its own copy of the list, because the local one is gone when the
            // callback runs. For each switch still alive the state is flipped first and Refresh()
            // follows, so it works from the new value.
            for (const Ref<SlideBtnController>& s : switches)
                if (SlideBtnController* slide = s.get()) {
                    slide->isSlided = !slide->isSlided;
                    slide->Refresh();
                }
        },
        0.5f);
}

void UiSampleAnimationPages::BuildBackground(Scene& scene) {
    RectTransform* page = Page(scene, "پس‌زمینهٔ متحرک", false);
    // Page() puts its column directly under the canvas root, so the column's parent is the full
    // canvas and not the safe area.
    RectTransform* root = page->parentRect();
    RectTransform* back = RectTransform::Create("Pattern", root);
    back->Stretch();
    // The pattern is created after the column and would be drawn over it; moving it to the front
    // of the sibling list puts it behind.
    back->transform().SetAsFirstSibling();
    auto* image = back->gameObject()->AddComponent<RawImage>();
    image->SetTexture(SpriteLibrary::Resolve("Menu[BackgroundPattern]"));
    // The rectangle counts in tiles: 1080 / 256 is about 4.22 across and 1920 / 256 is 7.5 down,
    // which keeps the tiles square on a canvas of that shape.
    image->SetUvRect(Rect(0, 0, 1080.0f / 256, 1920.0f / 256));  // 256 px tiles
    auto* scroll = back->gameObject()->AddComponent<UiDynamicBackground>();
    // One unit is one tile, so by the card's text a speed of 0.25 moves the pattern 64 of a tile's
    // 256 pixels each second; the vertical 0.15 comes to about 38.
    scroll->Hspeed = 0.25f;
    scroll->Vspeed = 0.15f;

    // The panel is slightly see-through, so the pattern can be seen moving under the text as well.
    Image* card = UiFactory::CreatePanel("Card", page, Color(0.12f, 0.14f, 0.2f, 0.85f));
    SizeOf(card->gameObject(), -1, 300);
    Persian("Text", RectTransform::Of(card->gameObject()), "الگو هر ثانیه یک‌چهارم کاشی جابه‌جا می‌شود", 40, kText);
    RectTransform::Of(card->gameObject()->transform().GetChild(0)->gameObject())->Stretch();
}

}  // namespace game
