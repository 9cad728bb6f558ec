#include "cards/StickerCardController.h"

#include "cards/NodeStickerData.h"
#include "cards/StickerController.h"
#include "data/DataController.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"

namespace game {

void StickerCardController::Init(bool isFind, game::StickerName name) {
    IsFind = isFind;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    StickerController* view = stickerController.get();
    if (view && view->StickerName != name) {
        gameObject()->scene()->Destroy(view->gameObject());
        stickerController = nullptr;
        view = nullptr;
    }
    if (!view) {
        const DataController* hub = DataController::instance;
        const engine::Prefab* prefab = hub && hub->StickerData ? hub->StickerData->GetSticker(name) : nullptr;
        engine::GameObject* made = prefab ? prefab->Instantiate(&transform()) : nullptr;
        view = made ? made->GetComponent<StickerController>() : nullptr;
        if (!view) {
            engine::Log::Error("StickerCardController: the sticker catalogue has no view of " + EnumText::Name(name));
            if (made) gameObject()->scene()->Destroy(made);
            return;
        }
        stickerController = view;
    }
    view->Init(false);
    // An owned sticker shows in its own colours, one not owned in grey.
    for (engine::ui::Image* image : view->gameObject()->GetComponentsInChildren<engine::ui::Image>(true)) {
        if (isFind)
            image->SetMaterial(nullptr);
        else if (image->material() != engine::Material::Greyscale())
            image->SetMaterial(engine::Material::Greyscale());
    }
}

void StickerCardController::Run() {
    if (StickerController* view = stickerController.get()) view->Run(false);
}

void StickerCardController::Run(bool cantDeActive) {
    if (StickerController* view = stickerController.get()) {
        view->Run(false);
        view->CantDeActive = cantDeActive;
    }
}

void StickerCardController::DeActive() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

}  // namespace game
