/*
 * Declares the rating pop-up as a widget tree and wraps it in a template that adds the RateUs
 * component, fills its references and connects its buttons. Register passes the finished template
 * to the screen registry. Bindings and clicks find widgets by path, so a renamed or moved widget
 * needs its paths changed too.
 */
#include "shell/SettingScreens.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/WidgetDecl.h"
#include "shell/RateUs.h"
#include "shell/UiCtrl.h"

namespace game {

namespace {

using namespace engine;
using namespace engine::ui;
namespace w = engine::ui::widget;

namespace Look {
const Color cover{0, 0, 0, 0.6f};
const Color sheet{0.15f, 0.18f, 0.27f, 1};
const Color text{1, 1, 1, 1};
const Color gold{0.96f, 0.76f, 0.2f, 1};
const Color go{0.3f, 0.66f, 0.36f, 1};
const Color close{0.8f, 0.3f, 0.28f, 1};
}  // namespace Look

using engine::ui::parts::Box;

ScreenTemplate RateUsWindow() {
    // The root starts hidden, so building the window does not show it. The Box corners are
    // fractions of the sheet: btnRate, from 0.2 to 0.8 across and 0.08 to 0.28 up, covers 540 by
    // 152 of 900 by 760.
    WidgetDecl tree = w::Panel(SettingScreens::kRateUs).Color(Look::cover).Hidden().Children({
        w::Image("Sheet").Color(Look::sheet).Anchor({0.5f, 0.5f}).Size(900, 760).Children({
            Box(w::Label("Title"), {0.05f, 0.8f}, {0.95f, 0.95f}).Text("امتیاز به بازی").FontSize(56).Bold()
                .Color(Look::gold).Align(TextAnchor::MiddleCenter),
            Box(w::Label("txtRateUs"), {0.08f, 0.36f}, {0.92f, 0.78f}).Text(SettingScreens::kRateUsText).FontSize(44)
                .Color(Look::text).Align(TextAnchor::MiddleCenter),
            Box(w::Button("btnRate").Text("ثبت امتیاز").Color(Look::go).TextColor(Look::text).FontSize(48).Bold(),
                {0.2f, 0.08f}, {0.8f, 0.28f}),
            w::Button("btnClose").Text("X").Color(Look::close).TextColor(Look::text).Bold().Anchors({0, 1}, {0, 1})
                .Size(84, 84).At(30, -30),
        }),
    });
    // The tree is moved into the template and must not be used after this line. Paths start below
    // the root, hence "Sheet/txtRateUs" without the window's name.
    return ScreenTemplate(SettingScreens::kRateUs, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<RateUs>()
        .Bind(&RateUs::background, "Sheet")
        .Bind(&RateUs::txtRateUs, "Sheet/txtRateUs")
        .OnBuilt([](GameObject& root) {
            // Clicks are connected in OnBuilt because they need the built objects, which do not
            // exist while the template is being declared.
            parts::OnClick(root, "Sheet/btnRate", "", &RateUs::ShowLike);
            parts::OnClick(root, "Sheet/btnClose", "", &RateUs::Close);
        });
}

}  // namespace

void SettingScreens::Register() { ScreenRegistry::Register(RateUsWindow()); }

}  // namespace game
