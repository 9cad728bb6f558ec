#include "social/InvitedTemplates.h"

#include <string>

#include "cards/UnitCard.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shell/AlarmController.h"
#include "shell/ForceUpdateContentSize.h"
#include "shell/UiCtrl.h"
#include "shop/ItemPrizeController.h"
#include "social/IconInvitedController.h"
#include "social/InvaiteController.h"
#include "social/InviteFrends.h"
#include "social/InvitedContentForFriend.h"
#include "social/InvitedController.h"
#include "social/TopInvitedController.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;

struct Look {
    static constexpr Color screen{0.1f, 0.12f, 0.19f, 1};
    static constexpr Color card{0.19f, 0.23f, 0.33f, 1};
    static constexpr Color slot{0.28f, 0.33f, 0.45f, 1};
    static constexpr Color text{0.94f, 0.95f, 1, 1};
    static constexpr Color dim{0.68f, 0.73f, 0.84f, 1};
    static constexpr Color gold{1, 0.83f, 0.4f, 1};
    static constexpr Color bar{0.33f, 0.78f, 0.45f, 1};
    static constexpr Color track{0.08f, 0.09f, 0.14f, 1};
    static constexpr Color action{0.25f, 0.62f, 0.38f, 1};
    static constexpr Color close{0.7f, 0.27f, 0.3f, 1};
    static constexpr Color cover{0, 0, 0, 0.6f};
    static constexpr Color badge{0.92f, 0.2f, 0.22f, 1};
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
               Color color, float size = 40) {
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

// A horizontal fill bar on a dark track; the returned image is the fill.
Image* Bar(const std::string& name, RectTransform* parent, Vector2 min, Vector2 max) {
    Image* track = Panel(name + "Track", parent, min, max, Look::track);
    Image* fill = Panel(name, track->rectTransform(), {0, 0}, {1, 1}, Look::bar);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);
    return fill;
}

template <class T>
void OnClick(Button* button, T* target, void (T::*action)()) {
    button->onClick.AddListener([ref = Ref<T>(target), action] {
        if (T* t = ref.get()) (t->*action)();
    });
}

// ---- Tile and row -------------------------------------------------------------------------------

void BuildTile(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({170, 210});
    root.AddComponent<LayoutElement>()->SetPreferredWidth(170);
    root.AddComponent<Image>()->SetColor(Look::slot);
    auto* tile = root.AddComponent<ItemPrizeController>();
    Image* icon = Box("imgIcon", rect, {0.12f, 0.38f}, {0.88f, 0.95f})->gameObject()->AddComponent<Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    tile->imgIcon = icon;
    RectTransform* cardRect = Box("unitCard", rect, {0.12f, 0.38f}, {0.88f, 0.95f});
    auto* card = cardRect->gameObject()->AddComponent<UnitCard>();
    Image* cardImage = cardRect->gameObject()->AddComponent<Image>();
    cardImage->SetPreserveAspect(true);
    cardImage->SetRaycastTarget(false);
    card->imgUnit = cardImage;
    cardRect->gameObject()->SetActive(false);
    tile->unitCard = card;
    tile->txtCount = Text("txtCount", rect, {0, 0.22f}, {1, 0.4f}, "", 30, Look::text, TextAnchor::MiddleCenter);
    tile->txtDescription = Text("txtDescription", rect, {0, 0.01f}, {1, 0.22f}, "", 22, Look::dim, TextAnchor::MiddleCenter);
    tile->lse_Description = tile->txtDescription->gameObject()->AddComponent<LocalizeStringEvent>();
    GameObject* tick = Panel("tikeIsTaked", rect, {0.62f, 0.78f}, {0.95f, 0.98f}, Look::bar)->gameObject();
    tick->SetActive(false);
    tile->tikeIsTaked = tick;
}

void BuildRow(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({1000, 360});
    root.AddComponent<LayoutElement>()->SetPreferredHeight(360);
    root.AddComponent<Image>()->SetColor(Look::card);
    Button* self = root.AddComponent<Button>();
    auto* row = root.AddComponent<InvitedContentForFriend>();
    OnClick(self, row, &InvitedContentForFriend::ShowProfile);
    row->rtlNam = Text("rtlNam", rect, {0.45f, 0.84f}, {0.97f, 0.98f}, "", 38, Look::text);
    row->rtlNam->SetRichText(false);
    row->rtlLvl = Text("rtlLvl", rect, {0.03f, 0.84f}, {0.45f, 0.98f}, "", 32, Look::dim, TextAnchor::MiddleLeft);
    row->imgNavar = Bar("imgNavar", rect, {0.04f, 0.76f}, {0.96f, 0.8f});
    RectTransform* pivot = Box("pivot_Prize", rect, {0.02f, 0.2f}, {0.98f, 0.74f});
    auto* line = pivot->gameObject()->AddComponent<HorizontalLayoutGroup>();
    line->SetSpacing(14);
    line->SetChildControlWidth(false);
    line->SetChildControlHeight(false);
    line->SetChildForceExpandWidth(false);
    line->SetChildForceExpandHeight(false);
    line->SetChildAlignment(TextAnchor::MiddleRight);
    line->SetReverseArrangement(true);
    row->pivot_Prize = pivot;
    Button* claim = Action("btnTakedPrize", rect, {0.4f, 0.02f}, {0.6f, 0.18f}, "دریافت", Look::action, 32);
    RectTransform::Of(claim->gameObject())->SetSizeDelta({150, 64});
    OnClick(claim, row, &InvitedContentForFriend::Click_TakedPrize);
    claim->gameObject()->SetActive(false);
    row->btnTakedPrize = claim;
}

// ---- Top reward ---------------------------------------------------------------------------------

void BuildTopReward(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({1000, 380});
    root.AddComponent<Image>()->SetColor(Look::card);
    auto* top = root.AddComponent<TopInvitedController>();
    GameObject* tile = RectTransform::Create("itemPrize", rect)->gameObject();
    BuildTile(*tile);
    RectTransform* tileRect = RectTransform::Of(tile);
    tileRect->SetAnchors({0.78f, 0.5f}, {0.78f, 0.5f});
    top->itemPrize = tile->GetComponent<ItemPrizeController>();
    top->txtNameCard = Text("txtNameCard", rect, {0.3f, 0.72f}, {0.64f, 0.92f}, "", 38, Look::gold);
    top->txtRarityCard = Text("txtRarityCard", rect, {0.3f, 0.56f}, {0.64f, 0.72f}, "", 30, Look::dim);
    Image* icon = Box("iconCase", rect, {0.04f, 0.56f}, {0.22f, 0.92f})->gameObject()->AddComponent<Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    top->iconCase = icon;
    top->txtCountsProgres = Text("txtCountsProgres", rect, {0.04f, 0.36f}, {0.64f, 0.52f}, "0/0", 34, Look::text);
    top->navar = Bar("navar", rect, {0.04f, 0.28f}, {0.64f, 0.34f});
    Button* claim = Action("takedPrize", rect, {0.2f, 0.04f}, {0.5f, 0.22f}, "دریافت جایزه", Look::action, 32);
    OnClick(claim, top, &TopInvitedController::TakedPrize);
    claim->gameObject()->SetActive(false);
    top->takedPrize = claim;
}

// ---- Window -------------------------------------------------------------------------------------

void BuildWindow(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->Stretch();
    root.AddComponent<Image>()->SetColor(Look::screen);
    auto* window = root.AddComponent<InvitedController>();
    Text("Title", rect, {0.1f, 0.93f}, {0.9f, 0.99f}, "دعوت دوستان", 52, Look::gold, TextAnchor::MiddleCenter);
    Button* close = Action("Close", rect, {0.03f, 0.94f}, {0.13f, 0.99f}, "X", Look::close, 40);
    OnClick(close, window, &InvitedController::DeActive);

    GameObject* top = RectTransform::Create("TopInvited", rect)->gameObject();
    BuildTopReward(*top);
    RectTransform* topRect = RectTransform::Of(top);
    topRect->SetAnchors({0.03f, 0.72f}, {0.97f, 0.92f});
    topRect->SetOffsetMin({0, 0});
    topRect->SetOffsetMax({0, 0});
    window->TopInvitedController = top->GetComponent<TopInvitedController>();

    ScrollRect* scroll = UiFactory::CreateScrollView("Scroll", rect);
    RectTransform* area = RectTransform::Of(scroll->gameObject());
    area->SetAnchors({0.03f, 0.1f}, {0.97f, 0.71f});
    area->SetOffsetMin({0, 0});
    area->SetOffsetMax({0, 0});
    if (Image* back = scroll->gameObject()->GetComponent<Image>()) back->SetColor(Color(0, 0, 0, 0));
    RectTransform* content = scroll->content();
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(24);
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(true);
    column->SetChildForceExpandHeight(false);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    window->ForceUpdateContentSize = content->gameObject()->AddComponent<ForceUpdateContentSize>();
    window->pivot_InvitedContent = content;
    GameObject* end = InvitedTemplates::Row().Instantiate(&content->transform());
    end->setName("EndInvitedContentForFriend");
    window->EndInvitedContentForFriend = end->GetComponent<InvitedContentForFriend>();

    Button* enter = Action("objBtnEnterCodeFriend", rect, {0.25f, 0.02f}, {0.75f, 0.085f}, "وارد کردن کد دعوت",
                           Look::action, 36);
    enter->onClick.AddListener([] {
        if (UiCtrl::ins) UiCtrl::ins->ShowEnterInvate();
    });
    enter->gameObject()->SetActive(false);
    window->objBtnEnterCodeFriend = enter->gameObject();
}

// ---- Code page, share panel, icon ---------------------------------------------------------------

void BuildCodePage(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->Stretch();
    root.AddComponent<Image>()->SetColor(Look::cover);
    auto* page = root.AddComponent<InvaiteController>();
    Image* panel = Panel("Background", rect, {0.08f, 0.34f}, {0.92f, 0.66f}, Look::card);
    RectTransform* back = panel->rectTransform();
    Text("Title", back, {0.05f, 0.76f}, {0.95f, 0.95f}, "کد دعوت دوستت را وارد کن", 44, Look::gold, TextAnchor::MiddleCenter);
    InputField* input = UiFactory::CreateInputField("txtCodeInvite", back, "کد دعوت");
    RectTransform* inputRect = RectTransform::Of(input->gameObject());
    inputRect->SetAnchors({0.1f, 0.42f}, {0.9f, 0.68f});
    inputRect->SetOffsetMin({0, 0});
    inputRect->SetOffsetMax({0, 0});
    page->txtCodeInvite = input;
    Button* confirm = Action("Confirm", back, {0.52f, 0.08f}, {0.9f, 0.32f}, "تایید", Look::action);
    OnClick(confirm, page, &InvaiteController::SetCode);
    Button* close = Action("Close", back, {0.1f, 0.08f}, {0.48f, 0.32f}, "بعدا", Look::close);
    OnClick(close, page, &InvaiteController::Close);
}

void BuildSharePanel(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({900, 300});
    root.AddComponent<Image>()->SetColor(Look::card);
    auto* share = root.AddComponent<InviteFrends>();
    Text("Caption", rect, {0.05f, 0.55f}, {0.95f, 0.92f}, "دوستانت را دعوت کن و جایزه بگیر", 40, Look::text,
         TextAnchor::MiddleCenter);
    Button* invite = Action("btnInvite", rect, {0.25f, 0.1f}, {0.75f, 0.45f}, "دعوت", Look::action);
    OnClick(invite, share, &InviteFrends::SendInvite);
}

void BuildIcon(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({150, 150});
    root.AddComponent<Image>()->SetColor(Look::slot);
    Button* button = root.AddComponent<Button>();
    auto* icon = root.AddComponent<IconInvitedController>();
    OnClick(button, icon, &IconInvitedController::Click);
    Text("Caption", rect, {0, 0}, {1, 0.3f}, "دعوت", 28, Look::text, TextAnchor::MiddleCenter);
    Image* badge = Panel("Alarm", rect, {0.72f, 0.72f}, {0.98f, 0.98f}, Look::badge);
    auto* alarm = badge->gameObject()->AddComponent<AlarmController>();
    alarm->objAlarm = badge->gameObject();
    alarm->txtNumber = Text("txtNumber", badge->rectTransform(), {0, 0}, {1, 1}, "", 24, Look::text, TextAnchor::MiddleCenter);
    badge->gameObject()->SetActive(false);
    icon->alarmController = alarm;
}

}  // namespace

Prefab InvitedTemplates::Window() { return Prefab("InvitedWindow", BuildWindow); }
Prefab InvitedTemplates::Row() { return Prefab("InvitedContentForFriend", BuildRow); }
Prefab InvitedTemplates::Tile() { return Prefab("ItemPrizeInvited", BuildTile); }
Prefab InvitedTemplates::TopReward() { return Prefab("TopInvited", BuildTopReward); }
Prefab InvitedTemplates::CodePage() { return Prefab("InvaitePage", BuildCodePage); }
Prefab InvitedTemplates::SharePanel() { return Prefab("InviteShare", BuildSharePanel); }
Prefab InvitedTemplates::Icon() { return Prefab("IconInvited", BuildIcon); }

void InvitedTemplates::Register() {
    for (Prefab p : {Window(), Row(), Tile(), TopReward(), CodePage(), SharePanel(), Icon()}) Prefab::Register(std::move(p));
}

void InvitedTemplates::Install(UiCtrl& hub, Transform* parent) {
    Register();
    GameObject* share = SharePanel().Instantiate(parent);
    GameObject* icon = Icon().Instantiate(parent);
    GameObject* window = Window().Instantiate(parent);  // over the menu's share panel and icon
    GameObject* page = CodePage().Instantiate(parent);  // last: it shows over the window
    window->SetActive(false);
    page->SetActive(false);
    RectTransform* shareRect = RectTransform::Of(share);
    shareRect->SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
    RectTransform* iconRect = RectTransform::Of(icon);
    iconRect->SetAnchors({0.1f, 0.85f}, {0.1f, 0.85f});
    auto* controller = window->GetComponent<InvitedController>();
    auto* iconController = icon->GetComponent<IconInvitedController>();
    iconController->invitedController = controller;
    controller->IconInvitedController = iconController;
    hub.InvaiteController = page->GetComponent<InvaiteController>();
}

}  // namespace game
