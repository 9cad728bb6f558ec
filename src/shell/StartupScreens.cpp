/*
 * Builds six screen templates in code and hands them to ScreenRegistry. Each builder declares a
 * widget tree whose root starts hidden, then wraps it in a ScreenTemplate that adds the controller
 * component, binds controller fields to widgets and wires button clicks to controller methods in
 * OnBuilt. Fields and clicks find their widgets by path: the widget names from below the root
 * panel, joined with slashes. Renaming or moving a widget therefore means changing its paths in
 * the same builder. Five builders also publish the built screen into a UiCtrl field; the account
 * form has no such step.
 */
#include "shell/StartupScreens.h"

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/WidgetDecl.h"
#include "shell/ForceUpdate.h"
#include "shell/LanguageSwitcher.h"
#include "shell/LoginCtrl.h"
#include "shell/RegisterCTRL.h"
#include "shell/SetUserName.h"
#include "shell/SlideBtnController.h"
#include "shell/Setting.h"
#include "shell/Splash.h"
#include "shell/UiCtrl.h"

namespace game {

namespace {

using namespace engine;
using namespace engine::ui;
namespace w = engine::ui::widget;

namespace Look {
// Colours are red, green, blue and alpha from 0 to 1.
const Color screen{0.11f, 0.13f, 0.2f, 1};
const Color sheet{0.15f, 0.18f, 0.27f, 1};
const Color field{0.22f, 0.26f, 0.38f, 1};
// The only entry that is not opaque: at alpha 0.6 the screen beneath still shows through,
// darkened, around a window's sheet.
const Color cover{0, 0, 0, 0.6f};
const Color text{1, 1, 1, 1};
const Color dim{0.7f, 0.74f, 0.85f, 1};
const Color gold{0.96f, 0.76f, 0.2f, 1};
const Color go{0.3f, 0.66f, 0.36f, 1};
const Color error{0.95f, 0.45f, 0.4f, 1};
const Color close{0.8f, 0.3f, 0.28f, 1};
}  // namespace Look

using engine::ui::parts::Box;

// min and max are anchor points as fractions of the parent, with y growing upwards: {0.1, 0.45} to
// {0.9, 0.55} is a band across the middle, a tenth of the parent high. The declaration is returned
// by value, so callers can go on chaining, as the titles do with Bold().
WidgetDecl Text(const char* name, Vector2 min, Vector2 max, std::string text, float size, Color color = Look::text) {
    return Box(w::Label(name), min, max).Text(std::move(text)).FontSize(size).Color(color).Align(TextAnchor::MiddleCenter);
}

// Sets no position: the caller either wraps the result in Box with anchors or puts it into a
// Column that lays it out.
WidgetDecl Action(const char* name, std::string caption, Color color) {
    return w::Button(name).Text(std::move(caption)).Color(color).TextColor(Look::text).FontSize(44).Bold();
}

// A row of the account form: its caption above an input.
WidgetDecl FieldRow(const char* row, const char* input, const char* caption, InputField::ContentType type) {
    // Of the 150 units of height the caption takes the upper 40% (60) and the input the lower 58%
    // (87), which leaves a gap of 3. The input's path is the row's path plus its own name, as the
    // bindings of RegisterScreen spell out.
    return w::Rect(row).PreferHeight(150).Children({
        Text("Caption", {0, 0.6f}, {1, 1}, caption, 34, Look::dim),
        Box(w::Input(input), {0, 0}, {1, 0.58f}).Content(type).CharacterLimit(64).Color(Look::field),
    });
}

// The button at `path` calls `action` of the screen's own controller.
template <class C>
void OnClick(GameObject& root, const std::string& path, void (C::*action)()) {
    // C is deduced from the method pointer, so callers never name the controller type; the method
    // must take no arguments and return void.
    parts::OnClick(root, path, "", action);
}

// ---- The splash -----------------------------------------------------------------------------------

ScreenTemplate SplashScreen() {
    // The panel takes no pointer unless the scene runs the start-up (MenuScene turns it on then);
    // scenes whose start-up is driven by hand reach the menu under it.
    WidgetDecl tree = w::Panel(StartupScreens::kSplash).OwnCanvas(StartupScreens::kSplashOrder).Color(Look::screen)
        .Raycast(false).Hidden().Children({
            Box(w::Rect(StartupScreens::kLogo), {0, 0}, {1, 1}).Hidden().Children({
                Text("Title", {0.1f, 0.45f}, {0.9f, 0.55f}, "Merge Defence", 90, Look::gold).Bold(),
            }),
            Box(w::Rect(StartupScreens::kButtons), {0.15f, 0.25f}, {0.85f, 0.45f}).Hidden().Column(40)
                .ExpandChildren(true, true).Children({
                    Action("Guest", "ورود مهمان", Look::go),
                    Action("Login", "ورود به اکانت", Look::field),
                }),
            Box(w::Rect(StartupScreens::kLoading), {0.1f, 0.1f}, {0.9f, 0.2f}).Hidden().Children({
                Text("Text", {0, 0}, {1, 1}, "در حال بارگذاری…", 48, Look::dim),
            }),
        });
    // The logo, the buttons and the loading text are hidden separately from the root, so showing
    // the root alone gives a plain background until one of the three is shown too. They are bound
    // to fields of Splash for that reason.
    return ScreenTemplate(StartupScreens::kSplash, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<Splash>()
        .Bind(&Splash::Logo, StartupScreens::kLogo)
        .Bind(&Splash::pageBtns, StartupScreens::kButtons)
        .Bind(&Splash::loading, StartupScreens::kLoading)
        .OnBuilt([](GameObject& root) {
            // kGuest and kLogin repeat the button names "Guest" and "Login" given as literals in
            // the tree above, so a constant and its literal must change together.
            OnClick(root, StartupScreens::kGuest, &Splash::Guest);
            OnClick(root, StartupScreens::kLogin, &Splash::GoLogin);
        })
        .OnBuilt(UiCtrl::Publish(&UiCtrl::splash));
}

// ---- The account form -----------------------------------------------------------------------------

ScreenTemplate RegisterScreen() {
    using CT = InputField::ContentType;
    // The sheet is 900 by 1100. The column inside it is inset 50 on both sides, so it is 800 wide,
    // and starts 110 below the sheet's top, clear of the close button, which ends at 30 + 84 = 114
    // but sits in the corner. Its pivot is at the top, so FitHeight moves only the lower edge.
    // With all rows shown it needs 80 + 4 x 150 + 110 + 5 gaps of 24 = 910 and ends at 1020,
    // inside the sheet; each hidden row takes 174 off.
    WidgetDecl tree = w::Panel(StartupScreens::kRegister).OwnCanvas(StartupScreens::kRegisterOrder).Color(Look::cover)
        .Hidden().Children({
            w::Image("back").Color(Look::sheet).Anchor({0.5f, 0.5f}).Size(900, 1100).Children({
                w::Button("btnClose").Text("X").Color(Look::close).TextColor(Look::text).Bold().Anchors({0, 1}, {0, 1})
                    .Size(84, 84).At(30, -30),
                w::Rect("forward").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Offsets({50, -1000}, {-50, -110})
                    .Column(24).ExpandChildren(true, false).FitHeight().Children({
                        w::Label("txtTitle").Text("ورود به اکانت").FontSize(52).Bold().Color(Look::text)
                            .Align(TextAnchor::MiddleCenter).PreferHeight(80),
                        FieldRow("panelUserName", "inputUserName", "نام کاربری", CT::Standard),
                        FieldRow("panelPassword", "inputPassword", "رمز عبور", CT::Password),
                        FieldRow("txtComformPass", "inputConfirmPassword", "تکرار رمز عبور", CT::Password),
                        FieldRow("panelEmail", "inputUserEmail", "ایمیل", CT::Standard),
                        Action("btnSend", "", Look::go).PreferHeight(110).Children({
                            Text("txtBTN", {0, 0}, {1, 1}, "ورود", 44),
                        }),
                    }),
            }),
        });
    // Three of the four rows are bound as whole rows besides their inputs, which lets the
    // controller treat a row and its text separately. The password row is reached only through its
    // input. The odd spellings in the paths match the widget names above and must stay the same in
    // both places.
    return ScreenTemplate(StartupScreens::kRegister, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<RegisterCTRL>()
        .Bind(&RegisterCTRL::back, "back")
        .Bind(&RegisterCTRL::forward, "back/forward")
        .Bind(&RegisterCTRL::txtTitle, "back/forward/txtTitle")
        .Bind(&RegisterCTRL::txtBTN, "back/forward/btnSend/txtBTN")
        .Bind(&RegisterCTRL::panelUserName, "back/forward/panelUserName")
        .Bind(&RegisterCTRL::txtComformPass, "back/forward/txtComformPass")
        .Bind(&RegisterCTRL::panelEmail, "back/forward/panelEmail")
        .Bind(&RegisterCTRL::inputUserName, "back/forward/panelUserName/inputUserName")
        .Bind(&RegisterCTRL::inputPassword, "back/forward/panelPassword/inputPassword")
        .Bind(&RegisterCTRL::inputConfirmPassword, "back/forward/txtComformPass/inputConfirmPassword")
        .Bind(&RegisterCTRL::inputUserEmail, "back/forward/panelEmail/inputUserEmail")
        .OnBuilt([](GameObject& root) {
            // The sheet is bound to `back` above and also stored as `background`, here by hand as
            // a GameObject. The result of Find is used without a check, so "back" must remain the
            // name of a direct child of the root.
            if (RegisterCTRL* form = root.GetComponent<RegisterCTRL>()) form->background = root.transform().Find("back")->gameObject();
            OnClick(root, "back/btnClose", &RegisterCTRL::ClickExit);
            OnClick(root, "back/forward/btnSend", &RegisterCTRL::SendRequest);
        });
}

// ---- The forced update, the name form, the old guest panel, the settings page ---------------------

ScreenTemplate ForceUpdateScreen() {
    // The sheet holds a single button, the update one, and no close button, so the window itself
    // offers no way past it. Its canvas order of 92 puts it over the splash (90) and under the
    // account form (95).
    WidgetDecl tree = w::Panel(StartupScreens::kForceUpdate).OwnCanvas(StartupScreens::kForceUpdateOrder)
        .Color(Look::cover).Hidden().Children({
            w::Image("Sheet").Color(Look::sheet).Anchor({0.5f, 0.5f}).Size(900, 620).Children({
                Text("Title", {0.05f, 0.75f}, {0.95f, 0.95f}, "به‌روزرسانی", 56, Look::gold).Bold(),
                Text("Description", {0.05f, 0.35f}, {0.95f, 0.75f}, "نسخه جدید بازی منتشر شده است. برای ادامه بازی را به‌روز کنید.",
                     40),
                Box(Action("btnUpdate", "به‌روزرسانی", Look::go), {0.2f, 0.06f}, {0.8f, 0.28f}),
            }),
        });
    // Registered as a Screen although it is drawn as a window over a dimmed cover, unlike the
    // account and name forms, which are Popups.
    return ScreenTemplate(StartupScreens::kForceUpdate, ScreenTemplate::Kind::Screen, std::move(tree))
        .Add<ForceUpdate>()
        .OnBuilt([](GameObject& root) { OnClick(root, "Sheet/btnUpdate", &ForceUpdate::OnClick); })
        .OnBuilt(UiCtrl::Publish(&UiCtrl::ForceUpdate));
}

// From here on the panels ask for no canvas of their own and so have no sort order constant. The
// error label starts empty and is bound, so the controller can write into it.
ScreenTemplate SetUserNameScreen() {
    WidgetDecl tree = w::Panel(StartupScreens::kSetUserName).Color(Look::cover).Hidden().Children({
        w::Image("Sheet").Color(Look::sheet).Anchor({0.5f, 0.5f}).Size(900, 700).Children({
            Text("Title", {0.05f, 0.8f}, {0.95f, 0.95f}, "نام خود را انتخاب کنید", 50).Bold(),
            Box(w::Input("txtNameUser"), {0.08f, 0.52f}, {0.92f, 0.7f}).CharacterLimit(40).Color(Look::field),
            Text("errorSintaxName", {0.05f, 0.34f}, {0.95f, 0.5f}, "", 34, Look::error),
            Box(Action("btnSubmit", "تایید", Look::go), {0.25f, 0.08f}, {0.75f, 0.28f}),
        }),
    });
    // Both bound widgets and the button hang below the sheet, hence the "Sheet/" in front of their
    // names.
    return ScreenTemplate(StartupScreens::kSetUserName, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<SetUserName>()
        .Bind(&SetUserName::txtNameUser, "Sheet/txtNameUser")
        .Bind(&SetUserName::errorSintaxName, "Sheet/errorSintaxName")
        .OnBuilt([](GameObject& root) { OnClick(root, "Sheet/btnSubmit", &SetUserName::SubmitNameUser); })
        .OnBuilt(UiCtrl::Publish(&UiCtrl::setUserName));
}

ScreenTemplate LoginScreen() {
    // Offers the same two choices as the splash, with the same captions, but its clicks go to
    // LoginCtrl and not to Splash.
    WidgetDecl tree = w::Panel(StartupScreens::kLoginCtrl).Color(Look::screen).Hidden().Children({
        Text("Title", {0.1f, 0.8f}, {0.9f, 0.88f}, "ورود", 60).Bold(),
        Box(Action("btnGuest", "ورود مهمان", Look::go), {0.2f, 0.5f}, {0.8f, 0.58f}),
        Box(Action("btnLogin", "ورود به اکانت", Look::field), {0.2f, 0.38f}, {0.8f, 0.46f}),
    });
    return ScreenTemplate(StartupScreens::kLoginCtrl, ScreenTemplate::Kind::Screen, std::move(tree))
        .Add<LoginCtrl>()
        .OnBuilt([](GameObject& root) {
            // The buttons are direct children of the root here, so their paths are the bare names.
            OnClick(root, "btnGuest", &LoginCtrl::Guest);
            OnClick(root, "btnLogin", &LoginCtrl::Login);
        })
        .OnBuilt(UiCtrl::Publish(&UiCtrl::loginCtrl));
}

// An on/off switch row of the settings page: its caption and the slide switch (a button whose
// track carries the switch and whose first child is the knob).
WidgetDecl SwitchRow(const char* row, const char* caption, Vector2 min, Vector2 max) {
    // The caption fills the right 55% of the row and the switch is centred at 20% of its width,
    // which suits right-to-left reading. Both rows name their button "Switch"; only the row's name
    // keeps the two paths apart. The knob is declared centred, with (240 - 96) / 2 = 72 units free
    // on either side.
    return Box(w::Rect(row), min, max).Children({
        Text("Caption", {0.45f, 0}, {1, 1}, caption, 40),
        w::Button("Switch").Color(Look::field).Anchor({0.2f, 0.5f}).Size(240, 110).Add<SlideBtnController>().Children({
            w::Image("Knob").Color(Look::text).Anchor({0.5f, 0.5f}).Size(96, 96),
        }),
    });
}

ScreenTemplate SettingScreen() {
    // "Sheet" has no image of its own; it stretches over the panel and groups the whole content,
    // so one binding reaches all of it. The four account and link buttons are each 0.07 high and
    // step down by 0.09, leaving gaps of 0.02: 0.41 to 0.48, then 0.32 to 0.39, and so on. One
    // more would fit at 0.05 to 0.12.
    WidgetDecl tree = w::Panel(StartupScreens::kSetting).Color(Look::screen).Hidden().Children({
        w::Rect("Sheet").Stretch().Children({
            Text("Title", {0.1f, 0.88f}, {0.9f, 0.95f}, "تنظیمات", 60).Bold(),
            w::Button("btnClose").Text("X").Color(Look::close).TextColor(Look::text).Bold().Anchors({0, 1}, {0, 1})
                .Size(96, 96).At(40, -40),
            Text("rtlUserID", {0.05f, 0.8f}, {0.95f, 0.86f}, "", 40, Look::dim),
            Box(w::Dropdown("Language").Color(Look::field).TextColor(Look::text).FontSize(40).Add<LanguageSwitcher>(),
                {0.2f, 0.7f}, {0.8f, 0.76f}),
            SwitchRow("MusicRow", "موسیقی", {0.15f, 0.6f}, {0.85f, 0.67f}),
            SwitchRow("SoundRow", "صدا", {0.15f, 0.52f}, {0.85f, 0.59f}),
            Box(Action("btnCreateAccount", "ساخت حساب کاربری", Look::go), {0.2f, 0.41f}, {0.8f, 0.48f}),
            Box(Action("btnSupport", "پشتیبانی", Look::field), {0.2f, 0.32f}, {0.8f, 0.39f}),
            Box(Action("btnOrtherGames", "بازی‌های دیگر", Look::field), {0.2f, 0.23f}, {0.8f, 0.30f}),
            Box(Action("btnLogOut", "خروج از حساب", Look::close), {0.2f, 0.14f}, {0.8f, 0.21f}),
        }),
    });
    // The language drop-down is neither bound nor given a click here; the LanguageSwitcher added
    // to it in the tree is its only link to code.
    return ScreenTemplate(StartupScreens::kSetting, ScreenTemplate::Kind::Screen, std::move(tree))
        .Add<Setting>()
        .Bind(&Setting::background, "Sheet")
        .Bind(&Setting::rtlUserID, "Sheet/rtlUserID")
        .Bind(&Setting::btnCreateAccount, "Sheet/btnCreateAccount")
        .Bind(&Setting::slideMusic, "Sheet/MusicRow/Switch")
        .Bind(&Setting::slideSound, "Sheet/SoundRow/Switch")
        .OnBuilt([](GameObject& root) {
            OnClick(root, "Sheet/btnClose", &Setting::Close);
            OnClick(root, "Sheet/btnCreateAccount", &Setting::CreateAccount);
            OnClick(root, "Sheet/btnSupport", &Setting::Support);
            OnClick(root, "Sheet/btnOrtherGames", &Setting::OrtherGames);
            OnClick(root, "Sheet/btnLogOut", &Setting::LogOutAccount);
            // The switches are used twice by the same path: bound to slideMusic and slideSound
            // above, and clicked here. Moving a switch within its row means changing both.
            OnClick(root, "Sheet/MusicRow/Switch", &Setting::SwitchMusic);
            OnClick(root, "Sheet/SoundRow/Switch", &Setting::SwitchSound);
        })
        .OnBuilt(UiCtrl::Publish(&UiCtrl::setting));
}

}  // namespace

// Each call builds all the trees afresh. A new screen needs its builder listed in this array; the
// array's length follows from the list.
void StartupScreens::Register() {
    const ScreenTemplate screens[] = {SplashScreen(),      RegisterScreen(), ForceUpdateScreen(),
                                      SetUserNameScreen(), LoginScreen(),    SettingScreen()};
    for (const ScreenTemplate& s : screens) ScreenRegistry::Register(s);
}

}  // namespace game
