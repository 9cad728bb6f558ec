/*
 * Colours a panel and its inner image from the theme. References that are already set are kept and
 * lookups fill just the empty ones, so a repeated Init applies the colours it found before instead
 * of asking the theme again.
 */
#include "shell/SetTheme.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "shell/ColorCtrl.h"

namespace game {

void SetTheme::Init() {
    engine::GameObject* self = gameObject();
    if (!background) background = self->GetComponent<engine::ui::Image>();
    if (!onBackground)
        if (engine::Transform* inner = self->transform().Find("OnBackground"))
            onBackground = inner->gameObject()->GetComponent<engine::ui::Image>();
    if (!colorCtrl) colorCtrl = ColorCtrl::Instance;
    if (ColorCtrl* colours = colorCtrl.get()) {
        if (!colorBackground) colorBackground = colours->GetColor("background");
        if (!colorOnBackground) colorOnBackground = colours->GetColor("onbackground");
    } else if (!colorBackground || !colorOnBackground) {
        engine::Log::Warning("SetTheme " + self->name() + ": no theme colours in the scene");
    }
    if (engine::ui::Image* panel = background.get(); panel && colorBackground) panel->SetColor(colorBackground->ToColor());
    if (engine::ui::Image* inner = onBackground.get(); inner && colorOnBackground)
        inner->SetColor(colorOnBackground->ToColor());
}

}  // namespace game
