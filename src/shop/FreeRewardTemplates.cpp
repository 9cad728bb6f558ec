/*
 * Builds the gift-code and free-coins pages as widget trees, binds their controllers' fields to
 * widgets by path and wires the buttons once a page is built. Each screen is registered with a
 * stage callback that prepares a scene for showing it alone: PreviewServices creates the objects
 * the controllers read, then WhenShown waits for the page to reach the stack and opens it in the
 * wanted state. The order matters, because Init draws from the profile and the clock that the
 * stage has set up. The extra preview names use the same trees and differ only in that callback.
 */
#include "shop/FreeRewardTemplates.h"

#include <functional>
#include <string>

#include "backend/profile.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/PageStack.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/WidgetDecl.h"
#include "shell/Authorization.h"
#include "shell/ColorCtrl.h"
#include "shell/MessageTemplates.h"
#include "shell/OrvexMultiLanguage.h"
#include "shell/TemplateKit.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/FreeCoinController.h"
#include "shop/applayGiftCode.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::parts;
namespace w = engine::ui::widget;
using kit::CentredText;

// Shared by both pages. `card` is also the text colour on the gold prize hint, where the light
// `text` colour would be hard to read.
struct Look {
    static constexpr Color cover{0, 0, 0, 0.6f};
    static constexpr Color card{0.19f, 0.23f, 0.33f, 1};
    static constexpr Color slot{0.28f, 0.33f, 0.45f, 1};
    static constexpr Color text{0.94f, 0.95f, 1, 1};
    static constexpr Color dim{0.68f, 0.73f, 0.84f, 1};
    static constexpr Color gold{1, 0.83f, 0.4f, 1};
    static constexpr Color action{0.25f, 0.62f, 0.38f, 1};
    static constexpr Color video{0.25f, 0.5f, 0.85f, 1};
    static constexpr Color close{0.7f, 0.27f, 0.3f, 1};
};

WidgetDecl Action(const std::string& name, Vector2 min, Vector2 max, const std::string& caption, Color color,
                  float size = 40) {
    return kit::BoldButton(name, min, max, caption, color, size, Look::text);
}

// ---- Gift code ----------------------------------------------------------------------------------

ScreenTemplate GiftCodeScreen(const std::string& name) {
    // The widget names here form the paths used by Bind and OnClick below, such as
    // "Background/codetxt". Renaming or moving a widget means changing its path too.
    WidgetDecl tree = w::Panel(name).Color(Look::cover).Children({
        Box(w::Image("Background"), {0.08f, 0.36f}, {0.92f, 0.64f}).Color(Look::card).Children({
            CentredText("Title", {0.05f, 0.76f}, {0.95f, 0.95f}, "کد هدیه", 48, Look::gold),
            Box(w::Input("codetxt"), {0.1f, 0.42f}, {0.9f, 0.68f}).Placeholder("کد هدیه را وارد کن"),
            Action("btnCheck", {0.52f, 0.08f}, {0.9f, 0.32f}, "ثبت", Look::action),
            Action("btnClose", {0.1f, 0.08f}, {0.48f, 0.32f}, "بستن", Look::close),
        }),
    });
    return ScreenTemplate(name, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<applayGiftCode>()
        .Bind(&applayGiftCode::codetxt, "Background/codetxt")
        .OnBuilt([](GameObject& root) {
            OnClick(root, "Background/btnCheck", "", &applayGiftCode::Check);
            OnClick(root, "Background/btnClose", "", &applayGiftCode::Close);
        });
}

// ---- Free coins ---------------------------------------------------------------------------------

// A social button `name` with its background colour, its prize hint and the fly-in's start point.
WidgetDecl SocialButton(const std::string& name, const std::string& hint, const std::string& start, Vector2 min,
                        Vector2 max, const std::string& caption) {
    // The hint and the start point are children of the button, so their paths begin with the
    // button's own. The hint takes no raycasts, so a press on it still reaches the button. The
    // start point draws nothing; it only gives the coins a place in the middle of the button to
    // fly from.
    return Action(name, min, max, caption, Look::slot, 44).Children({
        Box(w::Image(hint), {0.62f, 0.12f}, {0.96f, 0.42f}).Color(Look::gold).Raycast(false).Children({
            CentredText("Text", {0, 0}, {1, 1}, "+ سکه", 30, Look::card),
        }),
        Box(w::Rect(start), {0.45f, 0.45f}, {0.55f, 0.55f}),
    });
}

ScreenTemplate FreeCoinScreen(const std::string& name) {
    // The timer label begins hidden and without text; the controller's countdown shows it and
    // fills it in. "posotionInstagram" is spelled the same in the tree, the bind path and the
    // controller's field, so a change has to touch all three.
    WidgetDecl tree = w::Panel(name).Color(Look::cover).Children({
        Box(w::Image("Background"), {0.06f, 0.26f}, {0.94f, 0.74f}).Color(Look::card).Children({
            CentredText("Title", {0.05f, 0.86f}, {0.95f, 0.97f}, "سکه رایگان", 52, Look::gold),
            Action("btnVideo", {0.1f, 0.6f}, {0.9f, 0.8f}, "تماشای ویدیو", Look::video, 42),
            CentredText("txtTimerVideoAdds", {0.1f, 0.5f}, {0.9f, 0.59f}, "", 36, Look::dim).Hidden(),
            SocialButton("btnDiscord", "txtPrizeSocialDiscord", "positionDiscord", {0.52f, 0.2f}, {0.9f, 0.46f},
                         "دیسکورد"),
            SocialButton("btnInstagram", "txtPrizeSocialInstagram", "posotionInstagram", {0.1f, 0.2f},
                         {0.48f, 0.46f}, "اینستاگرام"),
            Action("btnClose", {0.3f, 0.03f}, {0.7f, 0.15f}, "بستن", Look::close),
        }),
    });
    // The two background colours are bound to the buttons themselves, so each button has to carry
    // an Image for the controller to tint it as joined or open.
    return ScreenTemplate(name, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<FreeCoinController>()
        .Bind(&FreeCoinController::txtTimerVideoAdds, "Background/txtTimerVideoAdds")
        .Bind(&FreeCoinController::BackColorDiscord, "Background/btnDiscord")
        .Bind(&FreeCoinController::BackColorInstagram, "Background/btnInstagram")
        .Bind(&FreeCoinController::txtPrizeSocialDiscord, "Background/btnDiscord/txtPrizeSocialDiscord")
        .Bind(&FreeCoinController::txtPrizeSocialInstagram, "Background/btnInstagram/txtPrizeSocialInstagram")
        .Bind(&FreeCoinController::positionDiscord, "Background/btnDiscord/positionDiscord")
        .Bind(&FreeCoinController::posotionInstagram, "Background/btnInstagram/posotionInstagram")
        .OnBuilt([](GameObject& root) {
            OnClick(root, "Background/btnVideo", "", &FreeCoinController::ShowAdds);
            OnClick(root, "Background/btnClose", "", &FreeCoinController::Close);
            // ShowSocialNetwork takes an index, so these two buttons get their own listener in
            // place of OnClick. `root` is captured by reference only for this helper, which runs
            // before OnBuilt returns. The listener lives longer and so holds a Ref and a copy of
            // the index. A missing path or button is skipped silently.
            auto social = [&root](const char* path, int index) {
                Transform* at = root.transform().Find(path);
                Button* button = at ? at->gameObject()->GetComponent<Button>() : nullptr;
                if (button)
                    button->onClick.AddListener([page = Ref<FreeCoinController>(root.GetComponent<FreeCoinController>()),
                                                 index] {
                        if (FreeCoinController* p = page.get()) p->ShowSocialNetwork(index);
                    });
            };
            // The indices have to match ShowSocialNetwork, where 1 is Discord and 0 is Instagram.
            social("Background/btnDiscord", 1);
            social("Background/btnInstagram", 0);
        });
}

// ---- Previews -----------------------------------------------------------------------------------

constexpr int32_t kPreviewNow = 1714910400;

// What the pages read around them: the texts, the player's profile, the server clock, the theme
// colours and the message box.
profile& PreviewServices(Scene& scene) {
    // Returns the profile inside the new Authorization object, so a stage can change it before the
    // page's Init reads it.
    Localization::SelectLocale("fa");
    scene.CreateObject("OrvexMultiLanguage")->AddComponent<OrvexMultiLanguage>();
    auto* auth = scene.CreateObject("Authorization")->AddComponent<Authorization>();
    auth->user.userLevel = 3;
    // The second value is the number of seconds into the UTC day: 1714910400 % 86400 = 43200,
    // which is noon. The fixed time keeps the previews the same on every run.
    scene.CreateObject("UnixTimeCtrl")->AddComponent<UnixTimeCtrl>()->init(kPreviewNow, kPreviewNow % 86400, 0);
    scene.CreateObject("ColorCtrl")->AddComponent<ColorCtrl>()->data = Data_Color::LoadShipped();
    // Registered only when the name is not known yet, so an existing message box template is kept.
    // It has to be there before Build asks for it.
    if (!ScreenRegistry::Find(MessageTemplates::kMessageBox)) MessageTemplates::Register();
    ScreenRegistry::Build(MessageTemplates::kMessageBox);
    return auth->user;
}

// Once the page `name` is on the stack (pushed at the end of a frame), runs `open` on its controller.
template <class C>
void WhenShown(Scene& scene, std::string name, std::function<void(C&)> open, int tries = 10) {
    // Each failed look posts another one with one try fewer, so the default of 10 allows 11 looks
    // before it gives up without a message. The lambda is mutable so that it can move the name and
    // the callback on to the next attempt. It holds the scene by reference, so the scene must
    // outlive the waiting.
    scene.PostEndOfFrame([&scene, name = std::move(name), open = std::move(open), tries]() mutable {
        GameObject* root = PageStack::Of(scene).Instance(name);
        if (!root) {
            if (tries > 0) WhenShown<C>(scene, std::move(name), std::move(open), tries - 1);
            return;
        }
        if (C* page = root->GetComponent<C>()) open(*page);
    });
}

ScreenTemplate GiftCodePreview(const char* name, std::function<void(applayGiftCode&)> then) {
    // The callbacks keep `name` as a bare pointer, so it must point to text that outlives them, as
    // the string constants of FreeRewardTemplates do.
    return GiftCodeScreen(name).Stage([name, then](Scene& scene) {
        // One code is entered as already redeemed, which the used-code preview relies on when it
        // types the same code and calls Check.
        PreviewServices(scene).GiftCode = {"NOWRUZ"};
        WhenShown<applayGiftCode>(scene, name, [then](applayGiftCode& page) {
            page.Init();
            // An empty `then` leaves the page as Init opened it.
            if (then) then(page);
        });
    });
}

ScreenTemplate FreeCoinPreview(const char* name, bool countdown, bool discord, bool instagram) {
    return FreeCoinScreen(name).Stage([name, countdown, discord, instagram](Scene& scene) {
        profile& user = PreviewServices(scene);
        // The joins are added before the page opens, because Init reads them to draw each button
        // as taken or not.
        if (discord) user.Social.AddJoin(SocialNetwork::Discord);
        if (instagram) user.Social.AddJoin(SocialNetwork::Instagram);
        WhenShown<FreeCoinController>(scene, name, [countdown](FreeCoinController& page) {
            // Init must run first: it loads unitTimeNext from the preferences and would overwrite
            // the value set below.
            page.Init();
            if (!countdown) return;
            // The cooldown as a claimed video leaves it, without touching the saved preferences.
            page.unitTimeNext = kPreviewNow + 3725;
            // Init has already started a countdown from the loaded time, and that one would not
            // notice the new value. Starting again makes it count from 3725 seconds, which is 1
            // hour, 2 minutes and 5 seconds.
            page.ShowTimeNextVideoAdds(true);
        });
    });
}

void Type(applayGiftCode& page, const char* code) {
    if (page.codetxt) page.codetxt->SetText(code);
}

void RegisterScreens() {
    using T = FreeRewardTemplates;
    ScreenRegistry::Register(GiftCodePreview(T::kGiftCode, nullptr));
    ScreenRegistry::Register(GiftCodePreview(T::kGiftCodeTyped, [](applayGiftCode& page) { Type(page, "YALDA1403"); }));
    ScreenRegistry::Register(GiftCodePreview(T::kGiftCodeUsed, [](applayGiftCode& page) {
        Type(page, "NOWRUZ");
        page.Check();  // redeemed before: refused on the device
    }));
    // The box is opened directly, so this preview needs no answer from the server.
    ScreenRegistry::Register(GiftCodePreview(T::kGiftCodeInvalid, [](applayGiftCode& page) {
        Type(page, "FREEGEMS");
        page.ShowInvalidCode();
    }));
    // The flags are countdown, Discord joined and Instagram joined, in that order. The countdown
    // preview joins only Discord, so it shows a taken and an open button side by side.
    ScreenRegistry::Register(FreeCoinPreview(T::kFreeCoin, false, false, false));
    ScreenRegistry::Register(FreeCoinPreview(T::kFreeCoinCountdown, true, true, false));
    ScreenRegistry::Register(FreeCoinPreview(T::kFreeCoinJoined, false, true, true));
}

// The name has to be one that RegisterScreens registers.
Prefab Registered(const char* name) { return kit::Registered(name, RegisterScreens); }

}  // namespace

Prefab FreeRewardTemplates::GiftCodePage() { return Registered(kGiftCode); }
Prefab FreeRewardTemplates::FreeCoinPage() { return Registered(kFreeCoin); }

void FreeRewardTemplates::Register() { RegisterScreens(); }

}  // namespace game
