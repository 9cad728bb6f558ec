/*
 * Builds the connecting overlay as a widget tree and registers it under its name. RegisterScreens
 * has two users: Register calls it directly, and WaitToConnect() hands it to kit::Registered
 * together with the name.
 */
#include "social/SocialTemplates.h"

#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/WidgetDecl.h"
#include "shell/TemplateKit.h"
#include "social/LeaderBordCtrlScreens.h"
#include "social/WaitToConnect.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;
namespace w = engine::ui::widget;

// What the overlay shows while it waits.
struct WaitToConnectLook {
    // Black at 70% opacity, so the screen below stays faintly visible.
    Color cover{0, 0, 0, 0.7f};
    Color panel{0.15f, 0.18f, 0.27f, 1};
    Color text{1, 1, 1, 1};
    Vector2 panelSize{720, 260};
    float fontSize = 48;
    const char* caption = "در حال اتصال...";
};

// The cover takes the touches meant for the screen below.
WidgetDecl WaitToConnectTree() {
    const WaitToConnectLook look;
    // The cover stretches over its whole canvas, while the panel keeps a fixed size at the centre.
    // The label stretches over the panel, so its centred caption is placed relative to the panel.
    return w::Image(SocialTemplates::kWaitToConnect).OwnCanvas(SocialTemplates::kWaitToConnectLayer).Stretch()
        .Color(look.cover).Children({
            w::Image("Panel").Color(look.panel).Anchor({0.5f, 0.5f}).Size(look.panelSize.x, look.panelSize.y).Children({
                w::Label("txtConnecting").Text(look.caption).FontSize(look.fontSize).Color(look.text)
                    .Align(TextAnchor::MiddleCenter).Stretch(),
            }),
        });
}

void RegisterScreens() {
    ScreenRegistry::Register(
        ScreenTemplate(SocialTemplates::kWaitToConnect, ScreenTemplate::Kind::Popup, WaitToConnectTree())
            .Add<game::WaitToConnect>());
}

}  // namespace

Prefab SocialTemplates::WaitToConnect() { return kit::Registered(kWaitToConnect, RegisterScreens); }

void SocialTemplates::Register() {
    RegisterScreens();
    LeaderBordCtrlScreens::Register();
    // Comes after RegisterScreens, so the screen is registered before it is asked for by name.
    Prefab::Register(WaitToConnect());
}

}  // namespace game
