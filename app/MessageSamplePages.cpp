/*
 * Shows the information box, the question box or the toast over a simple Persian menu, and lets
 * its buttons open them again. The text table and the menu come first, then the box and the toast
 * are instantiated on the same canvas and stored in the screen hub, and finally the requested one
 * is opened. Buttons and initial opening share the same three functions, which find their target
 * through static instances and do nothing when it is absent.
 */
#include "MessageSamplePages.h"

#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shell/MessageTemplates.h"
#include "shell/MsgCTRL.h"
#include "shell/MsgInfoController.h"
#include "shell/OrvexMultiLanguage.h"
#include "shell/UiCtrl.h"

namespace game {

namespace {

using namespace engine;
using namespace engine::ui;

enum class Opened { Info, Question, Toast };

void ShowInfo() {
    // The title and description are keys of the text table, and the empty callback ignores the
    // answer.
    if (MsgCTRL::ins) MsgCTRL::ins->Init("msg_Title_NetworkProblem", "msg_Description_NetworkProblem", [](bool) {});
}

void ShowToast() {
    // Unlike the box, the toast is handed a finished Persian sentence and is reached through the
    // hub, so the hub's field must be set first.
    if (UiCtrl* hub = UiCtrl::ins; hub && hub->MsgInfoController) hub->MsgInfoController->Init("جایزه دریافت شده");
}

void ShowQuestion() {
    if (MsgCTRL::ins)
        MsgCTRL::ins->Init("msg_Title_LogOutAccount", "msg_Description_LogOutAccountGuest", MsgType::question,
                           [](bool) {}, true, std::nullopt, "لغو", "تایید");
}

// A stand-in for the menu under the box: a title, a few tiles and the buttons that open the box
// and the toast.
void Build(Opened opened) {
    Localization::SelectLocale("fa");
    Scene* scene = Scene::Current();
    // Created before the box, whose texts are given as keys.
    scene->CreateObject("OrvexMultiLanguage")->AddComponent<OrvexMultiLanguage>();

    Canvas* canvas = UiFactory::CreateCanvas("SampleCanvas");
    RectTransform* root = canvas->rectTransform();
    UiFactory::CreatePanel("Background", root, Color(0.2f, 0.3f, 0.42f, 1));
    RectTransform* menu = RectTransform::Create("Menu", root);
    menu->Stretch();
    auto* column = menu->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({60, 60, 120, 60});
    column->SetSpacing(40);
    // Without forced expansion the preferred heights decide the column: 120 for the title, three
    // tiles of 220, 110 for the buttons and four gaps of 40 make 1050 units, plus 180 of padding.
    column->SetChildForceExpandHeight(false);

    Label* title = UiFactory::CreateLabel("Title", menu, "منوی اصلی", 64, Color::white());
    title->SetBold(true);
    title->SetAlignment(TextAnchor::MiddleCenter);
    title->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(120);
    for (const char* name : {"نبرد", "کارت ها", "فروشگاه"}) {
        Image* tile = UiFactory::CreatePanel(name, menu, Color(0.3f, 0.42f, 0.58f, 1));
        tile->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(220);
        Label* caption = UiFactory::CreateLabel("Caption", tile->rectTransform(), name, 52, Color::white());
        caption->rectTransform()->Stretch();
        caption->SetAlignment(TextAnchor::MiddleCenter);
    }

    RectTransform* row = RectTransform::Create("Open", menu);
    auto* rowSize = row->gameObject()->AddComponent<LayoutElement>();
    rowSize->SetPreferredHeight(110);
    rowSize->SetFlexibleHeight(0);
    auto* buttons = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    buttons->SetSpacing(30);
    // The first button added stands at the right, as Persian readers expect.
    buttons->SetReverseArrangement(true);
    struct Opener {
        const char* name;
        const char* caption;
        void (*open)();
    };
    for (const Opener& o : {Opener{"OpenInfo", "پیام", &ShowInfo}, Opener{"OpenQuestion", "پرسش", &ShowQuestion},
                            Opener{"OpenToast", "اعلان", &ShowToast}}) {
        Button* b = UiFactory::CreateButton(o.name, row, o.caption);
        // The listener is a plain function that looks up its target when clicked, so the buttons
        // can be wired before the hub and the box exist.
        b->onClick.AddListener(o.open);
    }

    // The screen hub reaches both, as the menus do.
    auto* hub = scene->CreateObject("UiCtrl")->AddComponent<UiCtrl>();
    // Both are created after the menu, so they follow it among the canvas's children. The hub's
    // fields have to be filled before the switch below, because ShowToast reads them.
    hub->msgCTRL = MessageTemplates::MessageBox().Instantiate(&canvas->transform())->GetComponent<MsgCTRL>();
    hub->MsgInfoController =
        MessageTemplates::Toast().Instantiate(&canvas->transform())->GetComponent<game::MsgInfoController>();
    switch (opened) {
        case Opened::Info: ShowInfo(); break;
        case Opened::Question: ShowQuestion(); break;
        case Opened::Toast: ShowToast(); break;
    }
}

}  // namespace

// The argument is unused here; Build works on the current scene.
void MessageSamplePages::BuildInfo(Scene&) { Build(Opened::Info); }
void MessageSamplePages::BuildQuestion(Scene&) { Build(Opened::Question); }
void MessageSamplePages::BuildToast(Scene&) { Build(Opened::Toast); }

}  // namespace game
