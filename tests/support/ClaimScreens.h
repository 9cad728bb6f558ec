#pragma once
// The bare screens a claimed prize shows, for fixtures that build no screen templates: the chest
// opening, the prize summary (with its tile template) and the toast. Each is added to the scene
// hidden, as a scene screen starts, and linked into the UI hub. Header only: the game's test
// programs include it, the engine's test program never does.
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "shell/MsgInfoController.h"
#include "shell/UiCtrl.h"
#include "shop/AnimOpenChestController.h"
#include "shop/OpenChest.h"
#include "shop/PrizeTemplates.h"

namespace test {

inline game::AnimOpenChestController* AddChestOpening(engine::Scene& scene, game::UiCtrl& ui) {
    engine::GameObject* object = scene.CreateObject("AnimOpenChest");
    auto* opening = object->AddComponent<game::AnimOpenChestController>();
    object->SetActive(false);
    ui.AnimOpenChestController = opening;
    return opening;
}

inline game::OpenChest* AddPrizeSummary(engine::Scene& scene, game::UiCtrl& ui) {
    engine::GameObject* object = scene.CreateObject("OpeningChest");
    auto* summary = object->AddComponent<game::OpenChest>();
    summary->itemPrize = game::PrizeTemplates::ItemPrize();
    object->SetActive(false);
    ui.OpeningChest = summary;
    return summary;
}

inline game::MsgInfoController* AddToast(engine::Scene& scene, game::UiCtrl& ui) {
    engine::GameObject* object = scene.CreateObject("MsgInfo");
    auto* toast = object->AddComponent<game::MsgInfoController>();
    toast->txtDescription = scene.CreateObject("txt", &object->transform())->AddComponent<engine::ui::Label>();
    object->SetActive(false);
    ui.MsgInfoController = toast;
    return toast;
}

}  // namespace test
