#include "social/SocialTemplates.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "social/WaitToConnect.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;

// What the overlay shows while it waits.
struct WaitToConnectLook {
    Color cover{0, 0, 0, 0.7f};
    Color panel{0.15f, 0.18f, 0.27f, 1};
    Color text{1, 1, 1, 1};
    Vector2 panelSize{720, 260};
    float fontSize = 48;
    const char* caption = "در حال اتصال...";
};

void BuildWaitToConnect(GameObject& root) {
    const WaitToConnectLook look;
    RectTransform* rect = RectTransform::Of(&root);
    Canvas* canvas = root.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(SocialTemplates::kWaitToConnectLayer);
    rect->Stretch();
    // The cover takes the touches meant for the screen below.
    root.AddComponent<Image>()->SetColor(look.cover);

    Image* panel = UiFactory::CreatePanel("Panel", rect, look.panel);
    RectTransform* panelRect = panel->rectTransform();
    panelRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    panelRect->SetSizeDelta(look.panelSize);

    Label* label = UiFactory::CreateLabel("txtConnecting", panelRect, look.caption, look.fontSize, look.text);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->rectTransform()->Stretch();

    root.AddComponent<game::WaitToConnect>();
}

}  // namespace

Prefab SocialTemplates::WaitToConnect() { return Prefab("WaitToConnect", BuildWaitToConnect); }

void SocialTemplates::Register() { Prefab::Register(WaitToConnect()); }

}  // namespace game
