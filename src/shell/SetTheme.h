#pragma once
// Paints a panel and its inner panel with the theme colours "background" and "onbackground" of
// the scene's colour table. The two colours are fixed at the first enable that finds the table
// and kept for the component's life.
#include <optional>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "shell/Color32.h"

namespace engine::ui {
class Image;
}

namespace game {

class ColorCtrl;

class SetTheme : public engine::Behaviour {
public:
    void OnEnable() override { Init(); }

    // Takes the images and the colour table when unset, fixes the two colours on first use and
    // paints both images. Without a colour table in the scene nothing is painted (logged).
    void Init();

    // The panel (the image on this object when unset) and the inner panel (the image of the child
    // object "OnBackground" when unset).
    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::Image> onBackground;
    std::optional<Color32> colorBackground;
    std::optional<Color32> colorOnBackground;
    engine::Ref<ColorCtrl> colorCtrl;
};

}  // namespace game
