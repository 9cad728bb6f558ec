/*
 * Declares the widget trees of the message box and the toast and registers each as a popup screen
 * with its controller bound to widgets by path. The paths in RegisterScreens repeat the names used
 * in the trees, so renaming a widget means changing both places. The object templates go through
 * Template, which hands kit::Registered the screen's name and RegisterScreens itself. Each screen
 * also carries a stage function that prepares the Persian texts and opens it with a sample message
 * when it is shown alone.
 */
#include "shell/MessageTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/PageStack.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/WidgetDecl.h"
#include "shell/MsgCTRL.h"
#include "shell/MsgInfoController.h"
#include "shell/OrvexMultiLanguage.h"
#include "shell/TemplateKit.h"

namespace game {

namespace {

using namespace engine;
using namespace engine::ui;
namespace w = engine::ui::widget;

// At alpha 0.6 the black cover still lets 40% of the screens behind it show through.
const Color kCover{0, 0, 0, 0.6f};
const Color kPanel{0.15f, 0.18f, 0.27f, 1};
const Color kToast{0.08f, 0.09f, 0.12f, 0.9f};
const Color kWhite{1, 1, 1, 1};
const Color kYes{0.27f, 0.66f, 0.36f, 1};
const Color kNo{0.8f, 0.3f, 0.28f, 1};
const Color kOk{0.25f, 0.5f, 0.85f, 1};

WidgetDecl Text(const char* name, float size, bool bold) {
    return w::Label(name).FontSize(size).Bold(bold).Color(kWhite).Align(TextAnchor::MiddleCenter);
}

// A coloured button of the answer row.
WidgetDecl RowButton(const char* name, Color color) {
    return w::Button(name).Color(color).TextColor(kWhite).FontSize(40).Bold().PreferWidth(260).PreferHeight(110);
}

// On a layer of its own above the screens: the dimmed cover "bg" (hidden until the first Init)
// holding the panel with the title, the message, the answer row and the close button.
WidgetDecl MessageBoxTree() {
    // The root is not declared hidden; only "bg" is, and as the panel is its child, switching "bg"
    // shows or hides the whole box. The answer row is 900 - 80 = 820 wide and 160 - 50 = 110 high,
    // the buttons' preferred height. Yes and No need 2 * 260 + 48 = 568 of that width, while three
    // buttons would need 876, so the row counts on MsgCTRL showing one form at a time.
    return w::Rect(MessageTemplates::kMessageBox).OwnCanvas(MessageTemplates::kMessageBoxLayer).Stretch().Children({
        w::Panel("bg").Color(kCover).Hidden().Children({
            w::Image("Panel").Color(kPanel).Anchor({0.5f, 0.5f}).Size(900, 640).Children({
                Text("title", 52, true).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Offsets({60, -130}, {-60, -40}),
                Text("msg", 40, false).Stretch(60, 190, 60, 150),
                // Yes on the right, as a Persian reader expects it first.
                w::Rect("Buttons").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Offsets({40, 50}, {-40, 160})
                    .Row(48).ChildAlign(TextAnchor::MiddleCenter).ExpandChildren(false, false).Reverse()
                    .Children({RowButton("Yes", kYes), RowButton("No", kNo), RowButton("Ok", kOk)}),
                w::Button("Close").Text("X").Color(kNo).TextColor(kWhite).Bold().Anchors({0, 1}, {0, 1})
                    .Size(84, 84).At(30, -30),
            }),
        }),
    });
}

// Near the bottom of the screen on its own layer, hidden until its first Init.
WidgetDecl ToastTree() {
    // Here the root itself is hidden, unlike in the box, so Init has to activate the object. The
    // height of 120 is only a start value: SetSize replaces it with the text height + 40, which
    // matches the label's margins of 20 above and below.
    return w::Image(MessageTemplates::kToast).OwnCanvas(MessageTemplates::kToastLayer).Color(kToast)
        .Anchors({0.5f, 0}, {0.5f, 0}).Size(760, 120).At(0, 340).Hidden().Children({
            Text("txtDescription", 38, false).Stretch(24, 20, 24, 20),
        });
}

// Alone, the page is opened once it is built (the end of the first frame), so it shows.
template <class C>
ScreenTemplate::StageFn OpenedAlone(const char* name, void (*open)(C&)) {
    // Only the pointer to the name is captured, so it must outlive the stage; the callers pass
    // static constants. The locale and the text table are set up before the page opens, so that
    // Init can already look its keys up.
    return [name, open](Scene& scene) {
        Localization::SelectLocale("fa");
        scene.CreateObject("OrvexMultiLanguage")->AddComponent<OrvexMultiLanguage>();
        scene.PostEndOfFrame([name, open, at = &scene] {
            GameObject* root = PageStack::Of(*at).Instance(name);
            // Without an instance of the page, or without the controller on its root, nothing is
            // opened.
            if (C* c = root ? root->GetComponent<C>() : nullptr) open(*c);
        });
    };
}

void RegisterScreens() {
    // The caption paths end in "Text", a child the tree does not declare, so they rely on
    // w::Button naming its caption that way.
    ScreenRegistry::Register(
        ScreenTemplate(MessageTemplates::kMessageBox, ScreenTemplate::Kind::Popup, MessageBoxTree())
            .Add<MsgCTRL>()
            .Bind(&MsgCTRL::bg, "bg")
            .Bind(&MsgCTRL::title, "bg/Panel/title")
            .Bind(&MsgCTRL::msg, "bg/Panel/msg")
            .Bind(&MsgCTRL::yesBtn, "bg/Panel/Buttons/Yes")
            .Bind(&MsgCTRL::noBtn, "bg/Panel/Buttons/No")
            .Bind(&MsgCTRL::okBtn, "bg/Panel/Buttons/Ok")
            .Bind(&MsgCTRL::txtBtnYes, "bg/Panel/Buttons/Yes/Text")
            .Bind(&MsgCTRL::txtBtnNo, "bg/Panel/Buttons/No/Text")
            .Bind(&MsgCTRL::txtBtnOk, "bg/Panel/Buttons/Ok/Text")
            .Bind(&MsgCTRL::btnClose, "bg/Panel/Close")
            .Stage(OpenedAlone<MsgCTRL>(MessageTemplates::kMessageBox, [](MsgCTRL& box) {
                // This form takes the information type, so OK shows alone; the empty callback
                // leaves it nothing to do but hide the box.
                box.Init("msg_Title_NetworkProblem", "msg_Description_NetworkProblem", [](bool) {});
            })));
    // The toast looks up no keys, so its stage passes a finished text where the box passes keys.
    ScreenRegistry::Register(
        ScreenTemplate(MessageTemplates::kToast, ScreenTemplate::Kind::Popup, ToastTree())
            .Add<MsgInfoController>()
            .Bind(&MsgInfoController::txtDescription, "txtDescription")
            .Bind(&MsgInfoController::rect, "")
            .Stage(OpenedAlone<MsgInfoController>(MessageTemplates::kToast,
                                                  [](MsgInfoController& toast) { toast.Init("جایزه دریافت شده"); })));
}

Prefab Template(const char* name) { return kit::Registered(name, RegisterScreens); }

}  // namespace

void MessageTemplates::Register() { RegisterScreens(); }

Prefab MessageTemplates::MessageBox() { return Template(kMessageBox); }
Prefab MessageTemplates::Toast() { return Template(kToast); }

}  // namespace game
