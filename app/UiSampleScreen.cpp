/*
 * Declares a screen and its list row as widget trees, registers both, and runs the screen's
 * behaviour. Register ties the controller's fields to widgets by their path in the tree, so the
 * names in Tree and the paths in Bind have to change together. Awake then uses the bound fields to
 * attach listeners, fill the language list and build the rows. OnEnable and OnDisable hold the
 * locale listener only while the screen is enabled, and FollowLocale applies the current text
 * direction.
 */
#include "UiSampleScreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/Localization.h"
#include "engine/ui/LocalizedString.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/WidgetDecl.h"

namespace game {

namespace {

using namespace engine;
using namespace engine::ui;
namespace w = engine::ui::widget;

const Color kBackground{0.12f, 0.14f, 0.2f, 1};
const Color kPersian{1, 0.9f, 0.5f, 1};
const Color kLatin{0.6f, 0.9f, 1, 1};

// A row of the column: its children side by side at their preferred widths, its own height kept.
WidgetDecl Row(std::string name, float height) {
    // The zero flexible height keeps a row from sharing the spare height of the column, which is
    // left to the list with its flexible height of 1. Callers may override the expansion, as
    // "Greetings" does to split its width between both labels.
    return w::Rect(std::move(name)).Row(24).ExpandChildren(false, true).PreferHeight(height).FlexHeight(0);
}

WidgetDecl Tree() {
    return w::Canvas("SampleCanvas").Children({
        w::Panel("Background").Color(kBackground),
        w::Rect("Safe").SafeArea().Column(28).Padding(48, 48, 64, 48).ExpandChildren(true, false).Children({
            w::Label("Title").Key("Sample_Title").FontSize(64).Bold().Color(Color::white())
                .Align(TextAnchor::MiddleCenter).PreferHeight(110),
            // Persian (right to left) beside Latin; the reversed row puts the Persian on the right.
            Row("Greetings", 140).ExpandChildren(true, true).Reverse().Children({
                w::Label("Persian").Text("سلام دنیا! نسخه 2.5").FontSize(44).Color(kPersian).RightToLeft()
                    .Align(TextAnchor::MiddleRight),
                w::Label("Latin").Text("Hello, world! Version 2.5").FontSize(40).Color(kLatin)
                    .Align(TextAnchor::MiddleLeft),
            }),
            Row("Controls", 110).Children({
                w::Button("Press").Key("Sample_Button").PreferWidth(320),
                w::Label("Count").Key("Sample_Clicked", {"0"}).FontSize(40).Color(Color::white())
                    .Align(TextAnchor::MiddleLeft).FlexWidth(1),
            }),
            Row("Form", 96).Children({
                w::Dropdown("Language").PreferWidth(360),
                w::Input("Name").PlaceholderKey("Sample_Name").CharacterLimit(16)
                    .Content(InputField::ContentType::Name).FlexWidth(1),
            }),
            // The list fills the rest; its rows come from the row template.
            w::ScrollView("List").PreferHeight(400).FlexHeight(1)
                .Column(8).Padding(8, 8, 8, 8).ExpandChildren(true, false).FitHeight(),
        }),
    });
}

// The preferred height matters because the list's column doesn't stretch its children vertically.
// The argument "1" is only a starting value; Awake replaces it with the row's number.
WidgetDecl RowTree() { return w::Button("Row").Key("Sample_Row", {"1"}).Size(600, 96).PreferHeight(96); }

}  // namespace

void UiSampleScreen::Register() {
    // Paths start below the canvas, so "SampleCanvas" isn't part of them. "Count" is bound twice,
    // once for its localized text and once for its label. "Placeholder" and "Viewport/Content"
    // don't appear in Tree; they are children that the input and scroll widgets bring along.
    ScreenRegistry::Register(
        ScreenTemplate(kName, ScreenTemplate::Kind::Screen, Tree())
            .Add<UiSampleScreen>()
            .Bind(&UiSampleScreen::press, "Safe/Controls/Press")
            .Bind(&UiSampleScreen::count, "Safe/Controls/Count")
            .Bind(&UiSampleScreen::countLabel, "Safe/Controls/Count")
            .Bind(&UiSampleScreen::language, "Safe/Form/Language")
            .Bind(&UiSampleScreen::nameField, "Safe/Form/Name")
            .Bind(&UiSampleScreen::nameHint, "Safe/Form/Name/Placeholder")
            .Bind(&UiSampleScreen::rows, "Safe/List/Viewport/Content")
            .Stage([](Scene&) { Localization::SelectLocale("fa"); }));
    // Awake builds the list rows by this name, so the row template has to be registered along with
    // the screen.
    ScreenRegistry::Register(ScreenTemplate(kRow, ScreenTemplate::Kind::Row, RowTree()));
}

void UiSampleScreen::Build(Scene& scene) {
    // Preview finds the screen by name, so registration comes first.
    Register();
    ScreenRegistry::Preview(scene, kName);
}

void UiSampleScreen::Awake() {
    // The listener holds a Ref and checks it on each click, so a click after the component is gone
    // does nothing.
    if (Button* b = press.get())
        b->onClick.AddListener([me = Ref<UiSampleScreen>(this)] {
            UiSampleScreen* s = me.get();
            if (!s) return;
            ++s->presses_;
            // The count is raised before it is passed on, so the first press shows 1.
            if (LocalizeStringEvent* c = s->count.get()) c->SetArguments(LocalizedString::Args(s->presses_));
        });
    if (Dropdown* d = language.get()) {
        std::vector<std::string> names;
        for (const Locale& l : Localization::AvailableLocales()) names.push_back(l.name);
        d->ClearOptions();
        d->AddOptions(names);
        // The index is negative when no locale is selected, and then the first entry is shown.
        // Setting it without notification, before the listener is added, keeps the setup from
        // selecting a locale.
        d->SetValueWithoutNotify(std::max(0, Localization::SelectedLocaleIndex()));
        // The options were added in the order of AvailableLocales, so the drop-down index can be
        // used directly as the locale index.
        d->onValueChanged.AddListener([](int index) { Localization::SelectLocaleIndex(index); });
    }
    if (RectTransform* list = rows.get())
        for (int i = 1; i <= kRows; ++i) {
            ScreenInstance row = ScreenRegistry::Build(kRow, list);
            // A row that couldn't be built is skipped, and the numbering of the others doesn't
            // shift.
            if (!row.root) continue;
            row.root->setName("Row" + std::to_string(i));
            if (auto* text = row.root->GetComponentInChildren<LocalizeStringEvent>())
                text->SetArguments(LocalizedString::Args(i));
        }
}

void UiSampleScreen::OnEnable() {
    // The locale may have changed while the screen was disabled and not listening, so the
    // direction is brought up to date first.
    FollowLocale();
    // Zero means that no listener is registered, which prevents a second registration.
    if (!localeListener_)
        localeListener_ = Localization::AddLocaleChangedListener([me = Ref<UiSampleScreen>(this)](const std::string&) {
            if (UiSampleScreen* s = me.get()) s->FollowLocale();
        });
}

void UiSampleScreen::OnDisable() {
    if (localeListener_) Localization::RemoveLocaleChangedListener(localeListener_);
    // Resetting the handle lets the next OnEnable register again.
    localeListener_ = 0;
}

// The count and the name hint take the locale's direction and the matching alignment.
void UiSampleScreen::FollowLocale() {
    bool rtl = Localization::IsRightToLeft();
    for (Label* l : {countLabel.get(), nameHint.get()}) {
        if (!l) continue;
        l->SetRightToLeftText(rtl);
        l->SetHorizontalAlignment(rtl ? text::HorizontalAlignment::Right : text::HorizontalAlignment::Left);
    }
}

}  // namespace game
