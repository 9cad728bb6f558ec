/*
 * Switches a set of images between their normal and greyed look, by material for one list and by
 * colour for the other. Every save goes through SaveValueDefult, which does nothing unless
 * isSaveDefultColor is set, so without that flag enabling leaves the disabled colour in place. The
 * saved list is searched from the front, which makes the order of saving decide what is restored.
 */
#include "shell/DisplayModeController.h"

#include "data/DSOUi.h"
#include "data/DataController.h"
#include "engine/ui/Image.h"

namespace game {

void DisplayModeController::Init() {
    if (!deActiveColor) SetDefultValue();
    std::vector<engine::Ref<engine::ui::Image>> images = colorCollection;
    for (const auto& img : images) SaveValueDefult(img.get());
}

void DisplayModeController::SetDefultValue() {
    // The data record is fetched once and kept; the fallback colour also fills deActiveColor, so
    // later switches won't look for the record again.
    if (!DSOUi && DataController::instance) DSOUi = DataController::instance->CoreDataUi;
    // Without the data hub the record's own default grey stands in.
    deActiveColor = DSOUi ? DSOUi->CoreGrayColor.DeActiveColor : CoreGrayColor().DeActiveColor;
}

void DisplayModeController::Init(bool isActive) {
    SetImages(isActive);
    SetColor(isActive);
}

void DisplayModeController::SetImages(bool isActive) {
    for (const auto& ref : imgCollection) {
        engine::ui::Image* img = ref.get();
        if (!img) continue;
        if (isActive) img->SetMaterial(nullptr);
        else if (img->material() != m_GrayScale) img->SetMaterial(m_GrayScale);
    }
}

void DisplayModeController::SetColor(bool isActive) {
    if (isActive) {
        if (!isSaveDefultColor) return;
        for (const auto& ref : colorCollection) SetValueAsDefult(ref.get());
        return;
    }
    // Disabling before Init still greys with the designer colour.
    if (!deActiveColor) SetDefultValue();
    for (const auto& ref : colorCollection) {
        engine::ui::Image* img = ref.get();
        if (!img) continue;
        // Must run before SetColor, while the image still has its old colour. Disabling twice
        // appends a second pair: white, then grey. Restoring still gives white, because the first
        // match wins.
        SaveValueDefult(img);
        img->SetColor(*deActiveColor);
    }
}

void DisplayModeController::SaveValueDefult(engine::ui::Image* image) {
    if (!isSaveDefultColor || !image) return;
    engine::Color color = image->color();
    for (const SavedColor& saved : defultColorSaver)
        if (saved.first.get() == image && saved.second == color) return;
    defultColorSaver.emplace_back(image, color);
}

void DisplayModeController::SetValueAsDefult(engine::ui::Image* image) {
    if (!image || defultColorSaver.empty()) return;
    for (const SavedColor& saved : defultColorSaver)
        if (saved.first.get() == image) {
            image->SetColor(saved.second);
            return;
        }
    image->SetColor(defultColorSaver.front().second);
}

}  // namespace game
