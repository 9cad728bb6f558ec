#include "shell/MessageTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/MsgCTRL.h"
#include "shell/MsgInfoController.h"

namespace game {

namespace {

using namespace engine;
using namespace engine::ui;

const Color kCover{0, 0, 0, 0.6f};
const Color kPanel{0.15f, 0.18f, 0.27f, 1};
const Color kToast{0.08f, 0.09f, 0.12f, 0.9f};
const Color kWhite{1, 1, 1, 1};
const Color kYes{0.27f, 0.66f, 0.36f, 1};
const Color kNo{0.8f, 0.3f, 0.28f, 1};
const Color kOk{0.25f, 0.5f, 0.85f, 1};

// A layer of its own above the screens.
RectTransform* Layer(GameObject& root, int order) {
    RectTransform* rect = RectTransform::Of(&root);
    Canvas* canvas = root.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    return rect;
}

Label* Text(const char* name, RectTransform* parent, float size, bool bold) {
    Label* label = UiFactory::CreateLabel(name, parent, "", size, kWhite);
    label->SetBold(bold);
    label->SetAlignment(TextAnchor::MiddleCenter);
    return label;
}

// A coloured button of the row, wired to its answer; `caption` gets the label of its caption.
GameObject* RowButton(const char* name, RectTransform* row, Color color, void (MsgCTRL::*answer)(), Ref<MsgCTRL> box,
                      Ref<Label>& caption) {
    Button* button = UiFactory::CreateButton(name, row, "");
    button->gameObject()->GetComponent<Image>()->SetColor(color);
    auto* size = button->gameObject()->AddComponent<LayoutElement>();
    size->SetPreferredWidth(260);
    size->SetPreferredHeight(110);
    button->onClick.AddListener([box, answer] {
        if (MsgCTRL* b = box.get()) (b->*answer)();
    });
    Label* text = button->gameObject()->GetComponentInChildren<Label>(true);
    text->SetColor(kWhite);
    text->SetFontSize(40);
    text->SetBold(true);
    caption = text;
    return button->gameObject();
}

void BuildMessageBox(GameObject& root) {
    RectTransform* layer = Layer(root, MessageTemplates::kMessageBoxLayer);
    layer->Stretch();
    MsgCTRL* box = root.AddComponent<MsgCTRL>();
    Ref<MsgCTRL> ref(box);

    Image* cover = UiFactory::CreatePanel("bg", layer, kCover);
    box->bg = cover->gameObject();

    Image* panel = UiFactory::CreatePanel("Panel", cover->rectTransform(), kPanel);
    RectTransform* panelRect = panel->rectTransform();
    panelRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    panelRect->SetSizeDelta({900, 640});

    box->title = Text("title", panelRect, 52, true);
    box->title->rectTransform()->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 40, 90);
    box->title->rectTransform()->SetAnchors({0, 1}, {1, 1});
    box->title->rectTransform()->SetOffsetMin({60, box->title->rectTransform()->offsetMin().y});
    box->title->rectTransform()->SetOffsetMax({-60, box->title->rectTransform()->offsetMax().y});

    box->msg = Text("msg", panelRect, 40, false);
    RectTransform* msgRect = box->msg->rectTransform();
    msgRect->Stretch();
    msgRect->SetOffsetMin({60, 190});
    msgRect->SetOffsetMax({-60, -150});

    RectTransform* row = RectTransform::Create("Buttons", panelRect);
    row->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, 50, 110);
    row->SetAnchors({0, 0}, {1, 0});
    row->SetOffsetMin({40, row->offsetMin().y});
    row->SetOffsetMax({-40, row->offsetMax().y});
    auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(48);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    // Yes on the right, as a Persian reader expects it first.
    layout->SetReverseArrangement(true);
    box->yesBtn = RowButton("Yes", row, kYes, &MsgCTRL::Yes, ref, box->txtBtnYes);
    box->noBtn = RowButton("No", row, kNo, &MsgCTRL::No, ref, box->txtBtnNo);
    box->okBtn = RowButton("Ok", row, kOk, &MsgCTRL::Ok, ref, box->txtBtnOk);

    Button* close = UiFactory::CreateButton("Close", panelRect, "X");
    RectTransform* closeRect = close->rectTransform();
    closeRect->SetAnchors({0, 1}, {0, 1});
    closeRect->SetSizeDelta({84, 84});
    closeRect->SetAnchoredPosition({30, -30});
    close->gameObject()->GetComponent<Image>()->SetColor(kNo);
    Label* x = close->gameObject()->GetComponentInChildren<Label>(true);
    x->SetColor(kWhite);
    x->SetBold(true);
    close->onClick.AddListener([ref] {
        if (MsgCTRL* b = ref.get()) b->Close();
    });
    box->btnClose = close->gameObject();

    cover->gameObject()->SetActive(false);
}

void BuildToast(GameObject& root) {
    RectTransform* rect = Layer(root, MessageTemplates::kToastLayer);
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetSizeDelta({760, 120});
    rect->SetAnchoredPosition({0, 340});
    root.AddComponent<Image>()->SetColor(kToast);

    MsgInfoController* toast = root.AddComponent<MsgInfoController>();
    Label* text = Text("txtDescription", rect, 38, false);
    RectTransform* textRect = text->rectTransform();
    textRect->Stretch();
    textRect->SetOffsetMin({24, 20});
    textRect->SetOffsetMax({-24, -20});
    toast->txtDescription = text;
    toast->rect = rect;
    root.SetActive(false);
}

}  // namespace

Prefab MessageTemplates::MessageBox() { return Prefab("MsgCTRL", &BuildMessageBox); }
Prefab MessageTemplates::Toast() { return Prefab("MsgInfoController", &BuildToast); }

}  // namespace game
