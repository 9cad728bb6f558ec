#include "UiSampleScreen.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/Localization.h"
#include "engine/ui/LocalizedString.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game {

namespace {

using namespace engine;
using namespace engine::ui;

LayoutElement* SizeOf(GameObject* o, float preferredHeight, float flexibleWidth = -1, float flexibleHeight = -1) {
    auto* e = o->GetComponent<LayoutElement>();
    if (!e) e = o->AddComponent<LayoutElement>();
    if (preferredHeight >= 0) e->SetPreferredHeight(preferredHeight);
    e->SetFlexibleWidth(flexibleWidth);
    e->SetFlexibleHeight(flexibleHeight);
    return e;
}

HorizontalLayoutGroup* Row(const std::string& name, RectTransform* parent, float height) {
    RectTransform* row = RectTransform::Create(name, parent);
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->SetSpacing(24);
    h->SetChildForceExpandWidth(false);
    h->SetChildForceExpandHeight(true);
    SizeOf(row->gameObject(), height, -1, 0);  // rows keep their height; the list takes the rest
    return h;
}

// A label bound to an entry of the "UI" table.
Label* Localised(const std::string& name, RectTransform* parent, const std::string& entry, float size) {
    Label* l = UiFactory::CreateLabel(name, parent, "", size);
    l->gameObject()->AddComponent<LocalizeStringEvent>()->SetEntry("UI", entry);
    return l;
}

// Keeps a label's direction and alignment with the selected locale.
void FollowDirection(Label* l) {
    auto apply = [ref = Ref<Label>(l)](const std::string& code) {
        Label* label = ref.get();
        if (!label) return;
        bool rtl = Localization::IsRightToLeft(code);
        label->SetRightToLeftText(rtl);
        label->SetHorizontalAlignment(rtl ? text::HorizontalAlignment::Right : text::HorizontalAlignment::Left);
    };
    apply(Localization::SelectedLocale());
    Localization::AddLocaleChangedListener(apply);
}

}  // namespace

void UiSampleScreen::Build(Scene& /*scene*/) {
    Localization::SelectLocale("fa");

    Canvas* canvas = UiFactory::CreateCanvas("SampleCanvas");
    RectTransform* root = canvas->rectTransform();
    UiFactory::CreatePanel("Background", root, Color(0.12f, 0.14f, 0.2f, 1));
    RectTransform* safe = RectTransform::Create("Safe", root);
    safe->gameObject()->AddComponent<SafeArea>();

    auto* column = safe->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({48, 48, 64, 48});
    column->SetSpacing(28);
    column->SetChildForceExpandHeight(false);

    Label* title = Localised("Title", safe, "Sample_Title", 64);
    title->SetColor(Color::white());
    title->SetBold(true);
    title->SetAlignment(TextAnchor::MiddleCenter);
    SizeOf(title->gameObject(), 110);

    // Persian (right to left) beside Latin.
    HorizontalLayoutGroup* greetings = Row("Greetings", safe, 140);
    greetings->SetChildForceExpandWidth(true);
    Label* persian = UiFactory::CreateLabel("Persian", greetings->rectTransform(), "سلام دنیا! نسخه 2.5", 44,
                                            Color(1, 0.9f, 0.5f, 1));
    persian->SetRightToLeftText(true);
    persian->SetAlignment(TextAnchor::MiddleRight);
    Label* latin = UiFactory::CreateLabel("Latin", greetings->rectTransform(), "Hello, world! Version 2.5", 40,
                                          Color(0.6f, 0.9f, 1, 1));
    latin->SetAlignment(TextAnchor::MiddleLeft);
    greetings->SetReverseArrangement(true);  // the Persian label on the right

    // A button that counts, and the count.
    HorizontalLayoutGroup* controls = Row("Controls", safe, 110);
    Button* press = UiFactory::CreateButton("Press", controls->rectTransform(), "");
    SizeOf(press->gameObject(), -1)->SetPreferredWidth(320);
    Label* caption = press->gameObject()->GetComponentInChildren<Label>();
    caption->gameObject()->AddComponent<LocalizeStringEvent>()->SetEntry("UI", "Sample_Button");
    Label* count = Localised("Count", controls->rectTransform(), "Sample_Clicked", 40);
    count->SetColor(Color::white());
    count->SetAlignment(TextAnchor::MiddleLeft);
    SizeOf(count->gameObject(), -1, 1);
    auto* countBinding = count->gameObject()->GetComponent<LocalizeStringEvent>();
    countBinding->SetArguments(LocalizedString::Args(0));
    auto presses = std::make_shared<int>(0);
    press->onClick.AddListener([presses, ref = Ref<LocalizeStringEvent>(countBinding)] {
        ++*presses;
        if (LocalizeStringEvent* b = ref.get()) b->SetArguments(LocalizedString::Args(*presses));
    });
    FollowDirection(count);

    // Language and name.
    HorizontalLayoutGroup* form = Row("Form", safe, 96);
    std::vector<std::string> names;
    for (const Locale& l : Localization::AvailableLocales()) names.push_back(l.name);
    Dropdown* language = UiFactory::CreateDropdown("Language", form->rectTransform(), names);
    SizeOf(language->gameObject(), -1)->SetPreferredWidth(360);
    language->SetValueWithoutNotify(std::max(0, Localization::SelectedLocaleIndex()));
    language->onValueChanged.AddListener([](int index) { Localization::SelectLocaleIndex(index); });
    InputField* name = UiFactory::CreateInputField("Name", form->rectTransform(), "");
    name->SetCharacterLimit(16);
    name->SetContentType(InputField::ContentType::Name);
    SizeOf(name->gameObject(), -1, 1);
    Label* hint = name->placeholder() ? dynamic_cast<Label*>(name->placeholder()) : nullptr;
    if (hint) {
        hint->gameObject()->AddComponent<LocalizeStringEvent>()->SetEntry("UI", "Sample_Name");
        FollowDirection(hint);
    }

    // A list of 50 rows that fills the rest.
    ScrollRect* list = UiFactory::CreateScrollView("List", safe);
    SizeOf(list->gameObject(), 400, -1, 1);
    RectTransform* content = list->content();
    auto* rows = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    rows->SetSpacing(8);
    rows->SetPadding({8, 8, 8, 8});
    rows->SetChildForceExpandHeight(false);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 1; i <= 50; ++i) {
        Button* row = UiFactory::CreateButton("Row" + std::to_string(i), content, "");
        SizeOf(row->gameObject(), 96);
        Label* text = row->gameObject()->GetComponentInChildren<Label>();
        text->gameObject()->AddComponent<LocalizeStringEvent>()->SetEntry("UI", "Sample_Row", LocalizedString::Args(i));
        text->SetAlignment(TextAnchor::MiddleCenter);
    }
}

}  // namespace game
