#pragma once
// The grey-out switch of disabled buttons and cards: disabling puts the grey material on its
// images and the disabled colour on its coloured images (remembering their colours first when
// asked); enabling takes the material off and, when colours were remembered, puts them back.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {
class Image;
}

namespace game {

class DSOUi;

class DisplayModeController : public engine::Behaviour {
public:
    using SavedColor = std::pair<engine::Ref<engine::ui::Image>, engine::Color>;

    // Takes the disabled colour from the designer interface data when none is set, then
    // remembers the colour of each coloured image. Owners call it once before the first switch.
    void Init();
    // SetImages, then SetColor.
    void Init(bool isActive);
    // Forgets the remembered colours (the object starts showing another card).
    void ResetVariable() { defultColorSaver.clear(); }

    // true: every image loses its custom material; false: every image gets the grey material.
    void SetImages(bool isActive);
    // true (remembering colours only): each coloured image gets its first remembered colour, or
    // the first one remembered when it has none; nothing when nothing is remembered. false: each
    // coloured image is remembered, then takes the disabled colour.
    void SetColor(bool isActive);
    // Remembering colours only: appends (image, its colour) unless that very pair is kept.
    void SaveValueDefult(engine::ui::Image* image);
    // The image's first remembered colour, or the first one remembered; nothing when none is.
    void SetValueAsDefult(engine::ui::Image* image);
    // Sets the disabled colour from the designer interface data.
    void SetDefultValue();

    engine::MaterialPtr m_GrayScale = engine::Material::Greyscale();
    std::vector<engine::Ref<engine::ui::Image>> imgCollection;
    std::vector<engine::Ref<engine::ui::Image>> colorCollection;
    bool isSaveDefultColor = false;
    // The remembered colours, in the order saved; an image may have several.
    std::vector<SavedColor> defultColorSaver;
    std::optional<engine::Color> deActiveColor;
    std::shared_ptr<const game::DSOUi> DSOUi;
};

}  // namespace game
