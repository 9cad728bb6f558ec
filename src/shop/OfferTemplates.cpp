/*
 * Declares the offer popups as widget trees and registers them by name. PackScreen builds one
 * layout for two popups, its flag choosing the title and what the buttons do; InfoScreen builds
 * the unit hint. Each template adds its controller, binds the controller's fields to widgets by
 * path, and wires clicks in OnBuilt, which receives the built root object. The paths repeat the
 * widget names as plain strings, so a renamed or moved widget needs its paths changed as well.
 */
#include "shop/OfferTemplates.h"

#include <string>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/WidgetDecl.h"
#include "shell/ClockController.h"
#include "shop/InfoOffer.h"
#include "shop/PackOfferController.h"
#include "shop/ShopTemplates.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;
namespace w = engine::ui::widget;

// Both screens take their colours from here, as red, green, blue and opacity from 0 to 1; cover,
// at 0.65, lets what lies behind the popup show through.
struct OfferLook {
    Color cover{0, 0, 0, 0.65f};
    Color sheet{0.17f, 0.2f, 0.3f, 1};
    Color banner{0.36f, 0.2f, 0.42f, 1};
    Color plate{0.13f, 0.5f, 0.3f, 1};
    Color badge{0.85f, 0.2f, 0.25f, 1};
    Color text{1, 1, 1, 1};
    Color dim{0.7f, 0.74f, 0.85f, 1};
    Color gold{1, 0.83f, 0.4f, 1};
    Color close{0.7f, 0.27f, 0.3f, 1};
    Color info{0.25f, 0.55f, 0.9f, 1};
};

// Captions take no raycasts, so a click on a button's caption reaches the button beneath it.
// Right-to-left order suits the Persian texts.
WidgetDecl Caption(const char* name, const std::string& text, float size, Color color) {
    return w::Label(name).Text(text).FontSize(size).Color(color).RightToLeft().Align(TextAnchor::MiddleCenter)
        .Raycast(false);
}

// min and max are corners as fractions of the parent: Items, from {0.04, 0.2} to {0.96, 0.6} in a
// 960 by 1240 popup, covers about 883 by 496.
WidgetDecl In(WidgetDecl d, Vector2 min, Vector2 max) { return parts::Box(std::move(d), min, max); }

// A pack popup: the banner with the title art, the name and the countdown; the discount badge; the
// rows; the listed value and the price on the buy button; the info hint and the close button.
ScreenTemplate PackScreen(const char* name, bool starter) {
    const OfferLook look;
    // The root panel starts hidden with everything in it. Captions declared with empty text get it
    // at run time; the starter's title is the one fixed here. info and btnClose are also hidden on
    // their own, so showing the popup does not yet show them.
    WidgetDecl tree = w::Panel(name).Color(look.cover).Hidden().Children({
        w::Image("Popup").Color(look.sheet).Anchor({0.5f, 0.5f}).Size(960, 1240).Children({
            In(w::Image("backBaner"), {0, 0.62f}, {1, 1}).Color(look.banner).Raycast(false).Children({
                In(w::Image("imgTitleOffer"), {0.05f, 0.05f}, {0.5f, 0.95f}).Raycast(false),
                In(Caption("txtNameOffer", starter ? "بسته شروع" : "", 50, look.gold), {0.45f, 0.55f}, {0.95f, 0.85f})
                    .Bold(),
                In(w::Rect("Clock"), {0.5f, 0.2f}, {0.95f, 0.45f}).Add<game::ClockController>().Children({
                    Caption("txtTime", "", 36, look.text).Stretch(),
                }),
            }),
            w::Image("Discount").Color(look.badge).Anchor({1, 1}).Size(170, 110).At(-100, -70).Raycast(false).Children({
                Caption("txtDiscount", "", 48, look.text).Stretch().Bold(),
            }),
            In(w::Rect("Items"), {0.04f, 0.2f}, {0.96f, 0.6f}).Row(16).ChildAlign(TextAnchor::MiddleCenter)
                .ControlChildren(false, false).ExpandChildren(false, false).Reverse(),
            In(Caption("txtTotalAmount", "", 38, look.dim), {0.3f, 0.14f}, {0.7f, 0.2f}),
            w::Button("btnBuy").Color(look.plate).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Size(460, 110)
                .At(0, 30).Children({
                Caption("txtPrize", "", 46, look.text).Stretch().Bold(),
            }),
            w::Button("info").Text("؟").Color(look.info).TextColor(look.text).Bold().Anchors({1, 0}, {1, 0})
                .Size(90, 90).At(-80, 80).Hidden(),
            w::Button("btnClose").Text("X").Color(look.close).TextColor(look.text).Bold().Anchors({0, 1}, {0, 1})
                .Size(84, 84).At(30, -30).Hidden(),
        }),
    });
    // Paths start below the root panel. background and Popup share one widget. txtTime is a field
    // of the clock's own component, not of PackOfferController, so BindAt first names the object
    // that carries it.
    return ScreenTemplate(name, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<PackOfferController>()
        .Bind(&PackOfferController::background, "Popup")
        .Bind(&PackOfferController::Popup, "Popup")
        .Bind(&PackOfferController::backBaner, "Popup/backBaner")
        .Bind(&PackOfferController::imgTitleOffer, "Popup/backBaner/imgTitleOffer")
        .Bind(&PackOfferController::txtNameOffer, "Popup/backBaner/txtNameOffer")
        .Bind(&PackOfferController::ClockController, "Popup/backBaner/Clock")
        .BindAt("Popup/backBaner/Clock", &game::ClockController::txtTime, "Popup/backBaner/Clock/txtTime")
        .Bind(&PackOfferController::txtDiscount, "Popup/Discount/txtDiscount")
        .Bind(&PackOfferController::parentItem, "Popup/Items")
        .Bind(&PackOfferController::txtTotalAmount, "Popup/txtTotalAmount")
        .Bind(&PackOfferController::txtPrize, "Popup/btnBuy/txtPrize")
        .Bind(&PackOfferController::btnClose, "Popup/btnClose")
        .OnBuilt([starter](GameObject& root) {
            // starter is captured by value because this runs when the popup is built, after
            // PackScreen has returned.
            auto* popup = root.GetComponent<PackOfferController>();
            if (!popup) return;
            // Set before the starter branch returns, since both popups draw rows.
            popup->nodeItemShop = ShopTemplates::PackItem();
            if (Transform* clock = root.transform().Find("Popup/backBaner/Clock")) {
                auto* c = clock->gameObject()->GetComponent<game::ClockController>();
                // No end time is known at build, so the clock is kept from counting until it is
                // given one.
                c->AutoStart = false;
                c->IsRunClock = false;
            }
            parts::OnClick(root, "Popup/btnClose", "", &PackOfferController::Close);
            if (starter) {
                // The starter pack is sold in the store's money, which this client does not take:
                // its popup only shows the pack.
                popup->sku = ShopSKU::Starter;
                // With btnClose declared hidden, this gives the starter popup a visible button
                // that closes it.
                parts::OnClick(root, "Popup/btnBuy", "", &PackOfferController::Close);
                return;
            }
            parts::OnClick(root, "Popup/btnBuy", "", &PackOfferController::Click);
            parts::OnClick(root, "Popup/info", "", &PackOfferController::ClickOnInfo);
            Transform* hint = root.transform().Find("Popup/info");
            std::string error;
            // The click is wired before the asset is read, so a failed load costs the hint its
            // animation and popup->info stays as it was.
            auto controller = AnimatorController::Load(OfferTemplates::kInfoHintAsset, &error);
            if (!controller) Log::Error("OfferTemplates: " + error);
            if (hint && controller) popup->info = hint->gameObject()->AddComponent<Animator>(controller);
        });
}

// Unlike in the pack popup, btnClose is visible as soon as the popup is. The title, description
// and unit picture start blank and are reached through the InfoOffer fields bound below.
ScreenTemplate InfoScreen() {
    const OfferLook look;
    WidgetDecl tree = w::Panel(OfferTemplates::kInfoOffer).Color(look.cover).Hidden().Children({
        w::Image("Sheet").Color(look.sheet).Anchor({0.5f, 0.5f}).Size(860, 760).Children({
            In(w::Image("unitCharecter"), {0.3f, 0.45f}, {0.7f, 0.88f}).Raycast(false),
            In(Caption("title", "", 50, look.gold), {0.05f, 0.88f}, {0.95f, 0.98f}).Bold(),
            In(Caption("description", "", 36, look.text), {0.06f, 0.08f}, {0.94f, 0.43f}),
            w::Button("btnClose").Text("X").Color(look.close).TextColor(look.text).Bold().Anchors({0, 1}, {0, 1})
                .Size(84, 84).At(30, -30),
        }),
    });
    return ScreenTemplate(OfferTemplates::kInfoOffer, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<InfoOffer>()
        .Bind(&InfoOffer::background, "Sheet")
        .Bind(&InfoOffer::unitCharecter, "Sheet/unitCharecter")
        .Bind(&InfoOffer::title, "Sheet/title")
        .Bind(&InfoOffer::description, "Sheet/description")
        .OnBuilt([](GameObject& root) { parts::OnClick(root, "Sheet/btnClose", "", &InfoOffer::Close); });
}

}  // namespace

// Has to run before a popup is looked up by name. Each constant serves both as the registered name
// and as the name of the root panel.
void OfferTemplates::Register() {
    ScreenRegistry::Register(PackScreen(kOfferDaryad, false));
    ScreenRegistry::Register(PackScreen(kOfferStarter, true));
    ScreenRegistry::Register(InfoScreen());
}

}  // namespace game
